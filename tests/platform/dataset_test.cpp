#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"
#include "testshop.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

using db::Dataset;
using db::Filter;

namespace {

int count(const QString& sql, const db::Params& p = {})
{
    return vekoralDMForm->mainADOC->scalar(sql, p).toInt();
}

void addGoods(const QString& no, const QString& name, const QString& model = {})
{
    vekoralDMForm->ADOQ_change->run(
        "insert into [商品信息] ([商品编号],[商品名称],[规格型号],[预设售价]) values (:spbh,:spmc,:ggxh,:sj)",
        {{"spbh", no}, {"spmc", name}, {"ggxh", model}, {"sj", QVariant::fromValue(Money::fromDouble(12.5))}});
}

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
    EXPECT_EQ(q->field("交费金额").asMoney().raw(), 101234);   // four decimals, half to even
    EXPECT_EQ(q->field("交费日期").asDateTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));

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

TEST(Dataset, LookupReportsRecordCountAndAParameterLeftUnsetIsNull)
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
    EXPECT_TRUE(q->field("商品名称").isNull());
    q->close();
    q->clearParams();
    q->open();
    EXPECT_EQ(q->recordCount(), 0);
}

TEST(Dataset, TextComparesWithoutCase)
{
    TestShop shop;
    addGoods("ab-1", "Bottle");
    auto* q = vekoralDMForm->ADOQ_spbhxx;
    q->setParam("spbh", "AB-1");
    q->open();
    EXPECT_EQ(q->recordCount(), 1);
}

TEST(Dataset, ScratchStatementRunsOnlyItsOwnText)
{
    TestShop shop;
    auto* q = vekoralDMForm->ADOQ_change;
    q->run("insert into [单位] ([单位]) values (:dw)", {{"dw", "打"}});
    q->openSql("select [单位] from [单位] where [单位]=:dw", {{"dw", "打"}});
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldCount(), 1);
    // The text replaced: earlier parameters are forgotten.
    q->setSql("select count(*) as n from [单位] where [单位]=:dw");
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
    const Case cases[] = {
        {"O'N", {"1", "6"}}, {"'", {"1", "6"}}, {"%", {"2"}}, {"*", {"3"}}, {"?", {"5"}}, {"[", {"4"}},
        {"[奶嘴]", {"4"}}, {"  奶  ", {"1", "4"}}, {"x", {"5"}}, {"zzz", {}},
    };
    for (const Case& c : cases) {
        ds->setFilter(Filter::search({"商品名称", "规格型号"}, QString::fromUtf8(c.typed)));
        ds->setFiltered(true);
        QStringList got;
        for (ds->first(); !ds->eof(); ds->next()) got << ds->field("商品编号").asString();
        EXPECT_EQ(got, c.numbers) << c.typed;
    }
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
    f.contains("商品名称", "奶瓶").contains("规格型号", "大");
    ds->setFilter(f);
    ds->setFiltered(true);
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->field("商品编号").asString(), "1");
}

TEST(Dataset, EmptyListKeysShowColumnsAndNoRows)
{
    TestShop shop;
    auto* q = vekoralDMForm->ADOQ_djmxdjh;
    q->setParam("djh", "XXXYYYZZZ");
    q->open();
    EXPECT_EQ(q->recordCount(), 0);
    EXPECT_EQ(q->fieldCount(), 10);
    EXPECT_EQ(q->fieldName(0), "单据号");

    vekoralDMForm->ADOQ_change->run("insert into [单据汇总] ([单据号],[开单日期]) values ('CJ2612010001','2026-12-01')");
    auto* r = vekoralDMForm->dataset("test_range", "select * from [单据汇总] where [开单日期]>=:time1 and [开单日期]<=:time2");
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
    EXPECT_THROW(vekoralDMForm->ADOQ_change->openSql("select [没有的列] from [单位]"), db::DbError);
}

TEST(Dataset, ASaveThatFailsPartWayLeavesNothingWritten)
{
    TestShop shop;
    auto& conn = *vekoralDMForm->mainADOC;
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
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(count("select count(*) from [临时销售单]"), 3);
    // A defaulted column reads back as the table holds it.
    EXPECT_DOUBLE_EQ(ds->field(6).asFloat(), 0);

    ds->first();
    ds->next();
    ds->edit();
    ds->setFieldValue("数量", 4);
    ds->post();
    EXPECT_EQ(count("select [数量] from [临时销售单] where [商品编号]='G2'"), 4);

    ds->deleteCurrent();
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_EQ(count("select count(*) from [临时销售单]"), 2);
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
        "select [操作人员],[系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限] where [操作人员]=:czry");
    ds->setBatchMode(true);
    ds->setParam("czry", "甲");
    ds->open();
    ds->edit();
    ds->setFieldValue("操作权限", true);
    ds->post();
    EXPECT_TRUE(ds->field("操作权限").asBoolean());
    EXPECT_EQ(count("select sum([操作权限]) from [工作人员操作权限]"), 0);
    ds->updateBatch();
    EXPECT_EQ(count("select sum([操作权限]) from [工作人员操作权限]"), 1);

    ds->next();
    ds->setFieldValue("操作权限", true);
    ds->post();
    ds->close();   // closing drops what was held
    EXPECT_EQ(count("select sum([操作权限]) from [工作人员操作权限]"), 1);
}

TEST(Dataset, ListsOverJoinsCannotBeEdited)
{
    TestShop shop;
    auto* ds = vekoralDMForm->ADODS_xzhy;
    ds->open();
    EXPECT_EQ(ds->recordCount(), 1);   // the walk-in card joined to its level
    EXPECT_FALSE(ds->canModify());
    EXPECT_THROW(ds->append(), db::DbError);
}

TEST(Dataset, TextOfEveryWidthReadsBackUnchanged)
{
    TestShop shop;
    const QStringList texts = {"abc", "é", "奶瓶", "宝宝😀", "", "ａ１"};
    for (const QString& t : texts) vekoralDMForm->mainADOC->exec("insert into [单位] ([单位]) values (:t)", {{"t", t}});
    auto* ds = vekoralDMForm->dataset("all_units", "select [单位] from [单位] where [编号]>9 order by [编号]");
    ds->open();
    QStringList got;
    for (ds->first(); !ds->eof(); ds->next()) got << ds->field(0).asString();
    EXPECT_EQ(got, texts);
}
