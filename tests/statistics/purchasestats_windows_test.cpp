/*
 * Works the salesman and goods purchase statistics windows, and the filter dialog they share,
 * through their own buttons and boxes. The fixture gives each test a fresh May shop, and its
 * helpers prepare a window, fill its boxes and press 统计. Handlers for modal windows are registered
 * on the shop's hook before the click that opens them, because that click returns only once the
 * window has closed. Prints and documents are checked on the last preview opened.
 */
#include "app/operators.h"
#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "basedata/xzghsform.h"
#include "basedata/ywyglform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/threeviewquery.h"
#include "printedpage.h"
#include "purchaseshop.h"
#include "statistics/datasets.h"
#include "statistics/spcgtjform.h"
#include "statistics/ywycgcxform.h"
#include "statistics/ywycgtjform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keeps order and repeats, so two lines of the same goods in one document give two entries.
QStringList valuesOf(const db::Dataset* list, const char* name)
{
    QStringList out;
    for (int r = 0; r < list->recordCount(); ++r) out << list->value(r, QString::fromUtf8(name)).toString();
    return out;
}

QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

struct PurchaseWindows : ::testing::Test {
    PurchaseShop s;

    // Runs before the shop member is destroyed, and keeps lastPreview from handing this test's
    // page to the next one.
    void TearDown() override { TWolaPreview::closeAll(); }

    // The salesman window prepared as N29 prepares it, then 统计 over May for the salesman.
    TywycgtjForm* salesman(const char* name = "所有业务员")
    {
        TywycgtjForm* f = ywycgtjForm;
        // Sets the range to 1 to 20 May, which the print test reads back. The shop's last purchase
        // is of 6 May, so its whole May falls inside. The name is chosen after this and before the
        // click, which queries with the boxes as they then stand.
        f->prepare(QDate(2024, 5, 20));
        f->ComboBox1->setCurrentText(QString::fromUtf8(name));
        f->BitBtn1->click();
        return f;
    }
    TspcgtjForm* goods(const char* text = "")
    {
        // Same order as for the salesman window; an empty text leaves the lines of all goods in
        // the list.
        TspcgtjForm* f = spcgtjForm;
        f->prepare(QDate(2024, 5, 20));
        f->Edit1->setText(QString::fromUtf8(text));
        f->BitBtn1->click();
        return f;
    }
    // The purchase filter worked by `fill`, then 确定.
    void filterWith(QPushButton* query, const std::function<void(TywycgcxForm*)>& fill)
    {
        // The handler holds `fill` by reference, so it has to run within this call, during the
        // click below.
        s.hook.onModal<TywycgcxForm>([&](TywycgcxForm* d) {
            fill(d);
            // Presses 确定 in every case, so a test of 取消 has to register a handler of its own.
            d->BitBtn1->click();
        });
        query->click();
    }
    const report::Page& printed() { return firstPage(TWolaPreview::lastPreview()); }
    // Switches to a new operator who holds just the right named, or none for an empty string. The
    // update changes only rows that exist, so it counts on addOperator having written the
    // operator's rights. A failed ASSERT_EQ leaves this helper but not the calling test, which
    // would then go on as the former operator.
    void denyAllBut(const char* right)
    {
        ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
        if (*right)
            s.exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='王五' and [系统功能名称]=:r",
                   {{"r", QString::fromUtf8(right)}});
        setOperator("王五");
    }
};

