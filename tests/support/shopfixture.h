#pragma once
// A started shop for the tests of a subsystem's windows and postings: every
// window made, the commands registered, the super user at work, the
// employees 张三 and 李四, and helpers that read the tables and put stock,
// points goods and levels straight into them. Each subsystem's fixture adds
// its own goods, members or suppliers.

#include "app/vekoraldmform.h"
#include "basedata/linebuffer.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "scriptedhook.h"
#include "shopwindows.h"
#include "testshop.h"

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

struct ShopFixture {
    TestShop shop;
    ScriptedHook hook;

    // windows: make the windows and register the commands, as a started program has them.
    explicit ShopFixture(bool windows = true)
    {
        setOperator("超级用户");
        if (windows) mWindows.emplace();
        exec("insert into [员工信息] ([员工姓名]) values ('张三')");
        exec("insert into [员工信息] ([员工姓名]) values ('李四')");
    }
    ShopFixture(const ShopFixture&) = delete;
    ShopFixture& operator=(const ShopFixture&) = delete;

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
    // Each row of the select as its values joined by "|", as the grids would show them.
    QStringList rows(const QString& sql, const db::Params& p = {})
    {
        QStringList out;
        db::Statement st(conn(), sql, p);
        while (st.step()) {
            QStringList values;
            for (int i = 0; i < st.columnCount(); ++i) values << db::displayText(st.value(i));
            out << values.join('|');
        }
        return out;
    }

    void stockRow(const QString& number, const QString& warehouse, double quantity, double price = 1)
    {
        exec("insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) values(:b,:w,0,:q,:p)",
             {{"b", number}, {"w", warehouse}, {"q", quantity}, {"p", price}});
    }
    void pointsGoods(const QString& number, double perUnit)
    {
        exec("insert into [积分商品] ([商品编号],[商品名称],[每件积分]) values(:b,'积分品',:p)", {{"b", number}, {"p", perUnit}});
    }
    // Points earned at sales (rule 1) at `yuanPerPoint`, or not at all; rule 0 earns them at top-ups.
    void points(bool on, double yuanPerPoint = 1, int rule = 1)
    {
        exec("update [积分设置] set [启用积分]=:e,[消费积分]=:b,[积分规则]=:r", {{"e", on}, {"b", yuanPerPoint}, {"r", rule}});
    }
    // A level with its multiplier and its band of points, lower to upper.
    void level(const QString& name, double multiplier, qint64 lower = 0, qint64 upper = 0)
    {
        exec("insert into [储值卡等级] ([会员卡编号],[会员卡级别],[产品折扣],[积分区间（上）],[积分区间（下）]) "
             "values(:n,:n,:m,:lo,:up)",
             {{"n", name}, {"m", multiplier}, {"lo", lower}, {"up", upper}});
    }

private:
    std::optional<ProgramWindows> mWindows;   // freed before the hook and the shop
};

inline Money yuan(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// A column of every row of a dataset, as the grids would show it.
inline QStringList column(db::Dataset* ds, const QString& name)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << db::displayText(ds->value(r, name));
    return out;
}

// A line of goods `goods` ("商品…", 个, 大号, 白) of quantity q at price p
// with discount d, its amount to whole cents.
inline basedata::DocumentLine documentLine(const QString& goods, double q, const char* price, double discount = 1)
{
    basedata::DocumentLine l;
    l.goodsNumber = goods;
    l.name = "商品" + goods;
    l.unit = "个";
    l.model = "大号";
    l.colour = "白";
    l.price = yuan(price);
    l.discount = discount;
    l.quantity = q;
    l.amount = lineAmount(q, l.price, discount);
    return l;
}
