#pragma once
// The program's folder, the files beside it, the settings file [vekoral],
// and the installation setting DatabasePassword.

#include <QString>

namespace app {

// The folder of the program file, or the folder VEKORAL_HOME names.
QString programFolder();
QString databasePath();          // data/vekor.wod
QString settingsFilePath();      // vekoral.INI
// DatabasePassword lives in data/vekor.key, readable by its owner only.
QString databasePasswordPath();

QString readDatabasePassword();
// Writes the password file with owner-only permissions; false when it cannot.
bool writeDatabasePassword(const QString& password, QString* error = nullptr);

// One key of [vekoral], read or written by name each time; the file is never held open.
QString readSetting(const QString& key, const QString& defaultValue = {});
bool writeSetting(const QString& key, const QString& value);

} // namespace app
