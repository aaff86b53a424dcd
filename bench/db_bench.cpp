// The data layer on a shop of 100,000 goods. Each figure runs beside its
// floor in the same run, the two taking turns to go first, and reports the
// medians of both and their ratio:
// - the first open of the goods list on a fresh connection, against a bare
//   sqlite3 step loop over the same query on a fresh connection (goal 1.3x);
// - its reopen, against the same loop run again on a warm connection (1.3x);
// - a two-column search, against the same search over the texts held as QStrings;
// - a 30-statement save, against the same statements prepared once and
//   stepped in one BEGIN...COMMIT (goal 1.1x);
// - opening the connection with the key file's raw key, and with an older
//   key file's passphrase, against a bare keyed open;
// and the heap the open list holds per row (goal 350 bytes) and what is left
// after close (goal within 5 % of the figure with the list closed).
// Times are the thread's CPU time, so that other work on the machine weighs
// on neither side.

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>

namespace {

const char* const GoodsQuery = "select * from [商品信息] order by [商品编号]";
// The form the preparation tool writes: a raw key in hex.
const char* const Password = "8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0";
constexpr int GoodsCount = 100000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString databasePath()
{
    return folder().path() + "/data/vekor.wod";
}

QString goodsNumber(int i)
{
    return QStringLiteral("SP%1").arg(i, 6, 10, QChar('0'));
}

TvekoralDMForm* shop()
{
    static TvekoralDMForm* dm = [] {
        app::createDatabaseFile(databasePath(), Password, "1234");
        auto* m = new TvekoralDMForm();
        m->mainADOC->open(databasePath(), Password);
        db::Transaction tx(*m->mainADOC);
        for (int i = 0; i < GoodsCount; ++i) {
            m->mainADOC->exec(
                "insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                "[预设售价],[成本价],[库存数量],[生产厂商],[备注],[商品条码]) values "
                "(:b,:n,'盒',:g,'白','否',:c,12.5,19.9,12.5,100,'某某母婴用品厂','',:t)",
                {{"b", goodsNumber(i)},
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

// The CPU time of this thread, the kernel's share included: other work on a
// shared machine lengthens the wall time of both sides unevenly, not this.
struct Clock {
    using time_point = double;
    static double now()
    {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
};

double secondsSince(double start)
{
    return Clock::now() - start;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs floor and figure once per iteration, taking turns to go first; each
// returns the seconds of its own timed part. Reports both medians and the ratio.
template <typename Floor, typename Figure>
void paired(benchmark::State& state, Floor&& floor, Figure&& figure)
{
    std::vector<double> floors, figures;
    bool floorFirst = true;
    for (auto _ : state) {
        double f, g;
        if (floorFirst) {
            f = floor();
            g = figure();
        } else {
            g = figure();
            f = floor();
        }
        floorFirst = !floorFirst;
        floors.push_back(f);
        figures.push_back(g);
        state.SetIterationTime(g);
    }
    const double f = median(floors), g = median(figures);
    state.counters["floor_ms"] = f * 1e3;
    state.counters["figure_ms"] = g * 1e3;
    state.counters["ratio"] = f > 0 ? g / f : 0;
}

// Steps the query to its end, reading every value as a consumer must, by
// the quickest readings the library has.
double bareStepLoop(sqlite3* h)
{
    const auto start = Clock::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, GoodsQuery, -1, &st, nullptr);
    int64_t touched = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            sqlite3_value* v = sqlite3_column_value(st, i);
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER: touched += sqlite3_value_int64(v); break;
            case SQLITE_FLOAT: touched += int64_t(sqlite3_value_double(v)); break;
            case SQLITE_TEXT: {
                const unsigned char* t = sqlite3_value_text(v);
                const int bytes = sqlite3_value_bytes(v);
                touched += bytes + (bytes ? t[bytes - 1] : 0);
                break;
            }
            default: break;
            }
        }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(touched);
    return secondsSince(start);
}

void FirstOpen(benchmark::State& state)
{
    shop();
    paired(
        state,
        [] {
            db::Connection fresh;
            fresh.open(databasePath(), Password);
            return bareStepLoop(fresh.handle());
        },
        [&] {
            db::Connection fresh;
            fresh.open(databasePath(), Password);
            db::Dataset list(&fresh, "ADODS_spxx", GoodsQuery, db::Editable{"商品信息"});
            const auto start = Clock::now();
            list.open();
            const double s = secondsSince(start);
            if (list.recordCount() != GoodsCount) state.SkipWithError("wrong row count");
            return s;
        });
}
BENCHMARK(FirstOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

void Reopen(benchmark::State& state)
{
    db::Dataset* list = shop()->ADODS_spxx;
    sqlite3* h = shop()->mainADOC->handle();
    list->open();
    bareStepLoop(h);
    paired(
        state, [&] { return bareStepLoop(h); },
        [&] {
            const auto start = Clock::now();
            list->reopen();
            return secondsSince(start);
        });
    list->close();
}
BENCHMARK(Reopen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Heap with the goods list closed, open, and closed again, after a first
// open and close have filled the page cache and kept the statement.
void HeapPerRow(benchmark::State& state)
{
    db::Dataset* list = shop()->ADODS_spxx;
    db::Connection& conn = *shop()->mainADOC;
    list->open();
    list->close();
    size_t empty = 0, open = 0, closed = 0, own = 0;
    for (auto _ : state) {
        empty = heapInUse();
        list->open();
        open = heapInUse();
        own = list->memoryUsed();
        list->close();
        closed = heapInUse();
    }
    const double fileBytes = conn.scalar("pragma page_count").toDouble() * conn.scalar("pragma page_size").toDouble();
    state.counters["empty_MB"] = double(empty) / 1e6;
    state.counters["open_MB"] = double(open) / 1e6;
    state.counters["closed_MB"] = double(closed) / 1e6;
    state.counters["heap_B_row"] = double(open - empty) / GoodsCount;
    state.counters["own_B_row"] = double(own) / GoodsCount;
    state.counters["file_B_row"] = fileBytes / GoodsCount;
    state.counters["closed_vs_empty_pct"] = 100.0 * (double(closed) - double(empty)) / double(empty);
}
BENCHMARK(HeapPerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

void SearchTwoColumns(benchmark::State& state)
{
    db::Dataset* list = shop()->ADODS_spxx;
    list->open();
    std::vector<QString> numbers, names;
    for (int r = 0; r < list->recordCount(); ++r) {
        numbers.push_back(list->value(r, "商品编号").toString());
        names.push_back(list->value(r, "商品名称").toString());
    }
    int n = 0;
    paired(
        state,
        [&] {
            const QString typed = n % 2 ? QStringLiteral("奶瓶97") : QStringLiteral("sp0123");
            const auto start = Clock::now();
            std::vector<int> hits;
            for (size_t r = 0; r < numbers.size(); ++r)
                if (numbers[r].contains(typed, Qt::CaseInsensitive) || names[r].contains(typed, Qt::CaseInsensitive))
                    hits.push_back(int(r));
            benchmark::DoNotOptimize(hits.size());
            return secondsSince(start);
        },
        [&] {
            const QString typed = n++ % 2 ? QStringLiteral("奶瓶97") : QStringLiteral("sp0123");
            const auto start = Clock::now();
            list->setFilter(db::Filter::search({"商品编号", "商品名称"}, typed));
            list->setFiltered(true);
            benchmark::DoNotOptimize(list->recordCount());
            return secondsSince(start);
        });
    list->setFiltered(false);
    list->close();
}
BENCHMARK(SearchTwoColumns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// A sale: its number, 14 lines each with its stock update, and its header.
void Save30Statements(benchmark::State& state)
{
    db::Connection& conn = *shop()->mainADOC;
    sqlite3* h = conn.handle();
    std::vector<QString> numbers;
    std::vector<QByteArray> numberBytes;
    for (int i = 0; i < 14; ++i) {
        numbers.push_back(goodsNumber(i));
        numberBytes.push_back(goodsNumber(i).toUtf8());
    }
    const char* const texts[] = {
        "insert into [销售单号] ([开单日期],[单据号]) values ('2026-12-21',:d)",
        "insert into [单据明细] ([单据号],[商品编号],[数量],[总金额]) values (:d,:b,1,19.9)",
        "update [商品信息] set [库存数量]=[库存数量]-1 where [商品编号]=:b",
        "insert into [单据汇总] ([单据号],[开单日期]) values (:d,'2026-12-21')",
    };
    sqlite3_stmt* prepared[4];
    for (int i = 0; i < 4; ++i) sqlite3_prepare_v2(h, texts[i], -1, &prepared[i], nullptr);
    sqlite3_stmt *begin = nullptr, *commit = nullptr;
    sqlite3_prepare_v2(h, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(h, "COMMIT", -1, &commit, nullptr);
    auto run = [](sqlite3_stmt* st) {
        sqlite3_step(st);
        sqlite3_reset(st);
    };
    int doc = 0;
    paired(
        state,
        [&] {
            const int d = doc++;
            const auto start = Clock::now();
            run(begin);
            sqlite3_bind_int64(prepared[0], 1, d);
            run(prepared[0]);
            for (int i = 0; i < 14; ++i) {
                sqlite3_bind_int64(prepared[1], 1, d);
                sqlite3_bind_text(prepared[1], 2, numberBytes[i].constData(), int(numberBytes[i].size()), SQLITE_TRANSIENT);
                run(prepared[1]);
                sqlite3_bind_text(prepared[2], 1, numberBytes[i].constData(), int(numberBytes[i].size()), SQLITE_TRANSIENT);
                run(prepared[2]);
            }
            sqlite3_bind_int64(prepared[3], 1, d);
            run(prepared[3]);
            run(commit);
            return secondsSince(start);
        },
        [&] {
            const int d = doc++;
            const auto start = Clock::now();
            db::inTransaction(conn, [&] {
                conn.exec(texts[0], {{"d", d}});
                for (int i = 0; i < 14; ++i) {
                    conn.exec(texts[1], {{"d", d}, {"b", numbers[i]}});
                    conn.exec(texts[2], {{"b", numbers[i]}});
                }
                conn.exec(texts[3], {{"d", d}});
            });
            return secondsSince(start);
        });
    for (sqlite3_stmt* st : prepared) sqlite3_finalize(st);
    sqlite3_finalize(begin);
    sqlite3_finalize(commit);
}
BENCHMARK(Save30Statements)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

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
double bareKeyedOpen()
{
    const QByteArray path = databasePath().toUtf8();
    const QByteArray key = QByteArray("x'") + Password + "'";
    const auto start = Clock::now();
    sqlite3* h = nullptr;
    sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(h, key.constData(), int(key.size()));
    sqlite3_exec(h, "PRAGMA cipher_page_size = 4096; select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    return secondsSince(start);
}

void OpenWithRawKey(benchmark::State& state)
{
    shop();
    paired(state, bareKeyedOpen, [] {
        db::Connection conn;
        const auto start = Clock::now();
        conn.open(databasePath(), Password);
        conn.close();
        return secondsSince(start);
    });
}
BENCHMARK(OpenWithRawKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void OpenWithOlderPassphrase(benchmark::State& state)
{
    const QString older = olderShop();
    paired(state, bareKeyedOpen, [&] {
        db::Connection conn;
        const auto start = Clock::now();
        conn.open(older, "abcdefgh1234");
        conn.close();
        return secondsSince(start);
    });
}
BENCHMARK(OpenWithOlderPassphrase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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
