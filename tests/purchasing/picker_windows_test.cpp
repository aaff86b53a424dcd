/*
 * Tests the windows through which goods and suppliers reach a purchase receipt: the goods picker
 * with its lists and line dialog, the goods editor, and the supplier picker with its editor. Each
 * test fills a PurchaseShop, registers handlers for the windows it expects and then runs N10; a
 * handler's click opens the next window, whose handler runs before the click returns. Handlers
 * must therefore be in place before the click that needs them. Picked lines collect in
 * ADODS_tmpxzdj and move on to the receipt's ADODS_tmpdj, and these datasets outlive the windows,
 * so several tests check them after closing.
 */
#include "app/bcxwform.h"
#include "app/runcommand.h"
#include "basedata/categorytree.h"
#include "basedata/datasets.h"
#include "basedata/ghsszsform.h"
#include "basedata/spxxszsform.h"
#include "basedata/xzghsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "purchaseshop.h"
#include "purchasing/cgjhform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/cgjhzjspform.h"
#include "purchasing/datasets.h"
#include "purchasing/receipt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The goods a list shows once its tab is brought up.
QStringList goodsShown(TcgjhzjspForm* p, int list)
{
    // Switching the tab comes first because a list is read when its tab is first shown; asking for
    // the column before that would find the dataset closed.
    p->PageControl1->setCurrentIndex(list);
    return column(p->listShown(list), "商品编号");
}

// Searches all levels for the exact name. If several nodes share it the first is returned, and
// nullptr if there is none, so callers must name a category that stock() or the test has created.
QTreeWidgetItem* node(QTreeWidget* tree, const QString& name)
{
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Parent 0 puts the category at the top level. The id is read from the connection right after the
// insert; another insert in between would change what lastInsertRowId returns.
qint32 category(PurchaseShop& s, const QString& name, qint32 parent = 0)
{
    s.exec("insert into [商品类型] ([商品类型],[父结点]) values(:n,:p)", {{"n", name}, {"p", parent}});
    return qint32(s.conn().lastInsertRowId());
}

// 1001 and 1003 in 鞋, 1002 in 服装; only 1001 and 1002 held in 主仓库; 1004 received before.
void stock(PurchaseShop& s)
{
    // 服装 comes first because its id is the parent of 鞋. That makes it a node with children, which
    // the category test needs for a click that must change nothing.
    const qint32 clothes = category(s, "服装");
    const qint32 shoes = category(s, "鞋", clothes);
    // The quote and the percent sign in the names are there for the search tests, which must match
    // them as plain characters.
    s.goods("1001", 9, 2, shoes, "O'Brien奶瓶");
    s.goods("1002", 5, 2, clothes, "100%棉袜");
    s.goods("1003", 1, 2, shoes, "童鞋");
    s.goods("1004", 4, 2, shoes, "奶瓶刷");
    // These quantities differ on purpose from those of the goods, 3 against 9 and -2 against 5, so
    // a test can tell whether a list shows the warehouse's stock or the whole stock. 1004 gets no
    // row here.
    s.stockRow("1001", "主仓库", 3);
    s.stockRow("1002", "主仓库", -2);
    s.stockRow("1003", "二号仓", 1);
    // The receiving date and last price bring 1004, and no other goods, into the 最近进货 list.
    s.exec("update [商品信息] set [进货日期]='2024-05-01',[最近进价]=4.5 where [商品编号]='1004'");
}

// Picks from the shown list's current row with quantity q.
void pickCurrent(PurchaseShop& s, TcgjhzjspForm* p, int list, const char* q)
{
    // The dialog's handler is queued before addGoodsFrom opens it. The price is left as the dialog
    // proposes it; only the quantity is set.
    s.onEach<TcgjhxgspForm>({[q](TcgjhxgspForm* d) {
        d->Edit1->setText(QString::fromLatin1(q));
        d->BitBtn1->click();
    }});
    p->addGoodsFrom(list);
}

} // namespace

