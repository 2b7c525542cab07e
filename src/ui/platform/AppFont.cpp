#include "ui/platform/AppFont.h"
#include "charts/CarriedFaces.h"
#include <QApplication>
#include <QFont>

namespace numivo {

void InstallApplicationFont()
{
    // The carried face as an application font: added from the program's own
    // data, without reading a file or asking the system for a face.
    InstallCarriedFace(CarriedFace::Sans);
    // Only the family and the hinting change, so the menu bar keeps its
    // height. Nothing is resolved here: the font is matched once, when the
    // menu bar first needs it, in place of the platform's own.
    QFont font = QApplication::font();
    font.setFamilies({CarriedFamily(CarriedFace::Sans)});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Without a class name this also drops the fonts a platform theme sets
    // for menus, message boxes and the like.
    QApplication::setFont(font);
}

} // namespace numivo
