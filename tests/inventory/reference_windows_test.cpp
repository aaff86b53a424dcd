/*
 * Drives the reference window, the goods picker and the quantity dialog through their own widgets
 * and checks what they show, store and print. Callbacks are registered on the shop's hook before
 * an opener is called, and they nest: a click in the window's callback runs the picker's, and a
 * click there runs the dialog's. A callback ends by closing its window, so that the opener can
 * return and the tables can be read. Tests that loop over Sides use one body for both pages and
 * take the table, column and caption names from the entry.
 */
#include "basedata/categorytree.h"
#include "inventory/datasets.h"
#include "inventory/jhckzjspform.h"
#include "inventory/jthckform.h"
#include "inventory/jthckreportform.h"
#include "inventory/jthckxgspform.h"
#include "inventory/thckzjspform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"
#include "referenceshop.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using inventory::ReferenceKind;
using inventory::ReferencePickerForm;

namespace {

// What differs between the buying and the returning side of each window.
struct Side {
    ReferenceKind kind;
    const char* table;
    const char* quantity;
    const char* question;
    const char* addCaption;
    const char* quantityCaption;
    void (*open)();
};
// Buying must stay first: the window test addresses Sides[0] and Sides[1] directly when it fills
// the two tables.
const Side Sides[] = {
    {ReferenceKind::Buy, "进货参考", "参考进货数量", "参考进货中已经存在该商品，是否累加数量？", "输入参考进货数量",
     "参考进货数量：", inventory::OpenBuyReference},
    {ReferenceKind::Return, "退货参考", "参考退货数量", "参考退货中已经存在该商品，是否累加数量？",
     "输入参考退货数量", "参考退货数量：", inventory::OpenReturnReference},
};

bool isBuy(const Side& side) { return side.kind == ReferenceKind::Buy; }

// The page's buttons: 查询添加, 修改数量, 删除商品, 打印, 退出.
QPushButton* button(TjthckForm* f, const Side& side, int n)
{
    // n runs from 0 to 4 in the order listed above and is not checked. Both pages sit on one form
    // with buttons of their own, so n = 3, printing, is SpeedButton4 for buying and SpeedButton9
    // for returning.
    QPushButton* buy[] = {f->SpeedButton1, f->SpeedButton2, f->SpeedButton3, f->SpeedButton4, f->SpeedButton5};
    QPushButton* ret[] = {f->SpeedButton6, f->SpeedButton7, f->SpeedButton8, f->SpeedButton9, f->SpeedButton10};
    return isBuy(side) ? buy[n] : ret[n];
}

// The same steps on whichever picker the side opens.
void onPicker(ShopFixture& s, std::function<void(ReferencePickerForm*)> step)
{
    // The two pickers are separate types that both convert to the form the step takes, so the step
    // is registered for both and runs for whichever opens. Each lambda holds its own copy of the
    // step, but what the step captured by reference must outlive the opener's call.
    s.hook.onModal<TjhckzjspForm>([step](TjhckzjspForm* p) { step(p); });
    s.hook.onModal<TthckzjspForm>([step](TthckzjspForm* p) { step(p); });
}

// Rows of the side's table: 商品编号|商品名称|供货商|quantity|当前库存数量, by [编号].
QStringList referenceRows(ShopFixture& s, const Side& side)
{
    // The quantity column has a different name in each table, so it is filled in as %1 and the
    // table as %2, the reverse of addRow.
    return s.rows(QStringLiteral("select [商品编号],[商品名称],[供货商],[%1],[当前库存数量] from [%2] order by [编号]")
                      .arg(side.quantity, side.table));
}

// Writes the row straight into the side's table without creating the goods, so a test can have a
// row whose goods does not exist. The supplier 老厂 differs from the 某厂 expected for the shop's own
// goods, which tells a row's stored value from the goods' own. 编号 is left to the database, and the
// tests count on 1, 2, 3 in order of insertion.
void addRow(ShopFixture& s, const Side& side, const QString& goods, double quantity, double stock)
{
    s.exec(QStringLiteral("insert into [%1] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[供货商],[%2],[当前库存数量]) "
                          "values(:g,:n,'个','大号','白','老厂',:q,:k)")
               .arg(side.table, side.quantity),
           {{"g", goods}, {"n", "商品" + goods}, {"q", quantity}, {"k", stock}});
}

} // namespace