TEST_F(PurchaseWindows, N29AndTheHubsPurchasePerformanceNeedTheRightAndOpenOnEmptyLists)
{
    denyAllBut("");
    EXPECT_FALSE(app::runCommand("N29"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行业务员采购统计！");
    // N29 left the very text expected next, so without clearing it the hub's check could pass on
    // the old message.
    s.hook.messages.clear();
    ywyglForm->N1Click();   // the hub's 采购业绩 checks the same right
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行业务员采购统计！");
    EXPECT_FALSE(s.hook.modalsShown.contains("TywycgtjForm"));
    EXPECT_FALSE(app::runCommand("N28"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行商品采购统计！");

    // Granted while 王五 is already logged in; the click below opens the window, so the right is
    // looked up on each try and not kept from the login.
    s.exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='王五' and [系统功能名称]='业务员采购统计'");
    const QDate today = QDate::currentDate();
    // The expectations inside the handler run only if the window opens. This flag proves that it
    // did, as a window that never came up would otherwise pass unnoticed.
    bool shown = false;
    s.hook.onModal<TywycgtjForm>([&](TywycgtjForm* f) {
        shown = true;
        EXPECT_EQ(f->windowTitle(), "业务员采购统计");
        EXPECT_EQ(items(f->ComboBox1), (QStringList{"所有业务员", "张三", "李四"}));
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f->DateEdit1->text(), today.toString("yyyy-MM-01"));
        EXPECT_EQ(f->DateEdit2->date(), today);
        EXPECT_EQ(f->Label5->text(), "");
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->pageTabs->tabText(1), "商品采购汇总表");
        EXPECT_EQ(f->BitBtn1->text(), "统计");
        for (ui::DBGrid* g : {f->DBGrid1, f->DBGrid2, f->DBGrid3, f->DBGrid4}) {
            // Open with no rows is not the same as closed: a closed list would also fail this
            // check, even with a count of 0.
            EXPECT_TRUE(g->dataset()->isOpen()) << g->objectName().toStdString();
            EXPECT_EQ(g->dataset()->recordCount(), 0) << g->objectName().toStdString();
        }
        EXPECT_EQ(f->DS_ywycghz(), statistics::ADOQ_ywycghz());
        EXPECT_EQ(f->DBGrid1->columnWidth(9), 140);
        EXPECT_TRUE(f->DBGrid2->isColumnHidden(0)) << "the lines' number";
        EXPECT_TRUE(f->DBGrid2->isColumnHidden(7)) << "the discount rate";
        EXPECT_EQ(f->DBGrid4->columnWidth(7), 136);
    });
    ywyglForm->N1Click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(statistics::ADOQ_ywycgmx()->isOpen()) << "closing closes the lists";

    s.exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='王五' and [系统功能名称]='商品采购统计'");
    // Reset, or the first window's success would stand in for the second.
    shown = false;
    s.hook.onModal<TspcgtjForm>([&](TspcgtjForm* f) {
        shown = true;
        EXPECT_EQ(f->windowTitle(), "商品采购统计");
        EXPECT_EQ(f->DateEdit1->text(), today.toString("yyyy-MM-01"));
        EXPECT_EQ(f->Edit1->text(), "");
        EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 0);
        EXPECT_EQ(f->DBGrid1->dataset()->fieldCount(), 13);
        EXPECT_EQ(f->DBGrid1->columnWidth(2), 100);
    });
    EXPECT_TRUE(app::runCommand("N28"));
    EXPECT_TRUE(shown);
}

TEST_F(PurchaseWindows, StatisticsFilterBySalesmanAndTheCurrentDocumentFollowsClicksAndKeys)
{
    TywycgtjForm* f = salesman();
    EXPECT_EQ(valuesOf(f->DBGrid1->dataset(), "单号"), (QStringList{"CJ3", "CJ2", "CT1", "CJ1"}));
    // The newest document is current after 统计, and the label gives its number, salesman and
    // supplier. The second grid holds the lines of that document alone.
    EXPECT_EQ(f->Label5->text(), "CJ3  李四  宏达婴童");
    EXPECT_EQ(valuesOf(f->DBGrid2->dataset(), "商品编号"), (QStringList{"1002", "1002"}));
    EXPECT_EQ(f->DS_ywycghz(), statistics::ADOQ_ywycghz());
    EXPECT_EQ(valuesOf(f->DS_ywycghz(), "供货商名称").count(), 4) << "1001 from two suppliers: two rows";

    f = salesman("张三");
    EXPECT_EQ(valuesOf(f->DBGrid1->dataset(), "单号"), (QStringList{"CT1", "CJ1"}));
    EXPECT_EQ(valuesOf(f->DBGrid3->dataset(), "单号"), (QStringList{"CT1", "CJ1", "CJ1"}));
    // Choosing one salesman swaps the summary to another dataset, so DS_ywycghz and the grid's
    // dataset have to be asked again after each 统计.
    EXPECT_EQ(f->DS_ywycghz(), statistics::ADOQ_ywycghzX());
    // 1001 is 10 from CJ1 less 2 from CT1, and 1002 is the 5 of CJ1.
    EXPECT_EQ(valuesOf(f->DBGrid4->dataset(), "数量"), (QStringList{"8", "5"})) << "net of the return";
    EXPECT_EQ(f->Label5->text(), "CT1  张三  宏达婴童");

    // A click on the second document, then the keyboard back up to the first.
    f->show();
    f->activateWindow();
    // Keyboard focus needs an active window, so the test stops here if the window does not become
    // active, and does not fail later on the key press.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // Row 1 is CJ1. The cell's place is asked for after show, when the grid has been laid out.
    const QRect cell = f->DBGrid1->visualRect(f->DBGrid1->model()->index(1, 0));
    QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f->Label5->text(), "CJ1  张三  宏达婴童");
    EXPECT_EQ(valuesOf(f->DBGrid2->dataset(), "商品编号"), (QStringList{"1001", "1002"}));
    f->DBGrid1->setFocus();
    QTest::keyClick(f->DBGrid1, Qt::Key_Up);
    EXPECT_EQ(f->Label5->text(), "CT1  张三  宏达婴童");
    EXPECT_EQ(valuesOf(f->DBGrid2->dataset(), "商品编号"), (QStringList{"1001"}));
    f->hide();

    // A range without purchases: everything empty.
    f->DateEdit1->setDate(QDate(2024, 6, 1));
    f->DateEdit2->setDate(QDate(2024, 6, 30));
    f->BitBtn1->click();
    EXPECT_EQ(f->Label5->text(), "");
    for (ui::DBGrid* g : {f->DBGrid1, f->DBGrid2, f->DBGrid3, f->DBGrid4}) EXPECT_EQ(g->dataset()->recordCount(), 0);
}

