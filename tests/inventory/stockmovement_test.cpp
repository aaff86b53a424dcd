/*
 * Checks the movement list of one goods: its rebuild from the trade, transfer, loss, overflow,
 * split and bundle documents, its filtering in the window, and the reprint of the document behind
 * a row. The fixture writes the documents in its constructor, and a test rebuilds the list for a
 * date range, either directly or by opening the window. The rebuild fills the table 库存变动明细, and
 * the window and the helpers read it through the one dataset that ADODS_kcbdmx() returns. Filters
 * set in the window therefore change what shown() and numbers() give, while a count on the table
 * still sees the rows they hide.
 */
#include "app/shopinfo.h"
#include "inventory/datasets.h"
#include "inventory/kcbdmxform.h"
#include "inventory/stockmovement.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Goods 1001 moved by every kind of document in May 2024, on the first and
// last days too; goods 1002 beside it in the same documents; documents of
// 1001 a day before and after the range; a loss line without its header.
struct Movements : ::testing::Test {
    InventoryShop s;
    Movements()
    {
        s.goods("1001", 10, 2.5);
        s.goods("1002", 10, 1.25);
        // The two rows of 1001 add up to its stock of 10. The window test expects them in the
        // lower grid in this order and with these figures.
        s.stockRow("1001", "主仓库", 7);
        s.stockRow("1001", "分仓库", 3);
        s.stockRow("1002", "主仓库", 9);

        // Each line gives quantity, price, discount and amount. Returns are stored negative and
        // must come out positive in the list: -2 pieces for -5 in CT2405310001 become 0 in, 2 out,
        // amount 5.
        trade("CJ2405010001", "2024-05-01", "采购进货", "供货商甲", "主仓库", {{"1001", 10, 2.5, 1, 25}, {"1002", 5, 1, 1, 5}});
        trade("CT2405310001", "2024-05-31", "采购退货", "供货商甲", "主仓库", {{"1001", -2, 2.5, 1, -5}});
        // The list shows the price after discount: 10 × 0.9 gives 9, and 3 pieces of it the amount
        // 27.
        trade("XS2405100001", "2024-05-10", "商品销售", "顾客乙", "分仓库", {{"1001", 3, 10, 0.9, 27}});
        trade("XT2405110001", "2024-05-11", "销售退货", "顾客乙", "分仓库", {{"1001", -1, 10, 0.9, -9}});
        trade("CJ2404300001", "2024-04-30", "采购进货", "供货商甲", "主仓库", {{"1001", 1, 2.5, 1, 2.5}});
        trade("XS2406010001", "2024-06-01", "商品销售", "顾客乙", "主仓库", {{"1001", 1, 10, 1, 10}});
        // A trade line whose header is gone, and one whose header is of no movement kind.
        s.exec("insert into [单据明细] ([单据号],[商品编号],[单价],[折扣率],[数量],[总金额]) "
               "values('XS2405200001','1001',10,1,1,10)");
        // The header is there and its day lies in May, so only the kind can keep this line out of
        // the list. The reprint test uses the same number.
        trade("SK2405200001", "2024-05-20", "会员充值", "顾客乙", "主仓库", {{"1001", 1, 10, 1, 10}});

        // The header inserts name no columns, so their values must match the table's columns in
        // number and order. Here these are number, source, target, day, handler, operator and
        // remark.
        s.exec("insert into [调拨单] values('DB2405120001','主仓库','分仓库','2024-05-12','李四','超级用户','')");
        s.exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量]) "
               "values('2024-05-12','DB2405120001','1001','商品1001',4)");
        s.exec("insert into [报损单] values('BS2405130001','2024-05-13','主仓库','张三','超级用户','')");
        lossLine("报损", "BS2405130001", "2024-05-13", "1001", 2, 1, 2);
        s.exec("insert into [报溢单] values('BY2405130001','2024-05-13','分仓库','张三','超级用户','')");
        lossLine("报溢", "BY2405130001", "2024-05-13", "1001", 2, 2, 4);
        lossLine("报损", "BS2405190001", "2024-05-19", "1001", 2, 5, 10);   // no header
        lossLine("报损", "BS2404300001", "2024-04-30", "1001", 2, 5, 10);   // outside, and headerless too

        // A split takes the head goods out of stock and puts the line goods in; a bundle does the
        // reverse. Both kinds are written twice with 1001 and 1002 changing places, so that each
        // goods gets one increase and one decrease of each kind.
        head("拆分", "CF2405150001", "2024-05-15", "1001", 2.5, 1, 2.5, "主仓库", "张三");
        line("拆分", "CF2405150001", "2024-05-15", "1002", 1.25, 2, 2.5);
        head("拆分", "CF2405160001", "2024-05-16", "1002", 1.5, 1, 1.5, "主仓库", "张三");
        line("拆分", "CF2405160001", "2024-05-16", "1001", 0.5, 3, 1.5);
        head("捆绑", "KB2405170001", "2024-05-17", "1001", 2.5, 1, 2.5, "主仓库", "张三");
        line("捆绑", "KB2405170001", "2024-05-17", "1002", 1.25, 2, 2.5);
        head("捆绑", "KB2405180001", "2024-05-18", "1002", 2, 1, 2, "分仓库", "李四");
        line("捆绑", "KB2405180001", "2024-05-18", "1001", 1, 2, 2);
    }
    // Open previews are kept by TWolaPreview, not by the fixture. Left open, they would be counted
    // by openPreviews() in the next test.
    void TearDown() override { TWolaPreview::closeAll(); }

    // Filled by position from the braces in the constructor. The amount is given, not calculated,
    // so it has to agree with quantity × price × discount: {"1001", 3, 10, 0.9, 27}.
    struct TradeLine {
        const char* goods;
        double q, price, discount, amount;
    };
    // Writes one header and a detail row per line, tied together by the number. Handler and
    // operator are fixed, which is why the trade rows of May1001 end in 张三 and 超级用户.
    void trade(const QString& number, const QString& date, const QString& kind, const QString& party,
               const QString& warehouse, const QList<TradeLine>& lines)
    {
        s.exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[经办人],[操作员],[业务类型]) "
               "values(:n,:d,:p,:w,'张三','超级用户',:k)",
               {{"n", number}, {"d", date}, {"p", party}, {"w", warehouse}, {"k", kind}});
        for (const TradeLine& l : lines)
            s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[单价],[折扣率],[数量],[总金额]) "
                   "values(:n,:g,:m,'个',:p,:r,:q,:a)",
                   {{"n", number}, {"g", l.goods}, {"m", QString("商品") + l.goods}, {"p", l.price},
                    {"r", l.discount}, {"q", l.q}, {"a", l.amount}});
    }
    // Writes the detail row alone. The caller inserts the header beforehand, or leaves it out to
    // get a line the rebuild must skip.
    void lossLine(const QString& kind, const QString& number, const QString& date, const QString& goods, double price,
                  double q, double amount)
    {
        // arg() replaces every %1, so "报损" names the table 报损单明细 and its columns 报损日期 and 报损单号 in
        // one go.
        s.exec(QString("insert into [%1单明细] ([%1日期],[%1单号],[商品编号],[商品名称],[单价],[数量],[总金额]) "
                       "values(:d,:n,:g,'商品',:p,:q,:a)")
                   .arg(kind),
               {{"d", date}, {"n", number}, {"g", goods}, {"p", price}, {"q", q}, {"a", amount}});
    }
    // Writes the header of a split or bundle, which also carries the head goods with cost,
    // quantity and amount. The goods on the other side come from line(), under the same number.
    void head(const QString& kind, const QString& number, const QString& date, const QString& goods, double cost,
              double q, double amount, const QString& warehouse, const QString& handler)
    {
        s.exec(QString("insert into [%1单] values(:n,:d,:w,:g,:m,:c,:q,:a,:h,'超级用户','')").arg(kind),
               {{"n", number}, {"d", date}, {"w", warehouse}, {"g", goods}, {"m", "商品" + goods}, {"c", cost},
                {"q", q}, {"a", amount}, {"h", handler}});
    }
    void line(const QString& kind, const QString& number, const QString& date, const QString& goods, double price,
              double q, double amount)
    {
        s.exec(QString("insert into [%1单明细] ([%1日期],[%1单号],[商品编号],[商品名称],[单位],[单价],[数量],[总金额]) "
                       "values(:d,:n,:g,:m,'个',:p,:q,:a)")
                   .arg(kind),
               {{"d", date}, {"n", number}, {"g", goods}, {"m", "商品" + goods}, {"p", price}, {"q", q}, {"a", amount}});
    }

    // The list's rows as seen through its filter, their values joined by "|".
    static QStringList shown()
    {
        // Values are compared as the text a user would see, so a whole number reads "10" and an
        // empty party leaves nothing between two bars.
        db::Dataset* list = inventory::ADODS_kcbdmx();
        QStringList out;
        for (int r = 0; r < list->recordCount(); ++r) {
            QStringList values;
            for (int c = 0; c < list->fieldCount(); ++c) values << db::displayText(list->value(r, c));
            out << values.join('|');
        }
        return out;
    }
    static QStringList numbers() { return column(inventory::ADODS_kcbdmx(), "单据号"); }

    // The window as the stock query opens it over May, worked by `step`.
    void onWindow(const std::function<void(TkcbdmxForm*)>& step)
    {
        // The checks in `step` run only if the window opens. Without this flag a window that never
        // appeared would let the test pass unchecked.
        bool shown = false;
        s.hook.onModal<TkcbdmxForm>([&](TkcbdmxForm* f) {
            shown = true;
            step(f);
            // An ASSERT that fails inside `step` leaves only that function, so the window is still
            // closed here.
            f->SpeedButton4->click();
        });
        inventory::ShowStockMovements("1001", "商品1001", "2024-05-01", "2024-05-31");
        EXPECT_TRUE(shown);
    }
};

