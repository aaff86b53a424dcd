/*
 * Checks a fresh shop's database against the table definitions and the rules the program builds
 * on: column order, seed rows, indexes, keys unique without regard to case, renumbered lines,
 * level bounds, and duplicate adds from two connections. The tests reach the database through the
 * global vekoralDMForm, using mainADOC for changes and single values and the shared query
 * ADOQ_change for results they walk through. The last test runs a second connection in a thread,
 * and LockMeeting makes sure that the two really meet at the lock.
 */
#include "app/commands.h"
#include "app/operators.h"
#include "app/passwords.h"
#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "basedata/employees.h"
#include "basedata/goods.h"
#include "basedata/warehouses.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"
#include "testshop.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// The names come from an opened select *, which gives the columns in the order the table declares
// them. The query object is shared, so its result lasts only until the next openSql.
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
        // Both lists are compared whole, so a missing, extra or moved column fails alike.
        EXPECT_EQ(columnsOf(t.name), expected) << t.name.toStdString();
    }
}

TEST(Schema, LineBuffersKeepTheirColumnPositions)
{
    TestShop shop;
    const QStringList purchase = {"序号", "商品名称", "单位", "规格型号", "颜色", "单价", "数量", "总金额", "商品编号"};
    // The lists are written out here on purpose to be independent of databaseTables: a column
    // moved in the definition still passes the test above but fails this one. The sale has 折扣率 at
    // position 6, which moves 数量 from 6 to 7 and 总金额 from 7 to 8.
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
    // group_concat joins the values of all rows, so one bare name proves both that the seed row is
    // there and that no second named row is.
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
    // addOperator gives a new operator the rights of this catalogue. A command whose right is
    // missing from it would be refused to everyone but the super user, as there would be no row to
    // switch on.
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
    // SQLite describes each step of a plan in the last column of EXPLAIN QUERY PLAN. The word
    // INDEX is in that text when the step uses an index and absent when the table is simply
    // scanned.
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
    // [积分区间（上）] holds the smaller number and [积分区间（下）] the larger: here the band runs from 100 to
    // 199. Swapped in a query, the two would match no points at all.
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

TEST(Schema, EveryUniqueColumnRefusesASecondRowWithoutCase)
{
    TestShop shop;
    auto& c = *vekoralDMForm->mainADOC;
    // Each insert twice: the second, with the text in other case, must be refused.
    struct Case {
        const char* table;
        const char* columns;
        const char* values;   // with :v for the unique text
    };
    // Where a key has two columns, the other one gets a fixed text, so the two rows differ in
    // nothing but the case of :v. In [储值卡] both columns are built from :v.
    const Case cases[] = {
        {"商品信息", "[商品编号]", ":v"},
        {"商品库存", "[商品编号],[收货仓库]", ":v,'主仓库'"},
        {"仓库", "[仓库名称]", ":v"},
        {"供货商", "[供货商名称]", ":v"},
        {"单据汇总", "[单据号]", ":v"},
        {"销售单据", "[单号]", ":v"},
        {"进货单号", "[开单日期],[单据号]", "'2024-03-09',:v"},
        {"退货单号", "[单据号]", ":v"},
        {"销售单号", "[单据号]", ":v"},
        {"销售退货单号", "[单据号]", ":v"},
        {"供货商付款单号", "[单据号]", ":v"},
        {"调拨单", "[调拨单号]", ":v"},
        {"拆分单", "[拆分单号]", ":v"},
        {"捆绑单", "[捆绑单号]", ":v"},
        {"报损单", "[报损单号]", ":v"},
        {"报溢单", "[报溢单号]", ":v"},
        {"盘点单", "[盘点单号]", ":v"},
        {"员工信息", "[员工姓名]", ":v"},
        {"操作人员", "[操作人员]", ":v"},
        {"工作人员操作权限", "[操作人员],[系统功能名称]", "'张三',:v"},
        {"操作权限集合表", "[系统功能名称]", ":v"},
        {"会员信息", "[会员卡号]", ":v"},
        {"储值卡", "[会员卡编号],[会员卡名称]", ":v,:v || '卡'"},
        {"会员挂帐单", "[挂单号]", ":v"},
        {"帐户信息", "[现金及银行]", ":v"},
        {"费用项目", "[类型名称]", ":v"},
        {"收入项目", "[类型名称]", ":v"},
    };
    for (const Case& k : cases) {
        // The same letters go in first small and then as capitals. An index that compares exactly
        // would take gz2403090001 and GZ2403090001 as two keys and let the second row in.
        const QString sql = QStringLiteral("insert into [%1] (%2) values (%3)").arg(k.table, k.columns, k.values);
        ASSERT_NO_THROW(c.exec(sql, {{"v", "gz2403090001"}})) << k.table;
        // Caught by hand instead of with EXPECT_THROW, because the kind of error matters: a
        // refusal for another reason, such as a missing value, must not pass for a duplicate.
        try {
            c.exec(sql, {{"v", "GZ2403090001"}});
            ADD_FAILURE() << k.table << " took a second row";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.isUniqueViolation()) << k.table << ": " << e.message();
        }
    }
    // [储值卡]: the name alone is unique too.
    EXPECT_THROW(c.exec("insert into [储值卡] ([会员卡编号],[会员卡名称]) values ('99','不优惠')"), db::DbError);
    // Member top-ups carry an empty number, as many as there are.
    EXPECT_NO_THROW(c.exec("insert into [单据汇总] ([单据号]) values (''),(''),(null)"));
    // One opening row of the fixed assets; any number of other movements.
    EXPECT_NO_THROW(c.exec("insert into [固定资产] ([类型],[金额]) values ('期初资产',1),('资产增加',2),('资产增加',3)"));
    // Refused although 资产增加 went in twice above: the rule holds for one value of [类型], not for the
    // whole column.
    EXPECT_THROW(c.exec("insert into [固定资产] ([类型],[金额]) values ('期初资产',4)"), db::DbError);
}

