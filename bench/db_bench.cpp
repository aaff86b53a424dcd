// The data layer on a shop of 100,000 goods: opening the connection with
// the key file's raw key (and with an older key file's passphrase) against a
// bare keyed open, opening the goods list against a bare sqlite3 step loop
// over the same query, a two-column search, and a 30-statement save in one
// transaction.

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

const char* const GoodsQuery = "select * from [商品信息] order by [商品编号]";

TvekoralDMForm* shop()
{
    static QTemporaryDir dir;
    static TvekoralDMForm* dm = [] {
        const QString path = dir.path() + "/data/vekor.wod";
        app::createDatabaseFile(path, BenchKey, "1234");
        auto* m = new TvekoralDMForm();
        m->mainADOC->open(path, BenchKey);
        db::Transaction tx(*m->mainADOC);
        for (int i = 0; i < 100000; ++i) {
            m->mainADOC->exec(
                "insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                "[预设售价],[成本价],[库存数量],[生产厂商],[备注],[商品条码]) values "
                "(:b,:n,'盒',:g,'白','否',:c,12.5,19.9,12.5,100,'某某母婴用品厂','',:t)",
                {{"b", QStringLiteral("SP%1").arg(i, 6, 10, QChar('0'))},
                 {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                 {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)},
                 {"c", i % 200 + 1},
                 {"t", QStringLiteral("69%1").arg(i, 11, 10, QChar('0'))}});
        }
        tx.commit();
        return m;
    }();
    return dm;
}

// An older shop whose key file holds a 12-character passphrase.
QString olderShop()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.path() + "/vekor.wod";
        app::createDatabaseFile(p, "abcdefgh1234", "1234");
        return p;
    }();
    return path;
}

// The floor: open, key, the one setting a file needs to be read, the first read.
void BareOpenWithRawKey(benchmark::State& state)
{
    const QByteArray path = shop()->mainADOC->path().toUtf8();
    const QByteArray key = "x'" + BenchKey.toLatin1() + "'";
    for (auto _ : state) {
        sqlite3* h = nullptr;
        sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_key(h, key.constData(), int(key.size()));
        sqlite3_exec(h, "PRAGMA cipher_page_size = 4096; select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
}
BENCHMARK(BareOpenWithRawKey)->Unit(benchmark::kMillisecond)->MinTime(1);

void ConnectionOpenWithRawKey(benchmark::State& state)
{
    const QString path = shop()->mainADOC->path();
    db::Connection conn;
    for (auto _ : state) {
        conn.open(path, BenchKey);
        conn.close();
    }
}
BENCHMARK(ConnectionOpenWithRawKey)->Unit(benchmark::kMillisecond)->MinTime(1);

void ConnectionOpenWithOlderPassphrase(benchmark::State& state)
{
    const QString path = olderShop();
    db::Connection conn;
    for (auto _ : state) {
        conn.open(path, "abcdefgh1234");
        conn.close();
    }
}
BENCHMARK(ConnectionOpenWithOlderPassphrase)->Unit(benchmark::kMillisecond)->MinTime(1);

void BareStepLoop(benchmark::State& state)
{
    sqlite3* h = shop()->mainADOC->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, GoodsQuery, -1, &st, nullptr);
        int64_t touched = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: touched += sqlite3_column_int64(st, i); break;
                case SQLITE_FLOAT: touched += int64_t(sqlite3_column_double(st, i)); break;
                case SQLITE_TEXT: touched += sqlite3_column_bytes(st, i); break;
                default: break;
                }
            }
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(touched);
    }
}
BENCHMARK(BareStepLoop)->Unit(benchmark::kMillisecond)->MinTime(2);

void DatasetOpen(benchmark::State& state)
{
    auto* ds = shop()->ADODS_spxx;
    for (auto _ : state) {
        ds->close();
        ds->open();
        benchmark::DoNotOptimize(ds->recordCount());
    }
}
BENCHMARK(DatasetOpen)->Unit(benchmark::kMillisecond)->MinTime(2);

void FilterTwoColumns(benchmark::State& state)
{
    auto* ds = shop()->ADODS_spxx;
    ds->open();
    int n = 0;
    for (auto _ : state) {
        ds->setFilter(db::Filter::search({"商品编号", "商品名称"}, n++ % 2 ? "奶瓶97" : "sp0123"));
        ds->setFiltered(true);
        benchmark::DoNotOptimize(ds->recordCount());
    }
    ds->setFiltered(false);
}
BENCHMARK(FilterTwoColumns)->Unit(benchmark::kMillisecond)->MinTime(2);

void Save30Statements(benchmark::State& state)
{
    auto& conn = *shop()->mainADOC;
    int n = 0;
    for (auto _ : state) {
        db::inTransaction(conn, [&] {
            conn.exec("insert into [销售单号] ([开单日期],[单据号]) values ('2026-12-21',:d)", {{"d", n}});
            for (int i = 0; i < 14; ++i) {
                conn.exec("insert into [单据明细] ([单据号],[商品编号],[数量],[总金额]) values (:d,:b,1,19.9)",
                          {{"d", n}, {"b", QStringLiteral("SP%1").arg(i, 6, 10, QChar('0'))}});
                conn.exec("update [商品信息] set [库存数量]=[库存数量]-1 where [商品编号]=:b",
                          {{"b", QStringLiteral("SP%1").arg(i, 6, 10, QChar('0'))}});
            }
            conn.exec("insert into [单据汇总] ([单据号],[开单日期]) values (:d,'2026-12-21')", {{"d", n}});
        });
        ++n;
    }
}
BENCHMARK(Save30Statements)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    shop();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
