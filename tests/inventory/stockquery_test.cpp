/*
 * Checks the stock query window and the functions behind it: the stock lists with their filter,
 * the correction of a cost price, the goods page with its category tree, the statistics page, and
 * the prints. Most tests open the window through a menu command and work its controls inside
 * onWindow, which closes it afterwards. The list of all warehouses and the list of one warehouse
 * are two shared datasets, and the first grid shows one or the other. The first is read at opening
 * and then only filtered, until a correction reads it again; the second is read at each filtering.
 * A test that calls the list functions without the window therefore opens the list of all
 * warehouses itself.
 */
#include "app/runcommand.h"
#include "basedata/categorytree.h"
#include "inventory/cfkbform.h"
#include "inventory/datasets.h"
#include "inventory/dqkccxform.h"
#include "inventory/jthckform.h"
#include "inventory/kcbdmxform.h"
#include "inventory/kcbdreportform.h"
#include "inventory/stockquery.h"
#include "inventory/xgjjform.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using inventory::StockFilter;

namespace {

// Categories 婴儿用品 (1) over 奶瓶 (12), and 玩具 (13); five goods, one
// without a warehouse row, one disabled and filed under no category.
struct StockQuery : ::testing::Test {
    InventoryShop s;
    StockQuery()
    {
        s.exec("insert into [商品类型] ([编号],[商品类型],[父结点]) values(1,'婴儿用品',0),(12,'奶瓶',1),(13,'玩具',0)");
        // The order is number, name, model, category, stock and cost. The zero stock of 1002
        // serves the tick for stock not zero, and the quote in its name the text filter.
        goods("1001", "奶瓶A", "大号", 12, 10, 2);
        goods("1002", "奶瓶'B", "小号", 1, 0, 3);
        goods("1003", "积木", "大号", 13, 5, 4);
        goods("1004", "奶嘴", "小号", 12, 3, 1);
        goods("1005", "旧品", "", 0, 0, 1);
        s.exec("update [商品信息] set [禁用]='是',[预设售价]=0 where [商品编号]='1005'");
        // 1004 gets no row here, so it is found in the list of all warehouses and missing from
        // that of any single one.
        s.stockRow("1001", "主仓库", 6);
        s.stockRow("1001", "分仓库", 4);
        s.stockRow("1002", "主仓库", 0);
        s.stockRow("1003", "主仓库", 5);
    }
    void TearDown() override { TWolaPreview::closeAll(); }
    // Adds the goods and then overwrites what the tests look at. The selling price is twice the
    // cost and the total sold is 7 for each goods, which makes the sums on the prints easy to work
    // out. Names are bound as values, so 奶瓶'B needs no quoting.
    void goods(const QString& number, const QString& name, const QString& model, qint32 category, double stock,
               double cost)
    {
        s.goods(number, stock, cost, category);
        s.exec("update [商品信息] set [商品名称]=:n,[规格型号]=:m,[预设售价]=:p,[销售总数]=7 where [商品编号]=:b",
               {{"n", name}, {"m", model}, {"p", cost * 2}, {"b", number}});
    }
    static QStringList numbers(db::Dataset* ds) { return column(ds, "商品编号"); }

    // The window as `command` opens it, worked by `step`, then closed.
    void onWindow(const std::function<void(TdqkccxForm*)>& step, const char* command = "N25")
    {
        // Set by the hook, so that a command which opens no window fails here instead of passing
        // with `step` never run.
        bool shown = false;
        s.hook.onModal<TdqkccxForm>([&](TdqkccxForm* f) {
            shown = true;
            step(f);
            f->close();
        });
        app::runCommand(command);
        EXPECT_TRUE(shown) << command;
    }
};

} // namespace

