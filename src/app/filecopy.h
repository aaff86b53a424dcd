#pragma once
// Copies of the database file that never leave a half-written file under a
// name that counts: each copy is written under a new name of its own,
// synced, and renamed into place in one step. Shared by the automatic
// backup, the manual backup and the restore.

#include <QDateTime>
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

// Removes from `folder` the new files copyToNewFile left behind when the
// program was killed in the middle of a copy: regular files of this user
// named as the copies of the database are named ("vekor.wod", "vekor.wob",
// "vekor" + yymmdd + ".wob") followed by "." and the six letters or digits
// of the fresh name, last written before `before` (the start of the copy
// of the program that holds the folder). Links, folders, other users'
// files and every other name stay. Returns how many were removed.
int removeLeftoverCopies(const QString& folder, const QDateTime& before);

// The system's text for an errno value.
QString systemReason(int error);

} // namespace app
