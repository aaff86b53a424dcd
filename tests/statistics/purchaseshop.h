#pragma once
// A May of purchases for the purchase statistics tests: receipts and a
// return of two salesmen from two suppliers in two warehouses, with a sale,
// a supplier payment and an April receipt that no purchase list of May holds.

#include "statisticsshop.h"

struct PurchaseShop : StatisticsShop {
    explicit PurchaseShop(bool windows = true) : StatisticsShop(windows)
    {
        purchase("CJ0", "2024-04-30", "张三", "宏达婴童", "主仓库", {{"1001", 1, 5}});
        purchase("CJ1", "2024-05-03", "张三", "宏达婴童", "主仓库", {{"1001", 10, 50}, {"1002", 5, 12.5}});
        purchase("CT1", "2024-05-04", "张三", "宏达婴童", "主仓库", {{"1001", -2, -10}});
        purchase("CJ2", "2024-05-05", "李四", "乐'乐玩具", "分仓库", {{"1001", 4, 24}, {"1003", 0, 0}});
        purchase("CJ3", "2024-05-06", "李四", "宏达婴童", "分仓库", {{"1002", 1, 0.1}, {"1002", 2, 0.2}});
        document("XS1", "2024-05-07", "商品销售", {{"1001", 1, 9}});
        exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[应付金额],[实付金额],[业务类型],[单据说明],"
             "[客户对象],[经办人]) values('GF1','2024-05-08','宏达婴童',0,30,'现金','现金',1,'张三')");
    }

    struct Line {
        const char* goods;
        double quantity;   // as stored: negative on a return
        double amount;
    };
    void purchase(const char* number, const char* date, const char* salesman, const char* supplier,
                  const char* warehouse, std::initializer_list<Line> lines)
    {
        const QString n = QString::fromLatin1(number);
        double total = 0;
        for (const Line& l : lines) total += l.amount;
        exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
             "[经办人],[操作员],[业务类型],[单据说明],[客户对象]) values(:n,:d,:c,:w,:a,:a,0,:s,'超级用户',:k,:e,1)",
             {{"n", n}, {"d", QString::fromLatin1(date)}, {"c", QString::fromUtf8(supplier)},
              {"w", QString::fromUtf8(warehouse)}, {"a", total}, {"s", QString::fromUtf8(salesman)},
              {"k", n.startsWith("CT") ? QStringLiteral("采购退货") : QStringLiteral("采购进货")},
              {"e", n.startsWith("CT") ? QStringLiteral("退货返还") : QStringLiteral("进货支付")}});
        for (const Line& l : lines)
            exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[单价],[数量],[总金额],[折扣率]) "
                 "values(:n,:g,:gn,'个',:p,:q,:a,1)",
                 {{"n", n}, {"g", QString::fromLatin1(l.goods)}, {"gn", "商品" + QString::fromLatin1(l.goods)},
                  {"p", l.quantity ? l.amount / l.quantity : 0}, {"q", l.quantity}, {"a", l.amount}});
    }
};
