#pragma once
// The automatic copy of the database made when the program is left: one copy
// a day in the backup folder, copies older than 30 days removed.

#include <QDate>
#include <QString>

namespace app {

// The setting "BackupFolder" of [vekoral]; a folder "wlbak" in the user's home when missing or empty.
QString autoBackupFolder();
// "vekor" + yymmdd + ".wob"
QString autoBackupName(const QDate& day);

// Closes the connection, copies the database file to the day's copy in
// `folder` (replacing an earlier copy of the same day, or a link of that
// name, whose target stays untouched) and removes the copies of this
// program made more than 30 days before `today`: plain files named exactly
// "vekor" + a real yymmdd date + ".wob". The copy is first read through
// with the database key (PRAGMA quick_check); a damaged database, or one
// that cannot be checked, leaves the day's earlier copy and the old ones
// in place and is told with the damaged file's text. A folder that cannot
// be made, a file in the folder's place and a failed copy are told in the
// error box with the system's reason, and leave the older copies alone.
// Copies and the folders made for them are readable by their owner only.
// True when the day's copy was written.
bool AutoBackup(const QString& folder, const QString& databasePath, const QDate& today);

} // namespace app
