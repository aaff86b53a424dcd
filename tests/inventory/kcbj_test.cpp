#include "app/operators.h"
#include "app/runcommand.h"
#include "inventory/datasets.h"
#include "inventory/jthckform.h"
#include "inventory/kcbjform.h"
#include "inventory/kcbjreportform.h"
#include "inventory/kcbjxgspform.h"
#include "inventory/stockalarm.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The rows of a dataset as seen through its filter, their values joined by "|".
QStringList shown(db::Dataset* list)
{
    QStringList out;
    for (int r = 0; r < list->recordCount(); ++r) {
        QStringList values;
        for (int c = 0; c < list->fieldCount(); ++c) values << db::displayText(list->value(r, c));
        out << values.join('|');
    }
    return out;
}

QStringList alarms() { return shown(inventory::ADODS_kcbj()); }
QStringList movements() { return shown(inventory::ADODS_kcbdmx()); }

// The operator's choice of a warehouse, which runs the box's change.
void choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// A mouse click on a row of the grid.
void clickRow(ui::DBGrid* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Stock against minimums, one goods per case (the rows that alarm by
// warehouse, then goods number):
//   1001 stock equal to its minimum; 1002 one below; 1003 negative under a
//   minimum of 0; 1004 negative without a minimum; 1005 a minimum but no
//   stock row; 1006 below in two warehouses; 1007 disabled and below; 1008
//   a stock row without its goods; 1009 a name with a quote and a star, in a
//   warehouse whose name has a quote.
struct Alarm : ::testing::Test {
    InventoryShop s;
    Alarm()
    {
        s.exec("insert into [仓库] ([仓库名称]) values ('东''仓')");
        const struct {
            const char* goods;
            QVariant minimum;
            QList<QPair<const char*, double>> stock;
        } cases[] = {{"1001", 5, {{"主仓库", 5}}},
                     {"1002", 5, {{"主仓库", 4}}},
                     {"1003", 0, {{"主仓库", -1}}},
                     {"1004", QVariant(), {{"主仓库", -10}}},
                     {"1005", 10, {}},
                     {"1006", 8, {{"分仓库", 2}, {"主仓库", 3}}},
                     {"1007", 5, {{"主仓库", 1}}},
                     {"1009", 1, {{"东'仓", 0}}}};
        for (const auto& c : cases) {
            s.goods(c.goods, 0, 2);
            s.exec("update [商品信息] set [最低库存]=:m where [商品编号]=:b", {{"m", c.minimum}, {"b", c.goods}});
            for (const auto& [warehouse, q] : c.stock) s.stockRow(c.goods, QString::fromUtf8(warehouse), q);
        }
        s.exec("update [商品信息] set [禁用]='是' where [商品编号]='1007'");
        s.exec("update [商品信息] set [商品名称]='奶瓶''*号' where [商品编号]='1009'");
        s.stockRow("1008", "主仓库", -3);
    }
    void TearDown() override { TWolaPreview::closeAll(); }

    // A document of one of the four trade kinds with lines of (goods, quantity, price, discount, amount).
    struct TradeLine {
        const char* goods;
        double q, price, discount, amount;
    };
    void trade(const QString& number, const QString& date, const QString& kind, const QString& warehouse,
               const QList<TradeLine>& lines)
    {
        s.exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[经办人],[操作员],[业务类型]) "
               "values(:n,:d,'对方',:w,'张三','超级用户',:k)",
               {{"n", number}, {"d", date}, {"w", warehouse}, {"k", kind}});
        for (const TradeLine& l : lines)
            s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[单价],[折扣率],[数量],[总金额]) "
                   "values(:n,:g,'商品','个',:p,:r,:q,:a)",
                   {{"n", number}, {"g", l.goods}, {"p", l.price}, {"r", l.discount}, {"q", l.q}, {"a", l.amount}});
    }

    // The window as the command opens it, over May 2024, worked by `step`.
    void onWindow(const std::function<void(TkcbjForm*)>& step)
    {
        bool shownWindow = false;
        s.hook.onModal<TkcbjForm>([&](TkcbjForm* f) {
            shownWindow = true;
            f->DateEdit1->setText("2024-05-01");
            f->DateEdit2->setText("2024-05-31");
            step(f);
            f->SpeedButton6->click();
        });
        EXPECT_TRUE(app::runCommand("N26"));
        EXPECT_TRUE(shownWindow);
    }
};

