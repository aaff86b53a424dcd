/*
 * Drives the goods windows as an operator would and checks both what they show and what reaches
 * the database. A handler given to the hook's onModal runs when a window of that type opens, so it
 * is registered before the click or call that opens the window, and nested windows get nested
 * registrations. The hook also records the messages shown and supplies answers to questions. The
 * tests read the shared goods dataset through goodsList, including its filter, current row and
 * open state.
 */
#include "app/runcommand.h"
#include "app/wolapreview.h"
#include "basedata/categorytree.h"
#include "basedata/datasets.h"
#include "basedata/editlbform.h"
#include "basedata/spjbxxform.h"
#include "basedata/spjbxxsform.h"
#include "basedata/spsjlbform.h"
#include "basedata/spsjxgform.h"
#include "basedata/sptmszform.h"
#include "basedata/sptmxxform.h"
#include "basedata/spxxszform.h"
#include "basedata/spxxszsform.h"
#include "goodsshop.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

db::Dataset* goodsList() { return vekoralDMForm->ADODS_spxx; }

QStringList listed()
{
    // Walks the records the dataset currently lets through, so the result reflects the active
    // filter and the order of the rows.
    QStringList out;
    for (int r = 0; r < goodsList()->recordCount(); ++r) out << goodsList()->value(r, "商品编号").toString();
    return out;
}

QTreeWidgetItem* nodeNamed(QTreeWidget* tree, const QString& name)
{
    // Without MatchRecursive, findItems would look at the top level only, which here holds just
    // the root. When several nodes have the same name the first one found is returned, and null
    // when there is none.
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void pickCategory(TspxxszsForm* e, const QString& name)
{
    // Opens the tree panel, selects the node and confirms. The editor decides whether the node is
    // taken: one with children is refused and the panel stays open.
    e->SpeedButton5->click();
    e->TreeView1->setCurrentItem(nodeNamed(e->TreeView1, name));
    e->BitBtn3->click();
}

} // namespace

TEST(GoodsHub, OpensOnGoodsNotDisabledAndEachFilterReplacesTheLast)
{
    GoodsShop s;
    const qint32 clothes = s.category("服装");
    const qint32 shoes = s.category("鞋", clothes);
    s.goods("0001", shoes, "是");
    s.goods("0002", shoes, "否", "O'Brien奶瓶");
    s.goods("0003", clothes, "否", "100%棉*袜");
    s.goods("0004", shoes, "");   // neither "是" nor "否"
    // Expectations inside a handler are skipped silently if the window never opens, so this flag
    // is checked after the command has run.
    bool shown = false;
    s.hook.onModal<TspxxszForm>([&](TspxxszForm* f) {
        shown = true;
        QTreeWidgetItem* root = f->TreeView1->topLevelItem(0);
        EXPECT_EQ(root->text(0), "所有类别");
        EXPECT_TRUE(root->isExpanded());
        // 0001 is disabled, and 0004 is left out as well because the opening filter asks for 否 and
        // its field is empty.
        EXPECT_EQ(listed(), (QStringList{"0002", "0003"}));
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(f->DBGrid1->columnWidth(goodsList()->fieldIndex("商品名称")), 120);

        f->Edit2->setText(" o'b ");   // literal, quote and all, without case
        EXPECT_EQ(listed(), QStringList{"0002"});
        // The percent sign and the asterisk stand for themselves here: the text occurs as it is in
        // 100%棉*袜. As wildcards they could have matched more than that name.
        f->Edit2->setText("%棉*");
        EXPECT_EQ(listed(), QStringList{"0003"});
        f->Edit2->setText("'");
        EXPECT_EQ(listed(), QStringList{"0002"});
        f->Edit2->clear();   // an emptied search shows disabled goods too
        EXPECT_EQ(listed(), (QStringList{"0001", "0002", "0003", "0004"}));
        f->CheckBox1->setChecked(true);
        EXPECT_EQ(listed().size(), 4);
        // Clearing the box returns to the filter the window opened with, so 0004 disappears again
        // together with the disabled 0001.
        f->CheckBox1->setChecked(false);
        EXPECT_EQ(listed(), (QStringList{"0002", "0003"}));
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));

        // Passes the node straight to the mouse handler. The category filter replaces the one on
        // 禁用, which is why 0001 and 0004 are back in the list.
        f->TreeView1MouseDown(nodeNamed(f->TreeView1, "鞋"));
        EXPECT_EQ(listed(), (QStringList{"0001", "0002", "0004"}));
        f->TreeView1MouseDown(nodeNamed(f->TreeView1, "服装"));   // has children: unchanged
        EXPECT_EQ(listed(), (QStringList{"0001", "0002", "0004"}));
        f->TreeView1MouseDown(root);
        EXPECT_EQ(listed().size(), 4);

        // The category search selects the first match and filters on it, children or not.
        f->Edit1->setText("服");
        f->Edit1KeyPress();
        EXPECT_EQ(f->TreeView1->currentItem()->text(0), "服装");
        // NodeIndex is the depth-first position, with the root at 0 and 服装 at 1.
        EXPECT_EQ(f->NodeIndex, 1);
        // The filter takes the goods that sit directly in 服装; those in its child 鞋 are not
        // included.
        EXPECT_EQ(listed(), QStringList{"0003"});
        f->Edit1->setText("没有");
        // A search without a match leaves the earlier selection in place.
        f->Edit1KeyPress();
        EXPECT_EQ(f->TreeView1->currentItem()->text(0), "服装");
        f->SpeedButton5->click();
    });
    EXPECT_TRUE(app::runCommand("N39"));
    EXPECT_TRUE(shown);
    // The dataset outlives the window, so the hub has to leave it closed and without a filter for
    // whoever opens it next.
    EXPECT_FALSE(goodsList()->isOpen());
    EXPECT_FALSE(goodsList()->isFiltered());
}

