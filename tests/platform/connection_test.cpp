/*
 * Checks the database connection on a test shop: the change notices a save sends, the life of
 * cached statements, the cache size of an opening, and how damaged and busy files are told. Saves
 * run through db::inTransaction, which commits when its function returns and rolls back when it
 * throws, and the notices must follow that outcome. In the damage and busy tests ui::guarded turns
 * the exception into a message, recorded by ScriptedHook, and a false result.
 */
#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"
#include "platform/ui/guard.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Reads through the data module's connection, so a TestShop has to be set up first.
int count(const QString& sql)
{
    return vekoralDMForm->mainADOC->scalar(sql).toInt();
}

// The notices of the data module, each as a sorted list of table names.
struct Notices {
    // Create it after the shop and before the writes to be watched. The lambda holds this object's
    // address while the connection lasts as long as the data module, so do not copy or move the
    // object, and make no write after it is gone.
    Notices()
    {
        QObject::connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, vekoralDMForm, [this](const db::Tables& t) {
            QStringList names(t.begin(), t.end());
            // Sorted so that the expected lists do not depend on the order in which the tables are
            // delivered.
            names.sort();
            got.push_back(names);
        });
    }
    std::vector<QStringList> got;
};

using Expected = std::vector<QStringList>;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ChangeNotice, ACommittedSaveAnnouncesOnceTheTablesItWrote)
{
    TestShop shop;
    Notices notices;
    auto& conn = shop.conn();
    db::inTransaction(conn, [&] {
        conn.exec("insert into [单位] ([单位]) values ('打')");
        conn.exec("insert into [仓库] ([仓库名称]) values ('二号仓')");
        conn.exec("update [仓库] set [备注]='新' where [仓库名称]='二号仓'");
        conn.exec("update [商品信息] set [禁用]='是' where [商品编号]='没有'");   // changes no row
        EXPECT_TRUE(notices.got.empty());   // nothing before the commit
    });
    // One notice for the whole save: 仓库 is written twice but named once, and 商品信息 is left out
    // because its update matched no row.
    EXPECT_EQ(notices.got, Expected({{"仓库", "单位"}}));
}

TEST(ChangeNotice, ARolledBackSaveAnnouncesNothing)
{
    TestShop shop;
    Notices notices;
    auto& conn = shop.conn();
    // The exception has to come out of inTransaction as well as undo the row, so the caller learns
    // of the failure.
    EXPECT_THROW(db::inTransaction(conn, [&] {
        conn.exec("insert into [单位] ([单位]) values ('打')");
        throw db::DbError("later failure");
    }), db::DbError);
    EXPECT_TRUE(notices.got.empty());
    EXPECT_EQ(count("select count(*) from [单位] where [单位]='打'"), 0);
}

TEST(ChangeNotice, ANestedSaveThatFailsAndIsCaughtLeavesOnlyTheOuterRows)
{
    TestShop shop;
    Notices notices;
    auto& conn = shop.conn();
    db::inTransaction(conn, [&] {
        conn.exec("insert into [单位] ([单位]) values ('外')");
        try {
            db::inTransaction(conn, [&] {
                conn.exec("insert into [颜色] ([颜色]) values ('内')");
                conn.exec("insert into [单位] ([单位]) values ('内')");
                throw db::DbError("inner failure");
            });
        } catch (const db::DbError&) {
        }
        // The inner failure closes its own level only; the outer save is still open and can go on
        // writing.
        EXPECT_EQ(conn.transactionDepth(), 1);
        conn.exec("insert into [仓库] ([仓库名称]) values ('外仓')");
    });
    EXPECT_EQ(conn.transactionDepth(), 0);
    EXPECT_EQ(count("select count(*) from [单位] where [单位]='外'"), 1);
    EXPECT_EQ(count("select count(*) from [单位] where [单位]='内'"), 0);
    EXPECT_EQ(count("select count(*) from [颜色] where [颜色]='内'"), 0);
    EXPECT_EQ(count("select count(*) from [仓库] where [仓库名称]='外仓'"), 1);
    // 颜色 was written in the undone inner save alone and is not announced. 单位 stays because the
    // outer row in it survived.
    EXPECT_EQ(notices.got, Expected({{"仓库", "单位"}}));
}