TEST_F(StockQuery, TheFilterNarrowsBothListsByEachConditionAloneAndTogether)
{
    // Needed once before the loop: for all warehouses ShowStockList filters the rows read here and
    // does not read them again.
    inventory::OpenAllWarehouseStock();
    struct Case {
        const char* what;
        // Category, name, model and the tick for stock not zero. Category -1 means none chosen; 0
        // would not do, because goods can be filed under 0, as 1005 is.
        StockFilter filter;
        QStringList all, main;
    };
    const QList<Case> cases = {
        {"nothing", {-1, "", "", false}, {"1001", "1002", "1003", "1004", "1005"}, {"1001", "1002", "1003"}},
        {"a leaf category", {12, "", "", false}, {"1001", "1004"}, {"1001"}},
        {"category 1 is not 12", {1, "", "", false}, {"1002"}, {"1002"}},
        {"a name", {-1, " 奶瓶 ", "", false}, {"1001", "1002"}, {"1001", "1002"}},
        {"a quote in a name", {-1, "'", "", false}, {"1002"}, {"1002"}},
        {"a wildcard is a plain character", {-1, "%", "", false}, {}, {}},
        {"a model", {-1, "", "小号", false}, {"1002", "1004"}, {"1002"}},
        {"stock not zero", {-1, "", "", true}, {"1001", "1003", "1004"}, {"1001", "1003"}},
        {"all four", {12, "奶", "大", true}, {"1001"}, {"1001"}},
        {"all four, none left", {12, "奶", "小", true}, {"1004"}, {}},
    };
    for (const Case& c : cases) {
        // An empty warehouse name stands for all warehouses. Running the cases one after another
        // on the same list also shows that each filter replaces the one before.
        EXPECT_EQ(numbers(inventory::ShowStockList({}, c.filter)), c.all) << c.what;
        EXPECT_EQ(numbers(inventory::ShowStockList("主仓库", c.filter)), c.main) << c.what << " (主仓库)";
    }
    // The conditions in their order, joined by and.
    const db::Filter f = inventory::StockListFilter({12, "奶", " 大 ", true});
    EXPECT_EQ(f.join(), db::Filter::Join::And);
    ASSERT_EQ(f.conditions().size(), 4);
    EXPECT_EQ(f.conditions()[0].column, "类别编号");
    EXPECT_EQ(f.conditions()[2].text, "大");
    EXPECT_EQ(f.conditions()[3].compare, db::Filter::Compare::NotEqual);
    // A default filter has no conditions at all, and in particular none on category -1.
    EXPECT_TRUE(inventory::StockListFilter({}).isEmpty());
}

TEST_F(StockQuery, TheListsShowTheirColumnsAndValuesUnrounded)
{
    s.exec("update [商品信息] set [成本价]=0.333,[预设售价]=0.125,[最近进价]=0.3 where [商品编号]='1001'");
    db::Dataset* all = inventory::OpenAllWarehouseStock();
    EXPECT_EQ(all->fieldNames(),
              (QStringList{"商品编号", "商品名称", "库存量", "销售总数", "上次进价", "成本均价", "预设售价", "售价总值",
                           "库存总值", "单位", "规格型号", "生产厂商", "备注", "类别编号"}));
    EXPECT_EQ(all->value(0, "库存总值").toDouble(), 10 * 0.333);
    EXPECT_EQ(all->value(0, "售价总值").toDouble(), 1.25);
    db::Dataset* one = inventory::ShowStockList("分仓库", {});
    EXPECT_EQ(one->fieldNames(), all->fieldNames());
    EXPECT_EQ(numbers(one), QStringList{"1001"});
    EXPECT_EQ(one->value(0, "库存量").toDouble(), 4);
    EXPECT_EQ(one->value(0, "销售总数").toDouble(), 7) << "the goods' own total";
    // 4 × 0.333 is 1.332. Had the list rounded to cents, it would hold 1.33 and the comparison
    // would fail.
    EXPECT_EQ(one->value(0, "库存总值").toDouble(), 4 * 0.333);
    // Values are money in the grid, the average cost a cost.
    EXPECT_EQ(one->columnKind(one->fieldIndex("库存总值")), db::ColumnKind::Money);
    EXPECT_EQ(one->columnKind(one->fieldIndex("成本均价")), db::ColumnKind::Cost);
}

TEST_F(StockQuery, AWarehouseIsReadAtEveryFilterTheTotalListOnlyAtOpeningOrACorrection)
{
    inventory::OpenAllWarehouseStock();
    // The name fits 1001 alone, so each comparison below is about a single value.
    const StockFilter named{-1, "奶瓶A", "", false};
    EXPECT_EQ(column(inventory::ShowStockList("主仓库", named), "库存量"), QStringList{"6"});
    // The stock is changed in both tables behind the lists' back. The warehouse list must show the
    // new 1 at the next filtering, while the other still shows 10.
    s.exec("update [商品库存] set [数量]=1 where [商品编号]='1001' and [收货仓库]='主仓库'");
    s.exec("update [商品信息] set [库存数量]=5 where [商品编号]='1001'");
    EXPECT_EQ(column(inventory::ShowStockList("主仓库", named), "库存量"), QStringList{"1"});
    EXPECT_EQ(column(inventory::ShowStockList({}, named), "库存量"), QStringList{"10"}) << "as read at opening";

    // A correction re-reads the list it came from, its filter kept.
    inventory::SetCostPrice("1001", yuan("2.5"));
    // The reread brings in the new cost and the stock changed further up as well: 5 × 2.5 gives
    // 12.5.
    inventory::RereadStockList(inventory::StockListCaller::AllWarehouses, {});
    db::Dataset* all = inventory::ADODS_kcbdtj();
    EXPECT_EQ(numbers(all), QStringList{"1001"});
    EXPECT_EQ(column(all, "库存量"), QStringList{"5"});
    EXPECT_EQ(all->value(0, "库存总值").toDouble(), 12.5);
    // A caller of None has no list to read again, and the one that is open must stay so.
    inventory::RereadStockList(inventory::StockListCaller::None, {});
    EXPECT_TRUE(all->isOpen());
}

