#pragma once
// A file made immutable for a test (the flag chattr +i sets), and made
// ordinary again afterwards. Only root may set the flag, and only on a
// filesystem that keeps it: set() says whether it could.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class ImmutableFile {
public:
    ImmutableFile() = default;
    ImmutableFile(const ImmutableFile &) = delete;
    ImmutableFile &operator=(const ImmutableFile &) = delete;
    ~ImmutableFile() { change(false); }

    bool set(const QString &path)
    {
        m_path = path;
        m_set = change(true);
        return m_set;
    }

private:
    bool change(bool immutable)
    {
        if (m_path.isEmpty() || (!immutable && !m_set))
            return false;
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_set = false;
};