TEST(GoodsHub, PrintsTheGoodsTheListShowsWithTheirCountAndStockTotal)
{
    GoodsShop s;
    s.goods("0001", 1, "否", "奶瓶大号");
    s.goods("0002", 1, "否", "奶瓶小号");
    s.goods("0003", 1, "否", "围兜");
    s.hook.onModal<TspxxszForm>([](TspxxszForm* f) {
        // Narrows the list to two of the three goods, so the printed count, total and names show
        // that the report follows the filter and not the whole table.
        f->Edit2->setText("奶瓶");
        f->SpeedButton7->click();
        f->close();
    });
    app::runCommand("N39");
    // The preview is still there after the hub has closed, and is fetched here to inspect the
    // finished document.
    TWolaPreview* preview = TWolaPreview::lastPreview();
    ASSERT_NE(preview, nullptr);
    const report::Document& doc = preview->document();
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(doc.caption, "商品基本信息");
    EXPECT_EQ(page.find("QRLabel1")->text, "商品基本信息");
    // The rest of this label is the time of printing, which differs from run to run, so only its
    // start is compared.
    EXPECT_TRUE(page.find("QRLabel3")->text.startsWith("打印时间："));
    EXPECT_EQ(page.find("QRLabel12")->text, "记录数：2");
    // Each goods from the fixture has 7 in stock, so two listed goods give 14; with 围兜 the total
    // would be 21.
    EXPECT_EQ(page.find("sum6")->text, "库存合计：14");
    for (const char* head : {"商品编号", "商品名称", "单位", "进价", "售价", "库存数量", "规格型号", "颜色", "生产厂商"})
        EXPECT_NE(page.findText(QString::fromUtf8(head)), nullptr) << head;
    EXPECT_NE(page.findText("奶瓶小号"), nullptr);
    EXPECT_EQ(page.findText("围兜"), nullptr);
    // Previews stay open by themselves, so this one is closed before the next test asks for the
    // last preview.
    TWolaPreview::closeAll();
}

TEST(GoodsHub, CategoryDialogAddsRenamesAndDeleteIsRefusedAfterTheQuestion)
{
    GoodsShop s;
    s.hook.onModal<TspxxszForm>([&](TspxxszForm* f) {
        QTreeWidget* tree = f->TreeView1;
        f->BitBtn1->click();   // no node selected: nothing
        EXPECT_TRUE(s.hook.modalsShown.filter("TeditlbForm").isEmpty());

        tree->setCurrentItem(tree->topLevelItem(0));
        s.hook.onModal<TeditlbForm>([&](TeditlbForm* d) {
            // Blank text brings the message and leaves the dialog open, so the same handler can go
            // on to type a valid name. The spaces around that name are trimmed, as the search for
            // the new node shows.
            d->Edit1->setText("  ");
            d->BitBtn1->click();
            EXPECT_EQ(s.hook.lastText(), "类型名称不能为空！");
            EXPECT_TRUE(d->isVisible());
            d->Edit1->setText(" 奶粉 ");
            d->BitBtn1->click();
        });
        f->BitBtn1->click();
        QTreeWidgetItem* milk = nodeNamed(tree, "奶粉");
        ASSERT_NE(milk, nullptr);
        // The new node has to carry the number the database gave its row, because renaming,
        // deleting and adding children work from the node's number.
        EXPECT_EQ(basedata::NodeData(milk).CategoryId, s.value("select [编号] from [商品类型] where [商品类型]='奶粉'").toInt());

        tree->setCurrentItem(milk);
        s.hook.onModal<TeditlbForm>([](TeditlbForm* d) {
            EXPECT_FALSE(d->AddMode);
            EXPECT_EQ(d->Edit1->text(), "奶粉");
            d->Edit1->setText("奶粉类");
            d->BitBtn1->click();
        });
        f->BitBtn2->click();
        // The rename changes the caption of the existing node, so the pointer taken before it
        // still serves for the steps that follow.
        EXPECT_EQ(milk->text(0), "奶粉类");
        s.hook.onModal<TeditlbForm>([](TeditlbForm* d) {
            d->Edit1->setText("一段");
            d->BitBtn1->click();
        });
        tree->setCurrentItem(milk);
        f->BitBtn1->click();
        // The number of windows shown so far. It must not grow when the root is selected and the
        // rename and delete buttons are clicked.
        const int before = int(s.hook.modalsShown.size());
        tree->setCurrentItem(tree->topLevelItem(0));
        f->BitBtn2->click();   // the root is neither renamed
        f->BitBtn3->click();   // nor deleted
        EXPECT_EQ(int(s.hook.modalsShown.size()), before);

        tree->setCurrentItem(milk);
        s.hook.messages.clear();
        // One answer is queued and used up by the first question. The next click finds the queue
        // empty and passes the question, which is how the refusal can appear.
        s.hook.answers = {ui::Answer::Cancel};
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.texts(), QStringList{"是否要删除该商品类型？"});
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "该类型下有子类型，不能删除！");
        QTreeWidgetItem* stage1 = nodeNamed(tree, "一段");
        // The goods is disabled and thus hidden from the opening list, yet it still blocks the
        // deletion of its category.
        s.goods("0001", basedata::NodeData(stage1).CategoryId, "是");
        tree->setCurrentItem(stage1);
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "该类型下有商品信息，不能删除！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        s.conn().exec("delete from [商品信息]");
        f->BitBtn3->click();
        EXPECT_EQ(nodeNamed(tree, "一段"), nullptr);
        // After the deletion NodeIndex is -1, whatever node the tree widget itself may show as
        // current. The add button below relies on this to do nothing, and the single row counted
        // at the end confirms it.
        EXPECT_EQ(f->NodeIndex, -1);
        f->BitBtn1->click();   // no node counts as selected after a deletion
        f->close();
    });
    app::runCommand("N39");
    EXPECT_EQ(s.count("select count(*) from [商品类型]"), 1);
    EXPECT_EQ(s.value("select [商品类型] from [商品类型]").toString(), "奶粉类");
}