TEST_F(StockQuery, TheCostCorrectionWritesAsTypedAndReReadsTheListItCameFrom)
{
    struct Case {
        const char* what;
        int row;             // in the shown list, filtered on 大号
        const char* warehouse;
        QString typed;
        const char* stored;   // the goods' [成本价] afterwards
        const char* shown;    // 库存总值 of the row afterwards
    };
    // The cases build on each other, as the prices stay in the table. Filtered on 大号, all
    // warehouses show 1001 and 1003, so row 1 is 1003 with 5 pieces: 5 × 2.125 = 10.625. 分仓库 has
    // only 1001 with 4 pieces: 4 × 1.5 = 6.
    const QList<Case> cases = {
        {"all warehouses", 1, "", "2.125", "2.125", "10.625"},
        {"a warehouse", 0, "分仓库", "1.5", "1.5", "6"},
        {"zero", 1, "", "0", "0", "0"},
        {"below zero", 1, "", "-1.5", "-1.5", "-7.5"},
    };
    for (const Case& c : cases) {
        bool filled = false;
        onWindow([&](TdqkccxForm* f) {
            f->Edit6->setText("大号");
            // Choosing a warehouse runs the query and takes the model along. For all warehouses
            // the box already stands on its entry, so the button has to run it.
            if (*c.warehouse) f->ComboBox1->setCurrentText(c.warehouse);
            else f->BitBtn2->click();
            db::Dataset* list = f->DBGrid1->dataset();
            list->moveTo(c.row);
            // Noted before the dialog opens, because the reread puts the list back on its first
            // row.
            const QString goods = list->field("商品编号").asString();
            s.onEach<TxgjjForm>({[&](TxgjjForm* d) {
                filled = true;
                EXPECT_EQ(d->Label7->text(), goods) << c.what;
                // The label shows the cost with two decimals, while the price box starts from the
                // unrounded value. Pressing OK without typing thus has the full cost to write
                // back.
                EXPECT_EQ(d->Label11->text(), money::fixedText(list->field("成本均价").asFloat(), 2)) << c.what;
                EXPECT_EQ(d->CurrencyEdit1->value(), list->field("成本均价").asMoney()) << c.what;
                d->CurrencyEdit1->setText(c.typed);
                d->BitBtn1->click();
            }});
            // Comes back only after the dialog is closed, so the dialog's steps have to be
            // registered above.
            f->SpeedButton14->click();
            EXPECT_EQ(f->DBGrid1->dataset(), list) << c.what;
            EXPECT_EQ(s.value("select [成本价] from [商品信息] where [商品编号]=:b", {{"b", goods}}).toString(),
                      c.stored)
                << c.what;
            // Read again with the filter kept; the selection on the first row.
            EXPECT_TRUE(list->isFiltered()) << c.what;
            EXPECT_EQ(list->recNo(), 0) << c.what;
            // Finds the corrected goods again. In the cases with row 1 the first row belongs to
            // 1001, whose value did not change.
            list->locate("商品编号", goods);
            EXPECT_EQ(db::displayText(list->field("库存总值").value()), c.shown) << c.what;
            // The grid's layout has to survive the reread: column 12 is 备注 with its width, and
            // column 13, 类别编号, stays hidden.
            EXPECT_EQ(f->DBGrid1->columnWidth(12), 150) << c.what;
            EXPECT_TRUE(f->DBGrid1->isColumnHidden(13)) << c.what;
        });
        EXPECT_TRUE(filled) << c.what;
    }
    // The last price written to each goods remains: 1.5 from the warehouse case and -1.5 from the
    // final one.
    EXPECT_EQ(s.rows("select [商品编号],[成本价] from [商品信息] where [商品编号] in ('1001','1003') order by 1"),
              (QStringList{"1001|1.5", "1003|-1.5"}));
}

