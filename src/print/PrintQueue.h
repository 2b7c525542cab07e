#pragma once
// A queue of the system's print server (CUPS), asked before a job goes to it
// and after: the print system refuses jobs without telling the program that
// sent them, so whether the queue takes the job, and what became of it, is
// read from the server itself.
#include <QString>

namespace numivo {

class PrintQueue {
public:
    // The queue as the print dialog names it: "queue" or "queue/instance".
    explicit PrintQueue(const QString &name);

    // Why a job sent now would not print, in a sentence for the user; empty
    // when the queue takes jobs. Notes the newest job of ours on the queue,
    // to tell the next one from it.
    QString refusalBeforeSending();

    // Right after the job was handed to the print system: why it will not
    // print, when the server refused it or dropped it; empty when the server
    // holds it or nothing is known against it.
    QString refusalAfterSending() const;

private:
    QString m_name;
    QByteArray m_queue;
    int m_lastJob = 0;
};

} // namespace numivo
