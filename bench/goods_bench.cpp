// The goods hub on a shop of 20,000 goods in 200 categories, each figure
// paired with its floor in the same run, the two taking turns to go first.
// Each floor does the figure's work bare, in a bare dialog with a plain
// tree and a plain table view over the rows' texts:
//
//   opening the hub (list closed, filtered, opened, laid out, the tree built,
//   the window shown and its grid drawn) against the same two queries
//   stepped, the category nodes made, the goods not disabled put in the
//   plain grid and the dialog shown and drawn;
//   a click on a category and a keystroke in the goods search against one
//   pass over the held texts picking the same rows (bytes compared, no case
//   folding), one reset of the plain grid and its drawing; each should cost one pass over the rows, counted
//   as the list's resets.
//
//   build/bench/goods_bench [rounds]

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "basedata/categorytree.h"
#include "basedata/spxxszform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dbgrid.h"
#include "support/baregrid.h"
#include "support/barefloors.h"
#include "support/pairedtiming.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QElapsedTimer>
#include <QHash>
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

constexpr bench::Columns Columns{30, 34, 8};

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
    // The floor's window: a plain tree and a plain grid in a bare dialog of the hub's size.
    bench::BareGrids bare(1);
    QTreeWidget* bareTree = bare.addTree();
    bench::BareTableModel& bareList = bare.model(0);
    const auto columnOf = [&](const char* name) { return list->fieldIndex(QString::fromUtf8(name)); };
    int disabledColumn = 0, categoryColumn = 0, numberColumn = 0, nameColumn = 0;
    // The same statements stepped bare, the tree's nodes made and the goods not disabled put in the grid, drawn.
    const auto bareOpen = [&] {
        bare.hide();
        bareTree->clear();
        auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("所有类别")});
        QHash<qint64, QTreeWidgetItem*> byNumber{{0, root}};
        bench::stepAll(h, "select * from [商品类型]", {}, [&](sqlite3_stmt* st) {
            QTreeWidgetItem* parent = byNumber.value(sqlite3_column_int64(st, 2), root);
            auto* node = new QTreeWidgetItem(
                parent, QStringList{QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))});
            byNumber.insert(sqlite3_column_int64(st, 0), node);
        });
        bareTree->addTopLevelItem(root);
        root->setExpanded(true);
        bareList.load(h, GoodsQuery);
        const QByteArray no = QStringLiteral("否").toUtf8();
        bareList.show([&](int r) { return bareList.text(r, disabledColumn) == no; });
        bench::showAndDraw(&bare);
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
    disabledColumn = columnOf("禁用");
    categoryColumn = columnOf("类别编号");
    numberColumn = columnOf("商品编号");
    nameColumn = columnOf("商品名称");
    bare.resize(hub->size());
    const double firstFloor = msOf(bareOpen);
    const int goods = bareList.rowsHeld();
    openHub();

    std::vector<double> opens, steps, clicks, clickFloor, keys, keyFloor;
    std::vector<int> clickResets, keyResets;
    paints = 0;
    for (int i = 0; i < rounds; ++i) {
        // Taking turns to go first.
        const bool figureFirst = i % 2 == 0;
        bench::pairedRound(figureFirst, opens, openHub, steps, bareOpen);

        // The opening rebuilt the tree: its nodes are new.
        QTreeWidgetItem* leaf =
            basedata::FindNodeByCaption(hub->TreeView1, i % 2 ? QStringLiteral("小类3-4") : QStringLiteral("小类11-7"));
        const qint64 id = basedata::NodeData(leaf).CategoryId;
        resets = 0;
        bench::pairedRound(
            figureFirst, clicks,
            [&] {
                hub->TreeView1MouseDown(leaf);
                QApplication::processEvents();
            },
            clickFloor,
            [&] {
                if (bareList.show([&](int r) { return bareList.integer(r, categoryColumn) == id; }) == 0)
                    std::printf("no goods in the category\n");
                QApplication::processEvents();
            });
        clickResets.push_back(resets);

        const QString typed = i % 2 ? QStringLiteral("奶瓶97") : QStringLiteral("奶瓶9");
        const QByteArray typedBytes = typed.toUtf8();
        resets = 0;
        bench::pairedRound(
            figureFirst, keys,
            [&] {
                hub->Edit2->setText(typed);
                QApplication::processEvents();
            },
            keyFloor,
            [&] {
                if (bareList.show([&](int r) {
                        return bareList.text(r, numberColumn).contains(typedBytes)
                               || bareList.text(r, nameColumn).contains(typedBytes);
                    }) == 0)
                    std::printf("nothing found\n");
                QApplication::processEvents();
            });
        keyResets.push_back(resets);
    }

    std::printf("goods hub, %d goods (%d not disabled), %d rounds, medians, %s platform\n", goods, rows, rounds,
                qPrintable(QGuiApplication::platformName()));
    bench::printFigures(Columns, "first opening of the hub", {first}, "bare open, tree and grid", {firstFloor},
                        " (goal: under 50 ms)");
    bench::printFigures(Columns, "opening the hub again", opens, "bare open, tree and grid", steps);
    bench::printFigures(Columns, "a click on a category", clicks, "bare pass and reset, category", clickFloor);
    bench::printFigures(Columns, "a keystroke in the search", keys, "bare pass and reset, number+name", keyFloor);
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