TEST_F(StockQuery, ACancelledOrRefusedCorrectionWritesNothing)
{
    onWindow([&](TdqkccxForm* f) {
        // One step for each opening, in turn: the first dialog is cancelled, the second given a
        // text that is no number.
        s.onEach<TxgjjForm>({[&](TxgjjForm* d) {
                                 d->CurrencyEdit1->setText("9");
                                 d->BitBtn2->click();
                             },
                             [&](TxgjjForm* d) {
                                 // A text put into the box other than by typing: told, and nothing written.
                                 d->CurrencyEdit1->setText("1.2.3");
                                 d->BitBtn1->click();
                                 EXPECT_TRUE(d->isVisible());
                                 EXPECT_EQ(s.hook.lastText(), "“1.2.3”不是有效的数字！");
                                 // The refused dialog stays open, so the step has to close it for
                                 // the window to go on.
                                 d->reject();
                             }});
        f->SpeedButton14->click();
        f->SpeedButton14->click();
        // No list row: nothing opens.
        f->Edit2->setText("没有这种商品");
        QTest::keyClick(f->Edit2, Qt::Key_Return);   // Enter runs 查询
        f->SpeedButton14->click();
        // This button opens the movement window for the selected row. With the list empty it must
        // do nothing, which the count of 0 for TkcbdmxForm confirms.
        f->SpeedButton3->click();
    });
    EXPECT_EQ(s.value("select [成本价] from [商品信息] where [商品编号]='1001'").toDouble(), 2);
    // The correction button was pressed three times. The third press, on the empty list, must not
    // add a dialog.
    EXPECT_EQ(s.hook.modalsShown.count("TxgjjForm"), 2);
    EXPECT_EQ(s.hook.modalsShown.count("TkcbdmxForm"), 0);
}

TEST_F(StockQuery, EnterInThePriceBoxMovesToOkWithoutSaving)
{
    inventory::OpenAllWarehouseStock();
    s.onEach<TxgjjForm>({[&](TxgjjForm* d) {
        d->activateWindow();
        d->CurrencyEdit1->setFocus();
        d->CurrencyEdit1->setText("7");
        // The first Enter only moves the focus to the button, so the cost in the table is still 2.
        // The second Enter, sent to the button, saves the 7 and closes the dialog.
        QTest::keyClick(d->CurrencyEdit1, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), d->BitBtn1);
        EXPECT_EQ(s.value("select [成本价] from [商品信息] where [商品编号]='1001'").toDouble(), 2);
        QTest::keyClick(d->BitBtn1, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    }});
    // Called without the query window, so the list opened at the top supplies the row. It stands
    // on the first one, 1001.
    EXPECT_TRUE(inventory::CorrectCostPrice(*inventory::ADODS_kcbdtj(), inventory::StockListCaller::AllWarehouses, {}));
    EXPECT_EQ(s.value("select [成本价] from [商品信息] where [商品编号]='1001'").toDouble(), 7);
}

