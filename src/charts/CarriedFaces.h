#pragma once
// The faces the program writes with, carried inside it (Liberation Sans and
// Liberation Serif 2.1.5 with Liberation Mono, under the SIL Open Font
// License 1.1, in faces/):
// charts, reports and windows look the same whatever fonts a machine has.
#include <QByteArrayView>
#include <QFont>
#include <QString>

namespace numivo {

enum class CarriedFace { Sans, SansBold, SansBoldItalic, Serif, SerifBold, SerifBoldItalic, Mono, MonoBold };

// The face's file as carried, for the program's life.
QByteArrayView CarriedFaceData(CarriedFace face);

// Its vertical measures in font units, as its OS/2 and head tables give them.
struct FaceMeasures {
    int unitsPerEm;
    int winAscent;
    int winDescent;
};
FaceMeasures CarriedFaceMeasures(CarriedFace face);

// "Numivo Sans", "Numivo Serif" or "Numivo Mono": the family the carried
// faces take as application fonts, a name no face of the system can hold.
QString CarriedFamily(CarriedFace face);

// "Liberation Sans", "Liberation Serif" or "Liberation Mono": the family in
// the face's own file, as a reader of an SVG file may have it.
QString OriginalFamily(CarriedFace face);

// The carried face as an application font under that name, for Qt's own
// text (widgets, printer pages). Needs the application; the first call for a
// face, on the GUI thread, installs it (a copy of its data, renamed, and
// what the system's font library reads of it), later ones find it there.
// Each face waits for its first use: the window opens with one.
void InstallCarriedFace(CarriedFace face);

// The face at a pixel size, as a font Qt resolves to the carried face alone
// (installing the face first), hinted upright only so that Qt lays it out as
// TextFace does.
QFont CarriedFont(CarriedFace face, int pixelSize);

// The face's data with "Numivo" for "Liberation" in its family, full,
// PostScript and unique names; the rest, its copyright and licence among
// them, as it is. A copy of the data that is not a font comes back whole.
QByteArray RenamedFace(QByteArrayView face);

} // namespace numivo
