// The goods hub on a shop of 20,000 goods in 200 categories, each figure
// paired with its floor in the same run, the two alternating:
//
//   opening the hub (list closed, filtered, opened, laid out, the tree built,
//   the window shown and its grid drawn) against a bare sqlite3 step loop
//   over the same query;
//   a click on a category and a keystroke in the goods search against one
//   bare pass over the same column texts; each should cost one pass over the
//   rows, counted as the list's resets.
//
//   build/bench/goods_bench [rounds]

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "basedata/categorytree.h"
#include "basedata/spxxszform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dbgrid.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

const char* const GoodsQuery = "select * from [商品信息] order by [商品编号]";

void fillShop(db::Connection& conn)
{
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
}

double msOf(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* what, const std::vector<double>& figure, const char* floorName, const std::vector<double>& floor)
{
    const double f = median(figure), b = median(floor);
    std::printf("%-34s median %8.2f ms   %-30s median %8.2f ms   ratio %.2f\n", what, f, floorName, b, f / b);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    const QString path = dir.path() + "/data/vekor.wod";
    app::createDatabaseFile(path, BenchKey, "1234");
    vekoralDMForm = new TvekoralDMForm();
    vekoralDMForm->mainADOC->open(path, BenchKey);
    fillShop(*vekoralDMForm->mainADOC);
    db::Dataset* list = vekoralDMForm->ADODS_spxx;
    auto* hub = new TspxxszForm();
    int resets = 0, paints = 0;
    QObject::connect(list, &db::Dataset::reset, [&resets] { ++resets; });
    // Counts the grid's paintings, so that a figure that drew nothing would show it.
    struct PaintCounter : QObject {
        int* n;
        explicit PaintCounter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override { if (e->type() == QEvent::Paint) ++*n; return false; }
    } counter(&paints);
    hub->DBGrid1->viewport()->installEventFilter(&counter);

    // What the command 商品管理 does before the hub is modal, then the drawing.
    const auto openHub = [&] {
        hub->hide();
        list->close();
        basedata::BuildCategoryTree(hub->TreeView1);
        hub->TreeView1->topLevelItem(0)->setExpanded(true);
        hub->Edit2->clear();
        list->setFilter(db::Filter().equals("禁用", QStringLiteral("否")));
        list->setFiltered(true);
        list->open();
        basedata::ApplyGoodsGridLayout(hub->DBGrid1);
        hub->show();
        // The posted layout and update requests: the grid is drawn here.
        QApplication::processEvents();
    };
    sqlite3* h = vekoralDMForm->mainADOC->handle();
    const auto bareStepLoop = [h] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, GoodsQuery, -1, &st, nullptr);
        qint64 touched = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0, n = sqlite3_column_count(st); i < n; ++i)
                if (sqlite3_column_type(st, i) == SQLITE_TEXT) touched += sqlite3_column_bytes(st, i);
        sqlite3_finalize(st);
        if (touched == 0) std::printf("no rows\n");
    };

    // In the program the login and the main window have been drawn before:
    // Qt's first-window costs (style, fonts, glyphs) are paid by then.
    {
        QDialog before;
        auto* label = new QLabel(QStringLiteral("沃岚母婴用品店管理系统 0123456789"), &before);
        label->adjustSize();
        before.show();
        QApplication::processEvents();
    }
    const double first = msOf(openHub);
    const int rows = list->recordCount();

    // The texts one pass of the list looks at, read once.
    list->setFiltered(false);
    QStringList categories, numbers, names;
    for (int r = 0; r < list->recordCount(); ++r) {
        categories << list->value(r, "类别编号").toString();
        numbers << list->value(r, "商品编号").toString();
        names << list->value(r, "商品名称").toString();
    }
    openHub();

    std::vector<double> opens, steps, clicks, clickFloor, keys, keyFloor;
    std::vector<int> clickResets, keyResets;
    paints = 0;
    for (int i = 0; i < rounds; ++i) {
        opens.push_back(msOf(openHub));
        steps.push_back(msOf(bareStepLoop));

        // The opening rebuilt the tree: its nodes are new.
        QTreeWidgetItem* leaf =
            basedata::FindNodeByCaption(hub->TreeView1, i % 2 ? QStringLiteral("小类3-4") : QStringLiteral("小类11-7"));
        const QString id = QString::number(basedata::NodeData(leaf).CategoryId);
        resets = 0;
        clicks.push_back(msOf([&] {
            hub->TreeView1MouseDown(leaf);
            QApplication::processEvents();
        }));
        clickResets.push_back(resets);
        clickFloor.push_back(msOf([&] {
            int n = 0;
            for (const QString& c : std::as_const(categories)) n += c == id;
            if (n == 0) std::printf("no goods in the category\n");
        }));

        const QString typed = i % 2 ? QStringLiteral("奶瓶97") : QStringLiteral("奶瓶9");
        resets = 0;
        keys.push_back(msOf([&] {
            hub->Edit2->setText(typed);
            QApplication::processEvents();
        }));
        keyResets.push_back(resets);
        keyFloor.push_back(msOf([&] {
            int n = 0;
            for (int r = 0; r < numbers.size(); ++r)
                n += numbers[r].contains(typed, Qt::CaseInsensitive) || names[r].contains(typed, Qt::CaseInsensitive);
            if (n == 0) std::printf("nothing found\n");
        }));
    }

    std::printf("goods hub, %d goods (%d not disabled), %d rounds, %s platform\n", int(numbers.size()), rows, rounds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-34s %8.2f ms (goal: under 50 ms)\n", "first opening of the hub", first);
    report("opening the hub again", opens, "bare sqlite3 step loop", steps);
    report("a click on a category", clicks, "one bare pass, category", clickFloor);
    report("a keystroke in the search", keys, "one bare pass, number+name", keyFloor);
    std::printf("grid paintings: %d in %d rounds of three figures\n", paints, rounds);
    std::printf("passes over the list (resets) per click: %d to %d, per keystroke: %d to %d\n",
                *std::min_element(clickResets.begin(), clickResets.end()),
                *std::max_element(clickResets.begin(), clickResets.end()),
                *std::min_element(keyResets.begin(), keyResets.end()),
                *std::max_element(keyResets.begin(), keyResets.end()));
    delete hub;
    delete vekoralDMForm;
    return 0;
}
