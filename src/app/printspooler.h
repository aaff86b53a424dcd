#pragma once
// What the print system says of a queue and of the jobs on it, asked by the
// preview before and after it prints: Qt hands a finished print to the
// spooler without a word of how it went. Tests stand in a spooler of their own.

#include <QList>
#include <QString>

class QPrinter;

namespace app {

class PrintSpooler {
public:
    struct Queue {
        bool found = false;       // the queue exists and the spooler answers
        bool accepting = false;   // it takes new jobs
        bool stopped = false;     // it keeps its jobs without printing them
        QString reason;           // the spooler's words on its state, or on why it did not answer
    };
    enum class JobState { Waiting, Held, Printing, Stopped, Cancelled, Aborted, Done };
    struct Job {
        int id = 0;
        JobState state = JobState::Waiting;
    };

    virtual ~PrintSpooler() = default;
    // The queue the printer prints to; empty for a PDF file.
    virtual QString queueOf(const QPrinter& printer) const;
    virtual Queue queue(const QString& name) = 0;
    // Every job of this user the queue holds or has held, oldest first.
    virtual QList<Job> jobs(const QString& name) = 0;
    // The spooler's words on the last request, Qt's sending of a print included.
    virtual QString lastError() = 0;
};

// The spooler the preview asks: the system's own (libcups), or the one set.
PrintSpooler& printSpooler();
// nullptr gives the system's own back; the spooler is not owned.
void setPrintSpooler(PrintSpooler* spooler);

// What became of a print on a queue: a message for the operator, or empty
// when the job is on its way. Before printing: why the queue refuses it.
struct PrintNotice {
    QString text;
    bool failed = false;   // an error; otherwise the job waits and the notice is a warning
};
PrintNotice queueRefusal(PrintSpooler& spooler, const QString& queue);
// After printing: `before` is the newest job id the queue had before the print.
PrintNotice jobOutcome(PrintSpooler& spooler, const QString& queue, int before);
// The newest job id of the queue (0 without jobs).
int newestJob(PrintSpooler& spooler, const QString& queue);

// The preview's words when a print fails.
QString printFailedText();

} // namespace app