TEST(ReferenceWindow, EachOpenerShowsItsPageWithBothListsRead)
{
    for (const Side& side : Sides) {
        ReferenceShop s;
        // 1002 goes in before 1001, so the expected 1001, 1002 shows that the list is ordered by
        // goods number, not by insertion.
        addRow(s, Sides[0], "1002", 1, 1);
        addRow(s, Sides[0], "1001", 2, 1);
        addRow(s, Sides[1], "1003", 3, 1);
        s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
            EXPECT_EQ(f->windowTitle(), "进/退货参考（此功能为您整理打印出一份进退货的商品列表，以便您参考）");
            EXPECT_EQ(f->PageControl1->currentIndex(), isBuy(side) ? 0 : 1) << side.table;
            EXPECT_EQ(column(f->DBGrid1->dataset(), "商品编号"), (QStringList{"1001", "1002"}));
            EXPECT_EQ(column(f->DBGrid2->dataset(), "商品编号"), QStringList{"1003"});
            for (ui::DBGrid* g : {f->DBGrid1, f->DBGrid2}) {
                EXPECT_TRUE(g->isColumnHidden(0));
                EXPECT_EQ(g->columnWidth(2), 120);
                EXPECT_EQ(g->columnWidth(8), 100);
            }
            button(f, side, 4)->click();   // 退出
            EXPECT_FALSE(f->isVisible());
        });
        side.open();
        EXPECT_FALSE(inventory::ADODS_jhck()->isOpen());
        EXPECT_FALSE(inventory::ADODS_thck()->isOpen());
    }
}

TEST(ReferencePicker, OpensOnItsDefaultsAndAnEmptyWorkList)
{
    ReferenceShop s;
    s.goods("1001", 0, 1);
    // A row left from earlier use: the picker must open on 0 rows, so opening has to empty the
    // work list and not merely read it.
    s.exec("insert into [进退货商品] ([商品编号]) values('上次的')");
    const QDate today = QDate::currentDate();
    for (const Side& side : Sides) {
        onPicker(s, [&](ReferencePickerForm* p) {
            EXPECT_EQ(p->windowTitle(), isBuy(side) ? "添加参考进货商品" : "添加退货参考商品");
            EXPECT_EQ(p->xCaption->text(), isBuy(side) ? "销售量大于" : "销售量小于");
            EXPECT_EQ(p->yCaption->text(), isBuy(side) ? "或库存小于" : "且库存大于");
            EXPECT_EQ(p->BitBtn3->text(), isBuy(side) ? "添加到参考进货" : "添加到参考退货");
            EXPECT_EQ(p->Edit1->text(), "所有类别");
            EXPECT_EQ(p->Edit2->text(), "1");
            EXPECT_EQ(p->Edit3->text(), "1");
            EXPECT_EQ(p->DateEdit1->date(), today.addDays(-30));
            EXPECT_EQ(p->DateEdit2->date(), today);
            EXPECT_EQ(p->CategoryId, 0);
            EXPECT_FALSE(p->Panel7->isVisible());
            EXPECT_TRUE(p->DBGrid1->dataset()->isOpen());
            EXPECT_EQ(p->DBGrid1->dataset()->recordCount(), 0);
            // A category and numbers chosen now are forgotten by the next opening.
            p->CategoryId = 5;
            p->Edit1->setText("鞋");
            p->Edit2->setText("9");
            p->BitBtn2->click();
            EXPECT_EQ(p->DBGrid1->dataset()->recordCount(), 1);
            p->reject();
        });
        s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
            // The second click repeats the default checks after the first picker changed its
            // category, text and numbers and filled the list, which shows that nothing carries
            // over between openings.
            button(f, side, 0)->click();
            button(f, side, 0)->click();
            f->reject();
        });
        side.open();
        EXPECT_FALSE(inventory::ADODS_jthsp()->isOpen());
        EXPECT_EQ(s.count("进退货商品"), 1);   // kept until the next opening
    }
}