TEST(Schema, EveryLookupKeyIsIndexed)
{
    TestShop shop;
    auto usesIndex = [](const QString& table, const QString& column) {
        auto* q = vekoralDMForm->ADOQ_change;
        // Only the plan is asked for and the select itself does not run, so the bound "1" needs no
        // matching row.
        q->openSql(QStringLiteral("explain query plan select * from [%1] where [%2]=:v").arg(table, column), {{"v", "1"}});
        QString plan;
        for (q->first(); !q->eof(); q->next()) plan += q->field(q->fieldCount() - 1).asString();
        q->close();
        return plan.contains("INDEX");
    };
    // Goods numbers wherever a table names goods: the goods deletion looks in all of them.
    for (const char* t : {"商品信息", "商品库存", "商品售价", "商品条码", "单据明细", "调拨单明细", "拆分单", "拆分单明细",
                          "捆绑单", "捆绑单明细", "报损单明细", "报溢单明细", "盘点商品", "进货参考", "退货参考",
                          "会员挂帐单明细", "积分商品", "兑换商品", "兑换商品记录"})
        EXPECT_TRUE(usesIndex(t, "商品编号")) << t;
    // Document numbers.
    const std::pair<const char*, const char*> numbers[] = {
        {"单据汇总", "单据号"}, {"单据明细", "单据号"}, {"销售单据", "单号"}, {"会员结帐", "单据号"},
        {"现金银行明细", "单据号"}, {"进货单号", "单据号"}, {"退货单号", "单据号"}, {"销售单号", "单据号"},
        {"销售退货单号", "单据号"}, {"供货商付款单号", "单据号"}, {"调拨单", "调拨单号"}, {"调拨单明细", "调拨单号"},
        {"拆分单", "拆分单号"}, {"拆分单明细", "拆分单号"}, {"捆绑单", "捆绑单号"}, {"捆绑单明细", "捆绑单号"},
        {"报损单", "报损单号"}, {"报损单明细", "报损单号"}, {"报溢单", "报溢单号"}, {"报溢单明细", "报溢单号"},
        {"盘点单", "盘点单号"}, {"盘点商品", "盘点单号"}, {"会员挂帐单", "挂单号"}, {"会员挂帐单明细", "挂单号"},
    };
    for (const auto& [t, col] : numbers) EXPECT_TRUE(usesIndex(t, col)) << t << "." << col;
    // Card numbers and the dates the lists go by.
    for (const char* t : {"会员信息", "会员挂帐单", "会员充值", "兑换商品记录", "事件提醒", "到期提醒"})
        EXPECT_TRUE(usesIndex(t, "会员卡号")) << t;
    const std::pair<const char*, const char*> dates[] = {
        {"会员充值", "交费日期"}, {"单据汇总", "开单日期"}, {"销售单据", "开单日期"}, {"现金银行明细", "日期"},
        {"会员挂帐单", "挂单日期"}, {"费用收入", "日期"}, {"调拨单", "调拨日期"}, {"盘点单", "盘点时间"},
    };
    for (const auto& [t, col] : dates) EXPECT_TRUE(usesIndex(t, col)) << t << "." << col;
    // The documents of one member and of one handler: the till's, the hubs' lists.
    for (const char* col : {"会员编号", "经办人", "客户名称"}) EXPECT_TRUE(usesIndex("单据汇总", col)) << col;
}

