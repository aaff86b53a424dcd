/*
 * Exercises the dataset layer and the grid model over it against a real database, which the
 * TestShop at the head of a test sets up with seeded rows. Rows go in through ADOQ_change, the
 * connection or a dataset's own append, edit and post, and come back through fields, filters and
 * DatasetModel. Where it matters what the table holds, count() asks the connection directly, past
 * any rows a dataset has buffered. The named datasets of vekoralDMForm are shared objects, so
 * their text, parameters and filter carry over from one step to the next within a test. The
 * on-demand tests at the end build their own table and dataset through OnDemandList.
 */
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetmodel.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"
#include "platform/report/format.h"
#include "testshop.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>
#include <malloc.h>

using db::Dataset;
using db::Filter;

namespace {

// Goes through the connection and not through a dataset, so edits a dataset still holds do not
// show here. toInt() also turns a null or a text that is no number into 0, so an expected 0 does
// not tell a zero from a null.
int count(const QString& sql, const db::Params& p = {})
{
    return vekoralDMForm->mainADOC->scalar(sql, p).toInt();
}

// The values are bound and not pasted into the SQL, so names with quotes, percent signs or
// brackets arrive unchanged. Every row gets the price 12.5, and the columns not listed keep what
// the table gives them.
void addGoods(const QString& no, const QString& name, const QString& model = {})
{
    vekoralDMForm->ADOQ_change->run(
        "insert into [商品信息] ([商品编号],[商品名称],[规格型号],[预设售价]) values (:spbh,:spmc,:ggxh,:sj)",
        {{"spbh", no}, {"spmc", name}, {"ggxh", model}, {"sj", QVariant::fromValue(Money::fromDouble(12.5))}});
}

// Works by row number, and recordCount() counts the rows the filter shows, so the list is what a
// grid would show. On a dataset read on demand, asking for the count reads all the remaining rows
// first.
QStringList column(Dataset* ds, const QString& name)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << db::displayText(ds->value(r, name));
    return out;
}

// Bytes the program has taken from the heap and not given back.
size_t heapInUse()
{
    // uordblks covers the blocks malloc handed out from its arenas, hblkhd the large blocks it
    // mapped separately. Either one alone would miss part of a big row buffer.
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// In the order of [编号]: 个 is 1, 件 is 2 and 双 is 9. Units added by a test get numbers above 9,
// which other tests use to pick out their own rows.
const QStringList SeededUnits = {"个", "件", "盒", "瓶", "袋", "包", "罐", "套", "双"};

} // namespace

TEST(Dataset, ParametersAreStoredInTheFormOfTheValueBound)
{
    TestShop shop;
    auto* q = vekoralDMForm->ADOQ_change;
    q->run("insert into [会员充值] ([会员卡号],[交费日期],[交费金额]) values (:t,:dt,:m)",
           {{"t", "A1"}, {"dt", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))},
            {"m", QVariant::fromValue(*Money::parse("10.12345"))}});
    q->run("insert into [单据汇总] ([单据号],[开单日期],[退货],[客户对象],[应付金额]) values (:t,:d,:b,:i,:f)",
           {{"t", "X1"}, {"d", QDate(2026, 12, 1)}, {"b", true}, {"i", 2}, {"f", 3.5}});

    q->openSql("select [交费日期],typeof([交费金额]) as t,[交费金额] from [会员充值]");
    EXPECT_EQ(q->field("交费日期").asString(), "2026-03-04 05:06:07");
    EXPECT_EQ(q->field("t").asString(), "real");
    // raw() counts ten-thousandths: 10.12345 is 101234.5 of them, a tie, and 101234 is the even
    // neighbour. Rounding half up would give 101235.
    EXPECT_EQ(q->field("交费金额").asMoney().raw(), 101234);   // four decimals, half to even
    EXPECT_EQ(q->field("交费日期").asDateTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));

    // Dates are kept as text, so this equality finds the row only because a bound QDate takes the
    // same form, 2026-12-01 with no time part, in the insert and in the lookup.
    q->openSql("select [开单日期],[退货],typeof([退货]) as tb,[客户对象],[应付金额] from [单据汇总] where [开单日期]=:d",
               {{"d", QDate(2026, 12, 1)}});
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->field("开单日期").asString(), "2026-12-01");
    EXPECT_EQ(q->field("开单日期").asDate(), QDate(2026, 12, 1));
    EXPECT_EQ(q->field("tb").asString(), "integer");
    EXPECT_TRUE(q->field("退货").asBoolean());
    EXPECT_EQ(q->field("客户对象").asInteger(), 2);
    EXPECT_DOUBLE_EQ(q->field("应付金额").asFloat(), 3.5);
}

TEST(Dataset, LookupReportsRecordCountAndAParameterLeftUnsetRaises)
{
    TestShop shop;
    addGoods("1001", "奶瓶");
    auto* q = vekoralDMForm->ADOQ_spbhxx;
    q->setParam("spbh", "1001");
    q->open();
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->field("商品名称").asString(), "奶瓶");
    EXPECT_EQ(q->field("预设售价").asMoney().toString(), "12.50");
    EXPECT_EQ(q->field("禁用").asString(), "");       // no default beyond what the windows write
    q->close();
    q->setParam("spbh", "nothing");
    q->open();
    EXPECT_EQ(q->recordCount(), 0);
    // With no current row a field reads as null and does not raise, so a caller that needs to know
    // whether the lookup succeeded has to look at recordCount().
    EXPECT_TRUE(q->field("商品名称").isNull());
    q->close();

    // Forgetting a parameter is a mistake, not a null; an explicit null is a value.
    q->clearParams();
    try {
        q->open();
        FAIL() << "opened without :spbh";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(":spbh")) << e.message().toStdString();
    }
    // The failed open must leave the dataset closed, ready for the missing parameter to be set and
    // open() to be called again.
    EXPECT_FALSE(q->isOpen());
    q->setParam("spbh", QVariant());
    q->open();
    EXPECT_EQ(q->recordCount(), 0);
    EXPECT_THROW(vekoralDMForm->ADOQ_change->run("update [单位] set [单位]=:dw where [编号]=:bh", {{"dw", "个"}}),
                 db::DbError);
    // Unit 1 is 个 from the start, so a count of 1 means the refused update renamed no other row.
    // Had it run on all rows, the count would be 9.
    EXPECT_EQ(count("select count(*) from [单位] where [单位]='个'"), 1);
}

