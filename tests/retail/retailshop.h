#pragma once
// A started shop for the retail tests, with helpers that put goods,
// barcodes and members straight into the tables. The shop as prepared
// holds 主仓库 and the walk-in card 0000.

#include "shopfixture.h"

struct RetailShop : ShopFixture {
    using ShopFixture::ShopFixture;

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
    // Points earned at the till (rule 1) at `yuanPerPoint`, or not at all.
    void pointsAtTill(bool on, double yuanPerPoint = 1) { points(on, yuanPerPoint, 1); }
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
};
