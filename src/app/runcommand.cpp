/*
 * Keeps a table from command id to the function that opens its window, and runs a command through
 * its right check and then that function.
 */
#include "app/runcommand.h"

#include "app/checkright.h"
#include "platform/ui/guard.h"

#include <QHash>

namespace app {

namespace {
QHash<QString, std::function<void()>>& openers()
{
    // Built on first use, so openers can be registered at any point of start-up.
    static QHash<QString, std::function<void()>> table;
    return table;
}
} // namespace

void setOpener(const QString& id, std::function<void()> opener)
{
    openers().insert(id, std::move(opener));
}

bool hasOpener(const QString& id)
{
    return openers().contains(id);
}

void clearOpeners()
{
    openers().clear();
}

bool runCommand(const QString& id)
{
    const Command* c = findCommand(id);
    if (c && !c->right.isEmpty() && !CheckRight(c->right, c->refusal)) return false;
    auto it = openers().constFind(id);
    // An empty function counts as no opener here, although hasOpener reports it.
    if (it == openers().constEnd() || !it.value()) return false;
    // An exception must never cross Qt's signal code, which called us.
    const std::function<void()> opener = it.value();
    ui::guarded(opener);
    return true;
}

} // namespace app
