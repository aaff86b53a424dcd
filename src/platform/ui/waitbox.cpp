/*
 * Runs the caller's work on a second thread under a modal box. The thread's end accepts the box
 * and cancelling rejects it, so the dialog's result tells which came first.
 */
#include "platform/ui/waitbox.h"

#include "platform/ui/form.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace ui {

WaitBox::WaitBox(const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("WaitBox");
    setWindowTitle(MessageTitle);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Label1 = new QLabel(text, this);
    Label1->setObjectName("Label1");
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);   // no measure of progress: a busy bar
    bar->setTextVisible(false);
    CancelButton = new QPushButton(QStringLiteral("取消"), this);
    CancelButton->setObjectName("CancelButton");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(bar);
    layout->addWidget(CancelButton, 0, Qt::AlignHCenter);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(300);
}

bool runWithWaitBox(const QString& text, const std::function<void(const std::atomic<bool>& cancelled)>& work,
                    QWidget* parent)
{
    std::atomic<bool> cancelled{false};
    std::unique_ptr<QThread> worker(QThread::create([&] { work(cancelled); }));
    WaitBox box(text, parent);
    // The signal comes from the worker thread, so the call is queued and the box closes in its own
    // event loop.
    QObject::connect(worker.get(), &QThread::finished, &box, &QDialog::accept);
    worker->start();
    if (showModal(&box) != QDialog::Accepted) cancelled = true;
    // The work refers to this function's locals, and destroying a running QThread aborts the
    // program; a cancelled call therefore also waits here.
    worker->wait();
    return !cancelled;
}

} // namespace ui