TEST_F(StockQuery, OpeningResetsEveryControlAndEmptiesTheStatistics)
{
    // Left over from an earlier query. Opening the window has to delete it, as the count of 0 near
    // the end shows.
    s.exec("insert into [商品变动统计] ([商品编号],[商品名称]) values('1001','旧的统计')");
    // A category, a tick, texts, a warehouse and another page left from an earlier opening.
    onWindow([&](TdqkccxForm* f) {
        f->Edit1Click();
        f->TreeView2->setCurrentItem(basedata::FindNodeByCaption(f->TreeView2, "奶瓶"));
        f->BitBtn1->click();
        f->CheckBox1->click();
        f->Edit2->setText("奶");
        f->Edit6->setText("大");
        f->Edit5->setText("100");
        f->ComboBox1->setCurrentIndex(1);
        f->DateEdit1->setText("2020-01-01");
        // The window is closed on its last page with its boxes filled. Each opening below must
        // start from the first page with none of this left.
        f->PageControl1->setCurrentIndex(2);
        EXPECT_EQ(f->CategoryId, 12);
        EXPECT_EQ(numbers(f->DBGrid1->dataset()), QStringList{"1001"});
    });
    const QDate today = QDate::currentDate();
    struct Case {
        const char* command;
        const char* caption;
    };
    // Four commands lead to the same window and differ only in the caption. Each turn also starts
    // from the state the turn before has left.
    for (const Case& c : {Case{"N14", "当前库存查询"}, Case{"N20", "当前库存查询"}, Case{"N25", "库存变动"},
                          Case{"N30", "库存变动表"}}) {
        onWindow(
            [&](TdqkccxForm* f) {
                EXPECT_EQ(f->windowTitle(), c.caption);
                EXPECT_EQ(f->PageControl1->currentIndex(), 0) << c.command;
                EXPECT_EQ(f->CategoryId, -1);
                EXPECT_EQ(f->Edit1->text(), "所有类别");
                for (QLineEdit* e : {f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6}) EXPECT_TRUE(e->text().isEmpty());
                EXPECT_FALSE(f->CheckBox1->isChecked());
                EXPECT_FALSE(f->CheckBox2->isChecked());
                EXPECT_FALSE(f->Panel7->isVisible());
                EXPECT_EQ(f->ComboBox1->currentText(), "所有仓库");
                EXPECT_EQ(f->ComboBox1->count(), 3);
                // The dates run from the first of the current month to today: opened on 2024-05-17
                // they read 2024-05-01 and 2024-05-17.
                EXPECT_EQ(f->DateEdit1->text(), QDate(today.year(), today.month(), 1).toString("yyyy-MM-dd"));
                EXPECT_EQ(f->DateEdit2->text(), today.toString("yyyy-MM-dd"));
                db::Dataset* stock = f->DBGrid1->dataset();
                EXPECT_EQ(stock, inventory::ADODS_kcbdtj());
                EXPECT_FALSE(stock->isFiltered());
                // The stock list counts the disabled 1005 as well; the goods list on the third
                // page, checked below, leaves it out.
                EXPECT_EQ(stock->recordCount(), 5);
                EXPECT_EQ(f->DBGrid1->columnWidth(0), 80);
                EXPECT_TRUE(f->DBGrid1->isColumnHidden(13));
                EXPECT_EQ(f->DBGrid1->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
                EXPECT_EQ(f->DBGrid2->dataset()->recordCount(), 0);
                // An empty statistics table must still show its 13 columns, as the widths are set
                // by position.
                EXPECT_EQ(f->DBGrid2->dataset()->fieldCount(), 13);
                EXPECT_EQ(f->DBGrid2->columnWidth(1), 100);
                EXPECT_EQ(f->DBGrid2->columnWidth(12), 60);
                // The goods list without the disabled goods, its widths by column name.
                db::Dataset* goods = f->DBGrid3->dataset();
                EXPECT_EQ(numbers(goods), (QStringList{"1001", "1002", "1003", "1004"}));
                // Looked up by name, so the check does not depend on where the column stands in
                // the goods table.
                EXPECT_EQ(f->DBGrid3->columnWidth(goods->fieldIndex("销售总额")), 60);
                EXPECT_EQ(f->DBGrid3->columnWidth(goods->fieldIndex("备注")), 200);
                EXPECT_TRUE(f->DBGrid3->isColumnHidden(goods->fieldIndex("禁用")));
                EXPECT_TRUE(f->DBGrid3->isColumnHidden(goods->fieldIndex("进货日期")));
                // The categories hang below a single root, 所有类别, which is opened at the start.
                EXPECT_EQ(f->TreeView1->topLevelItemCount(), 1);
                EXPECT_TRUE(f->TreeView1->topLevelItem(0)->isExpanded());
                // 进货参考, 退货参考 and 拆分捆绑 open their windows.
                QList<int> pages;
                // Purchase and return reference are the same form opened on different pages. Their
                // numbers are collected in the order of the clicks and must be 0 and 1.
                s.hook.onModal<TjthckForm>([&](TjthckForm* r) { pages << r->PageControl1->currentIndex(); r->close(); });
                bool split = false;
                s.hook.onModal<TcfkbForm>([&](TcfkbForm* w) { split = true; w->close(); });
                f->SpeedButton5->click();
                f->SpeedButton6->click();
                f->SpeedButton7->click();
                EXPECT_EQ(pages, (QList<int>{0, 1}));
                EXPECT_TRUE(split);
            },
            c.command);
    }
    EXPECT_EQ(s.count("商品变动统计"), 0);
    // Closing closes the lists it opened, unfiltered; the warehouse list stays.
    EXPECT_FALSE(inventory::ADODS_kcbdtj()->isOpen());
    EXPECT_FALSE(inventory::ADODS_spbdtj()->isOpen());
    EXPECT_FALSE(vekoralDMForm->ADODS_spxx->isOpen());
    EXPECT_FALSE(vekoralDMForm->ADODS_spxx->isFiltered());
    EXPECT_TRUE(inventory::ADOQ_kcbdtjX()->isOpen());
}

TEST_F(StockQuery, TheWindowBuildsTheFilterFromItsBoxesAndThePopUpTakesOnlyLeaves)
{
    onWindow([&](TdqkccxForm* f) {
        auto shown = [f] { return numbers(f->DBGrid1->dataset()); };
        f->Edit6->setText("大号");
        // The click runs the query and takes up the model typed just before. Of the goods with
        // stock, 1001 and 1003 are 大号.
        f->CheckBox1->click();
        EXPECT_EQ(shown(), (QStringList{"1001", "1003"}));
        // The pop-up: a parent keeps it open and changes nothing; a leaf is taken.
        f->Edit1Click();
        ASSERT_TRUE(f->Panel7->isVisible());
        f->TreeView2->setCurrentItem(basedata::FindNodeByCaption(f->TreeView2, "婴儿"));
        f->BitBtn1->click();
        EXPECT_TRUE(f->Panel7->isVisible());
        EXPECT_EQ(f->CategoryId, -1);
        f->TreeView2->setCurrentItem(basedata::FindNodeByCaption(f->TreeView2, "奶瓶"));
        // A double click takes the leaf as the button does: the pop-up closes, the caption goes
        // into the box, and the list is filtered. The model and the tick still hold, so 1004,
        // which is 小号, stays out.
        f->TreeView2DblClick();
        EXPECT_FALSE(f->Panel7->isVisible());
        EXPECT_EQ(f->Edit1->text(), "奶瓶");
        EXPECT_EQ(shown(), QStringList{"1001"});
        // A warehouse keeps every condition.
        f->ComboBox1->setCurrentText("分仓库");
        EXPECT_EQ(f->DBGrid1->dataset(), inventory::ADOQ_kcbdtjX());
        EXPECT_EQ(shown(), QStringList{"1001"});
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 120);
        // 全部: warehouse, category and name reset; model and tick kept.
        f->Edit2->setText("奶");
        // Only the conditions it resets are dropped. With 大号 and the tick left, the list is again
        // 1001 and 1003, and the grid is back on the list of all warehouses.
        f->SpeedButton2->click();
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f->Edit1->text(), "所有类别");
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_EQ(f->Edit6->text(), "大号");
        EXPECT_TRUE(f->CheckBox1->isChecked());
        EXPECT_EQ(f->DBGrid1->dataset(), inventory::ADODS_kcbdtj());
        EXPECT_EQ(shown(), (QStringList{"1001", "1003"}));
        // "所有类别" in the pop-up clears the category; 取消 and another page only hide it.
        f->Edit1Click();
        f->TreeView2->setCurrentItem(f->TreeView2->topLevelItem(0));
        // With the model gone too, the tick is the one condition left. 1004 joins the list, while
        // 1002 and 1005 have no stock and stay out.
        f->Edit6->clear();
        f->BitBtn1->click();
        EXPECT_EQ(f->CategoryId, -1);
        EXPECT_EQ(shown(), (QStringList{"1001", "1003", "1004"}));
        f->Edit1Click();
        f->BitBtn5->click();
        EXPECT_FALSE(f->Panel7->isVisible());
        f->Edit1Click();
        f->PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(f->Panel7->isVisible());
    });
}