TEST(ReferencePicker, TheCategoryPanelNarrowsTheQueryButNotAll)
{
    ReferenceShop s;
    const qint32 clothes = s.category("服装");
    // 鞋 lies under 服装, which makes 服装 a branch and 鞋 a leaf; the panel is expected to accept a
    // leaf or the root, but not a branch.
    const qint32 shoes = s.category("鞋", clothes);
    s.goods("1001", 0, 1, shoes);
    s.goods("1002", 0, 1, clothes);
    s.goods("1003", 0, 1);
    s.exec("update [商品信息] set [禁用]='是' where [商品编号]='1003'");
    onPicker(s, [&](ReferencePickerForm* p) {
        // The search has to be recursive because 鞋 is not a top-level item; value(0) gives null
        // when the text is not in the tree.
        auto node = [p](const char* text) {
            return p->TreeView1->findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        };
        p->Edit1Click();
        ASSERT_TRUE(p->Panel7->isVisible());
        p->TreeView1->setCurrentItem(node("服装"));
        p->BitBtn4Click();   // it has a sub-category: not chosen
        EXPECT_TRUE(p->Panel7->isVisible());
        EXPECT_EQ(p->Edit1->text(), "所有类别");
        p->TreeView1->setCurrentItem(node("鞋"));
        p->TreeView1DblClick();
        EXPECT_FALSE(p->Panel7->isVisible());
        EXPECT_EQ(p->CategoryId, shoes);
        EXPECT_EQ(p->Edit1->text(), "鞋");
        // Stock 0 is below the default 1, so all three goods meet the buying rule and it is the
        // category that leaves 1001 alone.
        p->BitBtn1->click();
        EXPECT_EQ(column(p->DBGrid1->dataset(), "商品编号"), QStringList{"1001"});
        // 全部 takes neither the category, the numbers nor the disabled flag.
        p->Edit2->setText("100");
        p->Edit3->setText("0");
        // With these numbers the rule would be sold > 100 or stock < 0, which none of the goods
        // meets, so three rows prove that the boxes were ignored.
        p->BitBtn2->click();
        EXPECT_EQ(column(p->DBGrid1->dataset(), "商品编号"), (QStringList{"1001", "1002", "1003"}));
        // 取消 of the panel keeps the choice; the root chooses all.
        p->Edit1Click();
        p->TreeView1->setCurrentItem(node("所有类别"));
        p->BitBtn5Click();
        EXPECT_EQ(p->CategoryId, shoes);
        p->Edit1Click();
        p->TreeView1->setCurrentItem(node("所有类别"));
        p->BitBtn4Click();
        EXPECT_EQ(p->CategoryId, 0);
        p->Edit2->setText("1");
        p->Edit3->setText("1");
        p->BitBtn1->click();
        // The disabled 1003 is among the three: the query does not filter on 禁用 either, and stock
        // 0 < 1 lets each of them through.
        EXPECT_EQ(p->DBGrid1->dataset()->recordCount(), 3);
        p->reject();
    });
    s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
        f->SpeedButton1->click();
        f->reject();
    });
    inventory::OpenBuyReference();
}

TEST(ReferencePicker, ANumberThatIsNoNumberChangesNothing)
{
    ReferenceShop s;
    s.goods("1001", 0, 1);
    s.goods("1002", 5, 1);
    onPicker(s, [&](ReferencePickerForm* p) {
        p->BitBtn2->click();
        ASSERT_EQ(p->DBGrid1->dataset()->recordCount(), 2);
        s.exec("insert into [进退货商品] ([商品编号]) values('9999')");   // would show if the list were read again
        for (QLineEdit* box : {p->Edit2, p->Edit3}) {
            for (const char* bad : {"-", "1..2", "."}) {
                s.hook.messages.clear();
                box->setText(bad);
                p->BitBtn1->click();
                EXPECT_EQ(s.hook.texts(), QStringList{"数量不是有效的数字！"}) << bad;
                EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
                EXPECT_EQ(p->focusWidget(), box) << bad;
                EXPECT_TRUE(p->DBGrid1->dataset()->isOpen());
                // The grid keeps its 2 rows while the table holds 3, the third being 9999, so the
                // rejected query neither refilled the table nor read it again.
                EXPECT_EQ(p->DBGrid1->dataset()->recordCount(), 2) << bad;
                EXPECT_EQ(s.count("进退货商品"), 3) << bad;
            }
            // Without a valid number back in Edit2, the later checks on Edit3 could meet the
            // message and the focus caused by Edit2.
            box->setText("1");
        }
        // An emptied box is 0: buying S > 0 or K < 0 lists nothing here.
        p->Edit2->clear();
        p->Edit3->clear();
        p->BitBtn1->click();
        // Neither goods has sales and their stocks are 0 and 5, so 0 > 0 and K < 0 both fail; the
        // box then shows the 0 that was used.
        EXPECT_EQ(p->Edit2->text(), "0");
        EXPECT_EQ(p->DBGrid1->dataset()->recordCount(), 0);
        p->reject();
    });
    s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
        f->SpeedButton1->click();
        EXPECT_TRUE(f->DBGrid1->dataset()->isOpen());
        f->reject();
    });
    inventory::OpenBuyReference();
}

