#pragma once
// The hourglass while a window is prepared, however the preparation ends;
// it is given back when the scope ends, before the window waits for its operator.

#include <QApplication>

namespace ui {

struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace ui
