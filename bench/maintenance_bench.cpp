// Database upkeep and the goods import on a shop of 100,000 goods, 100,000
// document headers and 300,000 document lines. A timed run: each figure
// alternates with its floor, round by round, and the medians are printed
// with their ratio.
//
//   compacting   CompactDatabase()  against a bare sqlcipher_export of the file
//   clearing     ClearBusinessData() against the 29 bare deletes in one transaction
//   import       ImportGoods() of 20,000 rows against a bare freexl read of the
//                same cells bound straight into the two inserts in one transaction
//
//   build/bench/maintenance_bench [rounds]

#include "app/maintenance.h"
#include "app/schema.h"
#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "basedata/goodsimport.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <freexl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");
// Goes to the Python script as its row count and is compared with the import's own count in main,
// so the file and the check agree.
constexpr int ImportRows = 20000;

// Follows the global on every call, so main has to create vekoralDMForm and open its database
// before any helper here runs.
db::Connection& conn() { return *vekoralDMForm->mainADOC; }

// Ends the process with code 1, so callers carry on after a failed check without an error path of
// their own.
void fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", what.toLocal8Bit().constData());
    std::exit(1);
}

void fillShop()
{
    // One transaction holds all 500,000 shop rows; without it each insert would be a commit of its
    // own.
    db::Transaction tx(conn());
    db::RepeatedStatement goods(conn(),
                                "insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                                "[预设售价],[成本价],[库存数量],[生产厂商],[备注],[商品条码]) values "
                                "(:b,:n,'盒',:g,'白','否',1,12.5,19.9,12.5,100,'某某母婴用品厂','',:t)");
    for (int i = 0; i < 100000; ++i) {
        goods.run({{"b", QStringLiteral("SP%1").arg(i, 6, 10, QChar('0'))},
                   {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                   {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)},
                   {"t", QStringLiteral("69%1").arg(i, 11, 10, QChar('0'))}});
    }
    db::RepeatedStatement header(conn(),
                                 "insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
                                 "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
                                 "[单据类型],[客户对象]) values (:d,:r,'0000','无卡客户','主仓库',59.7,59.7,0,0,'张三','超级用户','',"
                                 "'',0,'商品销售','销售付款','商品销售付款','销售单',2)");
    db::RepeatedStatement line(conn(),
                               "insert into [单据明细] ([单据号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[折扣率],[数量],"
                               "[总金额]) values (:d,:b,:n,'150ml','白','盒',19.9,1,1,19.9)");
    for (int i = 0; i < 100000; ++i) {
        // The day part moves on after 9,999 documents and the counter restarts at 1, which keeps
        // the numbers unique: i = 9998 gives XS2401019999, i = 9999 gives XS2401020001 and the
        // last, i = 99999, gives XS2401110010.
        const QString number = QStringLiteral("XS%1%2").arg(240101 + i / 9999 % 28).arg(i % 9999 + 1, 4, 10, QChar('0'));
        header.run({{"d", number}, {"r", QStringLiteral("2024-01-%1").arg(1 + i / 9999 % 28, 2, 10, QChar('0'))}});
        for (int k = 0; k < 3; ++k) {
            // Walks the catalogue in threes and wraps at its end: header 0 sells goods 0, 1 and 2,
            // header 33333 sells 99999, 0 and 1. Over the 300,000 lines each of the goods is sold
            // three times.
            const int g = (i * 3 + k) % 100000;
            line.run({{"d", number},
                      {"b", QStringLiteral("SP%1").arg(g, 6, 10, QChar('0'))},
                      {"n", QStringLiteral("婴儿奶瓶%1号").arg(g % 977)}});
        }
    }
    // The category the imported goods are filed under; categoryId() finds it again by this name.
    conn().exec("insert into [商品类型] ([商品类型],[父结点]) values ('导入',0)");
    tx.commit();
}

