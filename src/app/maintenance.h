#pragma once
// Upkeep of the database file: the manual copy into a folder, the restore
// of a copy over the database, compacting, and the clearing of the
// business documents. Each step either completes or leaves the database
// file, and the connection on it, as they were.

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// What a step tells the operator when it did not complete; nothing on success.
using Refusal = std::optional<QString>;

inline const QString BackupFileName = QStringLiteral("vekor.wob");
inline const QString CompactFileName = QStringLiteral("vekor1.wod");

// The folder "backup" beside the program, where copies go by default.
QString defaultBackupFolder();

// Removes the copies a killed copy or restore left half-written in the data
// folder and the backup folder beside the program (removeLeftoverCopies,
// older than this copy of the program). Called at start-up, once the folder
// is held.
void RemoveLeftoverCopies();

// Copies the database file to `folder` + "/vekor.wob", replacing an earlier
// copy only once the new one is complete. The connection stays open; the
// copy is taken between transactions, so it is a whole database. Copies
// left half-written there by a killed backup are removed first.
Refusal BackupDatabase(const QString& folder);

// Puts the copy `file` in place of the database file: copied beside it
// under a new name, opened with the database key and checked (readable to
// the last page, every table of the program, a format this program reads;
// an earlier format is brought up to date), then renamed over the database
// file in one step with the connection closed, and the connection opened
// again. A refusal removes the copy and leaves the file, the connection and
// its datasets untouched.
Refusal RestoreDatabase(const QString& file);

// Writes a compacted copy "vekor1.wod" beside the database file (one left
// by an earlier run is removed first), checks it, gives it the database
// file's permissions and renames it over the database file with the
// connection closed; then opens the connection on it. A failure removes the
// copy and leaves the database file and its connection as they were.
Refusal CompactDatabase();

// The business tables the clearing empties, in their order.
const QStringList& clearedTables();
// Empties them in one transaction; raises db::DbError, with every table as
// it was, when one of the deletes fails.
void ClearBusinessData();

} // namespace app