TEST(Dataset, TextComparesWithoutCase)
{
    TestShop shop;
    addGoods("ab-1", "Bottle");
    auto* q = vekoralDMForm->ADOQ_spbhxx;
    q->setParam("spbh", "AB-1");
    q->open();
    // SQLite compares text byte by byte unless told otherwise, so finding ab-1 by AB-1 depends on
    // a case-blind comparison being declared for the column or the query.
    EXPECT_EQ(q->recordCount(), 1);
}

TEST(Dataset, ScratchStatementRunsOnlyItsOwnText)
{
    TestShop shop;
    auto* q = vekoralDMForm->ADOQ_change;
    q->run("insert into [单位] ([单位]) values (:dw)", {{"dw", "打"}});
    // The same object runs an insert and then a select. If the first text were still part of the
    // statement, the unit would go in twice and the count below would be 2.
    q->openSql("select [单位] from [单位] where [单位]=:dw", {{"dw", "打"}});
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldCount(), 1);
    // The text replaced: earlier parameters are forgotten.
    q->setSql("select count(*) as n from [单位] where [单位]=:dw");
    // Otherwise the value 打 would quietly fill the :dw of the new text, and a forgotten parameter
    // would go unnoticed instead of raising at open.
    EXPECT_TRUE(q->params().isEmpty());
}

TEST(Dataset, SearchTextIsMatchedLiterally)
{
    TestShop shop;
    addGoods("1", "O'Neil 奶粉");
    addGoods("2", "50% 促销");
    addGoods("3", "纸尿裤*大号");
    addGoods("4", "安抚[奶嘴]");
    addGoods("5", "儿童车?", "X");
    addGoods("6", "o'neil 湿巾");
    auto* ds = vekoralDMForm->ADODS_spxx;
    ds->open();
    struct Case { const char* typed; QStringList numbers; };
    // A row shows when either column contains the text, without regard to case: x finds row 5 by
    // its model X, and O'N finds both O'Neil and o'neil. Blanks around the text are dropped, since
    // no name holds 奶 with two blanks before it, yet rows 1 and 4 are found. Characters that are
    // wildcards in LIKE or in file patterns stand for themselves.
    const Case cases[] = {
        {"O'N", {"1", "6"}}, {"'", {"1", "6"}}, {"%", {"2"}}, {"*", {"3"}}, {"?", {"5"}}, {"[", {"4"}},
        {"[奶嘴]", {"4"}}, {"  奶  ", {"1", "4"}}, {"x", {"5"}}, {"zzz", {}},
    };
    for (const Case& c : cases) {
        // From the second case on the filter is already switched on, so setting a new one has to
        // re-select the rows at once.
        ds->setFilter(Filter::search({"商品名称", "规格型号"}, QString::fromUtf8(c.typed)));
        ds->setFiltered(true);
        QStringList got;
        // Walks with the cursor where other tests go by row number. For zzz nothing shows, so
        // first() has to leave the dataset at eof() straight away.
        for (ds->first(); !ds->eof(); ds->next()) got << ds->field("商品编号").asString();
        EXPECT_EQ(got, c.numbers) << c.typed;
    }
    // The last case hid every row. Switching the filter off brings all six back without a
    // reopening, so filtering only hides rows and does not discard them.
    ds->setFiltered(false);
    EXPECT_EQ(ds->recordCount(), 6);
}

TEST(Dataset, AndFiltersNeedEveryCondition)
{
    TestShop shop;
    addGoods("1", "奶瓶", "大");
    addGoods("2", "奶瓶", "小");
    addGoods("3", "奶嘴", "大");
    auto* ds = vekoralDMForm->ADODS_spxx;
    ds->open();
    Filter f(Filter::Join::And);
    // Goods 2 meets only the first condition and goods 3 only the second, so joining by or would
    // show all three rows.
    f.contains("商品名称", "奶瓶").contains("规格型号", "大");
    ds->setFilter(f);
    ds->setFiltered(true);
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->field("商品编号").asString(), "1");
}

TEST(Dataset, AnEqualsFilterMatchesTheWholeValueOnly)
{
    TestShop shop;
    const std::pair<const char*, int> goods[] = {{"A", 1}, {"B", 12}, {"C", 21}, {"D", 1}};
    for (const auto& [no, category] : goods)
        shop.conn().exec("insert into [商品信息] ([商品编号],[类别编号]) values (:b,:c)", {{"b", no}, {"c", category}});
    auto* ds = vekoralDMForm->ADODS_spxx;
    // Set and switched on while closed, the filter is kept and applied to the rows as they are
    // read at open().
    ds->setFilter(Filter().equals("类别编号", "1"));
    ds->setFiltered(true);
    ds->open();
    EXPECT_EQ(column(ds, "商品编号"), QStringList({"A", "D"}));   // category 12 is not under category 1
    ds->setFilter(Filter().contains("类别编号", "1"));
    // As text, 12 and 21 both contain the digit 1, so a search by part of the value brings in
    // categories B and C, which equality keeps out.
    EXPECT_EQ(column(ds, "商品编号"), QStringList({"A", "B", "C", "D"}));
    ds->setFilter(Filter().equals("商品编号", "a"));
    EXPECT_EQ(column(ds, "商品编号"), QStringList({"A"}));
}