const QString Row1002 = "1002|商品1002|个|大号|白|4|5|主仓库";
const QString Row1003 = "1003|商品1003|个|大号|白|-1|0|主仓库";
const QString Row1006Main = "1006|商品1006|个|大号|白|3|8|主仓库";
const QString Row1007 = "1007|商品1007|个|大号|白|1|5|主仓库";
const QString Row1006Branch = "1006|商品1006|个|大号|白|2|8|分仓库";
const QString Row1009 = "1009|奶瓶'*号|个|大号|白|0|1|东'仓";
// 东'仓 sorts before 主仓库, and 主仓库 before 分仓库.
const QStringList AllAlarms = {Row1009, Row1002, Row1003, Row1006Main, Row1007, Row1006Branch};

} // namespace

TEST_F(Alarm, EveryWarehouseRowBelowItsGoodsMinimumAlarmsByWarehouseThenGoods)
{
    db::Dataset* list = inventory::ADODS_kcbj();
    list->open();
    // Equal to the minimum, no minimum, no stock row and no goods row never alarm; a disabled goods does.
    EXPECT_EQ(alarms(), AllAlarms);
    EXPECT_EQ(list->fieldNames(),
              (QStringList{"商品编号", "商品名称", "单位", "规格型号", "颜色", "当前库存", "最低库存", "仓库名称"}));
    list->close();
}

