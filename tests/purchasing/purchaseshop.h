#pragma once
// A started shop for the purchasing tests: every window made, the commands
// registered, the super user at work, and helpers that put warehouses,
// employees, suppliers, goods and stock straight into the tables.

#include "app/vekoraldmform.h"
#include "basedata/linebuffer.h"
#include "platform/db/connection.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

struct PurchaseShop {
    TestShop shop;
    ScriptedHook hook;

    PurchaseShop()
    {
        setOperator("超级用户");
        startup::createWindows();
        startup::registerCommands();
        // The shop as prepared holds 主仓库 and 普通供货商.
        exec("insert into [员工信息] ([员工姓名]) values ('张三')");
        exec("insert into [员工信息] ([员工姓名]) values ('李四')");
    }
    ~PurchaseShop() { startup::teardown(); }

    // Works the next openings of windows of class T, one step per opening,
    // in order; an opening beyond them is a failure and is cancelled.
    template <typename T>
    void onEach(std::vector<std::function<void(T*)>> steps)
    {
        auto queue = std::make_shared<std::deque<std::function<void(T*)>>>(steps.begin(), steps.end());
        hook.onModal<T>([queue](T* w) {
            if (queue->empty()) {
                ADD_FAILURE() << "unexpected opening of " << T::staticMetaObject.className();
                w->reject();
                return;
            }
            const std::function<void(T*)> step = std::move(queue->front());
            queue->pop_front();
            step(w);
        });
    }

    db::Connection& conn() { return *vekoralDMForm->mainADOC; }
    void exec(const QString& sql, const db::Params& p = {}) { conn().exec(sql, p); }
    QVariant value(const QString& sql, const db::Params& p = {}) { return conn().scalar(sql, p); }
    int count(const QString& table) { return value(QStringLiteral("select count(*) from [%1]").arg(table)).toInt(); }

    void goods(const QString& number, double stock = 0, double cost = 0, qint32 category = 0,
               const QString& name = QString())
    {
        exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[库存数量],[成本价],"
             "[预设进价],[最近进价],[销售总数],[销售总额],[生产厂商],[备注]) "
             "values(:b,:n,'个','大号','白','否',:c,:s,:cb,9.9,3,2,40,'某厂','')",
             {{"b", number}, {"n", name.isEmpty() ? "商品" + number : name}, {"c", category}, {"s", stock}, {"cb", cost}});
    }
    void stockRow(const QString& number, const QString& warehouse, double quantity, double price = 1)
    {
        exec("insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) values(:b,:w,0,:q,:p)",
             {{"b", number}, {"w", warehouse}, {"q", quantity}, {"p", price}});
    }
    void supplier(const QString& name, double payable = 0)
    {
        exec("insert into [供货商] ([供货商名称],[我方应付金额]) values(:n,:p)", {{"n", name}, {"p", payable}});
    }
    double goodsValue(const QString& number, const QString& column)
    {
        return value(QStringLiteral("select [%1] from [商品信息] where [商品编号]=:b").arg(column), {{"b", number}}).toDouble();
    }
};

// A line of quantity q at price p, its amount to whole cents.
inline basedata::DocumentLine purchaseLine(const QString& goods, double q, const char* price)
{
    basedata::DocumentLine l;
    l.goodsNumber = goods;
    l.name = "商品" + goods;
    l.unit = "个";
    l.model = "大号";
    l.colour = "白";
    l.price = *Money::parse(QString::fromLatin1(price));
    l.quantity = q;
    l.amount = lineAmount(q, l.price);
    return l;
}
