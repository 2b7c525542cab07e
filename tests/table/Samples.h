#pragma once
// Tables the command and file tests start from.
#include "core/Errors.h"
#include "table/DataTable.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace numivo::samples {

// Headings as at start-up and a few values in every column.
inline void FillNormalTable(DataTable &grid)
{
    grid.writeHeadings();
    const QString values[3][3] = {{"1,5", "2", "-3"}, {"10", "abc", " "}, {"1E3", "", "7"}};
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            grid.setCell(c, r, values[c - 1][r - 1]);
    grid.setCell(2, 200, QStringLiteral("último"));
}

// The message of the FileError that call throws, or a note that none came.
template <typename Call>
QString FileErrorOf(Call call)
{
    try {
        call();
    } catch (const FileError &error) {
        return error.message();
    }
    return QStringLiteral("(no FileError)");
}

#ifdef Q_OS_UNIX
// Runs call, which must refuse the named pipe at path without opening it.
// Should it open the pipe all the same, a writer comes and goes, so the test
// ends at once with a wrong answer instead of waiting for ever.
template <typename Call>
void WithPassingWriter(const QString &path, Call call)
{
    std::atomic<bool> done = false;
    std::thread writer([&] {
        while (!done) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    call();
    done = true;
    writer.join();
}
#endif

} // namespace numivo::samples
