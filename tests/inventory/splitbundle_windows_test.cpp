/*
 * Drives the goods picker, the line dialog and the document search for splits and bundles through
 * their real windows, against a test shop. The calls block while a window is shown, so a test
 * first queues its steps with onEach and then makes the call, and the steps run as the dialogs
 * open. Picked and changed lines end up in two shared buffers, ADODS_tmpcfd for splits and
 * ADODS_tmpkbd for bundles, which are compared afterwards. The search works on the tab's own list
 * instead, which needs a date range and must be open before it can be narrowed.
 */
#include "inventory/cfkbcxform.h"
#include "inventory/cfkbxgspform.h"
#include "inventory/cfkbzjspform.h"
#include "inventory/datasets.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using basedata::DocumentKind;

namespace {

// Joins the display text of every field with "|" in column order, so that one comparison covers a
// whole line, including the columns that should not have changed. Rows are read by index, and an
// empty dataset gives an empty list.
QStringList bufferRows(db::Dataset* ds)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) {
        QStringList v;
        for (int c = 0; c < ds->fieldCount(); ++c) v << db::displayText(ds->value(r, c));
        out << v.join('|');
    }
    return out;
}

// 1001 and 1002 held in 主仓库 (1002 with nothing left there), 1003 only in 分仓库.
void threeGoods(InventoryShop& s)
{
    // The goods' own stock of 10 differs from the 6 held in 主仓库, so a test can tell which of the
    // two a dialog shows. The price 0.125 times 1 or 3 falls exactly between two cents, which
    // exposes the rounding.
    s.goods("1001", 10, 0.125);
    s.goods("1002", 0, 3);
    s.goods("1003", 5, 4);
    s.stockRow("1001", "主仓库", 6);
    s.stockRow("1002", "主仓库", 0);
    s.stockRow("1003", "分仓库", 5);
    // The split and bundle window keeps both buffers open while it is shown.
    inventory::ADODS_tmpcfd()->open();
    inventory::ADODS_tmpkbd()->open();
}

} // namespace

TEST(SplitBundlePicker, AnEmptyWarehouseIsRefusedForEitherKindAndOpensNothing)
{
    InventoryShop s;
    for (const auto& [kind, text] : {std::pair{DocumentKind::Split, "拆分仓库不能为空！"},
                                     std::pair{DocumentKind::Bundle, "捆绑仓库不能为空！"}}) {
        // Two blanks count as no warehouse, so the name must be trimmed before the check.
        EXPECT_FALSE(inventory::PickSplitBundleGoods(kind, "  "));
        EXPECT_EQ(s.hook.lastText(), text);
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
    }
    // The refusal comes before the picker is built, so not even a window that closes at once may
    // be recorded.
    EXPECT_TRUE(s.hook.modalsShown.isEmpty());
}