TEST(ReferenceDialog, AddsTheGoodsThenAccumulatesOnlyWhenTheOperatorAgrees)
{
    for (const Side& side : Sides) {
        ReferenceShop s;
        s.goods("1001", 4, 1);
        s.goods("1002", 0, 1);
        s.exec("update [商品信息] set [备注]='易碎' where [商品编号]='1001'");
        // One callback per dialog, in the order in which they open: 1001 with 2.5, 1001 again with
        // 3, 1002 with nothing entered, 1002 left by 退出. A click that opened a dialog too many or
        // too few would shift the later checks onto the wrong goods.
        s.onEach<TjthckxgspForm>(
            {[&](TjthckxgspForm* d) {
                 EXPECT_EQ(d->windowTitle(), side.addCaption);
                 EXPECT_EQ(d->CallerMode, side.kind);
                 EXPECT_TRUE(d->AddMode);
                 EXPECT_EQ(d->Label9->text(), side.quantityCaption);
                 EXPECT_EQ(d->Label10->text(), "（数量只作为一个进货或退货的参考，不修改实际库存）");
                 EXPECT_EQ(d->Label11->text(), "1001");
                 EXPECT_EQ(d->Label15->text(), "某厂");   // the maker
                 EXPECT_EQ(d->Label17->text(), "4");      // the stock the work list read
                 EXPECT_EQ(d->Label18->text(), "易碎");
                 EXPECT_TRUE(d->Edit1->text().isEmpty());
                 d->Edit1->setText("1..2");
                 d->BitBtn1->click();
                 EXPECT_EQ(s.hook.lastText(), "数量不是有效的数字！");
                 EXPECT_TRUE(d->isVisible());
                 EXPECT_EQ(s.count(side.table), 0);
                 d->Edit1->setText("2.5");
                 d->BitBtn1->click();
             },
             [&](TjthckxgspForm* d) {
                 d->Edit1->setText("3");
                 s.hook.messages.clear();
                 // One answer is queued. The first click uses it up and leaves 2.5 stored; the
                 // second finds the queue empty and counts as agreement, giving 2.5 + 3 = 5.5.
                 s.hook.answers = {ui::Answer::Cancel};
                 d->BitBtn1->click();
                 EXPECT_EQ(s.hook.texts(), QStringList{side.question});
                 EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Question);
                 EXPECT_TRUE(d->isVisible());
                 EXPECT_EQ(referenceRows(s, side), QStringList{"1001|商品1001|某厂|2.5|4"});
                 d->BitBtn1->click();
             },
             [&](TjthckxgspForm* d) {
                 d->Edit1->clear();   // an empty quantity is 0
                 d->BitBtn1->click();
             },
             [&](TjthckxgspForm* d) {
                 d->Edit1->setText("9");
                 d->BitBtn2->click();   // 退出 writes nothing
             }});
        onPicker(s, [&](ReferencePickerForm* p) {
            p->BitBtn3->click();   // an empty list hands nothing
            p->BitBtn2->click();
            s.exec("update [商品信息] set [库存数量]=40 where [商品编号]='1001'");   // after the snapshot
            // The dialog must still show stock 4 and the row must store 4, since both come from
            // the work list filled before the change to 40.
            p->BitBtn3->click();
            p->DBGrid1DblClick();
            p->DBGrid1->dataset()->moveTo(1);
            p->BitBtn3->click();
            p->BitBtn3->click();
            s.exec("delete from [商品信息] where [商品编号]='1002'");
            p->BitBtn3->click();   // a goods gone from the goods list: nothing
            p->reject();
        });
        s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
            button(f, side, 0)->click();
            db::Dataset* list = isBuy(side) ? f->DBGrid1->dataset() : f->DBGrid2->dataset();
            EXPECT_EQ(column(list, "商品编号"), (QStringList{"1001", "1002"}));
            EXPECT_EQ(column(list, side.quantity), (QStringList{"5.5", "0"}));
            f->reject();
        });
        side.open();
        EXPECT_EQ(referenceRows(s, side), (QStringList{"1001|商品1001|某厂|5.5|4", "1002|商品1002|某厂|0|0"}));
        EXPECT_EQ(s.count(isBuy(side) ? "退货参考" : "进货参考"), 0);
    }
}

