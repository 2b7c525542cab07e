/*
 * Gives the dialog its name, title, size and font, and leaves how it ends to QDialog.
 */
#include "ui/duaslistas.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

TTwoLists *TwoLists = nullptr;

TTwoLists::TTwoLists(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TwoLists"));
    numivo::SetUpDialog(this, {QStringLiteral("Seleccione"), QSize(130, 165), QPoint(269, 191), true, false});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));
}
