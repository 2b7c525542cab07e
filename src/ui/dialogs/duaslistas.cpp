/*
 * Shows three column boxes and two picture buttons, and turns the way the dialog ends into the
 * code exec() returns. Each ending has its own path to done(): the accept button sends the code of
 * the ticks, the cancel button and Esc send Cancelled, and reject() sends Closed. The ticks live
 * only in the check boxes, which nothing here resets between showings.
 */
#include "ui/dialogs/duaslistas.h"
#include "stats/Statistics.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QShowEvent>
#include <QPushButton>

TTwoLists *TwoLists = nullptr;

namespace {

// A picture button whose caption is a blank: the hint names it for everyone.
QPushButton *PictureButton(QWidget *parent, const char *name, numivo::Glyph glyph, const QString &hint, const QRect &place)
{
    QPushButton *button = numivo::GlyphButton(parent, name, glyph, QStringLiteral(" "), place, numivo::Drawn::WhenShown);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

} // namespace

TTwoLists::TTwoLists(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TwoLists"));
    numivo::SetUpDialog(this, {QStringLiteral("Seleccione"), QSize(130, 165), QPoint(269, 191), true, false});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));

    // Made before the boxes, so it lies beneath them in the stacking order and its frame is drawn
    // around them.
    Bevel1 = new numivo::Bevel(numivo::Bevel::Shape::Box, numivo::Bevel::Style::Lowered, this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(9, 6, 112, 94);
    CheckBox1 = numivo::ColumnCheckBox(this, "CheckBox1", 1, {33, 18, 64, 17});
    CheckBox2 = numivo::ColumnCheckBox(this, "CheckBox2", 2, {33, 39, 67, 17});
    CheckBox3 = numivo::ColumnCheckBox(this, "CheckBox3", 3, {33, 60, 67, 17});
    BitBtn1 = PictureButton(this, "BitBtn1", numivo::Glyph::Ok, QStringLiteral("Aceitar"), {15, 123, 43, 25});
    BitBtn1->setDefault(true);
    BitBtn2 = PictureButton(this, "BitBtn2", numivo::Glyph::Cancel, QStringLiteral("Cancelar"), {72, 123, 43, 25});

    connect(BitBtn1, &QPushButton::clicked, this, &TTwoLists::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TTwoLists::BitBtn2Click);
}

void TTwoLists::BitBtn1Click()
{
    // Columns 1 and 3 ticked give 100 + 3 = 103. With no tick the code is 0, and done() is not
    // called.
    const int code = numivo::SelectionCode(CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked());
    if (code != 0)
        done(code);
    else
        numivo::SayNothingTicked(this);
}

// Calls done() itself, since reject() would give the code for a closed window.
void TTwoLists::BitBtn2Click() { done(numivo::Selection::Cancelled); }

// Closed by the window system rather than by one of the buttons.
void TTwoLists::reject() { done(numivo::Selection::Closed); }

void TTwoLists::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CheckBox1->setFocus();
}

void TTwoLists::keyPressEvent(QKeyEvent *event)
{
    // QDialog answers Esc by calling reject(), which would give Closed here, so Esc is taken first
    // and sent as a cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BitBtn2Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
