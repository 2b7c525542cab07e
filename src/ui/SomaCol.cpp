/*
 * Builds the column totals dialog, with its object name, its frame and the dialogs' common font.
 */
#include "ui/SomaCol.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

// Null until CreateProgramWindows() has run.
TSomaDasColunas *SomaDasColunas = nullptr;

TSomaDasColunas::TSomaDasColunas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SomaDasColunas"));
    numivo::SetUpDialog(this, {QStringLiteral("Soma das Colunas"), QSize(198, 154), QPoint(246, 233), true, true});
    setFont(numivo::UiFont(QStringLiteral("MS Sans Serif"), numivo::DialogFontHeight));
}