// Walks through the picker's three lists in one sitting, so each check builds on the search text,
// category and tick box left by the one before. Steps can't be moved without working out their
// expected lists again. Nothing is picked, so 取消 at the end closes the picker without a question.
TEST(ReceiptPicker, ListsSearchCategoriesAndTheWarehouseSwitch)
{
    PurchaseShop s;
    stock(s);
    s.hook.onModal<TcgjhzjspForm>([&](TcgjhzjspForm* p) {
        EXPECT_EQ(p->windowTitle(), "增加商品（采购进货）");
        EXPECT_EQ(p->focusWidget(), p->Edit1);   // the first keys go into the search
        EXPECT_EQ(p->WarehouseName, "主仓库");
        EXPECT_EQ(p->PageControl1->currentIndex(), 0);
        EXPECT_EQ(p->PageControl1->tabText(2), "最近进货");
        EXPECT_TRUE(p->TreeView1->topLevelItem(0)->isExpanded());
        // Only the shown tab's list is read at opening; the others when first shown.
        EXPECT_FALSE(purchasing::ADODS_splbjj()->isOpen());
        EXPECT_FALSE(vekoralDMForm->ADODS_zjjh->isOpen());
        EXPECT_EQ(goodsShown(p, 0), (QStringList{"1001", "1002", "1003", "1004"}));
        EXPECT_EQ(goodsShown(p, 2), QStringList{"1004"});
        EXPECT_EQ(p->listGrids[0]->columnWidth(1), 90);
        EXPECT_TRUE(p->pickedGrid->isColumnHidden(0));
        EXPECT_EQ(p->pickedGrid->objectName(), "DBGrid4");

        // The search is typed with the first tab up and before list 1 has been shown at all, which
        // lets the check on list 1 prove that a late read still takes the search into account.
        p->PageControl1->setCurrentIndex(0);
        // The blanks around the text must be trimmed: o'b then finds O'Brien奶瓶 alone.
        p->Edit1->setText(" o'b ");   // literal, quote and all, without case; never on 最近进货
        EXPECT_EQ(column(p->listShown(0), "商品编号"), QStringList{"1001"});
        EXPECT_EQ(goodsShown(p, 1), QStringList{"1001"});   // read now, the search applied
        EXPECT_TRUE(p->listGrids[1]->isColumnHidden(6));
        EXPECT_EQ(goodsShown(p, 2), QStringList{"1004"});
        p->Edit1->setText("%棉");
        EXPECT_EQ(goodsShown(p, 1), QStringList{"1002"});
        // A category replaces the search on 商品列表, and typing replaces the category.
        p->TreeView1MouseDown(node(p->TreeView1, "鞋"));
        EXPECT_EQ(goodsShown(p, 1), (QStringList{"1001", "1003", "1004"}));
        // The category acts on list 1 alone; list 0 still follows the %棉 in the search box and
        // shows 1002.
        EXPECT_EQ(goodsShown(p, 0), QStringList{"1002"});
        p->TreeView1MouseDown(node(p->TreeView1, "服装"));   // has children: nothing changes
        EXPECT_EQ(goodsShown(p, 1), (QStringList{"1001", "1003", "1004"}));
        // All four numbers contain 100, so the full list comes back. Had the category 鞋 stayed in
        // force, 1002 would be missing.
        p->Edit1->setText("100");
        EXPECT_EQ(goodsShown(p, 1), (QStringList{"1001", "1002", "1003", "1004"}));

        // Ticked: the goods held in the warehouse, its quantity as the stock; the search applies.
        p->Edit1->clear();
        p->CheckBox1->click();
        // 1003 lies in 二号仓 and 1004 has no stock row, so both drop out. 1002 stays with -2: a
        // negative quantity still counts as held.
        EXPECT_EQ(goodsShown(p, 0), (QStringList{"1001", "1002"}));
        EXPECT_EQ(column(p->listShown(0), "库存数"), (QStringList{"3", "-2"}));
        EXPECT_EQ(goodsShown(p, 2), QStringList{"1004"});
        EXPECT_EQ(p->listGrids[0]->columnWidth(1), 90);
        p->Edit1->setText("棉");
        EXPECT_EQ(goodsShown(p, 1), QStringList{"1002"});
        p->CheckBox1->click();
        EXPECT_EQ(goodsShown(p, 0), QStringList{"1002"});
        // With the box cleared the stock is the goods' own 5 again instead of the warehouse's -2,
        // and the search for 棉 has survived the switch.
        EXPECT_EQ(column(p->listShown(0), "库存数"), QStringList{"5"});
        // 刷新商品库 reads the catalogue again, the box ticked or not.
        s.goods("1005", 0, 0, 0, "新棉袜");
        // 1005 was written straight to the database, so the list can't know it until this reload.
        // It then appears beside 1002 because the search still applies and its name contains 棉
        // too.
        p->Label7Click();
        EXPECT_EQ(goodsShown(p, 0), (QStringList{"1002", "1005"}));
        p->BitBtn5->click();
    });
    s.hook.onModal<TcgjhForm>([](TcgjhForm* f) {
        f->BitBtn1->click();
        f->close();
    });
    app::runCommand("N10");
    // The datasets are shared and live on after the picker, so an open cursor or a leftover filter
    // would carry over to the next opening.
    EXPECT_FALSE(purchasing::ADODS_spqdjj()->isOpen());
    EXPECT_FALSE(purchasing::ADOQ_spqdjjck()->isOpen());
    EXPECT_FALSE(purchasing::ADODS_spqdjj()->isFiltered());
    EXPECT_FALSE(purchasing::ADODS_tmpxzdj()->isOpen());
    EXPECT_TRUE(s.hook.messages.empty());
}