TEST_F(Alarm, TheCommandChecksItsRightAndOpensOnEveryWarehouseWithoutMovements)
{
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    EXPECT_FALSE(app::runCommand("N26"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行库存报警操作！");
    EXPECT_TRUE(s.hook.modalsShown.isEmpty());
    setOperator("超级用户");

    // Rows left by an earlier list, and the filters of a window closed by its close box.
    s.exec("insert into [库存变动明细] ([单据号]) values('XS0001')");
    const QDate today = QDate::currentDate();
    for (int opening = 0; opening < 2; ++opening) {
        s.hook.onModal<TkcbjForm>([&](TkcbjForm* f) {
            EXPECT_EQ(f->windowTitle(), "库存报警查询");
            ASSERT_EQ(f->ComboBox1->count(), 4);
            EXPECT_EQ(f->ComboBox1->currentText(), "所有仓库");
            EXPECT_EQ(f->ComboBox1->itemText(3), "东'仓");
            EXPECT_TRUE(f->Edit1->text().isEmpty());
            EXPECT_EQ(f->DateEdit1->date(), QDate(today.year(), today.month(), 1));
            EXPECT_EQ(f->DateEdit2->date(), today);
            EXPECT_TRUE(f->Label2->text().isEmpty());
            EXPECT_EQ(alarms(), AllAlarms);
            EXPECT_EQ(f->DBGrid1->columnWidth(1), 172);
            EXPECT_EQ(f->DBGrid2->dataset(), inventory::ADODS_kcbdmx());
            EXPECT_EQ(movements(), QStringList{});
            EXPECT_EQ(f->DBGrid2->columnWidth(3), 110);
            // 进货参考 and 退货参考 open the reference lists on their own page.
            QList<int> pages;
            s.hook.onModal<TjthckForm>([&](TjthckForm* r) { pages << r->PageControl1->currentIndex(); r->close(); });
            f->SpeedButton3->click();
            f->SpeedButton4->click();
            EXPECT_EQ(pages, (QList<int>{0, 1}));
            choose(f->ComboBox1, "分仓库");
            f->Edit1->setText("商品");
            f->close();
        });
        EXPECT_TRUE(app::runCommand("N26"));
        EXPECT_FALSE(inventory::ADODS_kcbj()->isOpen());
        EXPECT_FALSE(inventory::ADODS_kcbj()->isFiltered());
        EXPECT_FALSE(inventory::ADODS_kcbdmx()->isOpen());
    }
    EXPECT_EQ(s.hook.messages.size(), 1u);
}

TEST_F(Alarm, AClickListsThePurchasesAndSalesOfTheGoodsInEveryWarehouse)
{
    trade("CJ2405010001", "2024-05-01", "采购进货", "主仓库", {{"1006", 10, 2.5, 1, 25}, {"1002", 5, 1, 1, 5}});
    trade("CT2405310001", "2024-05-31", "采购退货", "主仓库", {{"1006", -3, 2.5, 1, -7.5}});
    trade("XS2405100001", "2024-05-10", "商品销售", "分仓库", {{"1006", 3, 10, 0.9, 27}});
    trade("XT2405110001", "2024-05-11", "销售退货", "分仓库", {{"1006", -2, 10, 0.9, -18}});
    trade("XS2406010001", "2024-06-01", "商品销售", "主仓库", {{"1006", 1, 10, 1, 10}});
    // Moves of other kinds are never listed here.
    s.exec("insert into [调拨单] values('DB2405120001','主仓库','分仓库','2024-05-12','李四','超级用户','')");
    s.exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量]) "
           "values('2024-05-12','DB2405120001','1006','商品1006',4)");
    s.exec("insert into [报损单] values('BS2405130001','2024-05-13','主仓库','张三','超级用户','')");
    s.exec("insert into [报损单明细] ([报损日期],[报损单号],[商品编号],[商品名称],[单价],[数量],[总金额]) "
           "values('2024-05-13','BS2405130001','1006','商品1006',2,1,2)");
    const QStringList May1006 = {
        "2024-05-31|CT2405310001|退货出库|对方|0|3|2.5|7.5|主仓库|张三|超级用户",
        "2024-05-11|XT2405110001|销售退货|对方|2|0|9|18|分仓库|张三|超级用户",
        "2024-05-10|XS2405100001|销售出库|对方|0|3|9|27|分仓库|张三|超级用户",
        "2024-05-01|CJ2405010001|进货入库|对方|10|0|2.5|25|主仓库|张三|超级用户",
    };

    onWindow([&](TkcbjForm* f) {
        // Either row of the goods lists its moves in both warehouses.
        for (int row : {5, 3}) {
            clickRow(f->DBGrid1, row);
            EXPECT_EQ(inventory::ADODS_kcbj()->recNo(), row);
            EXPECT_EQ(f->Label2->text(), "商品1006");
            EXPECT_EQ(movements(), May1006) << row;
        }
        // Moving with the keys rebuilds nothing; the lower 查询 rebuilds for the row then current.
        f->DBGrid1->setFocus();
        QTest::keyClick(f->DBGrid1, Qt::Key_Up);
        QTest::keyClick(f->DBGrid1, Qt::Key_Up);
        ASSERT_EQ(inventory::ADODS_kcbj()->recNo(), 1);
        EXPECT_EQ(f->Label2->text(), "商品1006");
        EXPECT_EQ(movements(), May1006);
        f->BitBtn1->click();
        EXPECT_EQ(f->Label2->text(), "商品1002");
        EXPECT_EQ(movements(), QStringList{"2024-05-01|CJ2405010001|进货入库|对方|5|0|1|5|主仓库|张三|超级用户"});
        f->DateEdit1->setText("2024-05-02");
        f->BitBtn1->click();
        EXPECT_EQ(movements(), QStringList{});
    });
    EXPECT_TRUE(s.hook.messages.empty());
}