TEST(SplitBundlePicker, OffersTheWarehousesGoodsAtCostAndAppendsAfterTheBuffersLines)
{
    InventoryShop s;
    threeGoods(s);
    // Two lines are already in the buffer, so numbering that restarted at 1 would show up in the
    // final comparison.
    basedata::LineBuffer split = inventory::SplitLines();
    split.append(documentLine("1003", 1, "4"));
    split.append(documentLine("1003", 2, "4"));
    s.onEach<TcfkbzjspForm>({[&](TcfkbzjspForm* p) {
        EXPECT_EQ(p->windowTitle(), "增加商品（拆分商品）");
        EXPECT_EQ(p->DocKind, TcfkbzjspForm::Kind::Split);
        // Held with 0 is offered; 1003 is only in 分仓库.
        EXPECT_EQ(column(p->listShown(0), "商品编号"), (QStringList{"1001", "1002"}));
        EXPECT_EQ(column(p->listShown(0), "库存数"), (QStringList{"6", "0"}));
        p->BitBtn1->click();                  // 1001: quantity 1, emptied back to 1
        p->BitBtn1->click();                  // 1001 again: a quantity that is no number, then 3
        p->listShown(0)->moveTo(1);
        p->BitBtn1->click();                  // 1002 at its cost
        // The picked list numbers its own lines from 1; they get the buffer's next numbers, 3 to
        // 5, only when they are taken over.
        EXPECT_EQ(column(p->picked().dataset(), "序号"), (QStringList{"1", "2", "3"}));
        p->picked().dataset()->moveTo(0);
        p->BitBtn2->click();                  // 修改 of the first picked line
        // Takes the picked lines over into the buffer and ends the picker, which makes the call
        // return true.
        p->BitBtn4->click();
    }});
    // One step is used up per opening of the dialog, in this order: three additions, then the
    // change of the first picked line. An extra or missing opening would shift the later steps
    // onto the wrong goods.
    s.onEach<TcfkbxgspForm>({[](TcfkbxgspForm* d) {
                                 EXPECT_EQ(d->windowTitle(), "商品信息");
                                 EXPECT_EQ(d->CallerMode, TcfkbxgspForm::Caller::PickedList);
                                 EXPECT_TRUE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "6");   // the warehouse's stock
                                 EXPECT_EQ(d->CurrencyEdit1->value(), yuan("0.125"));
                                 EXPECT_EQ(d->Edit1->text(), "1");
                                 // An emptied quantity is accepted and becomes 1, which the fourth
                                 // step reads back from the picked line.
                                 d->Edit1->clear();
                                 d->BitBtn1->click();
                             },
                             [&](TcfkbxgspForm* d) {
                                 // Counted beforehand so that the bad quantity is shown to give
                                 // exactly one message.
                                 const size_t before = s.hook.messages.size();
                                 d->Edit1->setText("1..2");
                                 d->BitBtn1->click();
                                 EXPECT_TRUE(d->isVisible());
                                 ASSERT_EQ(s.hook.messages.size(), before + 1);
                                 EXPECT_EQ(s.hook.lastText(), "数量不是有效的数字！");
                                 // Only the line of the first step is there: the refused quantity
                                 // wrote nothing, and the dialog stays open for a correction.
                                 EXPECT_EQ(s.count("临时新增单据"), 1);
                                 d->Edit1->setText("3");
                                 d->BitBtn1->click();
                             },
                             [](TcfkbxgspForm* d) {
                                 EXPECT_EQ(d->CurrencyEdit1->value(), yuan("3"));
                                 EXPECT_EQ(d->Label17->text(), "0");
                                 d->BitBtn1->click();
                             },
                             [](TcfkbxgspForm* d) {
                                 // A picked line changed: the goods' stock over all warehouses, the line's figures.
                                 EXPECT_EQ(d->CallerMode, TcfkbxgspForm::Caller::PickedList);
                                 EXPECT_FALSE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "10");
                                 EXPECT_EQ(d->Edit1->text(), "1");
                                 // The amount has to follow the new quantity: 0.125 × 2 gives the
                                 // 0.25 expected in the buffer's third line.
                                 d->Edit1->setText("2");
                                 d->BitBtn1->click();
                             }});
    // The blanks around the name are dropped before the stock is looked up; otherwise the picker
    // would have no goods to offer.
    EXPECT_TRUE(inventory::PickSplitBundleGoods(DocumentKind::Split, " 主仓库 "));
    // 序号 runs on after the two lines there; the name sits in the buffer's own name column.
    EXPECT_EQ(bufferRows(inventory::ADODS_tmpcfd()).mid(2),
              (QStringList{"3|商品1001|个|大号|白|0.125|2|0.25|1001", "4|商品1001|个|大号|白|0.125|3|0.38|1001",
                           "5|商品1002|个|大号|白|3|1|3|1002"}));
    EXPECT_EQ(inventory::ADODS_tmpcfd()->fieldName(1), "拆分成的商品名称");
    // Picking for a split must leave the table of the other kind alone.
    EXPECT_EQ(s.count("临时捆绑单"), 0);
}

TEST(SplitBundlePicker, ABundlesLineAmountsRoundHalfToEvenOnTheDecimalValue)
{
    InventoryShop s;
    threeGoods(s);
    struct Case {
        const char* quantity;
        const char* price;
        const char* amount;
    };
    // 3 × 0.125 = 0.375 goes up to 0.38 and 1 × 0.125 goes down to 0.12, since a tie takes the
    // even last digit. 3 × 1.005 = 3.015 must give 3.02; a binary double holds 1.005 slightly too
    // low and would end at 3.01. 0.0625 is no tie and simply rounds down, and a quantity of 0 is
    // allowed.
    const std::vector<Case> cases = {{"3", "0.125", "0.38"}, {"1", "0.125", "0.12"}, {"1", "0.135", "0.14"},
                                     {"3", "1.005", "3.02"}, {"0.5", "0.125", "0.06"}, {"2.5", "0.3", "0.75"},
                                     {"0", "5", "0"}};
    std::vector<std::function<void(TcfkbxgspForm*)>> steps;
    // Each step keeps its own copy of its case, because it runs later, when the dialog opens.
    for (const Case& c : cases)
        steps.push_back([c](TcfkbxgspForm* d) {
            d->CurrencyEdit1->setValue(yuan(c.price));
            d->Edit1->setText(c.quantity);
            d->BitBtn1->click();
        });
    s.onEach<TcfkbxgspForm>(steps);
    s.onEach<TcfkbzjspForm>({[&](TcfkbzjspForm* p) {
        EXPECT_EQ(p->windowTitle(), "增加商品（捆绑商品）");
        EXPECT_EQ(p->DocKind, TcfkbzjspForm::Kind::Bundle);
        // The same goods row is added once per case. Repeated goods stay separate lines, so the
        // amounts can be compared one to one with the cases.
        for (size_t i = 0; i < cases.size(); ++i) p->BitBtn1->click();
        p->BitBtn4->click();
    }});
    EXPECT_TRUE(inventory::PickSplitBundleGoods(DocumentKind::Bundle, "主仓库"));
    QStringList amounts;
    for (const Case& c : cases) amounts << QString::fromLatin1(c.amount);
    EXPECT_EQ(column(inventory::ADODS_tmpkbd(), "总金额"), amounts);
    EXPECT_EQ(inventory::ADODS_tmpkbd()->fieldName(1), "被捆绑的商品名称");
    EXPECT_EQ(s.count("临时拆分单"), 0);
}

