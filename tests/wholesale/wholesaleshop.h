#pragma once
// A started shop for the wholesale tests: every window made, the commands
// registered, the super user at work, two employees, and helpers that put
// goods, stock, points goods, levels and members straight into the tables.

#include "app/vekoraldmform.h"
#include "app/wolapreview.h"
#include "basedata/linebuffer.h"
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

inline Money yuan(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// A sale line of goods `goods` at price p with discount d, its amount to whole cents.
inline basedata::DocumentLine saleLine(const QString& goods, double q, const char* price, double discount = 1)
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

// A member row's figures, with the defaults most tests want.
struct MemberFacts {
    QString card;
    QString level = QStringLiteral("无卡客户");
    double balance = 0;
    double spend = 1000;
    qint64 visits = 5;
    qint64 points = 100;
    bool autoUpgrade = false;
};

struct WholesaleShop {
    TestShop shop;
    ScriptedHook hook;

    explicit WholesaleShop(bool windows = true) : mWindows(windows)
    {
        setOperator("超级用户");
        if (windows) {
            startup::createWindows();
            startup::registerCommands();
        }
        // The shop as prepared holds 主仓库, the walk-in card 0000, the cash
        // account and points earned at sales at one yuan a point.
        exec("insert into [员工信息] ([员工姓名]) values ('张三')");
        exec("insert into [员工信息] ([员工姓名]) values ('李四')");
        exec("update [用户信息] set [用户名称]='沃岚母婴店',[联系电话]='0571-8888',[联系地址]='杭州路1号'");
    }
    ~WholesaleShop()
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
    // The rows of a query, each as its columns joined by "|".
    QStringList rows(const QString& sql, const db::Params& p = {})
    {
        db::Dataset* q = vekoralDMForm->ADOQ_change;
        q->openSql(sql, p);
        QStringList out;
        for (int r = 0; r < q->recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < q->fieldCount(); ++c) cells << db::displayText(q->value(r, c));
            out << cells.join('|');
        }
        q->close();
        return out;
    }

    // A goods sold at `price`; stock over all warehouses, sold so far 2 for 40.
    void goods(const QString& number, double price = 10, double stock = 0)
    {
        exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[库存数量],[成本价],"
             "[预设进价],[预设售价],[最近进价],[销售总数],[销售总额],[生产厂商],[备注]) "
             "values(:b,:n,'个','大号','白','否',0,:s,2,2,:p,3,2,40,'某厂','')",
             {{"b", number}, {"n", "商品" + number}, {"s", stock}, {"p", price}});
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
    void member(const MemberFacts& m)
    {
        exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[会员密码],[优惠方式],[会员积分],[当前状态],"
             "[卡内金额],[累计消费],[消费次数],[是否永久],[自动升级],[联系电话],[联系地址],[加入日期]) "
             "values(:k,:n,:l,'','不优惠',:jf,'可用',:b,:xf,:cs,0,:sj,'13800000000','东大街1号','2025-01-02')",
             {{"k", m.card}, {"n", "会员" + m.card}, {"l", m.level}, {"jf", m.points}, {"b", m.balance},
              {"xf", m.spend}, {"cs", m.visits}, {"sj", m.autoUpgrade}});
    }
    // 卡内金额|累计消费|消费次数|会员积分|会员卡级别 of a card.
    QString card(const QString& number)
    {
        const QStringList r = rows("select [卡内金额],[累计消费],[消费次数],[会员积分],[会员卡级别] from [会员信息] "
                                   "where [会员卡号]=:k",
                                   {{"k", number}});
        return r.isEmpty() ? QString() : r.first();
    }

private:
    bool mWindows;
};