TEST_F(StockQuery, EachActionOfTheGoodsPageReplacesTheLastOne)
{
    onWindow([&](TdqkccxForm* f) {
        // Fetched once for the whole test: the actions below change the filter of this dataset and
        // do not replace it.
        db::Dataset* goods = f->DBGrid3->dataset();
        f->PageControl1->setCurrentIndex(2);
        // The search takes the first node in display order, a parent and the root too.
        f->Edit4->setText("婴儿");
        f->Edit4KeyPress();
        EXPECT_EQ(f->TreeView1->currentItem()->text(0), "婴儿用品");
        EXPECT_EQ(numbers(goods), QStringList{"1002"}) << "only the goods filed directly under it";
        // The text fits the root, whose number 0 is then used like that of any category. 1005 is
        // filed under 0, so it is found although it is disabled.
        f->Edit4->setText("所有");
        f->Edit4KeyPress();
        EXPECT_EQ(numbers(goods), QStringList{"1005"}) << "the root's number 0, disabled or not";
        // A text that fits no node leaves both the tree and the list as they were.
        f->Edit4->setText("没有");
        f->Edit4KeyPress();
        EXPECT_EQ(numbers(goods), QStringList{"1005"});
        // A search replaces the category; emptied, it shows every goods.
        f->Edit5->setText("奶");
        EXPECT_EQ(numbers(goods), (QStringList{"1001", "1002", "1004"}));
        f->Edit5->clear();
        EXPECT_EQ(goods->recordCount(), 5);
        // A tree press replaces the search: a leaf, a parent (nothing), the root.
        f->TreeView1MouseDown(basedata::FindNodeByCaption(f->TreeView1, "奶瓶"));
        EXPECT_EQ(numbers(goods), (QStringList{"1001", "1004"}));
        // Pressing a parent changes nothing, although the search above did filter on the same
        // node. The list must still hold the goods of 奶瓶.
        f->TreeView1MouseDown(basedata::FindNodeByCaption(f->TreeView1, "婴儿"));
        EXPECT_EQ(numbers(goods), (QStringList{"1001", "1004"}));
        // A press that hits no node arrives as null and must leave the list alone as well.
        f->TreeView1MouseDown(nullptr);
        EXPECT_EQ(numbers(goods), (QStringList{"1001", "1004"}));
        // Pressing the root removes the filter and gives all five goods. Finding it by search gave
        // only those filed under 0.
        f->TreeView1MouseDown(f->TreeView1->topLevelItem(0));
        EXPECT_EQ(goods->recordCount(), 5);
        f->CheckBox2->click();
        EXPECT_EQ(goods->recordCount(), 5);
        // Unticked again, the list hides the disabled 1005 and has 4 rows. The searches and tree
        // presses before this did not leave it out.
        f->CheckBox2->click();
        EXPECT_EQ(goods->recordCount(), 4);
    });
}