// Picks three goods, deletes the middle one and hands the other two to a receipt that already has
// three lines. The picker's own numbering 1, 2 must become 4, 5 there.
TEST(ReceiptPicker, PickedLinesAreNumberedOnAfterTheReceiptsLines)
{
    PurchaseShop s;
    stock(s);
    s.hook.onModal<TcgjhzjspForm>([&](TcgjhzjspForm* p) {
        db::Dataset* all = p->listShown(0);
        // The pick takes the dataset's current row, so the cursor is placed before each one.
        all->moveTo(0);
        pickCurrent(s, p, 0, "2");    // 1001: 2 at 3.00
        all->moveTo(2);
        pickCurrent(s, p, 0, "1");    // 1003
        p->PageControl1->setCurrentIndex(2);
        s.onEach<TcgjhxgspForm>({[](TcgjhxgspForm* d) {
            // Enter in 数量, the last box, is 确定; the history below is not in the walk.
            EXPECT_TRUE(d->PageControl1->isVisible());
            operatorTypes(d, "1.5\n");
            EXPECT_FALSE(d->isVisible());
        }});
        p->BitBtn1->click();          // 1004 from 最近进货: 1.5 at 4.50
        db::Dataset* picked = purchasing::ADODS_tmpxzdj();
        EXPECT_EQ(column(picked, "序号"), (QStringList{"1", "2", "3"}));
        // 2 × 3 = 6, 1 × 3 = 3 and 1.5 × 4.5 = 6.75.
        EXPECT_EQ(column(picked, "总金额"), (QStringList{"6", "3", "6.75"}));
        picked->moveTo(1);
        p->BitBtn3->click();          // 删除 asks, then numbers the rest 1..n
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        EXPECT_EQ(column(picked, "序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(column(picked, "商品编号"), (QStringList{"1001", "1004"}));
        EXPECT_TRUE(p->pickedGrid->isColumnHidden(8));
        p->BitBtn4->click();
        EXPECT_FALSE(p->isVisible());
    });
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        // Lines appended directly to the dataset reach the window's amounts through linesChanged,
        // so that call has to follow the loop.
        for (int i = 0; i < 3; ++i) f->lines().append(purchaseLine("1002", 1, "1"));
        f->linesChanged();
        // A value that the arriving lines must overwrite.
        f->CurrencyEdit2->setValue(yuan("1"));
        f->BitBtn1->click();
        EXPECT_EQ(column(vekoralDMForm->ADODS_tmpdj, "序号"), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(column(vekoralDMForm->ADODS_tmpdj, "商品编号"), (QStringList{"1002", "1002", "1002", "1001", "1004"}));
        // 3 × 1 from the lines already there, then 6 and 6.75 from the picker: 15.75.
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("15.75"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("15.75"));
        EXPECT_EQ(f->DBGrid1->columnWidth(7), 70);
        f->close();
    });
    app::runCommand("N10");
}

// One line is picked and the picker cancelled, once for each answer. Whether the line reached the
// receipt is read from the line count and from the second amount, which changes only when lines
// arrive.
TEST(ReceiptPicker, CancelWithPickedLinesAsksWhetherToKeepThem)
{
    struct Case {
        int choice;        // 1 是, 2 否, 3 取消
        bool appended;
        bool stays;
    };
    const Case cases[] = {{1, true, false}, {2, false, false}, {3, false, true}};
    for (const Case& c : cases) {
        PurchaseShop s;
        stock(s);
        s.onEach<TbcxwForm>({[&](TbcxwForm* d) {
            EXPECT_EQ(d->Label1->text(), "所选商品还未保存，是否保存？");
            (c.choice == 1 ? d->BitBtn1 : c.choice == 2 ? d->BitBtn2 : d->BitBtn3)->click();
        }});
        s.hook.onModal<TcgjhzjspForm>([&](TcgjhzjspForm* p) {
            pickCurrent(s, p, 0, "1");
            p->BitBtn5->click();
            EXPECT_EQ(p->isVisible(), c.stays);
            // Needed for 取消 alone, which leaves the picker open; the receipt's click on BitBtn1
            // returns once it is closed.
            if (p->isVisible()) p->close();   // the close box drops them
        });
        s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
            f->CurrencyEdit2->setValue(yuan("8"));
            f->BitBtn1->click();
            EXPECT_EQ(vekoralDMForm->ADODS_tmpdj->recordCount(), c.appended ? 1 : 0);
            // The picked line is 1 at 3.00, so keeping it replaces the typed 8 with 3; without new
            // lines the 8 must stay.
            EXPECT_EQ(f->CurrencyEdit2->value(), c.appended ? yuan("3") : yuan("8"));
            f->close();
        });
        app::runCommand("N10");
    }
    // Nothing picked: 取消 closes without asking.
    PurchaseShop s;
    s.hook.onModal<TcgjhzjspForm>([](TcgjhzjspForm* p) { p->BitBtn5->click(); });
    s.hook.onModal<TcgjhForm>([](TcgjhForm* f) {
        f->BitBtn1->click();
        f->close();
    });
    app::runCommand("N10");
    EXPECT_FALSE(s.hook.modalsShown.contains("TbcxwForm"));
}