namespace {

// Two copies of the program at one lock: the other tells when it holds its
// lock, this one's connection tells when it meets it and then waits, as its
// own timeout would, for the other to let go.
struct LockMeeting {
    // Guards the two flags. timeout and firstMet need no guard, as only the thread that uses the
    // main connection touches them.
    std::mutex m;
    std::condition_variable changed;
    // Set by the other thread once its insert has gone through and its transaction therefore holds
    // the write lock.
    bool holding = false;
    // Set by the busy handler, on the first call of each wait.
    bool met = false;
    // Must be set before the handler is installed: at zero, onBusy gives up on its first call.
    std::chrono::milliseconds timeout{0};
    std::chrono::steady_clock::time_point firstMet;

    // Called between two cases, when no other thread is running. Flags left over from the case
    // before would let both sides pass without waiting.
    void reset()
    {
        std::lock_guard lock(m);
        holding = met = false;
    }
    // The flag has to be one of this object's own, since await checks it under the same mutex. The
    // mutex is released before the notification, so a woken thread can take it at once.
    void set(bool& flag)
    {
        {
            std::lock_guard lock(m);
            flag = true;
        }
        changed.notify_all();
    }
    // Whether the flag came true within `within`.
    bool await(const bool& flag, std::chrono::milliseconds within = std::chrono::seconds(10))
    {
        // The flag is checked before any waiting, so one set earlier is not missed, and a time of
        // zero just asks how it stands. The ten seconds by default keep a failed meeting from
        // hanging the test.
        std::unique_lock lock(m);
        return changed.wait_for(lock, within, [&] { return flag; });
    }
    // SQLite calls this when the connection finds the database locked, with the number of calls
    // already made for the same lock. Returning 1 makes it try again; returning 0 ends the wait
    // with a busy error.
    static int onBusy(void* self, int tries)
    {
        auto* meeting = static_cast<LockMeeting*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (tries == 0) {
            meeting->firstMet = now;
            meeting->set(meeting->met);
        }
        if (now - meeting->firstMet >= meeting->timeout) return 0;
        // A short pause, so that the retries do not keep a processor busy while the other thread
        // is about to commit.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 1;
    }
};

} // namespace

