/*
 * Runs one purchase from the goods picker to the receipt and checks how prices, quantities and
 * amounts are displayed. The handlers are registered first and run when their windows open:
 * app::runCommand brings up the receipt, whose handler opens the picker, whose handler in turn
 * opens the line dialog. The line accepted there is read once in the picker's grid and again in
 * the receipt's, so both must format it alike.
 */
#include "app/runcommand.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetmodel.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "purchaseshop.h"
#include "purchasing/cgjhform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/cgjhzjspform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A grid cell as it is shown: its text, and whether it stands flush right.
std::pair<QString, bool> shown(ui::DBGrid* grid, int row, const QString& column)
{
    // The dataset's field index serves as the model column, so the model has to expose the fields
    // in dataset order. The alignment is masked because Qt combines horizontal and vertical flags
    // in one value.
    const QModelIndex i = grid->model()->index(row, grid->dataset()->fieldIndex(column));
    return {i.data().toString(), (i.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight) != 0};
}

} // namespace

// Purchase prices, the last ones and the lines', keep three places; amounts two.
TEST(GridFigures, ThePickerAndTheReceiptShowMoneyCostsAndQuantitiesAsFigures)
{
    PurchaseShop s;
    s.goods("1001", 7.5, 2.125, 0, "奶瓶");
    s.exec("update [商品信息] set [最近进价]=80,[进货日期]='2024-05-01' where [商品编号]='1001'");
    s.hook.onModal<TcgjhzjspForm>([&](TcgjhzjspForm* p) {
        ui::DBGrid* list = p->listGrids[0];
        list->dataset()->moveTo(0);
        EXPECT_EQ(shown(list, 0, "参考进价"), std::make_pair(QString("80.000"), true));
        EXPECT_EQ(shown(list, 0, "库存数"), std::make_pair(QString("7.5"), true));
        EXPECT_EQ(shown(list, 0, "商品名称"), std::make_pair(QString("奶瓶"), false));
        ui::DBGrid* recent = p->listGrids[2];
        p->PageControl1->setCurrentIndex(2);
        EXPECT_EQ(shown(recent, 0, "单价"), std::make_pair(QString("80.000"), true)) << "the last purchase price";
        EXPECT_EQ(shown(recent, 0, "数量"), std::make_pair(QString("7.5"), true));
        p->PageControl1->setCurrentIndex(0);
        // Queued before addGoodsFrom, which opens the dialog.
        s.onEach<TcgjhxgspForm>({[](TcgjhxgspForm* d) {
            EXPECT_EQ(d->CurrencyEdit1->text(), "80.000") << "the line's price with its three places";
            // Emptied first, so that the typed keys don't mix with the 80.000 already in the box.
            d->CurrencyEdit1->clear();
            QTest::keyClicks(d->CurrencyEdit1, "15.8");
            d->Edit1->setText("20");
            d->BitBtn1->click();
        }});
        p->addGoodsFrom(0);
        // 15.8 × 20 = 316: the price is padded to three places, the amount to two, and the whole
        // quantity gets no decimals.
        EXPECT_EQ(shown(p->pickedGrid, 0, "单价"), std::make_pair(QString("15.800"), true));
        EXPECT_EQ(shown(p->pickedGrid, 0, "数量"), std::make_pair(QString("20"), true));
        EXPECT_EQ(shown(p->pickedGrid, 0, "总金额"), std::make_pair(QString("316.00"), true));
        p->BitBtn4->click();
    });
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        f->BitBtn1->click();   // the picker
        ui::DBGrid* lines = f->DBGrid1;
        EXPECT_EQ(shown(lines, 0, "单价"), std::make_pair(QString("15.800"), true));
        EXPECT_EQ(shown(lines, 0, "数量"), std::make_pair(QString("20"), true));
        EXPECT_EQ(shown(lines, 0, "总金额"), std::make_pair(QString("316.00"), true));
        EXPECT_EQ(shown(lines, 0, "商品编号"), std::make_pair(QString("1001"), false));
        EXPECT_EQ(lines->dataset()->field("单价").asFloat(), 15.8) << "the stored value stays as it is";
        f->close();
    });
    app::runCommand("N10");
}
