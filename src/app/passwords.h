#pragma once
// Stored passwords of operators and member cards: a salted one-way hash in
// its self-describing text form, an empty password stored empty, and any
// other stored value taken as a plain password of an older file.

#include <QString>

namespace app {

// The stored form of a typed password; empty stays empty.
QString hashPassword(const QString& password);
// Whether the typed text (unchanged: nothing trimmed) matches the stored value.
bool PasswordMatches(const QString& typed, const QString& stored);
bool isHashedPassword(const QString& stored);

// Random secrets made when a database is prepared.
// A random 256-bit raw database key in its hex form (64 digits), as the key file holds it.
QString generateDatabaseKey();
QString generateSuperUserPassword();  // four digits

} // namespace app
