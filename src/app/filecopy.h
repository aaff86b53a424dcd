#pragma once
// Copies of the database file that never leave a half-written file under a
// name that counts: each copy is written under a new name of its own,
// synced, and renamed into place in one step. Shared by the automatic
// backup, the manual backup and the restore.

#include <QString>

namespace app {

// Copies `from` into a new file "<prefix>.XXXXXX" (a fresh name, never
// through a link, readable by its owner only) and syncs it. Returns the new
// file's path, or an empty text with `error` set to the system's reason.
QString copyToNewFile(const QString& from, const QString& prefix, QString* error);

// Renames `from` over `to` in one step (a link named `to` is replaced, its
// target untouched) and syncs the folder. False with the system's reason.
bool replaceFile(const QString& from, const QString& to, QString* error);

// copyToNewFile beside `to`, then replaceFile; a failure removes the new file
// and leaves `to` as it was.
bool copyFileReplacing(const QString& from, const QString& to, QString* error);

// The system's text for an errno value.
QString systemReason(int error);

} // namespace app
