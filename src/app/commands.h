#pragma once
// The main window's command table: each guarded command's right, its
// refusal message and its menu group. The rights catalogue of a new
// database is made from it; app/runcommand.h runs the commands.

#include <QList>
#include <QString>

namespace app {

struct Command {
    QString id;        // "N10"
    QString caption;   // "采购进货"
    QString group;     // menu group, also the right's category
    QString right;     // empty for commands that need no right
    QString refusal;
};

const QList<Command>& commandTable();
const Command* findCommand(const QString& id);

} // namespace app
