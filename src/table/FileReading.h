#pragma once
// Reading a whole file that a command opens: what may not be opened at all is
// refused before it is touched, and nothing is read past a bound.
#include <QByteArray>
#include <QString>

namespace numivo {

// The name without its folder, as captions and messages show it.
QString FileShortName(const QString &path);

// The whole file, refused with a FileError when it does not exist, is a
// folder, a named pipe or a socket (which would wait for a writer), cannot
// be read, or holds more than maxBytes. `tooLarge` is the refusal of a large
// file, with %1 standing for "O ficheiro 'dados.imp'".
QByteArray ReadWholeFile(const QString &path, qint64 maxBytes, const QString &tooLarge);

} // namespace numivo