TEST(GoodsHub, DeleteRefusesGoodsInBusinessAndDisableToggles)
{
    GoodsShop s;
    s.goods("0001");
    // The empty 禁用 field is neither of the two words. The first toggle treats it as enabled and
    // writes 是, and the second writes 否.
    s.goods("0002", 1, "");
    s.conn().exec("insert into [单据明细] ([单据号],[商品编号]) values ('CJ2401010001','0001')");
    s.hook.onModal<TspxxszForm>([&](TspxxszForm* f) {
        f->CheckBox1->setChecked(true);
        // The buttons act on the current row of the dataset, so moving it with locate stands in
        // for selecting a row in the grid.
        goodsList()->locate("商品编号", "0001");
        f->SpeedButton3->click();
        // The question comes first and the check for business lines only after it has been
        // confirmed, so both texts are expected in this order.
        EXPECT_EQ(s.hook.texts(), (QStringList{"是否要删除该商品信息？", "该商品已经发生业务，不能删除！"}));
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);

        goodsList()->locate("商品编号", "0002");
        f->SpeedButton6->click();
        EXPECT_EQ(s.value("select [禁用] from [商品信息] where [商品编号]='0002'").toString(), "是");
        f->SpeedButton6->click();
        EXPECT_EQ(s.value("select [禁用] from [商品信息] where [商品编号]='0002'").toString(), "否");
        // Cancel is good for one question: the first click on delete leaves both goods, the second
        // one removes 0002.
        s.hook.answers = {ui::Answer::Cancel};
        f->SpeedButton3->click();
        EXPECT_EQ(listed(), (QStringList{"0001", "0002"}));
        f->SpeedButton3->click();
        // Passes on that the two tables have changed before the list is read again.
        announce({"商品信息", "商品库存"});
        EXPECT_EQ(listed(), QStringList{"0001"});
        f->close();
    });
    app::runCommand("N39");
    EXPECT_EQ(s.count("select count(*) from [商品信息]"), 1);
}

