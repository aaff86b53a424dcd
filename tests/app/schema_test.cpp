#include "app/commands.h"
#include "app/passwords.h"
#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "testshop.h"

#include <gtest/gtest.h>

namespace {

QStringList columnsOf(const QString& table)
{
    auto* q = vekoralDMForm->ADOQ_change;
    q->openSql(QStringLiteral("select * from [%1]").arg(table));
    return q->fieldNames();
}

int count(const QString& sql)
{
    return vekoralDMForm->mainADOC->scalar(sql).toInt();
}

} // namespace

TEST(Schema, EveryTableExistsWithItsColumnsInOrder)
{
    TestShop shop;
    for (const app::TableDef& t : app::databaseTables()) {
        QStringList expected;
        for (const auto& c : t.columns) expected << c.name;
        EXPECT_EQ(columnsOf(t.name), expected) << t.name.toStdString();
    }
}

TEST(Schema, LineBuffersKeepTheirColumnPositions)
{
    TestShop shop;
    const QStringList purchase = {"序号", "商品名称", "单位", "规格型号", "颜色", "单价", "数量", "总金额", "商品编号"};
    const QStringList sale = {"序号", "商品名称", "单位", "规格型号", "颜色", "单价", "折扣率", "数量", "总金额", "商品编号"};
    EXPECT_EQ(columnsOf("临时单据"), purchase);
    EXPECT_EQ(columnsOf("临时新增单据"), purchase);
    EXPECT_EQ(columnsOf("临时销售单"), sale);
    EXPECT_EQ(columnsOf("临时新增销售单"), sale);
    EXPECT_EQ(columnsOf("临时借货单"), (QStringList{"序号", "商品名称", "单位", "规格型号", "颜色", "数量", "商品编号"}));
    EXPECT_EQ(columnsOf("临时新增报损单"), (QStringList{"序号", "商品名称", "单位", "数量", "备注", "商品编号"}));
    EXPECT_EQ(columnsOf("临时兑换商品"), (QStringList{"商品编号", "商品名称", "数量", "兑换积分", "出货仓库"}));
    EXPECT_EQ(columnsOf("临时拆分单")[1], "拆分成的商品名称");
    EXPECT_EQ(columnsOf("临时捆绑单")[1], "被捆绑的商品名称");
}

TEST(Schema, ANewDatabaseHoldsExactlyTheSeedRows)
{
    TestShop shop;
    auto& c = *vekoralDMForm->mainADOC;
    for (const char* single : {"用户信息", "提醒项目", "积分设置"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from [%1]").arg(single)), 1) << single;
    EXPECT_EQ(c.scalar("select group_concat([仓库名称]) from [仓库]").toString(), "主仓库");
    EXPECT_EQ(c.scalar("select group_concat([供货商名称]) from [供货商]").toString(), "普通供货商");
    EXPECT_EQ(c.scalar("select group_concat([操作人员]) from [操作人员]").toString(), "超级用户");
    EXPECT_EQ(c.scalar("select group_concat([现金及银行]) from [帐户信息]").toString(), "现金");
    EXPECT_EQ(c.scalar("select group_concat([会员卡号]) from [会员信息]").toString(), "0000");
    EXPECT_EQ(c.scalar("select group_concat([会员卡级别]) from [储值卡等级]").toString(), "无卡客户");
    EXPECT_EQ(c.scalar("select group_concat([会员卡名称]) from [储值卡]").toString(), "不优惠");
    EXPECT_EQ(count("select count(*) from [工作人员操作权限]"), 0);
    EXPECT_EQ(count("select count(*) from [商品信息]"), 0);

    // The rights catalogue: the 40 right names of the command table, each once.
    EXPECT_EQ(count("select count(*) from [操作权限集合表]"), 40);
    EXPECT_EQ(count("select count(distinct [系统功能名称]) from [操作权限集合表]"), 40);
    for (const app::Command& cmd : app::commandTable()) {
        if (cmd.right.isEmpty()) continue;
        EXPECT_EQ(c.scalar("select count(*) from [操作权限集合表] where [系统功能名称]=:n", {{"n", cmd.right}}).toInt(), 1)
            << cmd.right.toStdString();
    }

    // The super user's initial password is stored hashed, never in the clear.
    const QString stored = c.scalar("select [操作密码] from [操作人员]").toString();
    EXPECT_TRUE(app::isHashedPassword(stored));
    EXPECT_TRUE(app::PasswordMatches(TestShop::SuperPassword, stored));
}

TEST(Schema, LookupKeysAreIndexed)
{
    TestShop shop;
    auto plan = [](const QString& sql) {
        auto* q = vekoralDMForm->ADOQ_change;
        q->openSql("explain query plan " + sql);
        QString out;
        for (q->first(); !q->eof(); q->next()) out += q->field(q->fieldCount() - 1).asString();
        return out;
    };
    EXPECT_TRUE(plan("select * from [商品信息] where [商品编号]='1'").contains("INDEX"));
    EXPECT_TRUE(plan("select * from [单据明细] where [单据号]='1'").contains("INDEX"));
    EXPECT_TRUE(plan("select * from [会员信息] where [会员卡号]='1'").contains("INDEX"));
    EXPECT_TRUE(plan("select * from [单据汇总] where [开单日期]='2026-01-01'").contains("INDEX"));
}

TEST(Schema, LineBufferIsRenumberedInTableOrder)
{
    TestShop shop;
    auto& c = *vekoralDMForm->mainADOC;
    for (int i = 1; i <= 5; ++i)
        c.exec("insert into [临时单据] ([序号],[商品编号]) values (:n,:b)", {{"n", i}, {"b", QString::number(i)}});
    c.exec("delete from [临时单据] where [序号] in (2,4)");
    app::RenumberLines(c, "临时单据");
    EXPECT_EQ(c.scalar("select group_concat([序号]||'='||[商品编号]) from (select * from [临时单据] order by rowid)").toString(),
              "1=1,2=3,3=5");
}

TEST(Schema, ALevelBandHoldsBothBounds)
{
    TestShop shop;
    auto& c = *vekoralDMForm->mainADOC;
    c.exec("insert into [储值卡等级] ([会员卡级别],[积分区间（上）],[积分区间（下）]) values ('银卡',100,199)");
    auto in = [&](int points) {
        return c.scalar("select count(*) from [储值卡等级] where [会员卡级别]='银卡' and :p>=[积分区间（上）] and :p<=[积分区间（下）]",
                        {{"p", points}}).toInt() == 1;
    };
    EXPECT_TRUE(in(100));
    EXPECT_TRUE(in(199));
    EXPECT_FALSE(in(200));
    EXPECT_FALSE(in(99));
}
