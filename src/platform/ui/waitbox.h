#pragma once
// A call that may take a while (an outside service) runs on a thread of its
// own while a modal box says what it waits for and offers 取消, so that the
// window behind it keeps drawing and the operator can give up.

#include <QDialog>

#include <atomic>
#include <functional>

class QLabel;
class QPushButton;

namespace ui {

class WaitBox : public QDialog {
    Q_OBJECT
public:
    explicit WaitBox(const QString& text, QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* CancelButton;   // 取消
};

// Runs work on a worker thread while a WaitBox shows text; the box closes
// when the work ends. 取消 (or closing the box) sets the flag the work is
// handed and waits for the work to end; the result is then false and the
// caller uses nothing the work produced.
bool runWithWaitBox(const QString& text, const std::function<void(const std::atomic<bool>& cancelled)>& work,
                    QWidget* parent = nullptr);

} // namespace ui