// Newest day first. The fields are day, number, kind, party, quantity in, quantity out, price,
// amount, warehouse, handler and operator. The transfer counts 4 in and 4 out, has no price or
// amount, and stands under its source warehouse.
const QStringList May1001 = {
    "2024-05-31|CT2405310001|退货出库|供货商甲|0|2|2.5|5|主仓库|张三|超级用户",
    "2024-05-18|KB2405180001|捆绑减少||0|2|1|2|分仓库|李四|超级用户",
    "2024-05-17|KB2405170001|捆绑增加||1|0|2.5|2.5|主仓库|张三|超级用户",
    "2024-05-16|CF2405160001|拆分增加||3|0|0.5|1.5|主仓库|张三|超级用户",
    "2024-05-15|CF2405150001|拆分减少||0|1|2.5|2.5|主仓库|张三|超级用户",
    // One day, two sources: the loss before the overflow, as they were built.
    "2024-05-13|BS2405130001|报损：盘点报损商品||0|1|2|2|主仓库|张三|超级用户",
    "2024-05-13|BY2405130001|报溢：盘点报溢商品||2|0|2|4|分仓库|张三|超级用户",
    "2024-05-12|DB2405120001|从(主仓库)调拨到(分仓库)||4|4|0|0|主仓库|李四|超级用户",
    "2024-05-11|XT2405110001|销售退货|顾客乙|1|0|9|9|分仓库|张三|超级用户",
    "2024-05-10|XS2405100001|销售出库|顾客乙|0|3|9|27|分仓库|张三|超级用户",
    "2024-05-01|CJ2405010001|进货入库|供货商甲|10|0|2.5|25|主仓库|张三|超级用户",
};

} // namespace

