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

const QList<TableDef>& databaseTables();
const TableDef* findTable(const QString& name);

// Creates every table, index and seed row in one transaction on an open, empty database.
// The super user's password is stored in its hashed form.
void createSchema(db::Connection& conn, const QString& superUserPassword);

// Makes data/vekor.wod under the program folder, keyed with the database password.
// Refuses to touch an existing file.
void createDatabaseFile(const QString& path, const QString& databasePassword, const QString& superUserPassword);

// Renumbers [序号] of a line buffer 1..n in table order.
void RenumberLines(db::Connection& conn, const QString& table);

} // namespace app