TEST(Dataset, AFilterOnAColumnTheDatasetLacksRaises)
{
    TestShop shop;
    auto* ds = vekoralDMForm->ADODS_splx;   // [编号], [商品类型], [父结点]
    ds->open();
    const int rows = ds->recordCount();
    ds->setFilter(Filter().contains("商品名称", "奶"));
    // On an open, unfiltered dataset setFilter() accepts any column name, and the check comes when
    // the filter is switched on. The refusal leaves the flag off and the rows as they were.
    EXPECT_THROW(ds->setFiltered(true), db::DbError);
    EXPECT_FALSE(ds->isFiltered());
    EXPECT_EQ(ds->recordCount(), rows);
    EXPECT_THROW(ds->value(0, "商品名称"), db::DbError);

    // Filtered on a column it has, a new filter naming one it lacks is refused and the old one stays.
    ds->setFilter(Filter().contains("商品类型", "zzz"));
    ds->setFiltered(true);
    EXPECT_EQ(ds->recordCount(), 0);
    // With the filter already in force the new one is checked at once, before it replaces the old,
    // so a refusal leaves a working filter behind.
    EXPECT_THROW(ds->setFilter(Filter().contains("没有的列", "x")), db::DbError);
    EXPECT_EQ(ds->filter().conditions().at(0).column, "商品类型");

    // Switched on while closed, the mistake shows when it opens, and it stays closed.
    ds->close();
    // While the dataset is closed there are no columns to check against, so neither this call nor
    // the next one raises.
    ds->setFilter(Filter().equals("没有的列", "x"));
    ds->setFiltered(true);
    EXPECT_THROW(ds->open(), db::DbError);
    EXPECT_FALSE(ds->isOpen());
}

TEST(DataModule, ADatasetNameHasOneDefinition)
{
    TestShop shop;
    auto* dm = vekoralDMForm;
    db::Dataset* units = dm->dataset("test_units", "select * from [单位]");
    // Asking again with the same text returns the same object, so callers share its rows, cursor
    // and parameters. A different text or a different Editable raises instead of silently handing
    // one caller the other's definition.
    EXPECT_EQ(dm->dataset("test_units", "select * from [单位]"), units);
    EXPECT_THROW(dm->dataset("test_units", "select * from [单位] order by [编号]"), db::DbError);
    EXPECT_THROW(dm->dataset("test_units", "select * from [单位]", db::Editable{"单位"}), db::DbError);
    EXPECT_THROW(dm->dataset("ADODS_spxx", "select * from [商品信息]"), db::DbError);
    // Text a caller puts in later is not a second definition.
    units->setSql("select 1");
    // The comparison is with the definition first given. Compared with the current text, select 1,
    // this call would raise.
    EXPECT_EQ(dm->dataset("test_units", "select * from [单位]"), units);
}

TEST(Dataset, EditabilityIsDeclaredNotGuessedFromTheText)
{
    TestShop shop;
    auto* dm = vekoralDMForm;
    db::Dataset* plain = dm->dataset("test_units", "select * from [单位] order by [编号]");
    plain->open();
    // The query reads one plain table, yet without an Editable argument the dataset is read-only,
    // and append() and deleteCurrent() raise instead of being ignored.
    EXPECT_FALSE(plain->canModify());
    EXPECT_THROW(plain->append(), db::DbError);
    EXPECT_THROW(plain->deleteCurrent(), db::DbError);

    // A union over one table runs exactly as written.
    db::Dataset* both = dm->dataset("test_union",
        "select [单位] from [单位] where [编号]<=2 union select [单位] from [单位] where [编号]>=9");
    both->open();
    QStringList got = column(both, "单位");
    // SQL promises no order for a union without order by, so the result is sorted before it is
    // compared.
    got.sort();
    EXPECT_EQ(got, QStringList({"个", "件", "双"}));

    // Declared editable, a column that is not one of the table's is refused.
    db::Dataset* mixed = dm->dataset("test_mixed", "select [单位], 1+1 as [两] from [单位]", db::Editable{"单位"});
    // [两] is computed and has no column to be written to. The definition itself is accepted; the
    // mistake shows at open(), when the columns are known.
    EXPECT_THROW(mixed->open(), db::DbError);
    EXPECT_FALSE(mixed->isOpen());

    // A column shown under another name is written to its own column.
    db::Dataset* named = dm->dataset("test_named", "select [编号],[单位] as [名称] from [单位] order by [编号]",
                                     db::Editable{"单位"});
    named->open();
    // Setting a field starts an edit by itself, so edit() need not come first. The current row
    // after open() is the first one, unit 1.
    named->setFieldValue("名称", "只");
    named->post();
    EXPECT_EQ(count("select count(*) from [单位] where [编号]=1 and [单位]='只'"), 1);
}

