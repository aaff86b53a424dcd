#pragma once
// The program's windows made as start-up makes them, on a fresh shop, with
// the super user at work and the test hook answering boxes.

#include "app/wolapreview.h"
#include "platform/db/connection.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

// Every window made and the commands registered while it lives; the
// previews left open are closed and the windows freed when it goes.
class ProgramWindows {
public:
    ProgramWindows()
    {
        startup::createWindows();
        startup::registerCommands();
    }
    ~ProgramWindows()
    {
        TWolaPreview::closeAll();
        startup::teardown();
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
};

// The fixture of the window tests that need no goods, parties or employees
// of the shop fixture's: counts and texts read straight from the tables.
class WindowsFixture : public ::testing::Test {
protected:
    WindowsFixture() { setOperator("超级用户"); }

    int count(const QString& sql, const db::Params& p = {}) { return shop.conn().scalar(sql, p).toInt(); }
    QString text(const QString& sql, const db::Params& p = {}) { return shop.conn().scalar(sql, p).toString(); }

    TestShop shop;
    ScriptedHook hook;
    ProgramWindows windows;   // made after the shop and the hook, freed before them
};
