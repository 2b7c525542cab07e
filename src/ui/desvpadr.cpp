#include "ui/desvpadr.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

TDesvio *Desvio = nullptr;

TDesvio::TDesvio(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Desvio"));
    // An ordinary window of 233 x 220 outside: its borders and caption take 8 x 27.
    numivo::SetUpDialog(this, {QStringLiteral("Desvio padrão"), QSize(225, 193), QPoint(278, 232), false, true});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));
}
