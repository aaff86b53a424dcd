/*
 * Asks CUPS about a print queue and its jobs, and turns the answers into notices for the operator.
 * A print is followed in three steps: queueRefusal before it, newestJob to remember the highest
 * job id, and jobOutcome afterwards to find the job above that id. These functions take the
 * spooler as a parameter, so they work alike on the CUPS one and on one set through
 * setPrintSpooler.
 */
#include "app/printspooler.h"

#include <QPrinter>

#include <algorithm>

#include <cups/cups.h>

namespace app {

namespace {

// cupsGetOption gives a null pointer for an attribute the destination lacks, which becomes an
// empty string here.
QString option(const cups_dest_t* dest, const char* name)
{
    return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
}

class CupsSpooler : public PrintSpooler {
public:
    Queue queue(const QString& name) override
    {
        Queue q;
        // A null instance asks for the plain queue. When nothing comes back, lastError must be
        // read before another request replaces it.
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
        if (!dest) {
            q.reason = lastError();
            return q;
        }
        q.found = true;
        // A missing attribute counts as accepting, and a missing state converts to 0, which is not
        // the stopped state.
        q.accepting = option(dest, "printer-is-accepting-jobs") != QLatin1String("false");
        q.stopped = option(dest, "printer-state").toInt() == IPP_PSTATE_STOPPED;
        QString reasons = option(dest, "printer-state-reasons");
        const QByteArray uri = option(dest, "printer-uri-supported").toUtf8();
        // The values needed later are already copied into Qt types, so the destination can go
        // before the next request.
        cupsFreeDests(1, dest);

        // The operator's words on a stopped or refusing queue are only in its attributes.
        if (!uri.isEmpty()) {
            ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                         "printer-state-message");
            // cupsDoRequest frees the request itself, so just the response is deleted here.
            if (ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")) {
                if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
                    q.reason = QString::fromUtf8(ippGetString(a, 0, nullptr));
                ippDelete(response);
            }
        }
        // Without a message from the operator, the state keywords serve as the reason; "none" is
        // the keyword for nothing to report.
        if (q.reason.isEmpty() && reasons != QLatin1String("none")) q.reason = reasons;
        return q;
    }

    QList<Job> jobs(const QString& name) override
    {
        cups_job_t* list = nullptr;
        // This user's own jobs: another's sent meanwhile is not taken for ours.
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, name.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
        // On an error n is negative, so the loop is skipped and the list stays empty, just as for
        // a queue without jobs.
        QList<Job> out;
        for (int i = 0; i < n; ++i) {
            JobState state = JobState::Waiting;
            switch (list[i].state) {
            case IPP_JSTATE_PENDING: state = JobState::Waiting; break;
            case IPP_JSTATE_HELD: state = JobState::Held; break;
            case IPP_JSTATE_PROCESSING: state = JobState::Printing; break;
            case IPP_JSTATE_STOPPED: state = JobState::Stopped; break;
            case IPP_JSTATE_CANCELED: state = JobState::Cancelled; break;
            case IPP_JSTATE_ABORTED: state = JobState::Aborted; break;
            case IPP_JSTATE_COMPLETED: state = JobState::Done; break;
            }
            out.append({list[i].id, state});
        }
        if (list) cupsFreeJobs(n, list);
        // newestJob takes the last entry and jobOutcome keeps the last match, so both depend on
        // ascending ids.
        std::sort(out.begin(), out.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
        return out;
    }

    QString lastError() override
    {
        // A request that went well leaves "successful-ok", nothing to tell.
        if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
        return QString::fromUtf8(cupsLastErrorString());
    }
};

// Null means the CUPS spooler. The object is not owned: whoever sets it keeps it alive until it is
// replaced or reset.
PrintSpooler* chosen = nullptr;

QString withReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

} // namespace

// Output to a file gives an empty name, since no queue is involved. For a printer name of
// "office/draft" the part before the slash, "office", is the queue.
QString PrintSpooler::queueOf(const QPrinter& printer) const
{
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty()) return {};
    // "queue/instance" names a set of options on the queue.
    return printer.printerName().section(QLatin1Char('/'), 0, 0);
}

PrintSpooler& printSpooler()
{
    static CupsSpooler cups;
    return chosen ? *chosen : cups;
}

void setPrintSpooler(PrintSpooler* spooler)
{
    chosen = spooler;
}

QString printFailedText()
{
    return QStringLiteral("打印失败，请检查打印机和页面设置！");
}

// An empty notice means the print may go ahead. A stopped queue that still accepts jobs is not
// refused here; jobOutcome warns about the waiting job afterwards.
PrintNotice queueRefusal(PrintSpooler& spooler, const QString& queue)
{
    const PrintSpooler::Queue q = spooler.queue(queue);
    if (!q.found) return {withReason(printFailedText(), q.reason), true};
    if (!q.accepting)
        return {withReason(printFailedText(), q.reason.isEmpty() ? QStringLiteral("打印机“%1”不接受打印任务。").arg(queue)
                                                                   : q.reason),
                true};
    return {};
}

// CUPS numbers jobs from 1, so 0 for an empty queue makes any later job count as new.
int newestJob(PrintSpooler& spooler, const QString& queue)
{
    const QList<PrintSpooler::Job> jobs = spooler.jobs(queue);
    return jobs.isEmpty() ? 0 : jobs.back().id;
}

// Judges the newest job above `before`: with before = 41 and jobs 40, 41 and 42, it is job 42. No
// such job means the print did not reach the queue, and the error saved from sending explains why.
PrintNotice jobOutcome(PrintSpooler& spooler, const QString& queue, int before)
{
    // Qt's word on sending the print comes first: the next request replaces it.
    const QString sending = spooler.lastError();
    const QList<PrintSpooler::Job> jobs = spooler.jobs(queue);
    const PrintSpooler::Job* job = nullptr;
    for (const PrintSpooler::Job& j : jobs)
        if (j.id > before) job = &j;
    if (!job) return {withReason(printFailedText(), sending), true};
    using State = PrintSpooler::JobState;
    if (job->state == State::Cancelled || job->state == State::Aborted)
        return {withReason(printFailedText(), spooler.queue(queue).reason), true};
    // Decided before the queue is asked again: a stopped queue matters just for a job that is
    // still waiting.
    if (job->state == State::Done || job->state == State::Printing) return {};
    const PrintSpooler::Queue q = spooler.queue(queue);
    // The job is kept and not lost, so the notice is a warning with failed left false.
    if (job->state == State::Held || job->state == State::Stopped || q.stopped)
        return {withReason(QStringLiteral("打印机“%1”已停止，打印任务在它的队列中等待，打印机恢复后才会打印！").arg(queue),
                           q.reason),
                false};
    return {};
}

} // namespace app