TEST_F(PurchaseWindows, StatisticsTakesTheDateBoxesAsTheyStand)
{
    // No date check: an emptied end box queries to "" and finds nothing, without a message.
    TywycgtjForm* f = salesman("张三");
    // Proves there were rows before, so that the empty lists below come from the emptied box.
    ASSERT_EQ(f->DBGrid1->dataset()->recordCount(), 2);
    s.hook.messages.clear();
    f->DateEdit2->clear();
    f->BitBtn1->click();
    EXPECT_TRUE(s.hook.messages.empty()) << s.hook.lastText().toStdString();
    for (ui::DBGrid* g : {f->DBGrid1, f->DBGrid3, f->DBGrid4}) EXPECT_EQ(g->dataset()->recordCount(), 0);
    EXPECT_EQ(f->Label5->text(), "");
}

TEST_F(PurchaseWindows, PrintsCarryTheRangeTheFilteredCountAndTheSummaryShown)
{
    TywycgtjForm* f = salesman("张三");
    f->ComboBox1->setCurrentIndex(0);   // changed after 统计: the print still shows the one salesman's summary
    // The tab decides what the print button prints: 0 the documents, 1 the summary, 2 the lines.
    f->pageTabs->setCurrentIndex(1);
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    f->SpeedButton3->click();
    // Two rows are 张三's goods 1001 and 1002; going by the changed box would count the four rows of
    // all salesmen.
    expectLabels(printed(), {{"QRLabel1", "业务员采购汇总表"}, {"QRLabel2", "查询日期：2024-05-01至2024-05-20"},
                             {"QRLabel12", "记录数：2"}}, "summary");
    EXPECT_EQ(cells(printed(), "QRDBText6"), (QStringList{"8", "5"}));
    // Compared up to the date only, since the time of day differs from run to run.
    EXPECT_TRUE(printed().find("QRLabel3")->text.startsWith("打印时间：" + QDate::currentDate().toString("yyyy-MM-dd")));

    f->pageTabs->setCurrentIndex(0);
    f->SpeedButton3->click();
    expectLabels(printed(), {{"QRLabel1", "业务员采购单据表"}, {"QRLabel12", "记录数：2"}}, "documents");

    // The goods window prints the lines under its title; the salesman window's lines print keeps its own.
    TspcgtjForm* g = goods("1002");
    // Three lines hold 1002: one in CJ1 and two in CJ3.
    g->SpeedButton3->click();
    expectLabels(printed(), {{"QRLabel1", "商品采购统计"}, {"QRLabel17", "记录数：3"}}, "goods");
    EXPECT_EQ(printed().size.width() > printed().size.height(), true) << "A4 landscape";
    f = salesman("李四");
    f->pageTabs->setCurrentIndex(2);
    f->SpeedButton3->click();
    // 李四 has two lines in CJ3 and two in CJ2.
    expectLabels(printed(), {{"QRLabel1", "业务员采购商品明细表"}, {"QRLabel17", "记录数：4"}}, "lines");

    // An empty list previews with no rows and the count 0.
    g = goods("没有的");
    g->SpeedButton3->click();
    expectLabels(printed(), {{"QRLabel17", "记录数：0"}}, "empty");
}