TEST(Dataset, APostedRowReadsBackInTheTypesItsTableStores)
{
    TestShop shop;
    auto* ds = vekoralDMForm->ADODS_tmpxsd;
    ds->open();
    ds->append();
    ds->setFieldValue("序号", "3");        // INTEGER
    ds->setFieldValue("商品名称", 7);      // TEXT
    ds->setFieldValue("数量", "4.5");      // REAL
    ds->post();
    // The values were set in other types than the columns hold: the text 3, the number 7 and the
    // text 4.5. After post() the row carries what the table stores, so code that reads the type
    // sees the same before and after a reopening.
    EXPECT_EQ(ds->field("序号").value().typeId(), QMetaType::LongLong);
    EXPECT_EQ(ds->field("序号").asInteger(), 3);
    EXPECT_EQ(ds->field("商品名称").value().typeId(), QMetaType::QString);
    EXPECT_EQ(ds->field("商品名称").asString(), "7");
    EXPECT_EQ(ds->field("数量").value().typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(ds->field("数量").asFloat(), 4.5);
    EXPECT_EQ(ds->field("折扣率").value().typeId(), QMetaType::Double);   // its default

    ds->edit();
    ds->setFieldValue("数量", 6);
    ds->setFieldValue("单价", "2.5");
    ds->post();
    // The edit path must convert as the append path does: the integer 6 becomes a double because
    // the column is REAL.
    EXPECT_EQ(ds->field("数量").value().typeId(), QMetaType::Double);
    EXPECT_EQ(ds->field("单价").value().typeId(), QMetaType::Double);
    EXPECT_EQ(ds->field("单价").asMoney().toString(), "2.50");
}

TEST(Dataset, BatchModeHoldsInsertsEditsAndDeletesUntilWritten)
{
    TestShop shop;
    db::Dataset* ds = vekoralDMForm->dataset("test_units", "select [编号],[单位] from [单位] order by [编号]",
                                             db::Editable{"单位"});
    ds->setBatchMode(true);
    ds->open();
    // Starts from the nine seeded units and leaves nine rows: 打 is added at the end, 个 goes, 件
    // becomes 件2, and 临时 comes and goes. It runs twice, and the second run works only because
    // cancelBatch() has put 个 back as the first row.
    auto change = [&] {
        ds->append();
        ds->setFieldValue("单位", "打");
        ds->post();
        ds->first();
        ds->deleteCurrent();                   // 个
        ds->setFieldValue("单位", "件2");      // 件, now the first row
        ds->post();
        ds->append();                          // added and deleted again: never written
        ds->setFieldValue("单位", "临时");
        ds->post();
        ds->deleteCurrent();
    };
    change();
    EXPECT_EQ(column(ds, "单位"), QStringList({"件2", "盒", "瓶", "袋", "包", "罐", "套", "双", "打"}));
    EXPECT_TRUE(ds->hasPendingUpdates());
    // Leaving batch mode with changes still held would leave their fate open, so it is refused
    // until they are written or cancelled.
    EXPECT_THROW(ds->setBatchMode(false), db::DbError);
    EXPECT_EQ(count("select count(*) from [单位]"), 9);
    // One row added and one deleted leave the count at nine even if they had been written, so the
    // names are checked too.
    EXPECT_EQ(count("select count(*) from [单位] where [单位] in ('打','件2')"), 0);

    // Cancelling undoes the insert, the deletion and the edit.
    ds->cancelBatch();
    EXPECT_EQ(column(ds, "单位"), SeededUnits);
    EXPECT_FALSE(ds->hasPendingUpdates());
    EXPECT_EQ(count("select count(*) from [单位] where [单位]='个'"), 1);

    change();
    ds->updateBatch();
    EXPECT_FALSE(ds->hasPendingUpdates());
    EXPECT_EQ(count("select count(*) from [单位] where [单位] in ('个','件','临时')"), 0);
    EXPECT_EQ(count("select count(*) from [单位] where [单位] in ('打','件2')"), 2);
    ds->last();
    // The row had no number of its own while it was held. The database gives one when
    // updateBatch() inserts it, and the dataset has to take that number over, or later edits of
    // the row could not find it.
    EXPECT_EQ(ds->field("编号").asInteger(), count("select [编号] from [单位] where [单位]='打'"));   // its autonumber
    const QStringList shown = column(ds, "单位");
    // The rows in memory must already stand as the query would return them. 打 has the highest
    // number, so order by [编号] keeps it last.
    ds->reopen();
    EXPECT_EQ(column(ds, "单位"), shown);
}

TEST(Dataset, AClosedDatasetGivesItsMemoryBack)
{
    TestShop shop;
    db::inTransaction(shop.conn(), [&] {
        for (int i = 0; i < 3000; ++i)
            shop.conn().exec("insert into [商品信息] ([商品编号],[商品名称],[类别编号]) values (:b,'婴儿奶瓶',1)",
                             {{"b", QStringLiteral("SP%1").arg(i, 5, 10, QChar('0'))}});
    });
    auto* ds = vekoralDMForm->ADODS_spxx;
    // Every number begins with SP, so the filter hides nothing, but its list of shown rows exists
    // and its memory is measured as well.
    ds->setFilter(Filter().contains("商品编号", "SP"));
    ds->setFiltered(true);
    ds->open();   // the first open fills the page cache and keeps its prepared statement
    ds->close();

    const size_t empty = heapInUse();
    ds->open();
    ASSERT_EQ(ds->recordCount(), 3000);
    EXPECT_GT(ds->memoryUsed(), size_t(3000 * 21));   // a byte a column at the least
    const size_t open = heapInUse();
    // Makes sure the heap figures see the dataset at all, or the check after closing would prove
    // nothing. Half of memoryUsed() leaves room for blocks that were already taken at the first
    // reading.
    ASSERT_GT(open, empty + ds->memoryUsed() / 2);
    // Reopening writes over the same memory and holds no more.
    const size_t used = ds->memoryUsed();
    ds->reopen();
    EXPECT_EQ(ds->recordCount(), 3000);
    EXPECT_EQ(ds->memoryUsed(), used);
    ds->close();
    EXPECT_EQ(ds->memoryUsed(), 0u);
    // If the open took 1,000,000 bytes, fewer than 20,000 may remain. The comparison is made in
    // signed numbers because the heap can end below its starting point, and an unsigned difference
    // would then wrap to a huge value.
    const size_t closed = heapInUse();
    // Within 2 % of what the open took: the row ids or the filter's row list kept would be more.
    EXPECT_LT(qint64(closed) - qint64(empty), qint64(open - empty) / 50) << empty << " " << open << " " << closed;
}

TEST(DatasetModel, FixedDecimalsFollowTheRuleOfThePrintedReports)
{
    TestShop shop;
    for (double price : {0.125, 2.675, -0.125, 0.135, 12.5})
        shop.conn().exec("insert into [临时销售单] ([单价]) values (:p)", {{"p", price}});
    // Sorting by rowid keeps the order of insertion, which is what ties row r to expected[r].
    db::Dataset* ds = vekoralDMForm->dataset("test_prices", "select [单价] from [临时销售单] order by rowid");
    ds->open();
    db::DatasetModel model;
    model.setDataset(ds);
    // A tie goes to the even digit: 0.125 gives 0.12 and 0.135 gives 0.14. As a double 2.675 lies
    // just below its written value, so rounding the binary number would give 2.67; 2.68 needs the
    // decimal value.
    const QStringList expected = {"0.12", "2.68", "-0.12", "0.14", "12.50"};
    ASSERT_EQ(model.rowCount(), int(expected.size()));
    for (int r = 0; r < model.rowCount(); ++r) {
        EXPECT_EQ(model.data(model.index(r, 0)).toString(), expected[r]);
        // Screen and print format the same stored number by separate routes, and a figure must not
        // differ between them by a cent.
        EXPECT_EQ(report::formatValue(ds->value(r, 0), "0.00"), expected[r]);
    }
}

TEST(DatasetModel, FiguresReadByTheirColumnsKindAndKeepTheStoredValue)
{
    using db::ColumnKind;
    // The kind the fixed column names of the storage and their aliases say.
    const std::vector<std::pair<const char*, ColumnKind>> names = {
        {"总金额", ColumnKind::Money},     {"单价", ColumnKind::Money},      {"预设售价", ColumnKind::Money},
        {"卡内金额", ColumnKind::Money},   {"累计消费", ColumnKind::Money},  {"销售总额", ColumnKind::Money},
        {"支付宝", ColumnKind::Money},     {"成本价", ColumnKind::Cost},     {"参考进价", ColumnKind::Cost},
        {"采购单价", ColumnKind::Cost},    {"数量", ColumnKind::Quantity},   {"库存数", ColumnKind::Quantity},
        {"当前库存", ColumnKind::Quantity}, {"销售合计", ColumnKind::Quantity}, {"会员积分", ColumnKind::Number},
        {"折扣率", ColumnKind::Number},    {"商品编号", ColumnKind::Number}};
    // The kind follows from the name alone, so an alias in a query is enough to change how a
    // figure is shown. 单价 is money but 采购单价 is a cost, so the ending of a name does not decide it.
    for (const auto& [name, kind] : names) EXPECT_EQ(db::columnKindOf(QString::fromUtf8(name)), kind) << name;

    TestShop shop;
    db::Dataset* ds = vekoralDMForm->dataset(
        "test_figures", "select '0012' as [商品编号], 15.8 as [单价], 80 as [参考进价], 12.3456 as [成本价], "
                        "7.5 as [数量], 0.00001 as [库存数], 220 as [会员积分], null as [总金额], 1600 as [折后价]");
    // The row comes from constants and no table, so only the aliases and the values themselves can
    // decide the format.
    ds->open();
    db::DatasetModel model;
    model.setDataset(ds);
    auto text = [&](int c) { return model.data(model.index(0, c)).toString(); };
    auto right = [&](int c) { return (model.data(model.index(0, c), Qt::TextAlignmentRole).toInt() & Qt::AlignRight) != 0; };
    EXPECT_EQ(text(0), "0012");
    EXPECT_FALSE(right(0)) << "a text of digits is a text";
    // Money has two decimals and a cost three, so 12.3456 shows as 12.346. Quantities and plain
    // numbers show the digits they have, 0.00001 without an exponent, and a null shows as nothing.
    const QStringList figures = {"15.80", "80.000", "12.346", "7.5", "0.00001", "220", "", "1600.00"};
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(text(c), figures[c - 1]) << ds->fieldName(c).toStdString();
        // Column 7 is the null amount; its alignment is left open.
        if (c != 7) EXPECT_TRUE(right(c)) << ds->fieldName(c).toStdString();
    }
    // Rounding is for display only. An editor or a calculation reading the edit role gets the full
    // 12.3456.
    EXPECT_EQ(model.data(model.index(0, 3), Qt::EditRole).toDouble(), 12.3456) << "the stored value stays";
    EXPECT_EQ(ds->field("成本价").asFloat(), 12.3456);

    // A dataset's definition may say otherwise, and it holds through a reopening.
    ds->setColumnKind("数量", ColumnKind::Money);
    ds->setColumnKind("单价", ColumnKind::Text);
    // Opening reads the columns anew, and working out the kinds again from the names would lose
    // the two settings just made.
    ds->reopen();
    EXPECT_EQ(text(4), "7.50");
    EXPECT_EQ(text(1), "15.8");
    EXPECT_FALSE(right(1));
}

