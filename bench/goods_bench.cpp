// The goods hub on a shop of 20,000 goods in 200 categories: building the
// category tree, opening the hub's goods list, and one keystroke of the
// goods search. The goal for each is under 50 ms.

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "basedata/categorytree.h"
#include "basedata/spxxszform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

TspxxszForm* hub()
{
    static QTemporaryDir dir;
    static TspxxszForm* form = [] {
        const QString path = dir.path() + "/data/vekor.wod";
        app::createDatabaseFile(path, BenchKey, "1234");
        vekoralDMForm = new TvekoralDMForm();
        db::Connection& conn = *vekoralDMForm->mainADOC;
        conn.open(path, BenchKey);
        db::Transaction tx(conn);
        // 20 top-level categories with 9 sub-categories each: 200 in all.
        QList<qint64> leaves;
        for (int top = 0; top < 20; ++top) {
            conn.exec("insert into [商品类型] ([商品类型],[父结点]) values (:n,0)", {{"n", QStringLiteral("大类%1").arg(top)}});
            const qint64 parent = conn.lastInsertRowId();
            for (int sub = 0; sub < 9; ++sub) {
                conn.exec("insert into [商品类型] ([商品类型],[父结点]) values (:n,:p)",
                          {{"n", QStringLiteral("小类%1-%2").arg(top).arg(sub)}, {"p", parent}});
                leaves << conn.lastInsertRowId();
            }
        }
        for (int i = 0; i < 20000; ++i) {
            conn.exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                      "[预设售价],[成本价],[库存数量],[生产厂商],[备注],[商品条码]) values "
                      "(:b,:n,'盒',:g,'白',:d,:c,12.5,19.9,12.5,100,'某某母婴用品厂','',:t)",
                      {{"b", QStringLiteral("%1").arg(i + 1, 5, 10, QChar('0'))},
                       {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                       {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)},
                       {"d", i % 50 == 0 ? "是" : "否"},
                       {"c", leaves[i % leaves.size()]},
                       {"t", QStringLiteral("69%1").arg(i, 11, 10, QChar('0'))}});
        }
        tx.commit();
        auto* f = new TspxxszForm();
        f->show();
        return f;
    }();
    return form;
}

void BuildTree(benchmark::State& state)
{
    TspxxszForm* f = hub();
    for (auto _ : state) {
        basedata::BuildCategoryTree(f->TreeView1);
        f->TreeView1->topLevelItem(0)->setExpanded(true);
        QApplication::processEvents();
    }
    state.counters["nodes"] = double(f->TreeView1->topLevelItem(0)->childCount());
}
BENCHMARK(BuildTree)->Unit(benchmark::kMillisecond)->MinTime(1);

// What the opener does to the list while the hub is hidden: closed,
// filtered on goods not disabled, opened and laid out; then the hub shows
// and the grid draws it.
void OpenHubList(benchmark::State& state)
{
    TspxxszForm* f = hub();
    db::Dataset* list = vekoralDMForm->ADODS_spxx;
    for (auto _ : state) {
        f->hide();
        list->close();
        list->setFilter(db::Filter().equals("禁用", QStringLiteral("否")));
        list->setFiltered(true);
        list->open();
        basedata::ApplyGoodsGridLayout(f->DBGrid1);
        f->show();
        QApplication::processEvents();
    }
    state.counters["rows"] = double(list->recordCount());
}
BENCHMARK(OpenHubList)->Unit(benchmark::kMillisecond)->MinTime(1);

// One keystroke in the goods search box, alternating between two texts.
void SearchKeystroke(benchmark::State& state)
{
    TspxxszForm* f = hub();
    vekoralDMForm->ADODS_spxx->open();
    int n = 0;
    for (auto _ : state) {
        f->Edit2->setText(n++ % 2 ? QStringLiteral("奶瓶97") : QStringLiteral("奶瓶9"));
        QApplication::processEvents();
    }
    state.counters["rows"] = double(vekoralDMForm->ADODS_spxx->recordCount());
}
BENCHMARK(SearchKeystroke)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    hub();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
