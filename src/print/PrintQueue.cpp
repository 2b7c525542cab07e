#include "print/PrintQueue.h"
#include <QLibrary>
#include <cups/cups.h>

namespace numivo {

namespace {

// The print server's library is loaded on the first print job, not at
// start-up: it brings a dozen libraries of its own that nothing else needs.
struct Cups {
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsGetJobs2) getJobs = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;

    // Null where the system has no CUPS library: then Qt has no CUPS queues either.
    static const Cups *get()
    {
        static const Cups cups = load();
        return cups.lastErrorString ? &cups : nullptr;
    }

private:
    template <typename F> static void resolve(QLibrary &library, F &function, const char *name)
    {
        function = reinterpret_cast<F>(library.resolve(name));
    }
    static Cups load()
    {
        Cups cups;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return cups;
        resolve(library, cups.getNamedDest, "cupsGetNamedDest");
        resolve(library, cups.getOption, "cupsGetOption");
        resolve(library, cups.freeDests, "cupsFreeDests");
        resolve(library, cups.getJobs, "cupsGetJobs2");
        resolve(library, cups.freeJobs, "cupsFreeJobs");
        resolve(library, cups.lastError, "cupsLastError");
        if (cups.getNamedDest && cups.getOption && cups.freeDests && cups.getJobs && cups.freeJobs && cups.lastError)
            resolve(library, cups.lastErrorString, "cupsLastErrorString");
        return cups;
    }
};

constexpr int PrinterStopped = 5; // printer-state 'stopped'

QString Option(const Cups &cups, const cups_dest_t &dest, const char *name)
{
    return QString::fromUtf8(cups.getOption(name, dest.num_options, dest.options));
}

QString NotPrinted(const QString &what) { return what + QStringLiteral(" Nada foi impresso."); }

// The newest job of ours on the queue, finished ones included; 0 for none.
int NewestJob(const Cups &cups, const QByteArray &queue, ipp_jstate_t *state = nullptr)
{
    cups_job_t *jobs = nullptr;
    const int count = cups.getJobs(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int k = 0; k < count; ++k) {
        if (jobs[k].id > newest) {
            newest = jobs[k].id;
            if (state)
                *state = jobs[k].state;
        }
    }
    cups.freeJobs(count, jobs);
    return newest;
}

} // namespace

PrintQueue::PrintQueue(const QString &name) : m_name(name), m_queue(name.section(QLatin1Char('/'), 0, 0).toUtf8()) {}

QString PrintQueue::refusalBeforeSending()
{
    const Cups *cups = Cups::get();
    if (!cups)
        return {};
    const QByteArray instance = m_name.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t *dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, m_queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        if (cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return NotPrinted(QStringLiteral("O sistema de impressão não conhece a impressora '%1'.").arg(m_name));
        return NotPrinted(QStringLiteral("Não foi possível contactar o sistema de impressão para imprimir em '%1' (%2).")
                              .arg(m_name, QString::fromUtf8(cups->lastErrorString())));
    }
    const bool accepting = Option(*cups, *dest, "printer-is-accepting-jobs") != QLatin1String("false");
    const bool stopped = Option(*cups, *dest, "printer-state").toInt() == PrinterStopped;
    cups->freeDests(1, dest);
    if (!accepting)
        return NotPrinted(QStringLiteral("A impressora '%1' não está a aceitar trabalhos.").arg(m_name));
    // A stopped printer keeps jobs waiting until someone starts it again: the
    // user is told instead, and prints once it runs.
    if (stopped)
        return NotPrinted(QStringLiteral("A impressora '%1' está parada.").arg(m_name));
    m_lastJob = NewestJob(*cups, m_queue);
    return {};
}

QString PrintQueue::refusalAfterSending() const
{
    const Cups *cups = Cups::get();
    if (!cups)
        return {};
    // The status of the print system's last answer on this thread: the one
    // to the job just sent.
    const ipp_status_t sent = cups->lastError();
    const QString reason = QString::fromUtf8(cups->lastErrorString());
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    if (NewestJob(*cups, m_queue, &state) > m_lastJob) {
        if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
            return NotPrinted(QStringLiteral("O sistema de impressão cancelou o trabalho enviado para '%1'.").arg(m_name));
        return {};
    }
    if (sent > IPP_STATUS_OK_CONFLICTING)
        return NotPrinted(QStringLiteral("O sistema de impressão recusou o trabalho enviado para '%1' (%2).")
                              .arg(m_name, reason));
    return {};
}

} // namespace numivo