TEST(Dataset, EmptyListKeysShowColumnsAndNoRows)
{
    TestShop shop;
    auto* q = vekoralDMForm->ADOQ_djmxdjh;
    q->setParam("djh", "XXXYYYZZZ");
    q->open();
    EXPECT_EQ(q->recordCount(), 0);
    // A grid takes its headings from an open dataset, so a key that matches nothing still has to
    // deliver the full set of columns.
    EXPECT_EQ(q->fieldCount(), 10);
    EXPECT_EQ(q->fieldName(0), "单据号");

    vekoralDMForm->ADOQ_change->run("insert into [单据汇总] ([单据号],[开单日期]) values ('CJ2612010001','2026-12-01')");
    auto* r = vekoralDMForm->dataset("test_range", "select * from [单据汇总] where [开单日期]>=:time1 and [开单日期]<=:time2");
    // The only document is dated 2026, outside the range of one day in 2010, so the empty result
    // is the work of the bounds and not of an empty table.
    r->setParams({{"time1", "2010-01-01"}, {"time2", "2010-01-01"}});
    r->open();
    EXPECT_EQ(r->recordCount(), 0);
    EXPECT_EQ(r->fieldCount(), 19);
}

TEST(Dataset, ReturnLinesShowPositive)
{
    TestShop shop;
    vekoralDMForm->ADOQ_change->run(
        "insert into [单据明细] ([单据号],[商品编号],[单价],[折扣率],[数量],[总金额]) values ('XT2612010001','1',5,1,-3,-15)");
    auto* q = vekoralDMForm->ADOQ_djmxdjh2;
    q->setParam("djh", "XT2612010001");
    q->open();
    ASSERT_EQ(q->recordCount(), 1);
    // The return is stored as -3 pieces and -15. This dataset turns both signs for display, while
    // the price, stored as 5, stays as it is.
    EXPECT_DOUBLE_EQ(q->field("数量").asFloat(), 3);
    EXPECT_EQ(q->field("总金额").asMoney().toString(), "15.00");
    EXPECT_EQ(q->field("单价").asMoney().toString(), "5.00");
}