TEST(ChangeNotice, AStatementOutsideASaveAnnouncesWhenItHasRun)
{
    TestShop shop;
    Notices notices;
    auto& conn = shop.conn();
    conn.exec("insert into [颜色] ([颜色]) values ('红')");
    conn.exec("update [颜色] set [颜色]='蓝' where 0");
    conn.scalar("select count(*) from [颜色]");
    // A NOT NULL column left null: the statement fails and wrote nothing.
    EXPECT_THROW(conn.exec("insert into [工作人员操作权限] ([操作人员],[操作权限]) values ('甲',null)"), db::DbError);
    // Without a WHERE SQLite may clear the table in one step, which skips its per-row update hook,
    // so this case needs its own check.
    conn.exec("delete from [颜色]");   // every row at once
    db::Dataset* units = vekoralDMForm->dataset("test_units", "select * from [单位] order by [编号]", db::Editable{"单位"});
    units->open();
    units->setFieldValue("单位", "只");
    units->post();
    // The insert, the delete and the dataset's post each announce at once. The update that matches
    // nothing, the read and the failed insert stay silent.
    EXPECT_EQ(notices.got, Expected({{"颜色"}, {"颜色"}, {"单位"}}));
}

TEST(Connection, AStatementRunAgainIsPreparedOnceAndTheCacheIsFinalisedOnClose)
{
    TestShop shop;
    auto& conn = shop.conn();
    const QString sql = "select count(*) from [单位] where [编号]>:n";
    const int before = conn.cachedStatementCount();
    // For n of 0, 1 and 2 the counts are 9, 8 and 7. The bound value changes but the text does
    // not, so the cache grows by one statement.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(conn.scalar(sql, {{"n", n}}).toInt(), 9 - n);
    EXPECT_EQ(conn.cachedStatementCount(), before + 1);

    // The same text while it is still being read gets a statement of its own.
    const QString list = "select [单位] from [单位] where [编号]>:n order by [编号]";
    // Stays in the middle of its rows while inner runs the same text. With one shared statement
    // inner would move outer's position; instead outer goes on from 个 to 件.
    auto outer = std::make_unique<db::Statement>(conn, list, db::Params{{"n", 0}});
    ASSERT_TRUE(outer->step());
    EXPECT_EQ(outer->value(0).toString(), "个");
    {
        db::Statement inner(conn, list, {{"n", 8}});
        ASSERT_TRUE(inner.step());
        EXPECT_EQ(inner.value(0).toString(), "双");
    }
    ASSERT_TRUE(outer->step());
    EXPECT_EQ(outer->value(0).toString(), "件");

    // outer is still mid-read here, so closing has to cope with a statement in use. The opening
    // below shows that the connection can be used again.
    conn.close();
    EXPECT_EQ(conn.cachedStatementCount(), 0);
    outer.reset();   // finalised after its connection closed
    conn.open(shop.databasePath(), TestShop::DatabasePassword);
    EXPECT_EQ(conn.scalar(sql, {{"n", 8}}).toInt(), 1);
}

TEST(Connection, TheProgramsConnectionReadsWithA64MBCacheAndACheckWithASmallOne)
{
    TestShop shop(false);
    db::Connection c;
    c.open(shop.databasePath(), TestShop::DatabasePassword);
    // A negative cache_size counts KiB: -65536 is 64 MB, and -2000 about 2 MB.
    EXPECT_EQ(c.scalar("PRAGMA cache_size").toInt(), -65536);
    // Opened again with no close in between, so open itself has to replace the earlier session.
    c.open(shop.databasePath(), TestShop::DatabasePassword, false, db::Connection::Cache::Checking);
    EXPECT_EQ(c.scalar("PRAGMA cache_size").toInt(), -2000);
    EXPECT_EQ(c.scalar("PRAGMA quick_check").toString(), "ok");
    // Closed and opened again for work, it has the working cache once more.
    c.close();
    c.open(shop.databasePath(), TestShop::DatabasePassword);
    EXPECT_EQ(c.scalar("PRAGMA cache_size").toInt(), -65536);
}