TEST_F(StockQuery, ThePrintHoldsTheShownRowsTheirCountAndSums)
{
    onWindow([&](TdqkccxForm* f) {
        f->ComboBox1->setCurrentText("主仓库");
        f->CheckBox1->click();
        f->SpeedButton4->click();
        const report::Page& page = firstPage(TWolaPreview::lastPreview());
        // The sums over 1001 with 6 pieces and 1003 with 5 are: stock 6 + 5 = 11, sold 7 + 7 = 14,
        // selling value 6 × 4 + 5 × 8 = 64, and stock value 6 × 2 + 5 × 4 = 32.
        expectLabels(page,
                     {{"QRLabel1", "库存变动情况"}, {"QRLabel2", "仓库名称：主仓库"}, {"QRLabel13", "记录数：2"},
                      {"QRExpr1", "11"}, {"QRExpr2", "14"}, {"QRExpr3", "64"}, {"QRExpr4", "32"}},
                     "two rows of 主仓库");
        // The time of printing changes from run to run, so only its form is checked, including the
        // four spaces after it.
        EXPECT_TRUE(QRegularExpression("^打印时间：\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d    $")
                        .match(page.find("QRLabel3")->text)
                        .hasMatch());
        EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1001", "1003"}));
        EXPECT_EQ(cells(page, "QRDBText9"), (QStringList{"12", "20"}));
        EXPECT_NE(page.findText("-------------------"), nullptr);
        EXPECT_NE(page.findText("库存总值"), nullptr);
        TWolaPreview::closeAll();

        // An empty list still prints its headers, a count of 0 and zero sums.
        f->SpeedButton2->click();
        f->Edit2->setText("没有这种商品");
        QTest::keyClick(f->Edit2, Qt::Key_Return);   // Enter runs 查询
        f->SpeedButton4->click();
        const report::Page& empty = firstPage(TWolaPreview::lastPreview());
        expectLabels(empty, {{"QRLabel2", "仓库名称：所有仓库"}, {"QRLabel13", "记录数：0"}, {"QRExpr4", "0"}}, "empty");
        EXPECT_TRUE(cells(empty, "QRDBText1").isEmpty());
        EXPECT_NE(empty.findText("销售总数"), nullptr);
    });
    // The report form outlives the query window, so its page setup can be read here. Sizes are in
    // millimetres, 210 being the width of A4.
    const report::PageSetup& paper = kcbdreportForm->QuickRep1->page();
    EXPECT_EQ(paper.leftMargin, 11);
    EXPECT_EQ(paper.rightMargin, 11);
    EXPECT_EQ(paper.topMargin, 10);
    EXPECT_EQ(paper.paperWidth, 210);
}