TEST_F(PurchaseWindows, ShowingADocumentTakesTheViewsRowAndNothingElse)
{
    // Returns the title and number of the last preview and closes it, so an empty string means
    // that the action just before opened none. Without the closing, a click that shows nothing
    // would read the former document again.
    auto shown = [] {
        const TWolaPreview* p = TWolaPreview::lastPreview();
        const QString title = p ? firstPage(p).find("QRLabel1")->text + " " + firstPage(p).find("QRLabel23")->text
                                : QString();
        TWolaPreview::closeAll();
        return title;
    };
    TywycgtjForm* f = salesman("张三");
    f->SpeedButton2->click();
    EXPECT_EQ(shown(), "采购退货单 CT1");
    emit f->DBGrid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(shown(), "采购退货单 CT1");
    f->pageTabs->setCurrentIndex(1);
    f->SpeedButton2->click();
    EXPECT_EQ(shown(), "") << "the summary has no documents";
    f->pageTabs->setCurrentIndex(2);
    // 张三's lines run CT1, CJ1, CJ1, so the last row leads to CJ1 while the documents' current row
    // is still CT1.
    f->DBGrid3->dataset()->last();
    f->SpeedButton2->click();
    EXPECT_EQ(shown(), "采购进货单 CJ1");

    TspcgtjForm* g = goods();
    // Emitting the signal is no real click and moves no row, so the list is first put on row 2 by
    // hand. The lines begin CJ3, CJ3, CJ2, which makes that row CJ2.
    g->DBGrid1->dataset()->moveTo(2);
    emit g->DBGrid1->cellDoubleClicked(2, 0);
    EXPECT_EQ(shown(), "采购进货单 CJ2");
    g = goods("没有的");
    // With no row there is no number to show, and the button opens nothing.
    g->SpeedButton2->click();
    EXPECT_EQ(shown(), "");
}

