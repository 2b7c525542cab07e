/*
 * Lets the learner take the histogram's classes or type a lower limit and a width, and ends exec
 * with a ClassChoice value. The caller runs offer before each showing to describe the histogram's
 * classes and preset the boxes. OK either finishes at once or passes the typed texts to the check,
 * whose refusal keeps the dialog open. The texts are not parsed here; first and width return them
 * as typed.
 */
#include "ui/dialogs/classes.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

TClasses *Classes = nullptr;

TClasses::TClasses(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Classes"));
    numivo::SetUpDialog(this, {QStringLiteral("Classes"), QSize(250, 172), QPoint(250, 210), true, true});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));

    RadioButton1 = new QRadioButton(QStringLiteral("Classes do &histograma"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(12, 10, 226, 17);
    RadioButton1->setChecked(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(30, 29, 208, 13);
    RadioButton2 = new QRadioButton(QStringLiteral("&Outras classes:"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(12, 52, 226, 17);

    // Makes one caption and its box and stores them in the members passed by reference. The
    // caption sits 4 pixels lower than the box, which centres its 13 pixels on the box's 21.
    auto field = [this](const char *label, const char *edit, const QString &caption, int y, QLabel *&l, QLineEdit *&e) {
        l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(label));
        l->setGeometry(30, y + 4, 140, 13);
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(edit));
        e->setGeometry(174, y, 64, 21);
        // The limit also cuts longer texts that offer puts in the box.
        e->setMaxLength(30);
        // Each box is named by its label.
        l->setBuddy(e);
        // Typing in a box chooses the classes it gives.
        connect(e, &QLineEdit::textEdited, this, [this] { RadioButton2->setChecked(true); });
    };
    field("Label2", "Edit1", QStringLiteral("&Limite inferior da 1.ª classe:"), 74, Label2, Edit1);
    field("Label3", "Edit2", QStringLiteral("&Amplitude das classes:"), 100, Label3, Edit2);

    BitBtn1 = numivo::GlyphButton(this, "BitBtn1", numivo::Glyph::Ok, QStringLiteral("OK"), {42, 136, 75, 25},
                                  numivo::Drawn::WhenShown);
    BitBtn1->setDefault(true);
    BitBtn2 = numivo::GlyphButton(this, "BitBtn2", numivo::Glyph::Cancel, QStringLiteral("Cancelar"),
                                  {133, 136, 75, 25}, numivo::Drawn::WhenShown);
    BitBtn2->setAutoDefault(false);

    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &TClasses::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TClasses::reject);
}

void TClasses::offer(const numivo::HistogramClassRule &rule)
{
    // Compared before m_rule is overwritten. m_offered keeps the first call from matching a rule
    // that was never offered.
    const bool same = m_offered && rule.first == m_rule.first && rule.width == m_rule.width && rule.count == m_rule.count;
    m_rule = rule;
    m_offered = true;
    // A count of 0 means there are no histogram classes to offer: the first choice is disabled and
    // the learner's own classes are chosen instead.
    const bool histogram = rule.count > 0;
    RadioButton1->setEnabled(histogram);
    // The width fills the first place and the lower limit the second: width 5 and limit 10 read
    // "amplitude 5 a partir de 10".
    Label1->setText(histogram ? QStringLiteral("amplitude %1 a partir de %2").arg(rule.width, rule.first)
                              : QStringLiteral("valores demasiado grandes"));
    // The label beside the choice is tied to nothing a screen reader follows.
    RadioButton1->setAccessibleDescription(Label1->text());
    // Leaves both the choice and the typed texts as the learner left them. Without histogram
    // classes the boxes are filled again even for the same rule.
    if (same && histogram)
        return;
    // The two buttons exclude each other, and Qt will not uncheck the checked one directly.
    // Whichever line passes true makes the switch, so both are needed.
    RadioButton1->setChecked(histogram);
    RadioButton2->setChecked(!histogram);
    // setText does not emit textEdited, so filling the boxes does not switch the choice to
    // RadioButton2.
    Edit1->setText(rule.first);
    Edit2->setText(rule.width);
}

QString TClasses::first() const { return Edit1->text(); }

QString TClasses::width() const { return Edit2->text(); }

void TClasses::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    (RadioButton1->isChecked() ? static_cast<QWidget *>(RadioButton1) : RadioButton2)->setFocus();
}

// With the histogram's classes chosen, the boxes are neither read nor checked, whatever they
// contain.
void TClasses::BitBtn1Click()
{
    if (RadioButton1->isChecked()) {
        done(numivo::ClassChoice::Histogram);
        return;
    }
    numivo::ClassField field = numivo::ClassField::None;
    // With no check set the list is empty and the typed texts are accepted as they are.
    const QStringList refusal = m_check ? m_check(first(), width(), field) : QStringList();
    if (refusal.isEmpty()) {
        done(numivo::ClassChoice::Chosen);
        return;
    }
    // Said at once, where the learner is, and mended in place: the dialog stays.
    QMessageBox box(QMessageBox::Warning, windowTitle(), refusal.join(u' '), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ClassesRefusal"));
    box.exec();
    // Only Width leads to the second box; a refusal that leaves the field at None goes to the
    // first.
    QLineEdit *atFault = field == numivo::ClassField::Width ? Edit2 : Edit1;
    atFault->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, the next key typed replaces it.
    atFault->selectAll();
}

// QDialog sends Escape and the closing of the window here too, so every way of cancelling gives
// the same result.
void TClasses::reject() { done(numivo::ClassChoice::Cancelled); }
