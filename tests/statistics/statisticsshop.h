#pragma once
// A started shop for the statistics tests: goods, documents and their lines
// put straight into the tables as purchasing, the till and wholesale leave
// them (returns negated). The shop as prepared holds 主仓库; 分仓库 is added.

#include "shopfixture.h"

struct StatisticsShop : ShopFixture {
    explicit StatisticsShop(bool windows = true) : ShopFixture(windows)
    {
        exec("insert into [仓库] ([仓库名称]) values ('分仓库')");
    }

    void goods(const QString& number, double cost, double stock = 0)
    {
        exec("insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量]) values(:b,:n,:c,:s)",
             {{"b", number}, {"n", "商品" + number}, {"c", cost}, {"s", stock}});
    }
    void cost(const QString& number, double cost)
    {
        exec("update [商品信息] set [成本价]=:c where [商品编号]=:b", {{"b", number}, {"c", cost}});
    }

    struct Line {
        const char* goods;
        double quantity;
        double amount;
    };
    // A header of the kind with its lines; a return's lines are given as they
    // are sold and stored negated, as the postings store them.
    void document(const QString& number, const char* date, const char* kind, std::initializer_list<Line> lines,
                  const QString& customer = QStringLiteral("散客"), const QString& warehouse = QStringLiteral("主仓库"))
    {
        const QString k = QString::fromUtf8(kind);
        const bool back = k.endsWith(QStringLiteral("退货"));
        const int party = k.startsWith(QStringLiteral("采购")) ? 1 : 2;
        double total = 0;
        for (const Line& l : lines) total += l.amount;
        const double sign = back ? -1 : 1;
        exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
             "[业务类型],[客户对象]) values(:n,:d,:c,:w,:a,:a,0,:k,:p)",
             {{"n", number}, {"d", QString::fromLatin1(date)}, {"c", customer}, {"w", warehouse},
              {"a", sign * total}, {"k", k}, {"p", party}});
        for (const Line& l : lines)
            exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[数量],[总金额]) values(:n,:g,:gn,:q,:a)",
                 {{"n", number}, {"g", QString::fromLatin1(l.goods)}, {"gn", "商品" + QString::fromLatin1(l.goods)},
                  {"q", sign * l.quantity}, {"a", sign * l.amount}});
    }
};