TEST_F(Alarm, AWarehouseChoiceDropsTheNameWhichTheUpperQueryJoinsToItLiterally)
{
    trade("CJ2405010001", "2024-05-01", "采购进货", "主仓库", {{"1002", 5, 1, 1, 5}, {"1009", 1, 1, 1, 1}});
    onWindow([&](TkcbjForm* f) {
        const auto expectList = [&](const QStringList& rows, const char* label, const char* what) {
            EXPECT_EQ(alarms(), rows) << what;
            EXPECT_EQ(f->Label2->text(), QString::fromUtf8(label)) << what;
        };
        f->Edit1->setText(" 商品100 ");
        f->BitBtn2->click();
        expectList({Row1002, Row1003, Row1006Main, Row1007, Row1006Branch}, "商品1002", "name alone");
        EXPECT_EQ(movements().size(), 1);

        choose(f->ComboBox1, "主仓库");
        f->Edit1->setText("1006");
        choose(f->ComboBox1, "主仓库");
        expectList({Row1002, Row1003, Row1006Main, Row1007}, "商品1002", "warehouse drops the name");
        f->BitBtn2->click();
        expectList({Row1006Main}, "商品1006", "both joined");
        EXPECT_EQ(movements(), QStringList{});

        // A quote and a star are plain characters, in the name and in the warehouse.
        choose(f->ComboBox1, "所有仓库");
        f->Edit1->setText("'*");
        f->BitBtn2->click();
        expectList({Row1009}, "奶瓶'*号", "a quote in the name");
        EXPECT_EQ(movements().size(), 1);
        f->Edit1->setText("*");
        f->BitBtn2->click();
        expectList({Row1009}, "奶瓶'*号", "a star is no wildcard");
        choose(f->ComboBox1, "东'仓");
        expectList({Row1009}, "奶瓶'*号", "a quote in the warehouse");

        // Nothing found: no movements, no name, and 修改商品 does nothing.
        f->Edit1->setText("没有的");
        f->BitBtn2->click();
        expectList({}, "", "nothing found");
        EXPECT_EQ(movements(), QStringList{});
        f->SpeedButton1->click();
        emit f->DBGrid1->cellDoubleClicked(0, 0);
        choose(f->ComboBox1, "所有仓库");
        expectList(AllAlarms, "奶瓶'*号", "every warehouse");
    });
    EXPECT_EQ(s.hook.modalsShown, QStringList{"TkcbjForm"});
    EXPECT_TRUE(s.hook.messages.empty());
}