TEST_F(StockQuery, TheMovementsOfOneGoodsAreThoseOfTheSecondPagesDatesFromEitherPage)
{
    // Two purchases of the same goods, one in May and one in June. Only the dates set below can
    // keep the second out of the list.
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[经办人],[操作员],[业务类型]) values"
           "('CJ2024051001','2024-05-10','供货商甲','主仓库','张三','超级用户','采购进货'),"
           "('CJ2024061001','2024-06-10','供货商甲','主仓库','张三','超级用户','采购进货')");
    s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) values"
           "('CJ2024051001','1001','奶瓶A',2,1,5,10),('CJ2024061001','1001','奶瓶A',2,1,1,2)");
    // A transfer line whose header is gone: left out, the list still shown.
    s.exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量]) "
           "values('2024-05-12','DB2405120001','1001','奶瓶A',4)");
    onWindow([&](TdqkccxForm* f) {
        // The dates belong to the second page, yet the double click on the first page has to use
        // them too.
        f->DateEdit1->setText("2024-05-01");
        f->DateEdit2->setText("2024-05-31");
        // The first opening comes from the double click on the first page, the second from the
        // button on the statistics page.
        s.onEach<TkcbdmxForm>({[&](TkcbdmxForm* m) {
                                   EXPECT_EQ(m->GoodsCode, "1001");
                                   EXPECT_EQ(m->windowTitle(), "商品库存明细表（奶瓶A）");
                                   EXPECT_EQ(m->DateEdit1->text(), "2024-05-01");
                                   EXPECT_EQ(m->DateEdit2->text(), "2024-05-31");
                                   EXPECT_EQ(m->ComboBox1->currentText(), "所有仓库");
                                   EXPECT_EQ(column(inventory::ADODS_kcbdmx(), "单据号"), QStringList{"CJ2024051001"});
                                   EXPECT_EQ(column(inventory::ADOQ_ckkcmx(), "所在仓库"),
                                             (QStringList{"主仓库", "分仓库"}));
                                   // The movement window must open with the normal pointer. A wait
                                   // cursor set during the rebuild has to be taken back before the
                                   // window is shown.
                                   EXPECT_EQ(QApplication::overrideCursor(), nullptr);
                               },
                               [&](TkcbdmxForm* m) {
                                   EXPECT_EQ(m->GoodsCode, "1003");
                                   EXPECT_EQ(m->windowTitle(), "商品库存明细表（积木）");
                                   EXPECT_EQ(m->DateEdit1->text(), "2024-05-01");
                                   EXPECT_TRUE(inventory::ADODS_kcbdmx()->isEmpty());
                               }});
        f->DBGrid1DblClick();
        // From the statistics page, on its selected row.
        s.exec("insert into [商品变动统计] ([商品编号],[商品名称]) values('1003','积木')");
        f->PageControl1->setCurrentIndex(1);
        // The row was written straight to the table, so the open list sees it only after reading
        // again.
        f->DBGrid2->dataset()->reopen();
        f->SpeedButton10->click();
        f->DBGrid2->dataset()->close();
        f->SpeedButton10->click();   // a closed list: nothing
    });
    // Three attempts and two windows: with the statistics list closed, the last click opened
    // nothing.
    EXPECT_EQ(s.hook.modalsShown.count("TkcbdmxForm"), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StockQuery, TheSecondPagesQueryShowsTheStatisticsTableAndItsPrint)
{
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[业务类型]) values('CJ2024051001','2024-05-10','采购进货')");
    s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[规格型号],[数量],[总金额]) values"
           "('CJ2024051001','1001','奶瓶A','个','大号',5,10),('CJ2024051001','1003','积木','个','大号',2,8)");
    onWindow([&](TdqkccxForm* f) {
        f->PageControl1->setCurrentIndex(1);
        f->DateEdit1->setText("2024-05-01");
        f->DateEdit2->setText("2024-05-31");
        // Builds the statistics for the two dates and shows them in the second grid.
        f->BitBtn4->click();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        db::Dataset* shown = f->DBGrid2->dataset();
        EXPECT_EQ(shown, inventory::ADODS_spbdtj());
        EXPECT_TRUE(shown->isOpen());
        // Compares the list with the table the query has just filled, in order of goods number. It
        // shows that the grid was read again after the build and says nothing about the figures.
        EXPECT_EQ(column(shown, "商品编号"), s.rows("select [商品编号] from [商品变动统计] order by [商品编号]"));
        EXPECT_EQ(f->DBGrid2->columnWidth(0), 70);
        EXPECT_EQ(f->DBGrid2->columnWidth(3), 70);
        EXPECT_EQ(f->DBGrid2->columnWidth(4), 60);
        f->SpeedButton11->click();
        // The print names the range asked for, taken from the two date boxes.
        expectLabels(firstPage(TWolaPreview::lastPreview()), {{"QRLabel2", "查询日期：2024-05-01 至 2024-05-31"}},
                     "statistics print");
        // Dates that are no dates: told, nothing rebuilt.
        f->DateEdit2->setText("2024-13-01");
        f->BitBtn4->click();
        // Month 13 does not exist. The box takes the text all the same, so it is the query that
        // has to notice it and say so.
        EXPECT_EQ(s.hook.lastText(), "查询日期不是有效的日期！");
    });
}