TEST(GoodsEditor, AddFromTheHubWithOpeningStockPricesAndBarcodes)
{
    GoodsShop s;
    const qint32 milk = s.category("奶粉");
    s.category("一段", milk);
    s.goods("0041", milk);
    s.hook.onModal<TspxxszForm>([&](TspxxszForm* f) {
        s.hook.onModal<TspxxszsForm>([&](TspxxszsForm* e) {
            // The goods added last is 0041, so the editor proposes 0042.
            EXPECT_EQ(e->Edit2->text(), "0042");
            EXPECT_TRUE(e->CheckBox1->isVisible());
            EXPECT_FALSE(e->Edit7->isEnabled());
            // The window is 430 high with the opening stock boxes and 365 when it opens for a
            // change without them.
            EXPECT_EQ(e->height(), 430);
            EXPECT_EQ(e->ComboBox5->currentText(), "主仓库");

            pickCategory(e, "奶粉");   // has a sub-category: not taken
            EXPECT_TRUE(e->Panel1->isVisible());
            // Refusing 奶粉 leaves the category unset and the panel open, so the next lines select
            // another node without opening the panel again.
            EXPECT_EQ(e->CategoryId, -1);
            e->TreeView1->setCurrentItem(nodeNamed(e->TreeView1, "一段"));
            e->BitBtn3->click();
            EXPECT_FALSE(e->Panel1->isVisible());
            EXPECT_EQ(e->Edit1->text(), "一段");

            e->Edit3->setText("金装奶粉");
            e->ComboBox3->setCurrentText("罐");
            e->CurrencyEdit1->setValue(Money::parse("88").value());
            e->Edit4->setText("2");

            s.hook.onModal<TspsjlbForm>([&](TspsjlbForm* l) {
                EXPECT_EQ(l->list()->recordCount(), 5);
                EXPECT_EQ(l->list()->value(0, "售价列表").toString(), "售价1");
                // Rows count from 0, so this is the third price, 售价3, and the price dialog opens
                // on it.
                l->list()->moveTo(2);
                s.hook.onModal<TspsjxgForm>([](TspsjxgForm* x) {
                    EXPECT_EQ(x->Edit1->text(), "售价3");
                    x->Edit1->setText("");
                    // An empty name is refused and the dialog stays open, so the handler can enter
                    // a proper name and a price and confirm again.
                    x->BitBtn1->click();
                    x->Edit1->setText(" 会员价 ");
                    x->CurrencyEdit1->setValue(Money::parse("118.8").value());
                    x->BitBtn1->click();
                });
                l->SpeedButton1->click();
                EXPECT_EQ(l->list()->value(2, "售价列表").toString(), "会员价");
                // Confirming takes the price of the current row, here 118.8 from the renamed third
                // row, into the sale price box of the editor.
                l->SpeedButton2->click();
            });
            e->SpeedButton4->click();
            EXPECT_EQ(e->CurrencyEdit2->value(), Money::parse("118.8").value());

            s.hook.onModal<TsptmszForm>([&](TsptmszForm* b) {
                EXPECT_EQ(b->Label5->text(), "0042");
                EXPECT_EQ(b->Label6->text(), "金装奶粉");
                s.hook.onModal<TsptmxxForm>([](TsptmxxForm* x) {
                    // Enter trims each code and adds it, and the empty one adds nothing and shows
                    // no message, so three rows result. The button clicked afterwards on the empty
                    // box does show the message, which is why it is counted exactly once below.
                    for (const char* code : {"111", " 222 ", "", "333"}) {
                        x->Edit1->setText(code);
                        x->Edit1KeyPress();
                    }
                    EXPECT_TRUE(x->isVisible());
                    x->BitBtn1->click();   // empty box
                    x->BitBtn2->click();
                });
                b->BitBtn1->click();
                db::Dataset* scratch = b->DBGrid1->dataset();
                ASSERT_EQ(scratch->recordCount(), 3);
                // Deletes the middle barcode, 222. The remaining 333 moves up and its 序号 is
                // renumbered from 3 to 2.
                scratch->moveTo(1);
                b->BitBtn2->click();
                ASSERT_EQ(scratch->recordCount(), 2);
                EXPECT_EQ(scratch->value(1, "商品条码").toString(), "333");
                EXPECT_EQ(scratch->value(1, "序号").toInt(), 2);
                b->BitBtn3->click();
            });
            e->SpeedButton6->click();
            EXPECT_EQ(s.hook.texts().filter("商品条码不能为空！").size(), 1);
            // Confirming the price and barcode windows only hands their lists to the editor.
            // Nothing is in the tables until the editor itself is saved.
            EXPECT_EQ(s.count("select count(*) from [商品条码]") + s.count("select count(*) from [商品售价]"), 0);

            e->CheckBox1->click();
            EXPECT_TRUE(e->Edit7->isEnabled());
            e->Edit7->setText("24");
            e->CurrencyEdit3->setValue(Money::parse("80.5").value());
            e->BitBtn1->click();
        });
        f->SpeedButton1->click();
        announce({"商品信息", "商品库存"});
        // After the save the hub's current row is the new goods, not the 0041 that was there
        // before.
        EXPECT_EQ(goodsList()->field("商品编号").asString(), "0042");
        f->close();
    });
    app::runCommand("N39");
    // 一段 was inserted directly after 奶粉, so its number is one higher.
    EXPECT_EQ(s.value("select [类别编号] from [商品信息] where [商品编号]='0042'").toInt(), milk + 1);
    EXPECT_EQ(s.value("select [预设售价] from [商品信息] where [商品编号]='0042'").toDouble(), 118.8);
    EXPECT_EQ(s.value("select [库存数量] from [商品信息] where [商品编号]='0042'").toDouble(), 24);
    EXPECT_EQ(s.value("select [成本价] from [商品信息] where [商品编号]='0042'").toDouble(), 80.5);
    EXPECT_EQ(s.count("select count(*) from [商品库存] where [商品编号]='0042' and [数量]=24 and [单价]=80.5"), 1);
    EXPECT_EQ(s.count("select count(*) from [商品售价] where [商品编号]='0042'"), 5);
    EXPECT_EQ(s.value("select [售价] from [商品售价] where [售价列表]='会员价'").toDouble(), 118.8);
    // 222 was removed in the barcode window, and the codes that were kept are stored trimmed and
    // in the order of entry.
    EXPECT_EQ(basedata::LoadBarcodes("0042"), (QStringList{"111", "333"}));
}