TEST(ReferenceWindow, ChangeAndDeleteActOnTheCurrentRowOnly)
{
    for (const Side& side : Sides) {
        ReferenceShop s;
        // Stock 50 in the goods list against 4 and 6 in the rows shows which of the two the dialog
        // reads.
        s.goods("1001", 50, 1);
        s.goods("1003", 50, 1);
        addRow(s, side, "1001", 1, 4);
        addRow(s, side, "1002", 2, 5);   // its goods has been deleted
        addRow(s, side, "1003", 3, 6);
        // A single callback is given because the click on 1003 is the one that may open the
        // dialog; the earlier click on 1002 finds no goods.
        s.onEach<TjthckxgspForm>({[&](TjthckxgspForm* d) {
            EXPECT_EQ(d->windowTitle(), "修改数量");
            EXPECT_FALSE(d->AddMode);
            EXPECT_EQ(d->Label9->text(), side.quantityCaption);
            EXPECT_EQ(d->Label11->text(), "1003");
            EXPECT_EQ(d->Label15->text(), "老厂");   // the row's supplier
            EXPECT_EQ(d->Label17->text(), "6");      // the row's stock, not today's
            EXPECT_EQ(d->Edit1->text(), "3");
            d->Edit1->setText("7");
            d->BitBtn1->click();
        }});
        s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
            db::Dataset* list = isBuy(side) ? f->DBGrid1->dataset() : f->DBGrid2->dataset();
            list->moveTo(1);
            button(f, side, 1)->click();   // the goods is gone: no dialog
            list->moveTo(2);
            button(f, side, 1)->click();
            EXPECT_EQ(list->recNo(), 2);
            // The entered quantity replaces the stored one here: 3 becomes 7, not 10 as it would
            // when adding.
            EXPECT_EQ(list->field(side.quantity).asString(), "7");
            list->moveTo(1);
            // The queued Cancel answers the first question and keeps all 3 rows; the second click
            // has no answer queued and deletes 1002.
            s.hook.answers = {ui::Answer::Cancel};
            button(f, side, 2)->click();
            EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
            EXPECT_EQ(list->recordCount(), 3);
            button(f, side, 2)->click();
            EXPECT_EQ(column(list, "商品编号"), (QStringList{"1001", "1003"}));
            EXPECT_EQ(column(list, "编号"), (QStringList{"1", "3"}));   // no renumbering
            f->reject();
        });
        side.open();
        EXPECT_EQ(referenceRows(s, side), (QStringList{"1001|商品1001|老厂|1|4", "1003|商品1003|老厂|7|6"}));
    }
    // An empty list: neither asks nor opens anything.
    ReferenceShop s;
    s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
        for (const Side& side : Sides) {
            button(f, side, 1)->click();
            button(f, side, 2)->click();
        }
        f->reject();
    });
    inventory::OpenBuyReference();
    EXPECT_TRUE(s.hook.messages.empty());
    EXPECT_EQ(s.hook.modalsShown, QStringList{"TjthckForm"});
}

TEST(ReferencePrint, EachPagePrintsItsQuantityAndTheStoredStock)
{
    for (const Side& side : Sides) {
        ReferenceShop s;
        // Stock 99 differs from the 4 stored in the row, so the printed sum 4 + 6 = 10 shows that
        // the row's figure is used. 1002 has no goods at all and still has to print; the
        // quantities give 2 + 1.5 = 3.5.
        s.goods("1001", 99, 1);
        addRow(s, side, "1001", 2, 4);
        addRow(s, side, "1002", 1.5, 6);
        s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
            button(f, side, 3)->click();
            f->reject();
        });
        side.open();
        const report::Page& page = firstPage(TWolaPreview::lastPreview());
        expectLabels(page, {{"QRLabel1", side.table}, {"QRLabel9", side.quantity}, {"QRLabel11", "记录数：2"},
                            {"QRExpr2", "3.5"}, {"QRExpr1", "10"}},
                     side.table);
        EXPECT_TRUE(page.find("QRLabel2")->text.startsWith("打印时间：" + QDate::currentDate().toString("yyyy-MM-dd")));
        EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1001", "1002"}));
        EXPECT_EQ(cells(page, "QRDBText6"), (QStringList{"老厂", "老厂"}));
        EXPECT_EQ(cells(page, "QRDBText7"), (QStringList{"2", "1.5"}));
        EXPECT_EQ(cells(page, "QRDBText8"), (QStringList{"4", "6"}));
        TWolaPreview::closeAll();
    }
    // An empty list still prints, with its count.
    ReferenceShop s;
    s.hook.onModal<TjthckForm>([&](TjthckForm* f) {
        f->SpeedButton9->click();
        f->reject();
    });
    inventory::OpenReturnReference();
    expectLabels(firstPage(TWolaPreview::lastPreview()), {{"QRLabel1", "退货参考"}, {"QRLabel11", "记录数：0"}},
                 "empty");
}