// The three handlers are used in the order the dialog opens: a pick with the box clear, a pick
// with it ticked, then a change of the picked line. Each checks what its opener filled in.
TEST(ReceiptPicker, TheLineDialogOpensAsEachOpenerPreparesIt)
{
    PurchaseShop s;
    stock(s);
    // Earlier receipts of 1001 make its purchase history.
    for (const char* price : {"2.5", "2.75"}) {
        // Posted directly, without a window. Both go to 二号仓 with a quantity of 1, so the whole
        // stock of 1001 rises from 9 to 11 while 主仓库 keeps its 3, and the dialog's stock label
        // shows which of the two was used.
        purchasing::PurchaseReceipt r;
        r.party = "普通供货商";
        r.warehouse = "二号仓";
        r.handler = "张三";
        r.date = QDate(2024, 4, 1);
        r.lines = {purchaseLine("1001", 1, price)};
        r.due = r.paid = r.lines[0].amount;
        purchasing::PostPurchaseReceipt(r);
    }
    s.hook.onModal<TcgjhzjspForm>([&](TcgjhzjspForm* p) {
        s.onEach<TcgjhxgspForm>({
            [](TcgjhxgspForm* d) {   // from 商品清单, box clear
                EXPECT_EQ(d->CallerMode, TcgjhxgspForm::Caller::PickedList);
                EXPECT_TRUE(d->AddMode);
                EXPECT_EQ(d->windowTitle(), "商品信息");
                EXPECT_EQ(d->Label12->text(), "O'Brien奶瓶");
                EXPECT_EQ(d->Label15->text(), "某厂");
                EXPECT_EQ(d->Label17->text(), "11");   // 9 and the two receipts
                // The proposed price comes from the later of the two receipts. Both carry the same
                // date, so the history has to put the one posted last on top.
                EXPECT_EQ(d->CurrencyEdit1->value(), yuan("2.75"));
                EXPECT_EQ(d->Edit1->text(), "1");
                EXPECT_EQ(d->height(), 397);
                EXPECT_FALSE(d->PageControl1->isHidden());
                EXPECT_EQ(column(d->DBGrid1->dataset(), "采购单价"), (QStringList{"2.75", "2.5"}));
                d->Edit1->setText("4");
                d->BitBtn1->click();
            },
            [](TcgjhxgspForm* d) {   // from 商品清单, box ticked: the warehouse's stock
                EXPECT_EQ(d->Label17->text(), "3");
                // Cancelled, so that the picked list still holds one line when 修改 opens the
                // dialog.
                d->BitBtn2->click();
            },
            [](TcgjhxgspForm* d) {   // 修改 of the picked line: short, the goods' whole stock
                EXPECT_FALSE(d->AddMode);
                EXPECT_EQ(d->height(), 252);
                EXPECT_TRUE(d->PageControl1->isHidden());
                EXPECT_EQ(d->Label17->text(), "11");
                EXPECT_EQ(d->Edit1->text(), "4");
                d->CurrencyEdit1->setValue(yuan("2"));
                d->BitBtn1->click();
            },
        });
        p->addGoodsFrom(0);
        p->CheckBox1->click();
        p->addGoodsFrom(0);
        p->BitBtn2->click();
        // A single amount, 4 × 2 = 8: the change rewrote the first pick instead of adding a line,
        // and the cancelled second pick left nothing.
        EXPECT_EQ(column(purchasing::ADODS_tmpxzdj(), "总金额"), QStringList{"8"});
        EXPECT_FALSE(basedata::ADOQ_jhspjl()->isOpen());   // closed with the dialog
        p->BitBtn4->click();
    });
    s.hook.onModal<TcgjhForm>([](TcgjhForm* f) {
        f->BitBtn1->click();
        f->close();
    });
    app::runCommand("N10");
}