TEST(Dataset, FailedStatementCarriesTheDatabaseText)
{
    TestShop shop;
    try {
        vekoralDMForm->ADOQ_change->run("insert into [没有的表] values (1)");
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("no such table")) << e.message().toStdString();
    }
    // An unknown column is found when the statement is prepared, so it raises at openSql(), before
    // any row is asked for.
    EXPECT_THROW(vekoralDMForm->ADOQ_change->openSql("select [没有的列] from [单位]"), db::DbError);
}

TEST(Dataset, ASaveThatFailsPartWayLeavesNothingWritten)
{
    TestShop shop;
    auto& conn = *vekoralDMForm->mainADOC;
    // Does six writes and then, if asked, a seventh that names an unknown column. The failure
    // comes last, so the inserts and the raised balance all have to be taken back.
    auto save = [&](bool failAtEnd) {
        db::inTransaction(conn, [&] {
            auto* q = vekoralDMForm->ADOQ_change;
            for (int i = 0; i < 5; ++i)
                q->run("insert into [进货单号] ([开单日期],[单据号]) values ('2026-12-21',:d)",
                       {{"d", QStringLiteral("CJ261221%1").arg(i, 4, 10, QChar('0'))}});
            q->run("update [供货商] set [我方应付金额]=[我方应付金额]+10 where [供货商名称]='普通供货商'");
            if (failAtEnd) q->run("insert into [单据明细] ([不存在]) values (1)");
        });
    };
    EXPECT_THROW(save(true), db::DbError);
    EXPECT_EQ(count("select count(*) from [进货单号]"), 0);
    EXPECT_EQ(count("select [我方应付金额] from [供货商]"), 0);
    // A level left open here would make the next save a nested one, and its writes would wait for
    // an outer save that never ends.
    EXPECT_EQ(conn.transactionDepth(), 0);
    save(false);
    EXPECT_EQ(count("select count(*) from [进货单号]"), 5);
    EXPECT_EQ(count("select [我方应付金额] from [供货商]"), 10);
}

TEST(Dataset, NestedSaveRollsBackOnlyWithItsOuterSave)
{
    TestShop shop;
    auto& conn = *vekoralDMForm->mainADOC;
    EXPECT_THROW(db::inTransaction(conn, [&] {
        // The inner save finishes without an error before the outer one fails. Its row must go all
        // the same, so the end of a nested save is not a final commit.
        db::inTransaction(conn, [&] { conn.exec("insert into [单位] ([单位]) values ('内')"); });
        throw db::DbError("later failure");
    }), db::DbError);
    EXPECT_EQ(count("select count(*) from [单位] where [单位]='内'"), 0);
}

TEST(Dataset, LineBufferRowsAreAppendedEditedAndDeletedThroughTheDataset)
{
    TestShop shop;
    auto* ds = vekoralDMForm->ADODS_tmpxsd;
    ds->open();
    ASSERT_TRUE(ds->canModify());
    ASSERT_EQ(ds->fieldCount(), 10);
    // Fields are set by position here, in the order of the query's columns; number 9 is [商品编号], by
    // which the rows are looked up below.
    for (int i = 1; i <= 3; ++i) {
        ds->append();
        ds->setFieldValue(0, i);
        ds->setFieldValue(1, QStringLiteral("商品%1").arg(i));
        ds->setFieldValue(5, QVariant::fromValue(Money::fromInt(2)));
        ds->setFieldValue(7, 1.5);
        ds->setFieldValue(9, QStringLiteral("G%1").arg(i));
        ds->post();
    }
    EXPECT_EQ(ds->recordCount(), 3);
    // Row numbers start at 0, so after the third append the current row is 2.
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(count("select count(*) from [临时销售单]"), 3);
    // A defaulted column reads back as the table holds it.
    EXPECT_DOUBLE_EQ(ds->field(6).asFloat(), 0);

    // first() and next() lead to the row G2. Outside batch mode post() writes it at once, so
    // count() sees the new quantity.
    ds->first();
    ds->next();
    ds->edit();
    ds->setFieldValue("数量", 4);
    ds->post();
    EXPECT_EQ(count("select [数量] from [临时销售单] where [商品编号]='G2'"), 4);

    ds->deleteCurrent();
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_EQ(count("select count(*) from [临时销售单]"), 2);
    // After a deletion the row that followed becomes the current one, so a loop that deletes must
    // not call next() as well.
    EXPECT_EQ(ds->field("商品编号").asString(), "G3");

    ds->reopen();
    EXPECT_EQ(ds->recordCount(), 2);
}

