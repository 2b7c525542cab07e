#pragma once
// A CUPS print server of the test's own: its own configuration, spool, cache
// and log folders, listening on a private socket only, so no printer of the
// machine is touched. The clients of this process, Qt's print system
// included, and the admin commands it runs, reach it through CUPS_SERVER.
// Queues print through cups-pdf's driver; every job is held on arrival, so
// nothing is ever written out. The server stops with the fixture, on every path, and
// with the test process should that end first.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

class CupsServer {
public:
    static constexpr const char *Packages = "cups, printer-driver-cups-pdf (make deps installs them)";
    static inline const QString ServerBin = QStringLiteral("/usr/lib/cups");
    static QString pdfDriver() { return QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"); }

    CupsServer() = default;
    CupsServer(const CupsServer &) = delete;
    CupsServer &operator=(const CupsServer &) = delete;
    ~CupsServer() { stop(); }

    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }

    // Empty on success, else why the server could not start.
    QString start()
    {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/usr/bin"});
        if (cupsd.isEmpty() || !QFile::exists(pdfDriver())
            || QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {"/usr/sbin", "/usr/bin"}).isEmpty())
            return QStringLiteral("cupsd, lpadmin or the cups-pdf driver missing: %1").arg(Packages);
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        // The server's helpers run as another user: they must reach the spool.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char *sub : {"conf", "spool", "cache", "state", "tmp", "log"})
            QDir(m_dir.path()).mkpath(QLatin1String(sub));
        write(QStringLiteral("conf/cupsd.conf"),
              QStringLiteral("Listen %1\nBrowsing Off\nDefaultAuthType None\nWebInterface No\nLogLevel warn\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n")
                  .arg(socket()));
        QString files = QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                       "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                       "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                       "Printcap %1/printcap\n")
                            .arg(m_dir.path());
        // A server started by another user than root runs its helpers as that
        // user, who may not run the cups-pdf backend (root's only): its queues
        // write to /dev/null instead, which held jobs never reach anyway.
        if (geteuid() != 0)
            files += QStringLiteral("User %1\nGroup %2\nFileDevice Yes\n").arg(getuid()).arg(getgid());
        // The server's own programs, and a backend that fails every job.
        if (QDir(ServerBin).exists()) {
            QDir bin(m_dir.filePath(QStringLiteral("bin")));
            bin.mkpath(QStringLiteral("backend"));
            for (const QString &entry : QDir(ServerBin).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (entry != QLatin1String("backend"))
                    QFile::link(ServerBin + u'/' + entry, bin.filePath(entry));
            const QDir backends(ServerBin + QStringLiteral("/backend"));
            for (const QString &entry : backends.entryList(QDir::Files | QDir::NoDotAndDotDot))
                QFile::link(backends.filePath(entry), bin.filePath(QStringLiteral("backend/") + entry));
            const QString failing = bin.filePath(QStringLiteral("backend/falha"));
            write(QStringLiteral("bin/backend/falha"),
                  QStringLiteral("#!/bin/sh\n[ $# -eq 0 ] && exit 0\necho 'ERROR: no printer here' >&2\nexit 1\n"));
            QFile::setPermissions(failing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            files += QStringLiteral("ServerBin %1\n").arg(bin.path());
        }
        write(QStringLiteral("conf/cups-files.conf"), files);

        qputenv("CUPS_SERVER", socket().toLocal8Bit());
        m_cupsd.setProgram(cupsd);
        m_cupsd.setArguments({"-f", "-c", m_dir.filePath(QStringLiteral("conf/cupsd.conf")), "-s",
                              m_dir.filePath(QStringLiteral("conf/cups-files.conf"))});
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // Gone with the test process, however that ends.
        m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.start();
        if (!m_cupsd.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        // Ready once it answers on its socket.
        for (int k = 0; k < 200; ++k) {
            if (m_cupsd.state() != QProcess::Running)
                return QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(m_cupsd.readAll()) + errorLog();
            if (QFile::exists(socket()) && run(QStringLiteral("lpstat"), {"-r"}).contains("scheduler is running"))
                return {};
            QThread::msleep(50);
        }
        return QStringLiteral("cupsd does not answer: ") + errorLog();
    }

    void stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }

    // A cups-pdf queue that accepts jobs and holds each one; empty on success.
    QString addPdfQueue(const QString &name)
    {
        const QString device = geteuid() == 0 ? QStringLiteral("cups-pdf:/") : QStringLiteral("file:///dev/null");
        if (!admin(QStringLiteral("lpadmin"), {"-p", name, "-E", "-v", device, "-P", pdfDriver(), "-o",
                                              "printer-error-policy=abort-job", "-o",
                                              "job-hold-until-default=indefinite"}))
            return QStringLiteral("lpadmin failed: ") + m_lastOutput + errorLog();
        return {};
    }

    // A queue whose backend fails on every job, which the server then
    // aborts; empty on success.
    QString addFailingQueue(const QString &name)
    {
        if (!QFile::exists(m_dir.filePath(QStringLiteral("bin/backend/falha"))))
            return QStringLiteral("no failing backend: the print server's programs are not in %1").arg(ServerBin);
        if (!admin(QStringLiteral("lpadmin"), {"-p", name, "-E", "-v", "falha:/", "-P", pdfDriver(), "-o",
                                              "printer-error-policy=abort-job"}))
            return QStringLiteral("lpadmin failed: ") + m_lastOutput + errorLog();
        return {};
    }

    // An admin command (cupsreject, cupsdisable, cancel ...) against this server.
    bool admin(const QString &command, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStandardPaths::findExecutable(command, {"/usr/sbin", "/usr/bin"}), arguments);
        const bool done = process.waitForFinished(30000);
        m_lastOutput = QString::fromLocal8Bit(process.readAll());
        return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // The output of a command such as lpstat against this server.
    QString run(const QString &command, const QStringList &arguments)
    {
        admin(command, arguments);
        return m_lastOutput;
    }

    // The job ids of the queue, held ones and finished ones alike.
    QStringList jobs(const QString &queue)
    {
        QStringList ids;
        const QStringList lines = run(QStringLiteral("lpstat"), {"-W", "all", "-o", queue}).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            if (line.startsWith(queue + QLatin1Char('-')))
                ids << line.section(QLatin1Char(' '), 0, 0);
        return ids;
    }

    QString errorLog() const
    {
        QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

private:
    void write(const QString &name, const QString &text)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/numivo-cups-XXXXXX")};
    QProcess m_cupsd;
    QString m_lastOutput;
};