// Goods are created twice on the way, first from the picker and then from the receipt. Each time
// saving the editor must lead straight to the line dialog for the new goods, with the caller mode
// telling which list receives the line.
TEST(NewGoods, SavedFromThePickerOrTheReceiptComeBackAsANewLine)
{
    PurchaseShop s;
    const qint32 milk = category(s, "奶粉");
    // Gives the category a highest number, 0007, from which the new goods continue as 0008 and
    // 0009.
    s.goods("0007", 0, 0, milk);
    // Builds an editor handler for one name and price. The handler runs long after this call has
    // returned, so it copies the two pointers; s is captured by reference and outlives the
    // windows.
    auto typeGoods = [&](const char* name, const char* price) {
        return [&s, name, price](TspxxszsForm* e) {
            EXPECT_FALSE(e->CheckBox1->isVisible());   // no opening stock from a purchase window
            e->SpeedButton5->click();
            e->TreeView1->setCurrentItem(node(e->TreeView1, "奶粉"));
            e->BitBtn3->click();
            e->Edit3->setText(QString::fromUtf8(name));
            e->ComboBox3->setCurrentIndex(0);
            e->CurrencyEdit1->setValue(yuan(price));
            e->BitBtn1->click();
        };
    };
    s.onEach<TspxxszsForm>({typeGoods("新奶粉", "12.5"), typeGoods("新奶瓶", "8")});
    s.onEach<TcgjhxgspForm>({
        [](TcgjhxgspForm* d) {
            EXPECT_EQ(d->CallerMode, TcgjhxgspForm::Caller::PickedList);
            EXPECT_TRUE(d->AddMode);
            EXPECT_EQ(d->Label11->text(), "0008");
            EXPECT_EQ(d->Label12->text(), "新奶粉");
            EXPECT_EQ(d->Label17->text(), "0");
            EXPECT_EQ(d->CurrencyEdit1->value(), yuan("12.5"));
            EXPECT_EQ(d->Edit1->text(), "1");
            EXPECT_EQ(d->height(), 397);
            d->Edit1->setText("2");
            d->BitBtn1->click();
        },
        [](TcgjhxgspForm* d) {
            EXPECT_EQ(d->CallerMode, TcgjhxgspForm::Caller::ReceiptLines);
            EXPECT_EQ(d->Label11->text(), "0009");
            d->BitBtn1->click();
        },
    });
    s.hook.onModal<TcgjhzjspForm>([&](TcgjhzjspForm* p) {
        p->Label5Click();
        EXPECT_EQ(column(purchasing::ADODS_tmpxzdj(), "商品名称"), QStringList{"新奶粉"});
        EXPECT_TRUE(p->pickedGrid->isColumnHidden(0));
        p->BitBtn4->click();
    });
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        f->BitBtn1->click();
        f->BitBtn2->click();
        EXPECT_EQ(column(vekoralDMForm->ADODS_tmpdj, "商品编号"), (QStringList{"0008", "0009"}));
        EXPECT_EQ(column(vekoralDMForm->ADODS_tmpdj, "序号"), (QStringList{"1", "2"}));
        // 2 × 12.5 for the goods taken in the picker and 1 × 8 for those added from the receipt,
        // whose quantity stayed at the proposed 1: 33.
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("33"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("33"));
        f->close();
    });
    app::runCommand("N10");
    EXPECT_EQ(s.value("select count(*) from [商品信息]").toInt(), 3);
}