TEST_F(Movements, TheRebuildWritesEverySourceOfTheGoodsInTheRangeAndLeavesOutHeaderlessLines)
{
    // This row must be gone after the rebuild. If the table were not emptied first, the count
    // below would be 12 instead of 11.
    s.exec("insert into [库存变动明细] ([单据号]) values('XX0001')");   // a build before
    inventory::RebuildStockMovementList("1001", "2024-05-01", "2024-05-31");
    EXPECT_EQ(shown(), May1001);
    // Counted in the table itself, since a filter on the dataset could hide surplus rows from
    // shown().
    EXPECT_EQ(s.count("库存变动明细"), May1001.size());

    // The goods made and split into lists its own side of the same documents.
    inventory::RebuildStockMovementList("1002", "2024-05-01", "2024-05-31");
    EXPECT_EQ(shown(), (QStringList{"2024-05-18|KB2405180001|捆绑增加||1|0|2|2|分仓库|李四|超级用户",
                                    "2024-05-17|KB2405170001|捆绑减少||0|2|1.25|2.5|主仓库|张三|超级用户",
                                    "2024-05-16|CF2405160001|拆分减少||0|1|1.5|1.5|主仓库|张三|超级用户",
                                    "2024-05-15|CF2405150001|拆分增加||2|0|1.25|2.5|主仓库|张三|超级用户",
                                    "2024-05-01|CJ2405010001|进货入库|供货商甲|5|0|1|5|主仓库|张三|超级用户"}));

    // The alarm's trade sources alone; a range whose first day lies after its last, and no goods: empty.
    inventory::RebuildStockMovementRows("1001", "2024-05-01", "2024-05-31", inventory::TradeMovementSources);
    // Read in the order of writing, which goes source by source and not by day: the return of 31
    // May stands before the sale of 10 May.
    EXPECT_EQ(s.rows("select [单据号] from [库存变动明细] order by rowid"),
              (QStringList{"CJ2405010001", "CT2405310001", "XS2405100001", "XT2405110001"}));
    inventory::RebuildStockMovementList("1001", "2024-05-31", "2024-05-01");
    // The list has to be open and empty. A closed list, or one with the rows of the build before,
    // would be wrong for a range without days.
    EXPECT_TRUE(inventory::ADODS_kcbdmx()->isOpen());
    EXPECT_EQ(shown(), QStringList{});
    inventory::RebuildStockMovementList("", "2024-05-01", "2024-05-31");
    EXPECT_EQ(shown(), QStringList{});
}

