#pragma once
// Runs a window's handler and shows a database failure in the error box
// with the database's own text; returns false when the handler failed.

#include "platform/db/dberror.h"
#include "platform/ui/messages.h"

#include <exception>

namespace ui {

template <typename Fn>
bool guarded(Fn&& fn)
{
    try {
        fn();
        return true;
    } catch (const db::DbError& e) {
        showError(e.message());
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace ui
