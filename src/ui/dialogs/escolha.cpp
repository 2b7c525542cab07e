/*
 * Lets the user pick one of three columns with radio buttons and returns the pick through exec()
 * as the column number plus one. The constructor builds the controls and checks column 1; nothing
 * here resets the radio buttons later, so a new showing starts on the last pick. BitBtn1Click()
 * reads them, while the cancel button and reject() share one ending with code 1.
 */
#include "ui/dialogs/escolha.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

TEscolher *Escolher = nullptr;

TEscolher::TEscolher(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Escolher"));
    numivo::SetUpDialog(this, {QStringLiteral("Apagar lista"), QSize(218, 133), QPoint(274, 189), true, false});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));

    BitBtn1 = numivo::GlyphButton(this, "BitBtn1", numivo::Glyph::Ok, QStringLiteral("Aceitar"), {138, 9, 75, 25});
    BitBtn1->setDefault(true);
    BitBtn2 = numivo::GlyphButton(this, "BitBtn2", numivo::Glyph::Cancel, QStringLiteral("Cancelar"), {138, 36, 75, 25});

    RadioGroup1 = new QGroupBox(QStringLiteral("Escolha uma coluna"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(6, 7, 123, 115);
    // Placed in dialog coordinates 30,25 / 30,55 / 30,87 over the frame.
    const QPoint frame = RadioGroup1->pos();
    // The radio buttons are children of the group box, so their place counts from its corner:
    // 30,25 in the dialog less the frame's 6,7 gives 24,18.
    auto radio = [&](const char *name, const char *caption, int x, int y, int width) {
        auto *button = new QRadioButton(QString::fromUtf8(caption), RadioGroup1);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(QRect(QPoint(x, y) - frame, QSize(width, 17)));
        return button;
    };
    RadioButton1 = radio("RadioButton1", "Coluna 1", 30, 25, 71);
    RadioButton2 = radio("RadioButton2", "Coluna 2", 30, 55, 67);
    RadioButton3 = radio("RadioButton3", "Coluna 3", 30, 87, 69);
    // A screen reader names each by its column's title, once it has one.
    numivo::NameByColumnTitle(RadioButton1, 1);
    numivo::NameByColumnTitle(RadioButton2, 2);
    numivo::NameByColumnTitle(RadioButton3, 3);
    RadioButton1->setChecked(true);

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, RadioButton1);

    connect(BitBtn1, &QPushButton::clicked, this, &TEscolher::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TEscolher::BitBtn2Click);
}

void TEscolher::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// "Aceitar" has the focus at every showing, so Enter accepts.
void TEscolher::FormShow() { BitBtn1->setFocus(); }

void TEscolher::BitBtn1Click()
{
    // Column 1 is the fallback when neither of the others is checked. Adding one keeps 1 free for
    // cancel: column 2 ends with 3.
    const int column = RadioButton3->isChecked() ? 3 : RadioButton2->isChecked() ? 2 : 1;
    done(column + 1);
}

void TEscolher::BitBtn2Click() { done(1); }

// QDialog::reject() would end with 0, a code the dialog does not otherwise give.
void TEscolher::reject() { BitBtn2Click(); }