TEST_F(PurchaseWindows, TheFilterReplacesStatisticsFilterOnTheCallersListsAndCancelKeepsThem)
{
    TywycgtjForm* f = salesman("张三");
    filterWith(f->SpeedButton1, [](TywycgcxForm* d) {
        EXPECT_EQ(d->CallerMode, TywycgcxForm::Caller::SalesmanStatistics);
        EXPECT_EQ(items(d->ComboBox1), (QStringList{"所有仓库", "主仓库", "分仓库"}));
        EXPECT_EQ(items(d->ComboBox2), (QStringList{"所有业务员", "张三", "李四"}));
        EXPECT_EQ(items(d->ComboBox3), (QStringList{"所有单据", "进货单", "退货单", "付款单"}));
        d->ComboBox1->setCurrentText("分仓库");
    });
    // Both documents of 分仓库 are 李四's, so a filter added to 张三's would have left nothing.
    EXPECT_EQ(valuesOf(f->DBGrid1->dataset(), "单号"), (QStringList{"CJ3", "CJ2"})) << "张三's filter replaced";
    EXPECT_EQ(valuesOf(f->DBGrid3->dataset(), "单号"), (QStringList{"CJ3", "CJ3", "CJ2", "CJ2"}));
    EXPECT_EQ(f->Label5->text(), "CJ3  李四  宏达婴童");
    EXPECT_EQ(valuesOf(f->DBGrid2->dataset(), "商品编号"), (QStringList{"1002", "1002"}));
    EXPECT_EQ(f->DS_ywycghz(), statistics::ADOQ_ywycghzX()) << "the summary stays";
    // Still 张三's two goods, though the documents beside it are now 李四's; only 统计 changes the
    // summary.
    EXPECT_EQ(f->DBGrid4->dataset()->recordCount(), 2);

    // The boxes are refilled and cleared on each opening; the picker writes the supplier typed.
    s.hook.onModal<TxzghsForm>([](TxzghsForm* picker) { picker->handOver("乐'乐玩具"); });
    // The supplier picker opens from inside this dialog, on SpeedButton9, so its handler had to be
    // registered before.
    filterWith(f->SpeedButton1, [](TywycgcxForm* d) {
        EXPECT_EQ(d->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(d->Edit1->text(), "");
        d->SpeedButton9->click();
        EXPECT_EQ(d->Edit1->text(), "乐'乐玩具");
        d->ComboBox3->setCurrentIndex(3);   // 付款单
    });
    EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 0);
    EXPECT_EQ(f->DBGrid3->dataset()->recordCount(), 0);
    // With no current document the label and the lines below it have to be emptied too, or they
    // would go on showing CJ3.
    EXPECT_EQ(f->Label5->text(), "");
    EXPECT_EQ(f->DBGrid2->dataset()->recordCount(), 0);

    // All on item 0 shows 统计's lists unfiltered; 取消 changes nothing.
    filterWith(f->SpeedButton1, [](TywycgcxForm*) {});
    // All four and not 张三's two: the salesman chosen at 统计 does not come back with an empty
    // filter.
    EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 4);
    // Written out because filterWith presses 确定. Had the choice of 退货单 been applied, only CT1
    // would be left of the four.
    s.hook.onModal<TywycgcxForm>([](TywycgcxForm* d) {
        d->ComboBox3->setCurrentIndex(2);
        d->BitBtn2->click();
    });
    f->SpeedButton1->click();
    EXPECT_EQ(f->DBGrid1->dataset()->recordCount(), 4);

    // From the goods window only the lines: its goods text replaced, the documents left as they are.
    TspcgtjForm* g = goods("1001");
    // CJ2, CT1 and CJ1 have a line of 1001 each.
    EXPECT_EQ(g->DBGrid1->dataset()->recordCount(), 3);
    filterWith(g->SpeedButton1, [](TywycgcxForm* d) {
        EXPECT_EQ(d->CallerMode, TywycgcxForm::Caller::GoodsStatistics);
        d->ComboBox3->setCurrentIndex(1);   // 进货单
    });
    // The seven lines of May without CT1's; 1002 and 1003 are back, so the goods text no longer
    // applies.
    EXPECT_EQ(valuesOf(g->DBGrid1->dataset(), "单号"), (QStringList{"CJ3", "CJ3", "CJ2", "CJ2", "CJ1", "CJ1"}));
    // 进货单 would have taken CT1 out and left three.
    EXPECT_EQ(statistics::ADOQ_ywycgdj()->recordCount(), 4) << "the documents are not the goods window's";
    g->BitBtn1->click();
    EXPECT_EQ(g->DBGrid1->dataset()->recordCount(), 3) << "统计 brings its goods text back";
}

TEST_F(PurchaseWindows, TheGoodsTextMatchesNumbersAndNamesLiterally)
{
    s.purchase("CJ4", "2024-05-09", "张三", "宏达婴童", "主仓库", {{"2001", 1, 1}});
    // A name that holds another goods' number, and below it a name with a star, tell a plain text
    // match from a pattern.
    s.exec("update [单据明细] set [商品名称]='奶瓶1001型' where [商品编号]='2001'");
    s.exec("update [单据明细] set [商品名称]='奶*嘴' where [商品编号]='1003'");
    struct Case {
        const char* text;
        int rows;
    };
    // 1001 finds its three lines by number and CJ4 by name. The star finds only 奶*嘴; as a wildcard
    // it would find all eight. The quote finds nothing, since it occurs in a supplier's name but
    // in no goods number or name.
    for (const Case& c : {Case{"1001", 4}, Case{" 01型 ", 1}, Case{"*", 1}, Case{"", 8}, Case{"'", 0}})
        EXPECT_EQ(goods(c.text)->DBGrid1->dataset()->recordCount(), c.rows) << c.text;
}

} // namespace