TEST_F(Alarm, TheMinimumDialogStoresANumberOnlyAndTheListFollowsUnderItsFilter)
{
    const auto minimum = [&](const char* goods) {
        return db::displayText(s.value("select [最低库存] from [商品信息] where [商品编号]=:b", {{"b", goods}}));
    };
    onWindow([&](TkcbjForm* f) {
        choose(f->ComboBox1, "主仓库");
        clickRow(f->DBGrid1, 2);
        ASSERT_EQ(f->Label2->text(), "商品1006");
        s.exec("update [商品信息] set [生产厂商]='宝宝厂',[备注]='热销' where [商品编号]='1006'");

        bool opened = false;
        s.hook.onModal<TkcbjxgspForm>([&](TkcbjxgspForm* d) {
            opened = true;
            EXPECT_EQ(d->windowTitle(), "修改商品库存下限");
            const QList<QPair<QLabel*, const char*>> labels = {
                {d->Label11, "1006"}, {d->Label12, "商品1006"}, {d->Label13, "大号"}, {d->Label14, "个"},
                {d->Label15, "3"},    {d->Label16, "白"},       {d->Label17, "宝宝厂"}, {d->Label18, "热销"},
                {d->Label10, "8"}};
            for (const auto& [label, text] : labels) EXPECT_EQ(label->text(), QString::fromUtf8(text)) << text;
            EXPECT_EQ(d->Edit1->text(), "8");

            // Refused before anything closes or is written.
            d->Edit1->setText("2.5.1");
            d->BitBtn1->click();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(s.hook.lastText(), "库存下限不是有效的数字！");
            EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
            EXPECT_EQ(minimum("1006"), "8");
            EXPECT_TRUE(inventory::ADODS_kcbj()->isOpen());
            EXPECT_EQ(alarms(), (QStringList{Row1002, Row1003, Row1006Main, Row1007}));

            // Below the main stock, above the branch's: the main row leaves the filtered list.
            d->Edit1->setText("2.5");
            d->BitBtn1->click();
            EXPECT_FALSE(d->isVisible());
        });
        f->SpeedButton1->click();
        EXPECT_TRUE(opened);
        EXPECT_EQ(minimum("1006"), "2.5");
        EXPECT_EQ(alarms(), (QStringList{Row1002, Row1003, Row1007}));
        EXPECT_EQ(f->Label2->text(), "商品1002");   // the movements of the first row
        choose(f->ComboBox1, "所有仓库");
        EXPECT_EQ(alarms(), (QStringList{Row1009, Row1002, Row1003, Row1007, "1006|商品1006|个|大号|白|2|2.5|分仓库"}));
        choose(f->ComboBox1, "主仓库");

        // Emptied, the minimum is 0; 退出 writes nothing; a double click opens the dialog too.
        s.hook.onModal<TkcbjxgspForm>([&](TkcbjxgspForm* d) {
            EXPECT_EQ(d->Label11->text(), "1002");
            d->Edit1->clear();
            d->BitBtn1->click();
        });
        f->SpeedButton1->click();
        EXPECT_EQ(minimum("1002"), "0");
        EXPECT_EQ(alarms().first(), Row1003);
        s.hook.onModal<TkcbjxgspForm>([&](TkcbjxgspForm* d) {
            EXPECT_EQ(d->Label11->text(), "1003");
            d->Edit1->setText("9");
            d->BitBtn2->click();
        });
        emit f->DBGrid1->cellDoubleClicked(0, 0);
        EXPECT_EQ(minimum("1003"), "0");

        // A goods gone from the catalogue since the list was read opens nothing.
        s.exec("delete from [商品信息] where [商品编号]='1003'");
        const int shownBefore = s.hook.modalsShown.size();
        f->SpeedButton1->click();
        EXPECT_EQ(s.hook.modalsShown.size(), shownBefore);
    });
    EXPECT_EQ(s.hook.messages.size(), 1u);
}

TEST_F(Alarm, ThePrintShowsTheListAsFilteredWithItsCount)
{
    onWindow([&](TkcbjForm* f) {
        choose(f->ComboBox1, "主仓库");
        f->SpeedButton2->click();
        const report::Page& page = firstPage(TWolaPreview::lastPreview());
        expectLabels(page, {{"QRLabel1", "库存报警商品"}, {"QRLabel11", "记录数：4"}}, "filtered");
        EXPECT_TRUE(page.find("QRLabel2")->text.startsWith("打印时间：" + QDate::currentDate().toString("yyyy-MM-dd")));
        EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1002", "1003", "1006", "1007"}));
        EXPECT_EQ(cells(page, "QRDBText6"), (QStringList{"4", "-1", "3", "1"}));
        EXPECT_EQ(cells(page, "QRDBText7"), (QStringList{"5", "0", "8", "5"}));
        EXPECT_EQ(cells(page, "QRDBText8"), (QStringList{"主仓库", "主仓库", "主仓库", "主仓库"}));
        for (const char* title : {"商品编号", "商品名称", "单位", "规格型号", "颜色", "当前库存", "库存下限", "仓库名称"})
            EXPECT_NE(page.findText(QString::fromUtf8(title)), nullptr) << title;

        // An empty list still prints its title and a count of none.
        TWolaPreview::closeAll();
        f->Edit1->setText("没有的");
        f->BitBtn2->click();
        f->SpeedButton2->click();
        const report::Page& empty = firstPage(TWolaPreview::lastPreview());
        expectLabels(empty, {{"QRLabel1", "库存报警商品"}, {"QRLabel11", "记录数：0"}}, "empty");
        EXPECT_EQ(cells(empty, "QRDBText1"), QStringList{});
    });
}