TEST(GoodsEditor, CancelledEditorKeepsNoPricesOrBarcodesAndExitsChangeNothing)
{
    GoodsShop s;
    s.category("奶粉");
    // Fills both lists and confirms both windows, so that the cancel that follows has something to
    // discard.
    const auto typePricesAndBarcodes = [&](TspxxszsForm* e) {
        s.hook.onModal<TspsjlbForm>([](TspsjlbForm* l) { l->SpeedButton2->click(); });
        e->CurrencyEdit2->setValue(Money::parse("5").value());
        // Confirming replaces the typed 5 with the price of the current row, which is 0 in a fresh
        // list.
        e->SpeedButton4->click();   // 确定 on 售价1 at 0
        EXPECT_EQ(e->CurrencyEdit2->value(), Money());
        s.hook.onModal<TsptmszForm>([&](TsptmszForm* b) {
            s.hook.onModal<TsptmxxForm>([](TsptmxxForm* x) {
                x->Edit1->setText("690001");
                x->BitBtn1->click();
                x->BitBtn2->click();
            });
            b->BitBtn1->click();
            b->BitBtn3->click();
        });
        e->SpeedButton6->click();
    };
    s.hook.onModal<TspxxszsForm>([&](TspxxszsForm* e) {
        typePricesAndBarcodes(e);
        e->BitBtn2->click();
    });
    basedata::OpenGoodsEditorForAdd(true, basedata::GoodsEditorCaller::Hub);
    EXPECT_EQ(s.count("select count(*) from [商品售价]") + s.count("select count(*) from [商品条码]"), 0);

    // The same number again: it starts clean, and 退出 leaves the price and the barcodes as they were.
    s.hook.onModal<TspxxszsForm>([&](TspxxszsForm* e) {
        // The cancelled goods was never stored, so the same number is proposed. Lists kept under
        // that number from the first opening would turn up here.
        EXPECT_EQ(e->Edit2->text(), "0001");
        s.hook.onModal<TspsjlbForm>([](TspsjlbForm* l) {
            EXPECT_EQ(l->list()->value(0, "售价").toDouble(), 0);
            l->SpeedButton3->click();
        });
        e->CurrencyEdit2->setValue(Money::parse("7").value());
        e->SpeedButton4->click();
        // Leaving the price list by 退出 does not copy the current row's price of 0, so the typed 7
        // remains.
        EXPECT_EQ(e->CurrencyEdit2->value(), Money::parse("7").value());
        s.hook.onModal<TsptmszForm>([&](TsptmszForm* b) {
            EXPECT_EQ(b->DBGrid1->dataset()->recordCount(), 0);
            s.hook.onModal<TsptmxxForm>([](TsptmxxForm* x) {
                x->Edit1->setText("X");
                x->Edit1KeyPress();
                x->BitBtn2->click();
            });
            b->BitBtn1->click();
            // X was scanned, but this button leaves the window without confirming, so X is not
            // handed to the editor and no barcode row is stored.
            b->BitBtn4->click();
        });
        e->SpeedButton6->click();
        pickCategory(e, "奶粉");
        e->Edit3->setText("奶粉");
        e->ComboBox3->setCurrentIndex(0);
        e->BitBtn1->click();
    });
    basedata::OpenGoodsEditorForAdd(true, basedata::GoodsEditorCaller::Hub);
    EXPECT_EQ(s.value("select [预设售价] from [商品信息] where [商品编号]='0001'").toDouble(), 7);
    // The price list was opened, though not confirmed, and its five default prices are saved with
    // the goods all the same.
    EXPECT_EQ(s.count("select count(*) from [商品售价]"), 5);
    EXPECT_EQ(s.count("select count(*) from [商品条码]"), 0);
}

TEST(GoodsEditor, ChangeOpensOnTheCurrentGoodsAndAsksForAUnitNoLongerListed)
{
    GoodsShop s;
    const qint32 milk = s.category("奶粉");
    s.goods("0001", milk);
    // Gives the goods a unit and a colour that are not in their lists, so neither combo box can
    // select them.
    s.conn().exec("update [商品信息] set [单位]='桶',[颜色]='白',[最低库存]=1.25,[规格型号]='900g' where [商品编号]='0001'");
    s.conn().exec("insert into [商品售价] ([商品编号],[售价列表],[售价]) values ('0001','零售价',50)");
    // The filter is set as the hub would set it. The editor must leave it and the visible rows as
    // they are.
    goodsList()->setFilter(db::Filter().equals("禁用", "否"));
    goodsList()->setFiltered(true);
    goodsList()->open();
    s.hook.onModal<TspxxszsForm>([&](TspxxszsForm* e) {
        EXPECT_EQ(e->Edit1->text(), "奶粉");
        EXPECT_FALSE(e->Edit2->isEnabled());
        EXPECT_EQ(e->ComboBox2->currentText(), "900g");
        EXPECT_EQ(e->ComboBox3->currentIndex(), -1);
        EXPECT_EQ(e->ComboBox4->currentIndex(), -1);
        EXPECT_EQ(e->Edit4->text(), "1.25");
        EXPECT_FALSE(e->CheckBox1->isVisible());
        EXPECT_EQ(e->height(), 365);
        e->Edit3->setText("改名");
        e->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "单位不能为空！");
        // A refused save puts the focus on the box at fault.
        EXPECT_EQ(e->focusWidget(), e->ComboBox3);
        s.hook.onModal<TspsjlbForm>([](TspsjlbForm* l) {
            EXPECT_EQ(l->list()->recordCount(), 1);   // its stored prices, not five new ones
            l->SpeedButton3->click();
        });
        e->SpeedButton4->click();
        e->ComboBox3->setCurrentText("盒");
        e->BitBtn1->click();
    });
    basedata::OpenGoodsEditorForEdit();
    // No colour was selected, so the stored 白 has become empty text. It is not null either, since
    // joining with a null would make the whole result null.
    EXPECT_EQ(s.value("select [商品名称]||[单位]||[颜色] from [商品信息]").toString(), "改名盒");
    EXPECT_EQ(s.value("select [库存数量] from [商品信息]").toDouble(), 7);
    EXPECT_TRUE(goodsList()->isFiltered());
    EXPECT_EQ(listed(), QStringList{"0001"});
    // The price list was opened and left, which keeps the one stored price and adds no defaults.
    EXPECT_EQ(s.count("select count(*) from [商品售价]"), 1);
    goodsList()->close();
}

