#include "ui/dialogs/desvpadr.h"
#include "stats/Statistics.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QShowEvent>
#include <QPushButton>

TDesvio *Desvio = nullptr;

TDesvio::TDesvio(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Desvio"));
    // An ordinary window of 233 x 220 outside: its borders and caption take 8 x 27.
    numivo::SetUpDialog(this, {QStringLiteral("Desvio padrão"), QSize(225, 193), QPoint(278, 232), false, true});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));

    RadioGroup1 = new numivo::GroupFrame(QStringLiteral("Seleccione"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(6, 9, 211, 109);
    CheckBox1 = numivo::ColumnCheckBox(this, "CheckBox1", 1, {75, 27, 97, 17});
    CheckBox2 = numivo::ColumnCheckBox(this, "CheckBox2", 2, {75, 60, 97, 17});
    CheckBox3 = numivo::ColumnCheckBox(this, "CheckBox3", 3, {75, 96, 97, 17});

    auto kindButton = [this](const char *name, numivo::Glyph glyph, const QString &hint, int x) {
        auto *button = new numivo::SpeedButton(this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 138, 64, 40);
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Reachable from the keyboard as well (Tab, then Space).
        button->setFocusPolicy(Qt::StrongFocus);
        numivo::SetGlyphWhenShown(button, glyph, QSize(44, 28));
        return button;
    };
    SpeedButton1 = kindButton("SpeedButton1", numivo::Glyph::SampleDeviation, QStringLiteral("Desvio padrão da amostra"), 6);
    SpeedButton2 = kindButton("SpeedButton2", numivo::Glyph::PopulationDeviation, QStringLiteral("Desvio padrão da população"), 75);
    BitBtn1 = numivo::GlyphButton(this, "BitBtn1", numivo::Glyph::Cancel, QStringLiteral("Cancelar"), {144, 138, 75, 40},
                                  numivo::Drawn::WhenShown);
    BitBtn1->setAutoDefault(false);

    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, CheckBox3);
    setTabOrder(CheckBox3, SpeedButton1);
    setTabOrder(SpeedButton1, SpeedButton2);
    setTabOrder(SpeedButton2, BitBtn1);

    connect(SpeedButton1, &QToolButton::clicked, this, &TDesvio::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TDesvio::SpeedButton2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TDesvio::reject);
}

void TDesvio::SpeedButton1Click() { ChooseKind(numivo::Deviation::Sample); }

void TDesvio::SpeedButton2Click() { ChooseKind(numivo::Deviation::Population); }

// The kind is kept even when no column is ticked and the dialog stays open.
void TDesvio::ChooseKind(int kind)
{
    DeviationKind = kind;
    const int code = numivo::SelectionCode(CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked());
    if (code != 0)
        done(code);
    else
        numivo::SayNothingTicked(this);
}

void TDesvio::reject() { done(numivo::Selection::Closed); }

// The kind buttons are the dialog's accept buttons: Enter on one of them
// chooses it, as Enter accepts "Seleccione". Tool buttons take Space only.
void TDesvio::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CheckBox1->setFocus();
}

void TDesvio::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QWidget *focused = focusWidget();
        // "Cancelar" is no default button (Enter on a column box must not
        // cancel), but Enter on it when it has the focus cancels.
        if (focused == SpeedButton1 || focused == SpeedButton2 || focused == BitBtn1) {
            static_cast<QAbstractButton *>(focused)->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