TEST_F(Movements, AFailingSourceLeavesTheLastBuildWhole)
{
    inventory::RebuildStockMovementList("1001", "2024-05-01", "2024-05-31");
    // With its table renamed, the bundle source raises an error in the middle of the rebuild.
    s.exec("alter table [捆绑单明细] rename to [捆绑单明细旧]");
    EXPECT_THROW(inventory::RebuildStockMovementRows("1001", "2024-04-01", "2024-04-30"), db::DbError);
    // A finished April build would hold one row, CJ2404300001. Finding the 11 rows of May shows
    // that emptying the table and filling it are undone together.
    EXPECT_EQ(s.count("库存变动明细"), May1001.size());
}

TEST_F(Movements, TheWindowOpensOnEveryWarehouseAndNarrowsByWarehouseOrKind)
{
    onWindow([&](TkcbdmxForm* f) {
        EXPECT_EQ(f->windowTitle(), "商品库存明细表（商品1001）");
        EXPECT_EQ(f->GoodsCode, "1001");
        EXPECT_EQ(f->DateEdit1->text(), "2024-05-01");
        EXPECT_EQ(f->DateEdit2->text(), "2024-05-31");
        ASSERT_EQ(f->ComboBox1->count(), 3);
        EXPECT_EQ(f->ComboBox1->currentText(), "所有仓库");
        EXPECT_EQ(f->ComboBox1->itemText(2), "分仓库");
        EXPECT_EQ(f->DBGrid1->dataset(), inventory::ADODS_kcbdmx());
        EXPECT_EQ(shown(), May1001);
        const QStringList stock = {"1001|商品1001|主仓库|7|个|大号|白", "1001|商品1001|分仓库|3|个|大号|白"};
        // Asks the grid for its dataset at each call, so the second use below sees whatever the
        // query has left there.
        const auto stockRows = [&] {
            QStringList out;
            db::Dataset* d = f->DBGrid2->dataset();
            for (int r = 0; r < d->recordCount(); ++r) {
                QStringList v;
                for (int c = 0; c < d->fieldCount(); ++c) v << db::displayText(d->value(r, c));
                out << v.join('|');
            }
            return out;
        };
        EXPECT_EQ(stockRows(), stock);
        EXPECT_EQ(f->DBGrid2->dataset()->fieldNames().at(3), "当前库存");

        // 查询 in 分仓库: the transfer is filed under its source only; the stock below stays.
        f->ComboBox1->setCurrentIndex(2);
        f->BitBtn1->click();
        EXPECT_EQ(numbers(), (QStringList{"KB2405180001", "BY2405130001", "XT2405110001", "XS2405100001"}));
        EXPECT_EQ(stockRows(), stock);
        // The warehouse chosen above still applies, so only 11 and 10 May drop out of the four
        // rows.
        f->DateEdit1->setText("2024-05-12");
        f->BitBtn1->click();
        EXPECT_EQ(numbers(), (QStringList{"KB2405180001", "BY2405130001"}));
        f->DateEdit1->setText("2024-05-01");
        f->BitBtn1->click();

        // Each item forgets the warehouse too and keeps one kind in every warehouse; nothing is rebuilt.
        s.exec("delete from [单据汇总]");
        // N9 and N10 each cover two kinds of row, the increase and the decrease, and so give two
        // numbers where the others give one.
        const QList<QPair<QAction*, QStringList>> items = {
            {f->N2, {"CJ2405010001"}}, {f->N3, {"CT2405310001"}}, {f->N4, {"XS2405100001"}},
            {f->N5, {"XT2405110001"}}, {f->N6, {"DB2405120001"}}, {f->N7, {"BS2405130001"}},
            {f->N8, {"BY2405130001"}}, {f->N9, {"CF2405160001", "CF2405150001"}},
            {f->N10, {"KB2405180001", "KB2405170001"}}};
        for (const auto& [item, expected] : items) {
            item->trigger();
            EXPECT_EQ(numbers(), expected) << item->text().toStdString();
        }
        EXPECT_EQ(f->N10->text(), "商品捆绑单");
        f->N1->trigger();
        EXPECT_EQ(numbers().size(), May1001.size());
        // Leaves a filter on at closing, so that the check for an unfiltered list after the window
        // is gone has something to prove.
        f->N6->trigger();
    });
    // Closing unfilters and closes both lists.
    EXPECT_FALSE(inventory::ADODS_kcbdmx()->isOpen());
    EXPECT_FALSE(inventory::ADODS_kcbdmx()->isFiltered());
    EXPECT_FALSE(inventory::ADOQ_ckkcmx()->isOpen());
}