TEST(ListEditor, OkSelectsOnlyWhatWasClickedInThisOpening)
{
    GoodsShop s;
    // 盒 is clicked in the unit list first. If that click were remembered, the colour list would
    // find the same text and select it wrongly.
    s.conn().exec("insert into [颜色] ([颜色]) values ('盒')");   // same text as a unit
    s.conn().exec("insert into [规格型号] ([规格型号]) values ('S')");
    s.hook.onModal<TspxxszsForm>([&](TspxxszsForm* e) {
        s.hook.onModal<TspjbxxForm>([](TspjbxxForm* l) {
            EXPECT_EQ(l->windowTitle(), "单位");
            EXPECT_TRUE(l->DBGrid1->isColumnHidden(0));
            // The click handler wants a row number, so the record is located first. A missing 盒
            // would give -1, and the combo box check below would then fail.
            const int row = l->DBGrid1->dataset()->locate("单位", "盒") ? l->DBGrid1->dataset()->recNo() : -1;
            l->DBGrid1CellClick(row);
            l->SpeedButton3->click();
        });
        e->SpeedButton2->click();
        EXPECT_EQ(e->ComboBox3->currentText(), "盒");

        s.hook.onModal<TspjbxxForm>([&](TspjbxxForm* l) {
            s.hook.onModal<TspjbxxsForm>([&](TspjbxxsForm* d) {
                EXPECT_EQ(d->Label1->text(), "颜    色：");
                d->BitBtn1->click();
                EXPECT_EQ(s.hook.lastText(), "项目名称不能为空！");
                d->Edit1->setText(" 红 ");
                d->BitBtn1->click();
            });
            l->SpeedButton1->click();
            // The click on 盒 belonged to the unit list opened before, so confirming here selects
            // nothing, even though this list has a 盒 too.
            l->SpeedButton3->click();   // nothing clicked in this list
        });
        e->SpeedButton3->click();
        EXPECT_EQ(e->ComboBox4->currentIndex(), -1);
        // The combo box was refilled from the changed list: 盒 is at 0 and the new 红, stored
        // without its spaces, at 1.
        EXPECT_EQ(e->ComboBox4->findText("红"), 1);

        // The free-text 规格型号 box keeps its text when nothing matches; 退出 in the
        // unit list leaves no unit chosen.
        e->ComboBox2->setEditText("自定义");
        s.hook.onModal<TspjbxxForm>([](TspjbxxForm* l) {
            // Removes the only entry, so there is nothing left to match and the typed text has to
            // survive the refill of the box.
            l->DBGrid1->dataset()->deleteCurrent();
            l->SpeedButton3->click();
        });
        e->SpeedButton1->click();
        EXPECT_EQ(e->ComboBox2->currentText(), "自定义");
        EXPECT_EQ(e->ComboBox2->count(), 0);
        // 盒 was selected before this opening, and leaving by 退出 clears it instead of keeping the
        // earlier choice.
        s.hook.onModal<TspjbxxForm>([](TspjbxxForm* l) { l->SpeedButton4->click(); });
        e->SpeedButton2->click();
        EXPECT_EQ(e->ComboBox3->currentIndex(), -1);
        e->BitBtn2->click();
    });
    basedata::OpenGoodsEditorForAdd(true, basedata::GoodsEditorCaller::Hub);
    // The lists are stored as soon as they are edited: cancelling the goods editor undoes neither
    // the added colour nor the deleted 规格型号 entry.
    EXPECT_EQ(s.count("select count(*) from [颜色] where [颜色]='红'"), 1);
    EXPECT_EQ(s.count("select count(*) from [规格型号]"), 0);
}