// Has Python write the workbook: one heading row, then ImportRows rows of 13 columns. bareImport()
// addresses the cells by position, so a change in the column order here must be repeated in its
// insert and its column tests.
void writeImportFile(const QString& path)
{
    QProcess p;
    p.start("/usr/bin/python3", {"-c", QStringLiteral(R"(
import sys, xlwt
path, rows = sys.argv[1], int(sys.argv[2])
book = xlwt.Workbook(encoding='utf-8')
s = book.add_sheet('sheet1')
for c, t in enumerate(['商品编号','商品名称','单位','期初数量','规格型号','颜色','商品条码','库存下限','进货价格','销售价格','提成金额','生产厂商','备注']):
    s.write(0, c, t)
for r in range(1, rows + 1):
    for c, v in enumerate(['IM%06d' % r, '进口奶粉%d段' % (r % 4), '罐', r % 5, '900g', '金', 6900000000000 + r,
                           2, 120.5, 188, 3.5, '某某乳业有限公司', '']):
        s.write(r, c, v)
book.save(path)
)"), path, QString::number(ImportRows)});
    // The wait is raised to five minutes from Qt's default of 30 seconds. A nonzero exit code, as
    // when xlwt is not installed, ends the run with Python's own error text.
    if (!p.waitForFinished(300000) || p.exitCode() != 0) fail("python3-xlwt: " + QString::fromUtf8(p.readAllStandardError()));
}

qint64 categoryId() { return conn().scalar("select [编号] from [商品类型] where [商品类型]='导入'").toLongLong(); }

// Takes out the rows of both sides, IM from the import and FL from its floor, so that each run
// starts from the shop's own SP goods. Before the first round it finds nothing to delete.
void removeImported()
{
    db::inTransaction(conn(), [] {
        conn().exec("delete from [商品库存] where [商品编号] like 'IM%' or [商品编号] like 'FL%'");
        conn().exec("delete from [商品信息] where [商品编号] like 'IM%' or [商品编号] like 'FL%'");
    });
}

// The floor of the import: the same cells read with freexl and bound as they come into the two inserts.
void bareImport(const QString& path, qint64 category)
{
    const void* xls = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &xls) != FREEXL_OK) fail("freexl_open");
    freexl_select_active_worksheet(xls, 0);
    unsigned int rows = 0;
    unsigned short columns = 0;
    freexl_worksheet_dimensions(xls, &rows, &columns);
    sqlite3* h = conn().handle();
    sqlite3_stmt* goods = nullptr;
    sqlite3_stmt* stock = nullptr;
    sqlite3_prepare_v2(h,
                       "insert into [商品信息] ([商品编号],[商品名称],[禁用],[单位],[规格型号],[颜色],[最低库存],[预设进价],"
                       "[预设售价],[最近进价],[成本价],[生产厂商],[备注],[类别编号],[提成金额],[库存数量],[销售总数],"
                       "[销售总额],[商品条码]) values(?1,?2,'否',?3,?5,?6,?8,?9,?10,?9,?9,?12,?13,?14,?11,?4,0,0,?7)",
                       -1, &goods, nullptr);
    sqlite3_prepare_v2(h, "insert into [商品库存] ([商品编号],[收货仓库],[期初库存],[数量],[单价]) values(?1,'主仓库',?2,?2,?3)",
                       -1, &stock, nullptr);
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Row 0 holds the headings, so the goods start at row 1.
    for (unsigned r = 1; r < rows; ++r) {
        double quantity = 0, price = 0;
        for (unsigned short c = 0; c < 13; ++c) {
            FreeXL_CellValue v;
            freexl_get_cell_value(xls, r, c, &v);
            // Parameters count from 1 and cells from 0, so the opening quantity in column 3
            // becomes ?4 and the purchase price in column 8 becomes ?9, which the insert uses for
            // three price fields.
            const int at = c + 1;
            switch (v.type) {
            case FREEXL_CELL_INT: sqlite3_bind_int64(goods, at, v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: sqlite3_bind_double(goods, at, v.value.double_value); break;
            case FREEXL_CELL_TEXT:
            // SQLITE_STATIC binds freexl's own text without copying it. That holds because the
            // workbook stays open until both statements are finalized.
            case FREEXL_CELL_SST_TEXT: sqlite3_bind_text(goods, at, v.value.text_value, -1, SQLITE_STATIC); break;
            // sqlite3_reset() keeps the bindings, so an empty cell has to be bound as null or the
            // previous row's value would be written again.
            default: sqlite3_bind_null(goods, at); break;
            }
            const double d = v.type == FREEXL_CELL_INT ? v.value.int_value : v.type == FREEXL_CELL_DOUBLE ? v.value.double_value : 0;
            if (c == 3) quantity = d;
            if (c == 8) price = d;
        }
        // Other numbers than the import's, so that both write into the same catalogue.
        const QByteArray number = "FL" + QByteArray::number(r);
        // Replaces the IM number the loop has just bound to ?1. SQLite must copy this one, since
        // the byte array ends with the loop step.
        sqlite3_bind_text(goods, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
        // The file's columns fill ?1 to ?13; the category is not among them and comes from the
        // caller.
        sqlite3_bind_int64(goods, 14, category);
        if (sqlite3_step(goods) != SQLITE_DONE) fail(QString::fromUtf8(sqlite3_errmsg(h)));
        sqlite3_reset(goods);
        // The file's quantity is r % 5, so every fifth row has none: 20,000 goods give 16,000
        // stock rows.
        if (quantity != 0) {
            sqlite3_bind_text(stock, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(stock, 2, quantity);
            sqlite3_bind_double(stock, 3, price);
            if (sqlite3_step(stock) != SQLITE_DONE) fail(QString::fromUtf8(sqlite3_errmsg(h)));
            sqlite3_reset(stock);
        }
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(goods);
    sqlite3_finalize(stock);
    freexl_close(xls);
}

// The floor of compacting: the export of the file with the one setting the copy needs.
void bareExport(const QString& database, const QString& copy)
{
    QFile::remove(copy);
    // The connection below is opened without SQLITE_OPEN_CREATE, and ATTACH follows the same
    // flags, so the target must already exist. SQLite takes an empty file as a new database.
    QFile f(copy);
    f.open(QIODevice::WriteOnly);
    f.close();
    sqlite3* h = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    // The x'...' form hands SQLCipher the 64 hex digits as the key itself, with no derivation from
    // a passphrase. As it contains single quotes, the ATTACH puts it in double quotes.
    const QByteArray key = "x'" + BenchKey.toLatin1() + "'";
    sqlite3_key(h, key.constData(), int(key.size()));
    const QByteArray sql = "PRAGMA cipher_page_size = 4096; ATTACH DATABASE '" + QFile::encodeName(copy)
                           + "' AS copy KEY \"" + key + "\"; PRAGMA copy.cipher_page_size = 4096;"
                             " select sqlcipher_export('copy'); DETACH DATABASE copy;";
    char* error = nullptr;
    if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) fail(QString::fromUtf8(error));
    sqlite3_close(h);
    QFile::remove(copy);
}

void bareClear()
{
    // Everything goes to SQLite as one script, which stops at the first statement that fails.
    QByteArray sql = "BEGIN IMMEDIATE;";
    for (const QString& t : app::clearedTables()) sql += "Delete From [" + t.toUtf8() + "];";
    sql += "COMMIT;";
    char* error = nullptr;
    if (sqlite3_exec(conn().handle(), sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) fail(QString::fromUtf8(error));
}

// Sorts its own copy, so the caller's samples keep their order. An even count yields the upper of
// the two middle values: of four samples, the third smallest. It needs at least one sample.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs floor and figure by turns, `prepare` (untimed) before each, and prints both medians and the ratio.
void compare(const char* name, int rounds, const std::function<void()>& prepare, const std::function<void()>& floor,
             const std::function<void()>& figure, double limitRatio, double limitMs)
{
    std::vector<double> f, g;
    QElapsedTimer t;
    const auto run = [&](const std::function<void()>& work, std::vector<double>& into) {
        // Runs before the clock starts, so restoring the data is charged to neither side.
        prepare();
        t.start();
        work();
        into.push_back(t.nsecsElapsed() / 1e6);
    };
    // Taking turns to go first, so that neither side always finds the caches the other left.
    for (int r = 0; r < rounds; ++r) {
        if (r % 2 == 0) {
            run(floor, f);
            run(figure, g);
        } else {
            run(figure, g);
            run(floor, f);
        }
    }
    const double ratio = median(g) / median(f);
    std::printf("%-11s floor %8.1f ms   figure %8.1f ms   ratio %.2f", name, median(f), median(g), ratio);
    // A limit of 0 leaves that goal out of the line. A missed goal is only printed; the exit code
    // stays 0.
    if (limitRatio > 0) std::printf("   (goal <= %.1fx: %s)", limitRatio, ratio <= limitRatio ? "met" : "MISSED");
    if (limitMs > 0) std::printf("   (goal < %.0f ms: %s)", limitMs, median(g) < limitMs ? "met" : "MISSED");
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi() gives 0 for text that is no number; raising it to 1 makes sure that median() has a
    // sample.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    qputenv("VEKORAL_HOME", dir.path().toUtf8());
    const QString database = app::databasePath();
    app::createDatabaseFile(database, BenchKey, "1234");
    if (!app::writeDatabasePassword(BenchKey)) fail("key file");
    vekoralDMForm = new TvekoralDMForm();
    conn().open(database, BenchKey);
    QElapsedTimer setup;
    setup.start();
    fillShop();
    const QString xls = dir.path() + "/goods.xls";
    writeImportFile(xls);
    std::printf("shop: %.1f MB, %d goods, %d headers, %d lines; import file %d rows (made in %.1f s)\n",
                QFileInfo(database).size() / 1048576.0, conn().scalar("select count(*) from [商品信息]").toInt(),
                conn().scalar("select count(*) from [单据汇总]").toInt(), conn().scalar("select count(*) from [单据明细]").toInt(),
                ImportRows, setup.elapsed() / 1000.0);

    const qint64 category = categoryId();
    compare("import", rounds, removeImported, [&] { bareImport(xls, category); },
            [&] {
                const basedata::GoodsImportResult r = basedata::ImportGoods(xls, qint32(category));
                // A run that brought in fewer rows would look faster than it is, so it ends the
                // benchmark instead of being timed.
                if (!r.ok() || r.imported != ImportRows) fail("import: " + r.refusal);
            },
            2.0, 0);
    // compare() cleans up before each run but not after the last, whose rows would otherwise stay
    // in the database for the figures below.
    removeImported();

    const QString copy = QFileInfo(database).absolutePath() + "/bare.wod";
    compare("compacting", rounds, [] {}, [&] { bareExport(database, copy); },
            [] {
                if (const app::Refusal r = app::CompactDatabase()) fail(*r);
            },
            1.5, 0);

    // Each clearing starts from the full shop, copied back untimed.
    const QString full = dir.path() + "/full.wod";
    // Closed first, so that the file is copied while this connection has nothing open on it.
    conn().close();
    QFile::copy(database, full);
    conn().open(database, BenchKey);
    const auto refill = [&] {
        vekoralDMForm->closeAll();
        // QFile::copy() does not overwrite an existing file, so the cleared database has to go
        // before the full one takes its place.
        QFile::remove(database);
        QFile::copy(full, database);
        conn().open(database, BenchKey);
    };
    compare("clearing", rounds, refill, bareClear, [] { app::ClearBusinessData(); }, 0, 2000);

    struct rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. The peak covers the whole process, shop filling
    // included, but not the Python child.
    std::printf("peak memory %.0f MB\n", usage.ru_maxrss / 1024.0);
    delete vekoralDMForm;
    return 0;
}
