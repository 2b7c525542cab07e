#include "ui/platform/AppFont.h"
#include <QApplication>
#include <QFont>

namespace numivo {

void InstallApplicationFont()
{
    // Only the family changes, so the menu bar keeps its height. Nothing is
    // resolved here: the font is matched once, when the menu bar first needs
    // it, in place of the platform's own.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    // Without a class name this also drops the fonts a platform theme sets
    // for menus, message boxes and the like.
    QApplication::setFont(font);
}

} // namespace numivo
