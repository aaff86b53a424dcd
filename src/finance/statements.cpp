/*
 * Builds the operating statement and the balance sheet as rows of label and amount, and reads
 * meaning back from those labels. Each build empties its table, takes its sums from the business
 * tables and inserts the rows in print order, all in one transaction. The label is the only mark
 * of what a row is: its brackets or leading blanks set the level, and DetailForRow and the tone
 * functions compare the same texts. A label changed in a build must therefore be changed in them
 * too.
 */
#include "finance/statements.h"

#include "app/vekoraldmform.h"
#include "finance/cashbank.h"
#include "platform/db/connection.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"
#include "platform/money.h"

#include <QHash>
#include <QVector>

namespace finance {

namespace {

// The indent is stored as part of the label: two blanks for a fixed line, four for a single item
// or bank.
const QString Blanks2 = QStringLiteral("  ");
const QString Blanks4 = QStringLiteral("    ");

db::Connection& conn()
{
    return *vekoralDMForm->mainADOC;
}

Money toMoney(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? Money() : Money::fromDouble(v.toDouble());
}

// The exact sums of the expressions over the rows of `from` (a table or a join) that meet `where`.
std::vector<Money> sums(const QString& from, const QStringList& expressions, const QString& where = {},
                        const db::Params& params = {})
{
    return db::sumMoney(conn(), from, expressions, where, params);
}

// One item's signed sums, so expenses are negative here; both stay zero for a name without
// entries.
struct ItemSums {
    Money period;
    Money allTime;
};

// Every entry's signed amount per item name, in the range and over all dates, in one pass.
QHash<QString, ItemSums> itemSums(const QString& from, const QString& to)
{
    QHash<QString, ItemSums> result;
    // The case yields null outside the range, which a sum passes over, so one grouped pass gives
    // both figures.
    db::Statement q(conn(),
                    "select [项目名称]," + db::moneySumSql("case when [日期]>=:time1 and [日期]<=:time2 then [金额] end") +
                        "," + db::moneySumSql("[金额]") + " from [费用收入] group by [项目名称]",
                    {{"time1", from}, {"time2", to}});
    while (q.step())
        result.insert(q.value(0).toString(), {Money::fromRaw(q.value(1).toLongLong()), Money::fromRaw(q.value(2).toLongLong())});
    return result;
}

QStringList itemNames(const QString& table)
{
    QStringList names;
    db::Statement q(conn(), QStringLiteral("select [类型名称] from [%1] order by [编号]").arg(table), {});
    while (q.step()) names << q.value(0).toString();
    return names;
}

void insertStatementRow(const QString& label, Money period, Money allTime)
{
    conn().exec("insert into [经营情况] ([科目名称],[发生金额],[累计金额]) values(:kmmc,:fsje,:ljje)",
                {{"kmmc", label}, {"fsje", db::money(period)}, {"ljje", db::money(allTime)}});
}

void insertSheetRow(const QString& label, Money amount)
{
    conn().exec("insert into [资产负债] ([科目名称],[期末金额]) values(:kmmc,:qmje)",
                {{"kmmc", label}, {"qmje", db::money(amount)}});
}

bool listHas(const QString& table, const QString& name)
{
    return conn().exists(QStringLiteral("select 1 from [%1] where [类型名称]=:lxmc").arg(table), {{"lxmc", name}});
}

} // namespace

void BuildOperatingStatement(const QString& from, const QString& to)
{
    const db::Params range{{"time1", from}, {"time2", to}};
    db::inTransaction(conn(), [&] {
        conn().exec("delete from [经营情况]");
        const QString inRange = QStringLiteral("[开单日期]>=:time1 and [开单日期]<=:time2");
        // The period's sales come from the document headers, with returns in the same sum.
        const Money l = sums("[单据汇总]", {"[应付金额]"}, "[业务类型] in ('商品销售','销售退货') and " + inRange, range)[0];
        // The lines of those headers at each goods' current cost price.
        const Money h = sums("[单据汇总] s join [单据明细] d on d.[单据号]=s.[单据号] "
                             "join [商品信息] g on g.[商品编号]=d.[商品编号]",
                             {"d.[数量]*g.[成本价]"},
                             "s.[业务类型] in ('商品销售','销售退货') and s.[开单日期]>=:time1 and s.[开单日期]<=:time2",
                             range)[0];
        // Four sums in one pass. The date test sits in the first two expressions and not in a
        // where, which would cut the all-time sums as well.
        const std::vector<Money> entries = sums(
            "[费用收入]",
            {"case when [项目类型]='收入' and [日期]>=:time1 and [日期]<=:time2 then [金额] end",
             "case when [项目类型]='费用' and [日期]>=:time1 and [日期]<=:time2 then [金额] end",
             "case when [项目类型]='收入' then [金额] end", "case when [项目类型]='费用' then [金额] end"},
            {}, range);
        // Expenses are stored negative and shown positive: a stored sum of -200 becomes 200, which
        // the profit row then subtracts.
        const Money g = entries[0], f = -entries[1], G = entries[2], E = -entries[3];
        // The all-time sales and cost come from the running totals kept with the goods, not from
        // the documents.
        const std::vector<Money> goods = sums("[商品信息]", {"[销售总额]", "[销售总数]*[成本价]"});
        const Money D = goods[0], I = goods[1];
        const QHash<QString, ItemSums> items = itemSums(from, to);

        // With sales 1000, other income 50, cost 600 and other expenses 200, the period column
        // shows income 1050, outlay 800 and profit 250.
        insertStatementRow("[收入类]", l + g, D + G);
        insertStatementRow(Blanks2 + "销售收入", l, D);
        insertStatementRow(Blanks2 + "其它收入", g, G);
        for (const QString& name : itemNames("收入项目")) {
            const ItemSums s = items.value(name);
            // Tests the all-time sum, so an item with entries only outside the range still gets a
            // line, with 0 for the period. An item whose entries cancel out to zero gets none.
            if (s.allTime != Money()) insertStatementRow(Blanks4 + name, s.period, s.allTime);
        }
        insertStatementRow("[支出类]", h + f, I + E);
        insertStatementRow(Blanks2 + "销售成本", h, I);
        insertStatementRow(Blanks2 + "其它费用", f, E);
        for (const QString& name : itemNames("费用项目")) {
            const ItemSums s = items.value(name);
            // Negated like the expense totals above, so that the item lines read with the same
            // sign.
            if (s.allTime != Money()) insertStatementRow(Blanks4 + name, -s.period, -s.allTime);
        }
        insertStatementRow("[总利润]", l + g - h - f, D + G - I - E);
    });
}

void BuildBalanceSheet()
{
    db::inTransaction(conn(), [&] {
        conn().exec("delete from [资产负债]");
        const Money a = sums("[商品信息]", {"[库存数量]*[成本价]"})[0];
        const Money b = sums("[固定资产]", {"[金额]"})[0];
        const db::Params cash{{"xj", CashAccount}};
        // Splits the account balances into the cash account and all others in one pass; the bank
        // lines below use the same condition.
        const std::vector<Money> accounts = sums(
            "[帐户信息]", {"case when [现金及银行]=:xj then [累计余额] end", "case when [现金及银行]<>:xj then [累计余额] end"},
            {}, cash);
        const Money c = accounts[0], f = accounts[1];
        const Money m = sums("[供货商]", {"[我方应付金额]"})[0];
        // With stock 500, fixed assets 300, cash 100 and banks 400, the total row shows 1300.
        insertSheetRow("[资产合计]", a + b + c + f);
        insertSheetRow(Blanks2 + "库存商品总值", a);
        insertSheetRow(Blanks2 + "固定资产总值", b);
        insertSheetRow(Blanks2 + "现金", c);
        insertSheetRow(Blanks2 + "全部银行合计", f);
        // The names and balances are gathered first and the inner block ends the query, so no read
        // is open while the rows are inserted.
        QVector<QPair<QString, Money>> banks;
        {
            db::Statement q(conn(), "select [现金及银行],[累计余额] from [帐户信息] where [现金及银行]<>:xj order by [编号]", cash);
            while (q.step()) banks.push_back({q.value(0).toString(), toMoney(q.value(1))});
        }
        for (const auto& [name, amount] : banks) insertSheetRow(Blanks4 + name, amount);
        insertSheetRow("[负债合计]", m);
        insertSheetRow(Blanks2 + "应付款合计", m);
    });
}

DetailChoice DetailForRow(const QString& label)
{
    // The fixed labels are tested with their exact indent before any trimming. An item that
    // happens to be named 销售收入 has four blanks, fails these tests and is still found as an item
    // below.
    if (label == "[收入类]" || label == "[支出类]" || label == "[总利润]") return {StatementDetail::None, {}};
    if (label == Blanks2 + "销售收入" || label == Blanks2 + "销售成本") return {StatementDetail::Sales, {}};
    if (label == Blanks2 + "其它收入") return {StatementDetail::OtherIncome, {}};
    if (label == Blanks2 + "其它费用") return {StatementDetail::OtherExpense, {}};
    const QString item = label.trimmed();
    // The income list is asked first, so a name that stands in both lists leads to the income
    // entries.
    if (listHas("收入项目", item)) return {StatementDetail::IncomeItem, item};
    if (listHas("费用项目", item)) return {StatementDetail::ExpenseItem, item};
    // Reached by a label that is neither a fixed line nor a listed item, for instance an item
    // deleted after the statement was built.
    return {StatementDetail::Unchanged, {}};
}

RowTone StatementRowTone(const QString& label)
{
    if (label == "[收入类]" || label == "[支出类]" || label == "[总利润]") return RowTone::Red;
    // Compared with the two blanks in front, so an item line of the same name stays black.
    for (const char* navy : {"销售收入", "其它收入", "销售成本", "其它费用"})
        if (label == Blanks2 + QString::fromUtf8(navy)) return RowTone::Navy;
    return RowTone::Black;
}

RowTone BalanceSheetRowTone(const QString& label)
{
    return label == "[资产合计]" || label == "[负债合计]" ? RowTone::Red : RowTone::Black;
}

} // namespace finance
