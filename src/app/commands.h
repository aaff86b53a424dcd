#pragma once
// The main window's command table: each guarded command's right, its
// refusal message and its menu group. The rights catalogue of a new
// database is made from it.

#include <QList>
#include <functional>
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

// The window a command opens, prepared and shown by its subsystem; a command
// without an opener is not built yet and stays disabled.
void setOpener(const QString& id, std::function<void()> opener);
bool hasOpener(const QString& id);
void clearOpeners();

// Runs a command the way the main window, its tiles and the till's shortcuts
// do: the right check of its row first, then its opener. False when refused
// or not built.
bool runCommand(const QString& id);

} // namespace app
