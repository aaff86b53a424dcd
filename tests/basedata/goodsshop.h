#pragma once
// A started shop for the goods tests: every window made, the commands
// registered, the super user at work, and small helpers that put
// categories and goods straight into the tables.

#include "app/vekoraldmform.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QVariant>

struct GoodsShop {
    TestShop shop;
    ScriptedHook hook;

    GoodsShop()
    {
        setOperator("超级用户");
        startup::createWindows();
        startup::registerCommands();
    }
    ~GoodsShop() { startup::teardown(); }

    db::Connection& conn() { return *vekoralDMForm->mainADOC; }

    qint32 category(const QString& name, qint32 parent = 0)
    {
        conn().exec("insert into [商品类型] ([商品类型],[父结点]) values(:n,:p)", {{"n", name}, {"p", parent}});
        return qint32(conn().lastInsertRowId());
    }

    void goods(const QString& number, qint32 category = 1, const QString& disabled = "否",
               const QString& name = QString())
    {
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[禁用],[类别编号],[库存数量],[成本价],"
                    "[销售总数],[销售总额],[最近进价]) values(:b,:n,'个',:d,:c,7,3.5,2,40,3)",
                    {{"b", number}, {"n", name.isEmpty() ? "商品" + number : name}, {"d", disabled}, {"c", category}});
    }

    int count(const QString& sql, const db::Params& p = {}) { return conn().scalar(sql, p).toInt(); }
    QVariant value(const QString& sql, const db::Params& p = {}) { return conn().scalar(sql, p); }
};
