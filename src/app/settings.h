#pragma once
// The program's folder, the files beside it, the settings file [vekoral],
// and the installation setting DatabasePassword.

#include <QString>

namespace app {

// The folder of the program file, or the folder VEKORAL_HOME names.
QString programFolder();
QString databasePath();          // data/vekor.wod
QString settingsFilePath();      // vekoral.INI
// DatabasePassword lives in data/vekor.key, readable by its owner only: the
// hex form of a raw key, or the passphrase an older preparation wrote.
QString databasePasswordPath();
// data/vekor.lock: held by the copy of the program (or the preparation tool)
// that works on the folder.
QString instanceLockPath();

// The key file's text; empty when it cannot be had, with `problem` saying
// why in a sentence that names the file and the step to take.
QString readDatabasePassword(QString* problem = nullptr);
// Writes a new key file at `path` with owner-only permissions. Refuses to
// replace an existing file: a key is never destroyed.
bool writeKeyFile(const QString& path, const QString& key, QString* error = nullptr);
// Writes data/vekor.key, replacing the one there (tests and benchmarks that
// set up a folder); false when it cannot.
bool writeDatabasePassword(const QString& password, QString* error = nullptr);

// One key of [vekoral], read or written by name each time; the file is never held open.
QString readSetting(const QString& key, const QString& defaultValue = {});
bool writeSetting(const QString& key, const QString& value);

} // namespace app