TEST(GoodsHub, TheGridKeepsItsLayoutThroughDeletionsAndSearchesAndShowsPricesWithTwoDecimals)
{
    GoodsShop s;
    s.goods("0001");
    s.goods("0002");
    s.conn().exec("update [商品信息] set [预设售价]=12.5");
    // Looks columns up by field name on each call and puts the moment of the check into the
    // failure text, since the same layout is expected after several actions.
    const auto expectLayout = [](TspxxszForm* f, const char* when) {
        db::Dataset* list = goodsList();
        for (const char* hidden : {"编号", "禁用", "类别编号", "商品条码", "进货日期"})
            EXPECT_TRUE(f->DBGrid1->isColumnHidden(list->fieldIndex(hidden))) << hidden << " " << when;
        EXPECT_EQ(f->DBGrid1->columnWidth(list->fieldIndex("商品编号")), 80) << when;
        EXPECT_EQ(f->DBGrid1->columnWidth(list->fieldIndex("预设售价")), 90) << when;
    };
    s.hook.onModal<TspxxszForm>([&](TspxxszForm* f) {
        EXPECT_TRUE(f->SpeedButton8->isEnabled()) << "导入 opens the goods import";
        // Reads the text through the grid's model, where 12.5 is shown as 12.50; the dataset value
        // itself would not show the two decimals.
        const QModelIndex price = f->DBGrid1->model()->index(0, goodsList()->fieldIndex("预设售价"));
        EXPECT_EQ(price.data().toString(), "12.50");
        expectLayout(f, "opened");
        goodsList()->locate("商品编号", "0001");
        f->SpeedButton3->click();
        // Deleting a row and reading the table anew could reset column widths and hidden columns,
        // so the layout is checked once the list has changed.
        announce({"商品信息", "商品库存"});
        EXPECT_EQ(listed(), QStringList{"0002"});
        expectLayout(f, "after 删除");
        f->SpeedButton6->click();   // 禁用
        expectLayout(f, "after 禁用");
        f->Edit2->setText("0002");
        expectLayout(f, "after a search");
        f->close();
    });
    app::runCommand("N39");
}

TEST(GoodsEditor, EnterGoesThroughTheBoxesPastTheSmallButtons)
{
    GoodsShop s;
    s.category("奶粉");
    s.hook.onModal<TspxxszsForm>([&](TspxxszsForm* e) {
        EXPECT_EQ(e->focusWidget(), e->Edit2) << "the category box is read-only: the number comes first";
        e->ComboBox2->setFocus();
        // The key goes to the widget itself, so the step to the next box runs through the form's
        // real key handling. The small buttons between the boxes must not receive the focus.
        QTest::keyClick(e->ComboBox2, Qt::Key_Return);
        EXPECT_EQ(e->focusWidget(), e->ComboBox3) << "规格型号 goes on to 单位, past its …";
        QTest::keyClick(e->ComboBox3, Qt::Key_Return);
        EXPECT_EQ(e->focusWidget(), e->ComboBox4);

        // The category is picked from the keyboard: Enter in its box opens the tree, Enter there takes the node.
        e->Edit1->setFocus();
        QTest::keyClick(e->Edit1, Qt::Key_Return);
        ASSERT_TRUE(e->Panel1->isVisible());
        EXPECT_EQ(e->focusWidget(), e->TreeView1);
        e->TreeView1->setCurrentItem(nodeNamed(e->TreeView1, "奶粉"));
        // Enter here takes the node and closes the panel only. It must not also count as 确定 for
        // the whole editor, hence the check that the window is still visible.
        QTest::keyClick(e->TreeView1, Qt::Key_Return);
        EXPECT_FALSE(e->Panel1->isVisible());
        EXPECT_EQ(e->Edit1->text(), "奶粉");
        EXPECT_TRUE(e->isVisible());

        // Then Enter from box to box ends on the last one with 确定, which asks for the name.
        e->Edit2->setFocus();
        // Presses Enter on whichever box has the focus until a message appears or the window
        // closes. The limit of 20 ends the loop if the focus goes round in a circle.
        for (int i = 0; i < 20 && e->isVisible() && s.hook.messages.empty(); ++i)
            QTest::keyClick(e->focusWidget(), Qt::Key_Return);
        // The number is proposed and the category was picked above, so the name is the first
        // required box found empty.
        EXPECT_EQ(s.hook.lastText(), "商品名称不能为空！");
        EXPECT_EQ(e->focusWidget(), e->Edit3);
        e->BitBtn2->click();
    });
    basedata::OpenGoodsEditorForAdd(true, basedata::GoodsEditorCaller::Hub);
}

