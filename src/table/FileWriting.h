#pragma once
// Writing a whole file so that a failure never leaves a half-written one.
#include <QByteArray>
#include <QString>

namespace numivo {

// Writes through a temporary file in the same folder and replaces the target
// only when all is on the disk; on failure (FileError naming the file and the
// reason) an earlier file is untouched.
void WriteWholeFile(const QString &path, const QByteArray &bytes);

} // namespace numivo
