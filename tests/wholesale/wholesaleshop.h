#pragma once
// A started shop for the wholesale tests, with the shop's name and address,
// and helpers that put goods and members straight into the tables. The shop
// as prepared holds 主仓库, the walk-in card 0000, the cash account and
// points earned at sales at one yuan a point.

#include "shopfixture.h"

// A sale line of goods `goods` at price p with discount d, its amount to whole cents.
inline basedata::DocumentLine saleLine(const QString& goods, double q, const char* price, double discount = 1)
{
    return documentLine(goods, q, price, discount);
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

struct WholesaleShop : ShopFixture {
    explicit WholesaleShop(bool windows = true) : ShopFixture(windows)
    {
        exec("update [用户信息] set [用户名称]='沃岚母婴店',[联系电话]='0571-8888',[联系地址]='杭州路1号'");
    }

    // A goods sold at `price`; stock over all warehouses, sold so far 2 for 40.
    void goods(const QString& number, double price = 10, double stock = 0)
    {
        exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[库存数量],[成本价],"
             "[预设进价],[预设售价],[最近进价],[销售总数],[销售总额],[生产厂商],[备注]) "
             "values(:b,:n,'个','大号','白','否',0,:s,2,2,:p,3,2,40,'某厂','')",
             {{"b", number}, {"n", "商品" + number}, {"s", stock}, {"p", price}});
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
};