TEST(GoodsEditor, HandsAGoodsAddedForAPurchaseWindowToItsLineDialog)
{
    GoodsShop s;
    const qint32 milk = s.category("奶粉");
    // Collects what the signal delivers across all openings, so the counts below show one
    // hand-over for each purchase save and none for the hub.
    std::vector<basedata::NewGoodsHandOff> handed;
    QObject::connect(spxxszsForm, &TspxxszsForm::newGoodsForPurchase,
                     [&](const basedata::NewGoodsHandOff& g) { handed.push_back(g); });
    const std::pair<basedata::GoodsEditorCaller, basedata::PurchaseLineCaller> callers[] = {
        {basedata::GoodsEditorCaller::PurchasePicker, basedata::PurchaseLineCaller::PickedList},
        {basedata::GoodsEditorCaller::PurchaseReceipt, basedata::PurchaseLineCaller::ReceiptLines}};
    for (const auto& [caller, line] : callers) {
        s.hook.onModal<TspxxszsForm>([&](TspxxszsForm* e) {
            EXPECT_FALSE(e->CheckBox1->isVisible()) << "purchase windows offer no opening stock";
            // Sets the category number and its text directly, without going through the tree; both
            // are needed for the save.
            e->CategoryId = milk;
            e->Edit1->setText("奶粉");
            e->Edit3->setText("新奶粉");
            e->ComboBox3->setCurrentIndex(0);
            e->CurrencyEdit1->setValue(Money::parse("8.5").value());
            e->BitBtn1->click();
        });
        const auto saved = basedata::OpenGoodsEditorForAdd(false, caller);
        ASSERT_TRUE(saved.has_value());
        ASSERT_FALSE(handed.empty());
        // The number returned to the caller and the one sent with the signal have to name the same
        // goods.
        EXPECT_EQ(handed.back().number, *saved);
        EXPECT_EQ(handed.back().lineCaller, line);
        EXPECT_EQ(handed.back().purchasePrice, Money::parse("8.5").value());
        // Purchase windows offer no opening stock, so the stock handed over is 0, given as text.
        EXPECT_EQ(handed.back().currentStock, "0");
        EXPECT_TRUE(basedata::ADOQ_jhspjl()->isOpen());
    }
    EXPECT_EQ(handed.size(), 2u);

    // The hub's editor hands nothing on.
    s.hook.onModal<TspxxszsForm>([&](TspxxszsForm* e) { e->BitBtn2->click(); });
    // A cancelled editor returns no number. The count stays at two, so neither the hub nor the
    // cancel has sent anything.
    EXPECT_FALSE(basedata::OpenGoodsEditorForAdd(true, basedata::GoodsEditorCaller::Hub).has_value());
    EXPECT_EQ(handed.size(), 2u);
}

TEST(GoodsDialogs, AreFinishedFromTheKeyboard)
{
    GoodsShop s;
    // The list entry: the value and Enter.
    basedata::ADODS_dw()->open();
    s.hook.onModal<TspjbxxsForm>([](TspjbxxsForm* d) { operatorTypes(d, "box\n"); });
    EXPECT_TRUE(basedata::OpenListEntry(basedata::ListKind::Unit));
    EXPECT_EQ(s.count("select count(*) from [单位] where [单位]='box'"), 1);
    // Enter alone submits the empty box. The entry is refused with a message, and the function
    // reports that nothing was added.
    s.hook.onModal<TspjbxxsForm>([](TspjbxxsForm* d) { operatorTypes(d, "\n"); });
    EXPECT_FALSE(basedata::OpenListEntry(basedata::ListKind::Unit));
    EXPECT_EQ(s.hook.lastText(), "项目名称不能为空！");
    basedata::ADODS_dw()->close();

    // The list editor: Enter on a row takes it.
    s.hook.onModal<TspjbxxForm>([](TspjbxxForm* l) {
        // ASSERT_TRUE leaves just this handler when it fails, so the key is not sent to a wrong
        // row.
        ASSERT_TRUE(l->DBGrid1->dataset()->locate("单位", "box"));
        QTest::keyClick(l->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(basedata::OpenListEditor(basedata::ListKind::Unit), std::optional<QString>("box"));

    // The price dialog: name, price, Enter on the last box is 确定.
    basedata::SalePrice price{"售价1", Money()};
    s.hook.onModal<TspsjxgForm>([](TspsjxgForm* d) {
        EXPECT_EQ(d->focusWidget(), d->Edit1);
        // The first Enter keeps the name 售价1 and moves to the price, then 12.5 is typed and the
        // last Enter confirms.
        operatorTypes(d, "\n12.5\n");
    });
    EXPECT_TRUE(basedata::EditSalePrice(price));
    EXPECT_EQ(price.name, "售价1");
    EXPECT_EQ(price.price, Money::parse("12.5").value());

    // The category dialog: its one box, then Enter.
    s.hook.onModal<TeditlbForm>([](TeditlbForm* d) { operatorTypes(d, "milk\n"); });
    // Adds under parent 0, the root. The result carries the name for the new node, and the query
    // checks that the row was written with the same parent.
    const auto added = basedata::OpenCategoryDialog(true, 0, {0, "所有类别"});
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->CategoryName, "milk");
    EXPECT_EQ(s.count("select count(*) from [商品类型] where [商品类型]='milk' and [父结点]=0"), 1);

    // The barcode scan: Enter adds and keeps the dialog; Enter in the empty box does nothing.
    basedata::FillBarcodeScratch({});
    basedata::ADODS_tmpsptm()->open();
    // Earlier steps left a message behind. Clearing it makes the check after the scan cover the
    // scan alone.
    s.hook.messages.clear();
    s.hook.onModal<TsptmxxForm>([](TsptmxxForm* d) {
        // Two codes are each added by Enter, and the third Enter meets an empty box. The scratch
        // list therefore holds exactly two codes, in the order scanned.
        operatorTypes(d, "111\n222\n\n");
        EXPECT_TRUE(d->isVisible());
    });
    basedata::ScanBarcodes();
    EXPECT_TRUE(s.hook.messages.empty());
    EXPECT_EQ(basedata::ReadBarcodeScratch(), (QStringList{"111", "222"}));
    basedata::ADODS_tmpsptm()->close();
}