TEST(Schema, DuplicateAddsFromTwoConnectionsAtOnceLeaveOneRow)
{
    TestShop shop;
    auto& c = *vekoralDMForm->mainADOC;
    app::addOperator("收银员", "1", "1");   // the rights catalogue is copied from a row that exists
    struct Case {
        const char* what;
        const char* otherInsert;                  // what the other copy writes, holding its lock a while
        std::function<bool()> addHere;            // true when this copy refused the duplicate
        const char* count;
    };
    // Each addHere compares with the exact answer for a duplicate, so a save that fails for some
    // other reason counts as not refused.
    const Case cases[] = {
        {"warehouse", "insert into [仓库] ([仓库名称]) values ('二号仓库')",
         [] { return basedata::AddWarehouse({"二号仓库", "", "", "", ""}) == "仓库名称不能重复！"; },
         "select count(*) from [仓库] where [仓库名称]='二号仓库'"},
        {"employee", "insert into [员工信息] ([员工姓名]) values ('李四')",
         [] { return basedata::AddEmployee({"李四", "", "", "", ""}) == "员工姓名不能重复！"; },
         "select count(*) from [员工信息] where [员工姓名]='李四'"},
        {"operator", "insert into [操作人员] ([操作人员],[操作密码]) values ('王五','')",
         [] { return app::addOperator("王五", "1", "1") == app::AddOperatorResult::Duplicate; },
         "select count(*) from [操作人员] where [操作人员]='王五'"},
        {"goods", "insert into [商品信息] ([商品编号],[商品名称]) values ('0100','奶瓶')",
         [] {
             // The number is the one the other copy inserts, and the rest is filled in so that the
             // number is what SaveGoods has to object to.
             basedata::GoodsRecord r;
             r.categoryName = "奶瓶";
             r.categoryId = 1;
             r.number = "0100";
             r.name = "奶瓶";
             r.unit = "个";
             const auto problem = basedata::SaveGoods(r, true);
             return problem && problem->message == "商品编号已经存在请重新输入！";
         },
         "select count(*) from [商品信息] where [商品编号]='0100'"},
    };
    // The other copy commits once this one has met its lock, and this one
    // waits for it as long as the connection's own timeout would.
    const int timeoutMs = c.scalar("PRAGMA busy_timeout").toInt();
    ASSERT_GT(timeoutMs, 0) << "a copy that meets another's lock must wait for it";
    LockMeeting meeting;
    meeting.timeout = std::chrono::milliseconds(timeoutMs);
    // A connection has one busy handler, and this one takes the place of the timeout. That is why
    // the timeout was read beforehand and is now kept by onBusy itself.
    sqlite3_busy_handler(c.handle(), &LockMeeting::onBusy, &meeting);
    for (const Case& k : cases) {
        meeting.reset();
        // The order is what the test is about: insert, tell that the lock is held, wait until this
        // copy has run into it, commit. Should the meeting never come, await runs out after ten
        // seconds and the commit follows, so the join below still returns.
        std::thread other([&] {
            db::Connection second;
            second.open(shop.databasePath(), TestShop::DatabasePassword);
            db::Transaction tx(second);
            second.exec(QString::fromUtf8(k.otherInsert));
            meeting.set(meeting.holding);
            meeting.await(meeting.met);
            tx.commit();
        });
        // Without this wait the add here could come first, find no lock, and put in the row
        // itself.
        EXPECT_TRUE(meeting.await(meeting.holding)) << k.what;
        // This copy waits for the other's lock, then finds the row inside its own save.
        bool refused = false;
        EXPECT_NO_THROW(refused = k.addHere()) << k.what;
        // Joined before the checks, so the other transaction has ended by the time the rows are
        // counted.
        other.join();
        // The empty duration means no waiting: by now the flag has been set or never will be.
        // Without this check a case could pass with the two adds one after the other.
        EXPECT_TRUE(meeting.await(meeting.met, {})) << k.what << ": this copy never met the other's lock";
        EXPECT_TRUE(refused) << k.what;
        // The one row is the other copy's, since the add made here was refused.
        EXPECT_EQ(c.scalar(QString::fromUtf8(k.count)).toInt(), 1) << k.what;
    }
    // Setting the timeout puts SQLite's own handler back, so the connection keeps no pointer to
    // the local meeting when the test ends.
    c.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(timeoutMs));
}