TEST_F(Movements, ViewingARowReprintsItsDocumentOnItsOwnForm)
{
    // The menu item is held as a pointer to member because no form exists yet when the table is
    // built; it is applied to the form inside the step.
    struct Case {
        QAction* TkcbdmxForm::*item;
        const char* number;
        const char* title;
    };
    const Case cases[] = {{&TkcbdmxForm::N2, "CJ2405010001", "采购进货单"},
                          {&TkcbdmxForm::N3, "CT2405310001", "采购退货单"},
                          {&TkcbdmxForm::N4, "XS2405100001", "商品销售单"},
                          {&TkcbdmxForm::N5, "XT2405110001", "顾客退货单"},
                          {&TkcbdmxForm::N7, "BS2405130001", "商品报损单"},
                          {&TkcbdmxForm::N8, "BY2405130001", "商品报溢单"},
                          {&TkcbdmxForm::N6, "DB2405120001", nullptr},   // the shop's own title
                          {&TkcbdmxForm::N9, "CF2405160001", "商品拆分单"},
                          {&TkcbdmxForm::N10, "KB2405180001", "商品捆绑单"}};
    const QString slipTitle = app::readShopInformation().value_or(app::ShopInformation{}).name + "库存调拨单";
    onWindow([&](TkcbdmxForm* f) {
        for (const Case& c : cases) {
            (f->*c.item)->trigger();
            TWolaPreview::closeAll();
            // Prints the row the list stands on. After N9 and N10 two rows remain, and the number
            // expected is that of the first, the newest.
            f->SpeedButton2->click();
            ASSERT_EQ(TWolaPreview::openPreviews().size(), 1) << c.number;
            const report::Page& page = firstPage(TWolaPreview::lastPreview());
            expectLabels(page, {{"QRLabel1", c.title ? QString(c.title) : slipTitle}}, c.number);
            EXPECT_NE(page.findText(c.number), nullptr) << c.number;
        }
        // A double click does the same, on the filtered list's row.
        f->N3->trigger();
        TWolaPreview::closeAll();
        emit f->DBGrid1->cellDoubleClicked(0, 0);
        expectLabels(firstPage(TWolaPreview::lastPreview()), {{"QRLabel1", "采购退货单"}}, "double click");

        // An empty list prints nothing.
        TWolaPreview::closeAll();
        f->DateEdit1->setText("2023-01-01");
        f->DateEdit2->setText("2023-01-31");
        f->BitBtn1->click();
        f->SpeedButton2->click();
        emit f->DBGrid1->cellDoubleClicked(0, 0);
        EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
    });
    // A number of no movement kind prints nothing either.
    EXPECT_EQ(inventory::ReprintMovementDocument("SK2405200001"), nullptr);
    EXPECT_EQ(inventory::ReprintMovementDocument(""), nullptr);
    EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
    // The refusal is silent: neither a preview nor a message.
    EXPECT_TRUE(s.hook.messages.empty());
}