TEST(DamagedFile, IsToldWithTheFileWhereverItIsMetAndTheSaveItStoppedWritesNothing)
{
    struct Case {
        const char* what;
        void (*spoil)(const QString& path);
        // SQLite's primary result code, 11 for a corrupt file and 26 for one that is not a
        // database.
        int code;
        const char* text;
    };
    const Case cases[] = {
        // SQLCipher's failed page check: the page is damaged, the rest of the file reads.
        {"a page of the goods", [](const QString& path) { damageTable(path, "商品信息"); }, 11,
         "database disk image is malformed"},
        // The first page holds what tells the file is a database.
        {"the first page",
         [](const QString& path) {
             // Offset 20 lies past the 16-byte salt that SQLCipher keeps at the start of the file,
             // so bytes 20 to 219 spoil the page's content and leave the salt and the file size
             // alone.
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.seek(20));
             f.write(QByteArray(200, '\x5a'));
         },
         26, "file is encrypted or is not a database"},
    };
    for (const Case& c : cases) {
        TestShop shop(false);
        db::Connection conn;
        conn.open(shop.databasePath(), TestShop::DatabasePassword);
        const QString file = QFileInfo(shop.databasePath()).absoluteFilePath();
        ScriptedHook hook;
        // Any other failure keeps the database's own text.
        EXPECT_FALSE(ui::guarded([&] { conn.exec("select * from [没有的表]"); }));
        EXPECT_EQ(hook.lastText(), "no such table: 没有的表");

        // Damaged once the program runs; then a save that writes a row and reads the goods.
        c.spoil(shop.databasePath());
        const QByteArray damaged = bytesOf(shop.databasePath());
        int code = 0;
        const bool saved = ui::guarded([&] {
            try {
                db::inTransaction(conn, [&] {
                    // The insert comes before the goods are touched, so with a damaged goods page
                    // a row is already written and has to be undone.
                    conn.exec("insert into [单位] ([单位]) values ('打')");
                    conn.exec("update [商品信息] set [禁用]='是'");
                });
            } catch (const db::DbError& e) {
                // The code is noted here and the exception passed on, since guarded still has to
                // show the message.
                code = e.primaryCode();
                EXPECT_EQ(e.file(), file) << c.what;
                throw;
            }
        });
        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        // One message from the missing table above and one from the stopped save.
        ASSERT_EQ(hook.messages.size(), 2u) << c.what;
        EXPECT_EQ(hook.lastText(), db::damagedFileText(file, c.text, true)) << c.what;
        EXPECT_EQ(conn.transactionDepth(), 0) << c.what;
        conn.close();
        // Nothing was written: the file as it was damaged, with no journal left.
        EXPECT_EQ(bytesOf(shop.databasePath()), damaged) << c.what;
        EXPECT_FALSE(QFileInfo::exists(shop.databasePath() + "-journal")) << c.what;
    }
}

TEST(BusyFile, TheSaveIsToldInWordsWritesNothingAndWorksOnceTheFileIsFree)
{
    struct Case {
        const char* what;
        const char* other;   // what the other program holds the file with
    };
    const Case cases[] = {
        {"another save's write lock", "BEGIN IMMEDIATE"},
        // A reader mid-transaction lets the rows be written but not committed.
        {"another program's read", "BEGIN; select count(*) from [单位]"},
    };
    TestShop shop;
    db::Connection& conn = shop.conn();
    conn.setBusyTimeout(0);   // told at once, without the working wait
    db::Connection other;
    other.open(shop.databasePath(), TestShop::DatabasePassword);
    const auto save = [&] {
        // True when the save went through, false when guarded caught its failure.
        return ui::guarded([&] { db::inTransaction(conn, [&] { conn.exec("insert into [单位] ([单位]) values ('打')"); }); });
    };
    for (const Case& c : cases) {
        ScriptedHook hook;
        other.exec(c.other);
        EXPECT_FALSE(save()) << c.what;
        EXPECT_EQ(hook.texts(), QStringList{"数据库正被其它程序使用，请稍后再试！"}) << c.what;
        // With the reader the insert succeeds and the commit fails, so a depth of 0 shows that a
        // failed commit is rolled back too.
        EXPECT_EQ(conn.transactionDepth(), 0) << c.what;
        // Frees the file for the count and the next case; a second BEGIN inside an open
        // transaction would fail.
        other.exec("ROLLBACK");
        EXPECT_EQ(count("select count(*) from [单位] where [单位]='打'"), 0) << c.what;
    }
    EXPECT_TRUE(save());
    EXPECT_EQ(count("select count(*) from [单位] where [单位]='打'"), 1);
}