TEST(SupplierPicker, SearchesFourColumnsLiterallyAndHandsTheChoiceToTheReceipt)
{
    PurchaseShop s;
    s.exec("insert into [供货商] ([供货商名称],[联系人],[联系电话],[联系地址]) values ('好孩子','王经理','0512-1','昆山')");
    // The doubled quote is SQL's way of writing one, so the contact is stored as 李's. Together
    // with the percent sign in the address it shows that neither character is special to the
    // search.
    s.exec("insert into [供货商] ([供货商名称],[联系人],[联系电话],[联系地址]) values ('贝亲','李''s','021-9','上海%路')");
    s.onEach<TxzghsForm>({
        [](TxzghsForm* x) {
            db::Dataset* list = vekoralDMForm->ADODS_xzghs;
            EXPECT_EQ(x->windowTitle(), "选择供货商");
            EXPECT_EQ(x->CallerMode, TxzghsForm::Caller::PurchaseReceipt);
            EXPECT_EQ(column(list, "供货商名称"), (QStringList{"普通供货商", "好孩子", "贝亲"}));
            EXPECT_TRUE(x->DBGrid1->isColumnHidden(0));
            EXPECT_TRUE(x->BitBtn1->isEnabled()) << "a supplier can be added on the way";
            // The searches each hit a different column: address, contact, then telephone. The last
            // leaves 好孩子 as the one row, which is therefore current when BitBtn3 takes the choice.
            x->Edit1->setText("%路");
            EXPECT_EQ(column(list, "供货商名称"), QStringList{"贝亲"});
            x->Edit1->setText("'s");
            EXPECT_EQ(column(list, "供货商名称"), QStringList{"贝亲"});
            x->Edit1->setText("0512");
            EXPECT_EQ(column(list, "供货商名称"), QStringList{"好孩子"});
            x->BitBtn3->click();
        },
        [](TxzghsForm* x) {
            // The second opening starts without the 0512 typed in the first.
            EXPECT_TRUE(x->Edit1->text().isEmpty());
            x->BitBtn4->click();
        },
    });
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        f->SpeedButton1->click();
        EXPECT_EQ(f->Edit1->text(), "好孩子");
        f->SpeedButton1->click();   // cancelled: the box keeps its text
        EXPECT_EQ(f->Edit1->text(), "好孩子");
        f->close();
    });
    app::runCommand("N10");
    // Checked after one accepted and one cancelled choice: the shared dataset must be left closed
    // and unfiltered for its next user.
    EXPECT_FALSE(vekoralDMForm->ADODS_xzghs->isOpen());
    EXPECT_FALSE(vekoralDMForm->ADODS_xzghs->isFiltered());
}

// Three windows deep: the receipt opens the supplier picker, which opens the supplier editor.
// Saving there must close the picker as well and carry the new name back to the receipt without a
// separate choice.
TEST(SupplierPicker, ASupplierAddedOnTheWayLandsInTheReceipt)
{
    PurchaseShop s;
    s.hook.onModal<TxzghsForm>([&](TxzghsForm* x) {
        // Registered from within the picker's handler, which is early enough because the editor
        // opens only with the click on BitBtn1 below.
        s.hook.onModal<TghsszsForm>([&](TghsszsForm* e) {
            EXPECT_EQ(e->CallerMode, basedata::SupplierEditorCaller::PurchaseReceipt);
            // The blanks must be trimmed before storing; the receipt's box and the final count
            // both compare with the bare name.
            e->Edit1->setText(" 新供货商 ");
            e->BitBtn1->click();
        });
        x->BitBtn1->click();
        EXPECT_FALSE(x->isVisible());
    });
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        f->SpeedButton1->click();
        EXPECT_EQ(f->Edit1->text(), "新供货商");
        f->close();
    });
    app::runCommand("N10");
    EXPECT_EQ(s.value("select count(*) from [供货商] where [供货商名称]='新供货商'").toInt(), 1);
}
