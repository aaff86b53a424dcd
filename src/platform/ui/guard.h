#pragma once
// Runs a window's handler and shows a database failure in the error box
// with the database's own text; returns false when the handler failed.

#include "platform/db/dberror.h"
#include "platform/ui/messages.h"

#include <QDir>

#include <exception>

namespace ui {

// A damaged file is told as start-up tells it, with the file and the way
// back to a whole one; any other failure with the database's own text.
inline void showDbError(const db::DbError& e)
{
    if (e.isDamage() && !e.file().isEmpty())
        showError(db::damagedFileText(QDir::toNativeSeparators(e.file()), e.message(), true));
    else
        showError(e.message());
}

// The handler's transaction, if one was open, has rolled back by the time
// its error is shown: what failed wrote nothing, and the window goes on.
template <typename Fn>
bool guarded(Fn&& fn)
{
    try {
        fn();
        return true;
    } catch (const db::DbError& e) {
        showDbError(e);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace ui
