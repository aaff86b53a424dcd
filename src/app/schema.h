#pragma once
// The database definition: every table with its columns in their binding
// order, the indexes on the lookup keys, and the rows a new database holds.

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace app {

struct ColumnDef {
    QString name;
    QString type;   // "text", "integer", "float", "money", "yesno", "date", "datetime", "autonumber"
};

struct TableDef {
    QString name;
    QList<ColumnDef> columns;
};

// The format of a database this program makes, kept in PRAGMA user_version.
// 1: the first tables and plain indexes; 2: unique indexes on the unique
// columns and an index on every lookup key; 3: the documents' handler indexed;
// 4: the documents' member card indexed, for the till's and the hub's lists;
// 5: covering indexes of the documents by date and of their lines, for the statistics;
// 6: the documents' covering index holds their handler too, for the salesman statistics.
inline constexpr int SchemaVersion = 6;

const QList<TableDef>& databaseTables();
const TableDef* findTable(const QString& name);

// Creates every table, index and seed row in one transaction on an open, empty database.
// The super user's password is stored in its hashed form.
void createSchema(db::Connection& conn, const QString& superUserPassword);

// Brings an open database of an earlier format of this program up to
// SchemaVersion in one transaction; nothing changes when it fails (a unique
// column that holds a value twice raises db::DbError naming it).
void upgradeSchema(db::Connection& conn);

// Makes a new database file at `path`, keyed with the database key.
// Refuses to touch an existing file.
void createDatabaseFile(const QString& path, const QString& databasePassword, const QString& superUserPassword);

// Renumbers [序号] of a line buffer 1..n in table order.
void RenumberLines(db::Connection& conn, const QString& table);

} // namespace app