TEST(SplitBundleLine, ChangingADocumentsLineRewritesOnlyItsPriceQuantityAndAmount)
{
    InventoryShop s;
    threeGoods(s);
    basedata::LineBuffer split = inventory::SplitLines();
    basedata::LineBuffer bundle = inventory::BundleLines();
    split.append(documentLine("1003", 1, "4"));
    // The second argument is the quantity, which the dialog shows as "2", and the third is the
    // price.
    split.append(documentLine("1001", 2, "1"));
    bundle.append(documentLine("1002", 1, "3"));
    s.onEach<TcfkbxgspForm>({[](TcfkbxgspForm* d) {
                                 EXPECT_EQ(d->CallerMode, TcfkbxgspForm::Caller::SplitLines);
                                 EXPECT_FALSE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "10");   // over all warehouses
                                 EXPECT_EQ(d->Edit1->text(), "2");
                                 d->CurrencyEdit1->setValue(yuan("0.125"));
                                 d->Edit1->setText("3");
                                 d->BitBtn1->click();
                             },
                             [](TcfkbxgspForm* d) {
                                 EXPECT_EQ(d->CallerMode, TcfkbxgspForm::Caller::BundleLines);
                                 d->Edit1->clear();   // becomes 1
                                 d->CurrencyEdit1->setValue(yuan("2.5"));
                                 d->BitBtn1->click();
                             }});
    // The change applies to the buffer's current line, so the row has to be set before the call.
    inventory::ADODS_tmpcfd()->moveTo(1);
    EXPECT_TRUE(inventory::ChangeSplitBundleLine(DocumentKind::Split));
    // The first line is untouched. In the second only price, quantity and amount differ, with 3 ×
    // 0.125 = 0.375 rounded to 0.38.
    EXPECT_EQ(bufferRows(inventory::ADODS_tmpcfd()),
              (QStringList{"1|商品1003|个|大号|白|4|1|4|1003", "2|商品1001|个|大号|白|0.125|3|0.38|1001"}));
    EXPECT_TRUE(inventory::ChangeSplitBundleLine(DocumentKind::Bundle));
    EXPECT_EQ(bufferRows(inventory::ADODS_tmpkbd()), QStringList{"1|商品1002|个|大号|白|2.5|1|2.5|1002"});

    // An empty buffer or a goods gone from the catalogue: no dialog.
    s.exec("delete from [商品信息] where [商品编号]='1002'");
    // The line is still in the buffer here; only its catalogue row is gone, and that alone is
    // enough to return false.
    EXPECT_FALSE(inventory::ChangeSplitBundleLine(DocumentKind::Bundle));
    bundle.clear();
    EXPECT_FALSE(inventory::ChangeSplitBundleLine(DocumentKind::Bundle));
    // The count of two comes from the successful changes above, so neither refused call opened the
    // dialog.
    EXPECT_EQ(s.hook.modalsShown.count("TcfkbxgspForm"), 2);
}

