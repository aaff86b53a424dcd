#pragma once
// The program's windows made as start-up makes them, on a fresh shop, with
// the super user at work and the test hook answering boxes.

#include "app/wolapreview.h"
#include "membershop.h"
#include "scriptedhook.h"
#include "startup.h"

#include <gtest/gtest.h>

class MemberWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        startup::createWindows();
        startup::registerCommands();
        setOperator("超级用户");
    }
    void TearDown() override
    {
        TWolaPreview::closeAll();
        startup::teardown();
    }

    int count(const QString& sql) { return countOf(shop, sql); }
    QString text(const QString& sql) { return textOf(shop, sql); }

    TestShop shop;
    ScriptedHook hook;
};