TEST(Dataset, HeldEditsAreWrittenTogetherOrDropped)
{
    TestShop shop;
    auto& conn = *vekoralDMForm->mainADOC;
    conn.exec("insert into [工作人员操作权限] values ('甲','系统','零售销售',0)");
    conn.exec("insert into [工作人员操作权限] values ('甲','系统','批发销售',0)");
    auto* ds = vekoralDMForm->dataset("rights_test",
        "select [操作人员],[系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限] where [操作人员]=:czry",
        db::Editable{"工作人员操作权限"});
    ds->setBatchMode(true);
    ds->setParam("czry", "甲");
    ds->open();
    ds->edit();
    ds->setFieldValue("操作权限", true);
    ds->post();
    EXPECT_TRUE(ds->field("操作权限").asBoolean());
    // The dataset already shows the change while the table does not: the sum stays 0 until
    // updateBatch().
    EXPECT_EQ(count("select sum([操作权限]) from [工作人员操作权限]"), 0);
    ds->updateBatch();
    EXPECT_EQ(count("select sum([操作权限]) from [工作人员操作权限]"), 1);

    ds->next();
    ds->setFieldValue("操作权限", true);
    ds->post();
    ds->close();   // closing drops what was held
    // Had close() written the second right, the sum would be 2. The query has no order by, and the
    // sums hold whichever of the two rows comes first.
    EXPECT_EQ(count("select sum([操作权限]) from [工作人员操作权限]"), 1);
}

TEST(Dataset, ListsOverJoinsCannotBeEdited)
{
    TestShop shop;
    auto* ds = vekoralDMForm->ADODS_xzhy;
    ds->open();
    EXPECT_EQ(ds->recordCount(), 1);   // the walk-in card joined to its level
    // A row here is made from two tables, and the dataset refuses to change it, both when asked
    // and when append() is tried.
    EXPECT_FALSE(ds->canModify());
    EXPECT_THROW(ds->append(), db::DbError);
}

TEST(Dataset, TextOfEveryWidthReadsBackUnchanged)
{
    TestShop shop;
    // Plain ASCII, a Latin letter with an accent, Chinese, an emoji that takes two QChars, an
    // empty text and full-width forms, so that a shortcut for narrow text cannot pass for all of
    // them. QString treats null and empty as equal, so the empty case does not tell these two
    // apart.
    const QStringList texts = {"abc", "é", "奶瓶", "宝宝😀", "", "ａ１"};
    for (const QString& t : texts) vekoralDMForm->mainADOC->exec("insert into [单位] ([单位]) values (:t)", {{"t", t}});
    auto* ds = vekoralDMForm->dataset("all_units", "select [单位] from [单位] where [编号]>9 order by [编号]");
    ds->open();
    QStringList got;
    for (ds->first(); !ds->eof(); ds->next()) got << ds->field(0).asString();
    EXPECT_EQ(got, texts);
}

TEST(Dataset, RowsOfEverySizeReadBackWhereverTheyAreKept)
{
    TestShop shop;
    // Enough text to fill several megabytes, one text longer than a whole
    // megabyte, and numbers of every width.
    QStringList texts;
    // Length and character both change from row to row, so a text read from a neighbouring row or
    // cut short by a single character is noticed.
    for (int i = 0; i < 60; ++i) texts << QString(20000 + i, QChar(u'奶' + i % 3));
    // 700,000 characters take 1.4 million bytes in UTF-16, more in UTF-8. The empty text right
    // behind it checks that the next row is still found.
    texts[30] = QString(700000, QChar(u'瓶'));
    texts[31] = "";
    // Values on both sides of the limits of one, two and four bytes: 127 and 128, -32768 and
    // 40000, then 3,000,000,000, which no signed 32-bit number holds. Row i takes number i % 8.
    const qint64 numbers[] = {0, -1, 127, 128, -32768, 40000, 3000000000LL, -9000000000000LL};
    db::inTransaction(shop.conn(), [&] {
        for (int i = 0; i < texts.size(); ++i)
            shop.conn().exec("insert into [商品信息] ([商品编号],[商品名称],[类别编号],[库存数量]) values (:b,:n,:c,:q)",
                             {{"b", QStringLiteral("G%1").arg(i, 3, 10, QChar('0'))}, {"n", texts[i]},
                              {"c", numbers[i % 8]}, {"q", i % 2 ? 0.5 * i : -double(i)}});
    });
    auto* ds = vekoralDMForm->ADODS_spxx;
    // The second pass reopens over memory already filled by the first, so leftovers of the old
    // rows would show.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) ds->open();
        else ds->reopen();
        ASSERT_EQ(ds->recordCount(), int(texts.size()));
        for (int i = 0; i < texts.size(); ++i) {
            // Compared inside EXPECT_TRUE, a mismatch prints only the row number; EXPECT_EQ would
            // print both texts of 20,000 characters and more.
            EXPECT_TRUE(ds->value(i, "商品名称").toString() == texts[i]) << i;
            EXPECT_EQ(ds->value(i, "类别编号").toLongLong(), numbers[i % 8]) << i;
            EXPECT_EQ(ds->value(i, "库存数量").toDouble(), i % 2 ? 0.5 * i : -double(i)) << i;
            EXPECT_EQ(ds->value(i, "商品编号").toString(), QStringLiteral("G%1").arg(i, 3, 10, QChar('0'))) << i;
        }
    }
    // A row edited in the middle is written again and reads back in place.
    ds->moveTo(30);
    // Row 30 holds the longest text and now gets a single character. Rows 29 and 31 are checked as
    // well, since a change of size must not shift its neighbours.
    ds->setFieldValue("商品名称", "短");
    ds->post();
    EXPECT_EQ(ds->value(30, "商品名称").toString(), "短");
    EXPECT_EQ(ds->value(31, "商品名称").toString(), "");
    EXPECT_TRUE(ds->value(29, "商品名称").toString() == texts[29]);
}