TEST(SplitBundleFind, NarrowsTheTabsListByWarehouseHandlerBothOrNeither)
{
    InventoryShop s;
    s.goods("1001", 10, 2);
    // Four splits of May: 主仓库 by 张三 and by 李四, 分仓库 by 张三 and by 李四.
    int n = 0;
    // The loops give 0001 主仓库/张三, 0002 主仓库/李四, 0003 分仓库/张三 and 0004 分仓库/李四, which the expected
    // lists below rely on.
    for (const char* warehouse : {"主仓库", "分仓库"})
        for (const char* handler : {"张三", "李四"}) {
            const QString number = QStringLiteral("CF240501000%1").arg(++n);
            s.exec("insert into [拆分单] ([拆分单号],[拆分日期],[仓库名称],[商品编号],[经办人]) values(:n,'2024-05-01',:w,'1001',:h)",
                   {{"n", number}, {"w", warehouse}, {"h", handler}});
            s.exec("insert into [拆分单明细] ([拆分单号],[商品编号],[数量]) values(:n,'1001',:q)", {{"n", number}, {"q", n}});
        }
    db::Dataset* list = inventory::ADOQ_cfd();

    // Before the tab's first 查询 the dialog only closes.
    s.onEach<TcfkbcxForm>({[](TcfkbcxForm* d) { d->BitBtn1->click(); }});
    // With the list closed the search returns no value and must not open it on its own.
    EXPECT_EQ(inventory::FindSplitBundleDocuments(DocumentKind::Split), std::nullopt);
    EXPECT_FALSE(list->isOpen());

    list->setParams({{"time1", "2024-05-01"}, {"time2", "2024-05-31"}});
    list->open();
    struct Case {
        const char* warehouse;
        const char* handler;
        QStringList numbers;   // highest first
    };
    const std::vector<Case> cases = {
        {"分仓库", "所有经办人", {"CF2405010004", "CF2405010003"}},
        {"所有仓库", "张三", {"CF2405010003", "CF2405010001"}},
        {"主仓库", "李四", {"CF2405010002"}},
        {"所有仓库", "所有经办人", {"CF2405010004", "CF2405010003", "CF2405010002", "CF2405010001"}},
    };
    // The cases run one after another on the same list. The last one finds four rows right after a
    // case that left one, so a search starts from the tab's date range and not from the previous
    // result.
    for (const Case& c : cases) {
        s.onEach<TcfkbcxForm>({[&](TcfkbcxForm* d) {
            EXPECT_EQ(d->windowTitle(), "拆分/捆绑查询");
            EXPECT_EQ(d->Label1->text(), "拆分仓库：");
            EXPECT_EQ(d->ComboBox1->currentText(), "所有仓库");
            EXPECT_EQ(d->ComboBox2->currentText(), "所有经办人");
            // The entry for everyone plus two names: a handler with several documents is listed
            // once.
            EXPECT_EQ(d->ComboBox2->count(), 3);
            d->ComboBox1->setCurrentIndex(d->ComboBox1->findText(c.warehouse));
            d->ComboBox2->setCurrentIndex(d->ComboBox2->findText(c.handler));
            d->BitBtn1->click();
        }});
        // The result is the number of the list's first row, and the line dataset is opened for
        // that same document.
        EXPECT_EQ(inventory::FindSplitBundleDocuments(DocumentKind::Split), c.numbers.first()) << c.warehouse << c.handler;
        EXPECT_EQ(column(list, "拆分单号"), c.numbers) << c.warehouse << c.handler;
        EXPECT_EQ(column(inventory::ADOQ_cfdmxQ(), "拆分单号"), QStringList{c.numbers.first()});
    }

    // The bundle kind: its own label; with no bundle left the lines open empty.
    db::Dataset* bundles = inventory::ADOQ_kbd();
    bundles->setParams({{"time1", "2024-05-01"}, {"time2", "2024-05-31"}});
    bundles->open();
    s.onEach<TcfkbcxForm>({[](TcfkbcxForm* d) {
        EXPECT_EQ(d->DocKind, TcfkbcxForm::Kind::Bundle);
        EXPECT_EQ(d->Label1->text(), "捆绑仓库：");
        d->ComboBox1->setCurrentIndex(1);
        d->BitBtn1->click();
    }});
    // An empty string means the search ran and found nothing, whereas nullopt means it did not
    // run. Callers must keep the two apart.
    EXPECT_EQ(inventory::FindSplitBundleDocuments(DocumentKind::Bundle), QString());
    EXPECT_TRUE(inventory::ADOQ_kbdmxQ()->isOpen());
    EXPECT_EQ(inventory::ADOQ_kbdmxQ()->recordCount(), 0);

    // 取消 changes nothing.
    s.onEach<TcfkbcxForm>({[](TcfkbcxForm* d) {
        d->ComboBox1->setCurrentIndex(1);
        d->BitBtn2->click();
    }});
    EXPECT_EQ(inventory::FindSplitBundleDocuments(DocumentKind::Split), std::nullopt);
    // The four rows are those of the last search case, left as they were by the cancelled dialog.
    EXPECT_EQ(list->recordCount(), 4);
}
