/*
 * Builds the databases the benchmarks run on, with every number, date and name worked out from a
 * running index, so that each run gets the same rows. openShop comes first, since conn() goes
 * through the data module it makes; the fillers and the lines of a sale then share the numbering
 * of goodsNumber and memberCard. makeSalesShop opens its shop itself and leaves it open, so
 * closeShop is the caller's to call.
 */
#include "benchshop.h"

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "platform/db/transaction.h"

#include <QDate>

#include <tuple>

namespace bench {

// Good only between openShop and closeShop, as the module is null or gone outside them.
db::Connection& conn() { return *vekoralDMForm->mainADOC; }

void openShop(const QString& folder, const QString& key)
{
    const QString path = folder + "/data/vekor.wod";
    app::createDatabaseFile(path, key, "1234");
    // The module has to exist before the next line, which reaches its connection through conn().
    vekoralDMForm = new TvekoralDMForm();
    conn().open(path, key);
}

void closeShop()
{
    delete vekoralDMForm;
    vekoralDMForm = nullptr;
}

// Counts from 1 while i counts from 0: 0 gives 00001 and 19999 gives 20000. The card numbers below
// start at 0 instead, so member 999 has 800999.
QString goodsNumber(int i) { return QStringLiteral("%1").arg(i + 1, 5, 10, QChar('0')); }
QString memberCard(int i) { return QStringLiteral("8%1").arg(i, 5, 10, QChar('0')); }

QString receiptNumber(int r)
{
    // Receipts 0 to 364 take one day each, then the days start over with the next counter: receipt
    // 0 is CJ2501010001 and receipt 365 is CJ2501010002.
    const QDate day = QDate(2025, 1, 1).addDays(r % 365);
    return QStringLiteral("CJ%1%2").arg(day.toString("yyMMdd")).arg(r / 365 + 1, 4, 10, QChar('0'));
}

void addReceiptYear(int lines, int perReceipt, int goods, int goodsStep, const std::function<QString(int)>& supplier)
{
    // Only full receipts are written: 100 lines at 30 to a receipt make 3 receipts and 90 lines.
    // No transaction is opened here; that is left to the caller.
    for (int r = 0; r < lines / perReceipt; ++r) {
        const QDate day = QDate(2025, 1, 1).addDays(r % 365);
        const QString number = receiptNumber(r);
        conn().exec("insert into [进货单号] values (:d,:n)", {{"d", day}, {"n", number}});
        // The total of 375 is fixed and is that of 30 lines at 12.50, so it agrees with the lines
        // when perReceipt is 30.
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
                    "[优惠金额],[经办人],[操作员],[退货],[业务类型],[客户对象]) values "
                    "(:n,:d,:s,'主仓库',375,375,0,0,'张三','超级用户',0,'采购进货',1)",
                    {{"d", day}, {"n", number}, {"s", supplier ? supplier(r) : QStringLiteral("普通供货商")}});
        // With 30 to a receipt and a step of 7, receipt 1 takes the goods at 30, 37, 44 and so on,
        // wrapping round at `goods`.
        for (int l = 0; l < perReceipt; ++l)
            conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],"
                        "[数量],[总金额]) values (:n,:b,'婴儿奶瓶','盒','120ml','白',12.5,1,1,12.5)",
                        {{"n", number}, {"b", goodsNumber((r * perReceipt + l * goodsStep) % goods)}});
    }
}

