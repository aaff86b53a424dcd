#pragma once
// A started shop for the retail tests: every window made, the commands
// registered, the super user at work, two employees, and helpers that put
// goods, barcodes, points goods and members straight into the tables.

#include "app/vekoraldmform.h"
#include "app/wolapreview.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

struct RetailShop {
    TestShop shop;
    ScriptedHook hook;

    explicit RetailShop(bool windows = true) : mWindows(windows)
    {
        setOperator("超级用户");
        if (windows) {
            startup::createWindows();
            startup::registerCommands();
        }
        // The shop as prepared holds 主仓库 and the walk-in card 0000.
        exec("insert into [员工信息] ([员工姓名]) values ('张三')");
        exec("insert into [员工信息] ([员工姓名]) values ('李四')");
    }
    ~RetailShop()
    {
        if (!mWindows) return;
        TWolaPreview::closeAll();
        startup::teardown();
    }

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

    // A goods sold at `price`, with its main barcode; stock over all warehouses.
    void goods(const QString& number, double price, const QString& barcode = QString(), double stock = 0,
               qint32 category = 0)
    {
        exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[库存数量],[成本价],"
             "[预设进价],[预设售价],[最近进价],[销售总数],[销售总额],[生产厂商],[备注],[商品条码]) "
             "values(:b,:n,'个','大号','白','否',:c,:s,2,2,:p,3,0,0,'某厂','',:t)",
             {{"b", number}, {"n", "商品" + number}, {"c", category}, {"s", stock}, {"p", price}, {"t", barcode}});
    }
    void extraBarcode(const QString& number, const QString& barcode)
    {
        exec("insert into [商品条码] ([商品编号],[商品条码]) values(:b,:t)", {{"b", number}, {"t", barcode}});
    }
    void stockRow(const QString& number, const QString& warehouse, double quantity)
    {
        exec("insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) values(:b,:w,0,:q,1)",
             {{"b", number}, {"w", warehouse}, {"q", quantity}});
    }
    void pointsGoods(const QString& number, double perUnit)
    {
        exec("insert into [积分商品] ([商品编号],[商品名称],[每件积分]) values(:b,'积分品',:p)", {{"b", number}, {"p", perUnit}});
    }
    // Points earned at the till (rule 1) at `yuanPerPoint`, or not at all.
    void pointsAtTill(bool on, double yuanPerPoint = 1)
    {
        exec("update [积分设置] set [启用积分]=:e,[消费积分]=:b,[积分规则]=1", {{"e", on}, {"b", yuanPerPoint}});
    }
    void level(const QString& name, double multiplier)
    {
        exec("insert into [储值卡等级] ([会员卡编号],[会员卡级别],[产品折扣],[积分区间（上）],[积分区间（下）]) "
             "values(:n,:n,:m,0,0)",
             {{"n", name}, {"m", multiplier}});
    }
    // A member with the facts the till shows.
    void member(const QString& card, const QString& level = QStringLiteral("无卡客户"), double balance = 0,
                const QString& password = QString(), const QString& state = QStringLiteral("可用"))
    {
        exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[会员密码],[优惠方式],[会员积分],[当前状态],"
             "[卡内金额],[累计消费],[消费次数],[是否永久],[自动升级],[单位职业],[联系电话],[电子邮件],[联系地址],[其它信息],"
             "[加入日期],[备注信息]) values(:k,:n,:l,:p,'不优惠',95,:z,:b,12.5,3,0,0,'教师','13800000000','a@b.cn',"
             "'东大街1号','老顾客','2025-01-02','爱买奶粉')",
             {{"k", card}, {"n", "会员" + card}, {"l", level}, {"p", password}, {"z", state}, {"b", balance}});
    }

private:
    bool mWindows;
};

inline Money yuan(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

inline QStringList column(db::Dataset* ds, const QString& name)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << db::displayText(ds->value(r, name));
    return out;
}