namespace {

// A list of n numbered rows, read on demand.
struct OnDemandList {
    // Creates the table itself, so a test can have one such list per database. The dataset is left
    // closed, which lets a test attach a model or a filter before the first read.
    explicit OnDemandList(int n, const QString& where = {})
    {
        db::Connection& c = *vekoralDMForm->mainADOC;
        c.exec("create table [序] ([号] INTEGER, [名] TEXT)");
        db::inTransaction(c, [&] {
            db::RepeatedStatement insert(c, "insert into [序] values (:n,:m)");
            for (int i = 0; i < n; ++i) insert.run({{"n", i}, {"m", QStringLiteral("第%1行").arg(i)}});
        });
        ds.setReadOnDemand(true);
        // A condition passed in where is put in as it stands and needs its own leading blank and
        // keyword. Sorting by [号] makes the row number equal to the value in it, which the tests
        // rely on.
        ds.setSql("select [号],[名] from [序]" + where + " order by [号]");
    }
    Dataset ds{vekoralDMForm->mainADOC, "ADOQ_xu"};
};

} // namespace

TEST(DatasetOnDemand, ReadsItsFirstRowsAtOpenAndTheRestAsTheGridScrollsOrARowIsWanted)
{
    TestShop shop;
    OnDemandList list(6000);
    Dataset& ds = list.ds;
    db::DatasetModel model;
    model.setDataset(&ds);
    int inserted = 0;
    // New rows may only be added at the end, and the model must already count them when the signal
    // arrives. Growing from 200 to 300 rows, for example, gives first 200 and last 299, and 300 -
    // 100 is 200.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        EXPECT_EQ(first, model.rowCount() - (last - first + 1));
        inserted += last - first + 1;
    });
    ds.open();
    const int first = ds.rowsRead();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 6000);
    EXPECT_EQ(model.rowCount(), first);
    EXPECT_TRUE(model.canFetchMore({}));
    EXPECT_TRUE(ds.hasCurrentRow());
    EXPECT_EQ(ds.field("号").asInteger(), 0);

    // This is the call a view makes when it is scrolled to its end. Model and dataset must agree
    // on the number of rows afterwards.
    model.fetchMore({});
    EXPECT_GT(ds.rowsRead(), first);
    EXPECT_EQ(model.rowCount(), ds.rowsRead());

    // A row beyond them, then the count, read on; the grid hears of each.
    ds.moveTo(ds.rowsRead() + 10);
    // moveTo() reads on until the wanted row is there and does not stop at the last row read.
    EXPECT_EQ(ds.field("号").asInteger(), ds.recNo());
    EXPECT_EQ(ds.value(5999, "名").toString(), "第5999行");
    // The exact count is known only once everything has been read, so recordCount() gives up the
    // saving of reading on demand. rowsRead() tells how far the list has come without reading
    // more.
    EXPECT_EQ(ds.recordCount(), 6000);
    EXPECT_FALSE(ds.canReadMore());
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.rowCount(), 6000);
    // The first batch is not announced as inserted rows; each later one is, exactly once, whether
    // the grid, a move or a count caused it.
    EXPECT_EQ(inserted, 6000 - first);
    EXPECT_EQ(column(&ds, "号").size(), 6000);

    // Opened again it starts over; next() walks past the rows read.
    ds.reopen();
    EXPECT_EQ(model.rowCount(), ds.rowsRead());
    int walked = 0;
    // eof() may only become true when the query has no more rows, not at the end of a batch, or
    // the walk would stop early.
    for (ds.first(); !ds.eof(); ds.next()) ++walked;
    EXPECT_EQ(walked, 6000);
    // Running past the end leaves the cursor on the last row, so its fields can still be read.
    EXPECT_EQ(ds.field("号").asInteger(), 5999);
}

TEST(DatasetOnDemand, AFilterHoldsForTheRowsReadLater)
{
    TestShop shop;
    OnDemandList list(6000);
    Dataset& ds = list.ds;
    ds.open();
    ds.setFilter(Filter().equals("名", "第5990行"));
    ds.setFiltered(true);
    // Read on to the first row that shows.
    EXPECT_TRUE(ds.hasCurrentRow());
    // The match lies near the end of the list, and rows read after the filter was switched on have
    // to pass through it too.
    EXPECT_EQ(ds.field("号").asInteger(), 5990);
    EXPECT_EQ(ds.recordCount(), 1);
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 6000);

    // Nothing matching: empty once all is read.
    ds.reopen();
    ds.setFilter(Filter().equals("名", "无此行"));
    ds.setFiltered(true);
    // While rows remain unread, having none to show proves nothing, so isEmpty() has to read to
    // the end before it can say yes.
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_FALSE(ds.canReadMore());
}

TEST(DatasetOnDemand, AWriteOnTheConnectionReadsTheRestFirstAndClosingTheConnectionClosesTheList)
{
    TestShop shop;
    OnDemandList list(6000);
    Dataset& ds = list.ds;
    db::Connection& c = *vekoralDMForm->mainADOC;
    ds.open();
    ASSERT_TRUE(ds.canReadMore());
    // The list stays the result of its query: rows written later are not in it, rows deleted stay.
    c.exec("delete from [序] where [号]>=3000");
    // The deletion concerns rows the list had yet to read. The connection makes the list fetch
    // them before the statement runs, which is why it still counts 6000.
    EXPECT_FALSE(ds.canReadMore());
    EXPECT_EQ(ds.recordCount(), 6000);
    // A table dropped while a list reads: the list is read out first, so the drop is not refused.
    ds.reopen();
    ASSERT_TRUE(ds.canReadMore());
    // The list does not use this table, but SQLite refuses to drop a table while a select on the
    // same connection is unfinished.
    c.exec("create temp table [草稿] ([甲])");
    c.exec("drop table temp.[草稿]");
    EXPECT_EQ(ds.recordCount(), 3000);

    ds.reopen();
    ASSERT_TRUE(ds.canReadMore());
    // Closed with rows still unread, the list is not read out but closed along with its
    // connection, and asking it for a count afterwards gives 0 and does not try to read on.
    c.close();
    EXPECT_FALSE(ds.isOpen());
    EXPECT_EQ(ds.recordCount(), 0);
}