void makeSalesShop(const QString& folder, int startPoints)
{
    using S = SalesShop;
    openShop(folder, BenchKey);
    // One transaction holds the whole fill, so that its many thousands of inserts share a single
    // commit.
    db::Transaction tx(conn());
    for (int i = 0; i < S::Goods; ++i) {
        // The names repeat after 977 goods and the sizes run from 120ml to 300ml in steps of 30.
        // The stock of 100 is the same as the warehouse row's below, so both start out equal.
        conn().exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设售价],"
                    "[库存数量],[销售总数],[销售总额],[生产厂商],[备注]) "
                    "values (:b,:n,'盒',:g,'白','否',1,19.9,100,0,0,'某厂','')",
                    {{"b", goodsNumber(i)}, {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                     {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)}});
        conn().exec("insert into [商品库存] values (:b,'主仓库',0,100,12.5)", {{"b", goodsNumber(i)}});
        if (i % 20 == 0)
            conn().exec("insert into [积分商品] ([商品编号],[商品名称],[每件积分]) values (:b,'积分品',1.5)",
                        {{"b", goodsNumber(i)}});
    }
    // The column marked （上） takes the lower bound and the one marked （下） the upper, so 银卡 gets 0
    // and 999 in that order.
    for (const auto& [name, lower, upper] : {std::tuple{"银卡", 0, 999}, std::tuple{"金卡", 1000, 99999999}})
        conn().exec("insert into [储值卡等级] ([会员卡编号],[会员卡级别],[产品折扣],[积分区间（上）],[积分区间（下）]) "
                    "values (:n,:n,0.9,:lo,:up)",
                    {{"n", QString::fromUtf8(name)}, {"lo", lower}, {"up", upper}});
    for (int m = 0; m < S::Members; ++m)
        conn().exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[会员积分],[当前状态],[卡内金额],[累计消费],"
                    "[消费次数],[自动升级],[联系电话],[联系地址]) "
                    "values (:k,:n,'银卡',:p,'可用',1000000,0,0,1,'13800000000','东大街1号')",
                    {{"k", memberCard(m)}, {"n", QStringLiteral("会员%1").arg(m)}, {"p", startPoints}});
    conn().exec("insert into [员工信息] ([员工姓名]) values ('张三')");
    // An update, so it relies on the new database already holding the settings row.
    conn().exec("update [积分设置] set [启用积分]=1,[消费积分]=10,[积分规则]=1");
    const QDate first(2025, 1, 1);
    // The division drops the remainder: 100000 lines at 30 each make 3333 sales and 99990 lines,
    // with day counters from 1 to 10.
    for (int r = 0; r < S::YearLines / S::LinesPerSale; ++r) {
        const QDate day = first.addDays(r % 365);
        const QString number = QStringLiteral("XS%1%2").arg(day.toString("yyMMdd")).arg(r / 365 + 1, 4, 10, QChar('0'));
        const QString card = memberCard(r % S::Members);
        conn().exec("insert into [销售单号] values (:d,:n)", {{"d", day}, {"n", number}});
        conn().exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
                    "[业务类型],[客户对象]) values (:n,:d,:k,'会员','主仓库',597,597,'商品销售',2)",
                    {{"d", day}, {"n", number}, {"k", card}});
        // 597 is 30 lines at 19.9, all paid in cash. The statements here only add the documents of
        // a sale and leave the goods' stock and the members' balances as they were filled in
        // above.
        conn().exec("insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[现金],[储值卡],"
                    "[单据类型]) values (:n,:d,'会员','主仓库',597,597,597,0,'商品销售')",
                    {{"d", day}, {"n", number}});
        conn().exec("insert into [会员结帐] values (:d,:n,597,'现金')", {{"d", day}, {"n", number}});
        // The goods run on from sale to sale and wrap: sale 0 takes the first 30, and sale 667
        // starts at 20010 % 20000 = 10.
        for (int l = 0; l < S::LinesPerSale; ++l)
            conn().exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
                        "values (:n,:b,'婴儿奶瓶',19.9,1,1,19.9)",
                        {{"n", number}, {"b", goodsNumber((r * S::LinesPerSale + l) % S::Goods)}});
    }
    tx.commit();
}

QList<basedata::DocumentLine> memberSaleLines(int round, bool numbered)
{
    using S = SalesShop;
    QList<basedata::DocumentLine> lines;
    for (int l = 0; l < S::LinesPerSale; ++l) {
        basedata::DocumentLine line;
        if (numbered) line.number = l + 1;
        line.goodsNumber = goodsNumber(l % 3 == 0 ? (round * 60 + l * 20) % S::Goods : (round * 97 + l * 613) % S::Goods);
        line.name = "婴儿奶瓶";
        line.unit = "盒";
        line.price = *Money::parse("19.9");
        line.discount = 0.9;
        line.quantity = 3;
        line.amount = lineAmount(line.quantity, line.price, line.discount);
        lines << line;
    }
    return lines;
}

} // namespace bench
