/*
 * Tests the goods picker and the dialog for a single sale line by working their windows as an
 * operator would. Each test seeds a RetailShop, registers handlers for the modal windows, and then
 * makes the call that opens them, so the handlers' checks run inside that call. Picked goods
 * collect in one dataset (ADODS_tmpxzxsd) and join the sale's lines (ADODS_tmpxsd) when the picker
 * is confirmed. These datasets are reached through global accessors, so a check can read what a
 * window wrote without going through the window.
 */
#include "app/bcxwform.h"
#include "basedata/categorytree.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "retail/datasets.h"
#include "retail/spxsxgspform.h"
#include "retail/spxszjspform.h"
#include "retail/zjxfform.h"
#include "retailshop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

retail::SaleMember member(const QString& level)
{
    // Only the level varies, and the discount proposed later follows from it: a test wanting 0.9
    // must also register the level with RetailShop::level before the sale is opened.
    return {"1001", "会员1001", "不优惠", level, "95分", "12.50元", "0.00元", Money()};
}

QStringList goodsShown(TspxszjspForm* p, int list)
{
    // Makes the page current and leaves it so. Callers that need another page afterwards have to
    // switch back themselves.
    p->PageControl1->setCurrentIndex(list);
    return column(p->listShown(list), "商品编号");
}

QTreeWidgetItem* node(QTreeWidget* tree, const QString& name)
{
    // The search has to be recursive because 鞋 is a child of 服装 and not a top-level item. Returns
    // null when nothing matches.
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// 1001 and 1003 in 鞋 under 服装, 1002 in 服装; 1001 and 1002 held in 主仓库; 1004 bought before.
void stock(RetailShop& s)
{
    s.exec("insert into [商品类型] ([商品类型],[父结点]) values('服装',0)");
    // Must be read before the next insert, which would replace it. The id links 鞋 to its parent
    // and also files 1002 directly under 服装.
    const qint32 clothes = qint32(s.conn().lastInsertRowId());
    s.exec("insert into [商品类型] ([商品类型],[父结点]) values('鞋',:p)", {{"p", clothes}});
    const qint32 shoes = qint32(s.conn().lastInsertRowId());
    // The fourth argument is the goods' own stock, kept apart from the warehouse rows below: 1001
    // has 9 here but 3 in 主仓库, so a test can tell which figure a list shows.
    s.goods("1001", 10, "", 9, shoes);
    s.goods("1002", 20, "", 5, clothes);
    s.goods("1003", 30, "", 1, shoes);
    s.goods("1004", 40, "", 4, shoes);
    // The doubled quote is SQL escaping, so the stored name is O'Brien奶瓶. It gives the search a
    // name with an apostrophe and capitals.
    s.exec("update [商品信息] set [商品名称]='O''Brien奶瓶' where [商品编号]='1001'");
    s.stockRow("1001", "主仓库", 3);
    // A negative stock is still a row of the warehouse, so 1002 has to stay listed when the
    // warehouse switch is ticked.
    s.stockRow("1002", "主仓库", -2);
    s.stockRow("1003", "二号仓", 1);
    // The purchase date brings 1004, alone of the four, into the third list. Its last purchase
    // price 4.5 differs from the selling price 40, so the proposed price shows where it came from.
    s.exec("update [商品信息] set [进货日期]='2024-05-01',[最近进价]=4.5 where [商品编号]='1004'");
}

// Picks the shown list's current goods with quantity q and the discount proposed.
void pick(RetailShop& s, TspxszjspForm* p, int list, const char* q)
{
    // Registered before the goods are added, because the dialog opens and closes within
    // addGoodsFrom. The discount field is left untouched, so the line takes the proposed one.
    s.onEach<TspxsxgspForm>({[q](TspxsxgspForm* d) {
        d->Edit1->setText(QString::fromLatin1(q));
        d->BitBtn1->click();
    }});
    p->addGoodsFrom(list);
}

} // namespace

TEST(SalePicker, ListsSearchCategoriesAndTheWarehouseSwitch)
{
    RetailShop s;
    stock(s);
    // This body runs only once OpenSale is called at the end, so the level 金卡 registered after it
    // is already in place when the discount 0.9 is checked.
    s.hook.onModal<TspxszjspForm>([&](TspxszjspForm* p) {
        EXPECT_EQ(p->windowTitle(), "增加商品（商品销售）");
        EXPECT_EQ(p->CallerMode, TspxszjspForm::Caller::Till);
        EXPECT_EQ(p->WarehouseName, "主仓库");
        EXPECT_EQ(p->DefaultDiscount, 0.9);
        EXPECT_EQ(p->Label7, nullptr);   // goods are not added to the catalogue here
        EXPECT_TRUE(p->TreeView1->topLevelItem(0)->isExpanded());
        EXPECT_EQ(goodsShown(p, 0), (QStringList{"1001", "1002", "1003", "1004"}));
        EXPECT_EQ(column(p->listShown(0), "预设售价"), (QStringList{"10", "20", "30", "40"}));
        EXPECT_EQ(goodsShown(p, 2), QStringList{"1004"});
        EXPECT_EQ(p->pickedGrid->objectName(), "DBGrid4");
        EXPECT_TRUE(p->pickedGrid->isColumnHidden(0));
        EXPECT_EQ(p->pickedGrid->columnWidth(6), 55);

        p->PageControl1->setCurrentIndex(0);
        // Finds O'Brien奶瓶 only if the surrounding spaces are dropped, case is ignored and the
        // apostrophe is treated as plain text in the filter.
        p->Edit1->setText(" o'b ");
        EXPECT_EQ(column(p->listShown(0), "商品编号"), QStringList{"1001"});
        EXPECT_EQ(goodsShown(p, 1), QStringList{"1001"});
        EXPECT_TRUE(p->listGrids[1]->isColumnHidden(6));
        EXPECT_EQ(goodsShown(p, 2), QStringList{"1004"});   // never searched
        // A category replaces the search on 商品列表, typing replaces the category.
        p->TreeView1MouseDown(node(p->TreeView1, "鞋"));
        EXPECT_EQ(goodsShown(p, 1), (QStringList{"1001", "1003", "1004"}));
        p->TreeView1MouseDown(node(p->TreeView1, "服装"));   // has children: nothing changes
        EXPECT_EQ(goodsShown(p, 1), (QStringList{"1001", "1003", "1004"}));
        // Emptying the text also drops the category 鞋 chosen before, so all four goods return and
        // not just its three.
        p->Edit1->clear();
        EXPECT_EQ(goodsShown(p, 1).size(), 4);

        // Ticked: the goods held in the warehouse with its stock; 最近进货 stays.
        p->CheckBox1->click();
        EXPECT_EQ(goodsShown(p, 0), (QStringList{"1001", "1002"}));
        EXPECT_EQ(column(p->listShown(0), "库存数"), (QStringList{"3", "-2"}));
        EXPECT_EQ(goodsShown(p, 1), (QStringList{"1001", "1002"}));
        EXPECT_EQ(goodsShown(p, 2), QStringList{"1004"});
        p->CheckBox1->click();
        // Unticked, the lists go back to the goods' own stock: 1001 shows 9 again where the
        // warehouse had 3.
        EXPECT_EQ(column(p->listShown(0), "库存数"), (QStringList{"9", "5", "1", "4"}));

        // By keyboard: typed, Enter into the list, Enter on the goods.
        p->PageControl1->setCurrentIndex(0);
        p->Edit1->setFocus();
        s.onEach<TspxsxgspForm>({[](TspxsxgspForm* d) {
            EXPECT_EQ(d->Label11->text(), "1002");
            d->BitBtn2->click();
        }});
        operatorTypes(p, "1002\n\n");
        EXPECT_EQ(s.hook.modalsShown.count("TspxsxgspForm"), 1);
        p->BitBtn5->click();
    });
    // The sale window's BitBtn4 opens the picker, so the picker's handler above runs to its end
    // before the window is closed.
    s.hook.onModal<TzjxfForm>([](TzjxfForm* w) {
        w->BitBtn4->click();
        w->close();
    });
    s.level("金卡", 0.9);
    retail::OpenSale(retail::SaleKind::Sale, member("金卡"));
    // The accessors hand out the same datasets to later windows, so one left open or filtered
    // would carry this search over into the next picker.
    for (db::Dataset* ds : {retail::ADODS_spqdsj(), retail::ADODS_splbsj(), retail::ADOQ_spqdsjck(),
                            retail::ADOQ_splbsjck(), retail::ADODS_tmpxzxsd()}) {
        EXPECT_FALSE(ds->isOpen()) << ds->name().toStdString();
        EXPECT_FALSE(ds->isFiltered()) << ds->name().toStdString();
    }
}

TEST(SalePicker, PickedLinesGetTheirFiguresInTheDialogAndJoinTheSaleNumberedOn)
{
    RetailShop s;
    stock(s);
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[业务类型]) values('XS2405010001','2024-05-01','商品销售')");
    // An earlier sale of 1004 at 40 with discount 0.5, so its history must show the discounted
    // unit price 20, and 2 of them make 40.
    s.exec("insert into [单据明细] ([单据号],[商品编号],[单价],[折扣率],[数量],[总金额]) "
           "values('XS2405010001','1004',40,0.5,2,40)");
    s.level("金卡", 0.9);
    s.hook.onModal<TspxszjspForm>([&](TspxszjspForm* p) {
        db::Dataset* all = p->listShown(0);
        all->moveTo(0);
        s.onEach<TspxsxgspForm>({[](TspxsxgspForm* d) {
            EXPECT_EQ(d->CallerMode, TspxsxgspForm::Caller::PickedList);
            EXPECT_TRUE(d->AddMode);
            EXPECT_EQ(d->height(), 397);   // the tall layout with the sales history
            EXPECT_TRUE(d->PageControl1->isVisible());
            EXPECT_EQ(d->CurrencyEdit1->value(), yuan("10"));
            EXPECT_EQ(d->Edit1->text(), "1");
            EXPECT_EQ(d->Edit2->text(), "0.90");
            EXPECT_EQ(d->Label17->text(), "9");
            d->Edit1->setText("3");
            // Two decimal points make this no number. The dialog has to stay open with the line
            // not yet added, so that the corrected 0.85 can be confirmed in the same dialog.
            d->Edit2->setText("1.2.3");
            d->BitBtn1->click();   // refused, the dialog stays
            d->Edit2->setText("0.85");
            d->CurrencyEdit1->setValue(yuan("19.99"));
            d->BitBtn1->click();
        }});
        p->addGoodsFrom(0);
        EXPECT_EQ(s.hook.lastText(), "打折率不是有效的数字！");
        // 最近进货 starts from the last purchase price and the goods' own stock, with its sales.
        p->PageControl1->setCurrentIndex(2);
        s.onEach<TspxsxgspForm>({[](TspxsxgspForm* d) {
            EXPECT_EQ(d->CurrencyEdit1->value(), yuan("4.5"));
            EXPECT_EQ(d->Label17->text(), "4");
            EXPECT_EQ(column(retail::ADOQ_xsspjl(), "销售单价"), QStringList{"20"});
            EXPECT_EQ(d->DBGrid1->columnWidth(0), 80);
            d->BitBtn1->click();
        }});
        // Adds from the page now current, the third list, where 1004 is the only row. With
        // quantity 1 and the proposed 0.9 it comes to 4.05.
        p->BitBtn1->click();
        p->PageControl1->setCurrentIndex(0);
        all->moveTo(2);
        pick(s, p, 0, "1");
        db::Dataset* picked = retail::ADODS_tmpxzxsd();
        EXPECT_EQ(column(picked, "序号"), (QStringList{"1", "2", "3"}));
        // In order of picking: 19.99 × 3 × 0.85 = 50.9745, rounded to 50.97; 4.5 × 1 × 0.9 = 4.05;
        // 30 × 1 × 0.9 = 27.
        EXPECT_EQ(column(picked, "总金额"), (QStringList{"50.97", "4.05", "27"}));

        // 修改 of a picked line: the short layout, the line's figures.
        picked->moveTo(1);
        s.onEach<TspxsxgspForm>({[](TspxsxgspForm* d) {
            EXPECT_FALSE(d->AddMode);
            EXPECT_EQ(d->height(), 252);
            EXPECT_EQ(d->Edit2->text(), "0.90");
            d->Edit1->setText("2");
            d->BitBtn1->click();
        }});
        p->BitBtn2->click();
        // Only the middle line changes: 4.5 × 2 × 0.9 = 8.1, still at the purchase price it was
        // picked with.
        EXPECT_EQ(column(picked, "总金额"), (QStringList{"50.97", "8.1", "27"}));
        picked->moveTo(0);
        p->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        // Deleting the first line renumbers the rest from 1, leaving 1004 and 1003 to join the
        // sale.
        EXPECT_EQ(column(picked, "序号"), (QStringList{"1", "2"}));
        p->BitBtn4->click();
        EXPECT_FALSE(p->isVisible());
    });
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        // Entering the same goods twice gives two lines, not one with quantity 2. Each is 20 × 0.9
        // = 18, so the charge stands at 36 before it is lowered.
        for (int i = 0; i < 2; ++i) {
            w->Edit1->setText("1002");
            w->Edit1KeyPress();
        }
        w->CurrencyEdit1->setValue(yuan("1"));
        w->BitBtn4->click();
        // The picked lines were numbered 1 and 2 in the picker and continue here as 3 and 4 after
        // the two typed ones.
        EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "序号"), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "商品编号"), (QStringList{"1002", "1002", "1004", "1003"}));
        EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "折扣率"), (QStringList{"0.9", "0.9", "0.9", "0.9"}));
        // The totals are the lines'; the charge, lowered from 36 to 1, grows by
        // the picked lines' 35.10 and keeps its discount.
        EXPECT_EQ(w->Label27->text(), "5.00");
        // 36 + 8.10 + 27 = 71.10, and the quantities above it are 1 + 1 + 2 + 1 = 5. The charge is
        // 1 + 35.10 = 36.10, so the 35 taken off earlier stays off.
        EXPECT_EQ(w->Label28->text(), "71.10");
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan("36.1"));
        w->close();
    });
    retail::OpenSale(retail::SaleKind::Sale, member("金卡"));
}

TEST(SalePicker, CancelWithPickedLinesAsksWhetherToKeepThem)
{
    struct Case {
        int choice;   // 1 是, 2 否, 3 取消
        int lines;    // in the sale afterwards
        bool stays;
    };
    // Yes keeps the one line and closes, no drops it and closes, and cancel leaves the picker open
    // with nothing passed to the sale.
    const Case cases[] = {{1, 1, false}, {2, 0, false}, {3, 0, true}};
    for (const Case& c : cases) {
        // A new shop for each case, so lines and handlers of one answer don't reach the next.
        RetailShop s;
        stock(s);
        s.onEach<TbcxwForm>({[&](TbcxwForm* b) {
            EXPECT_EQ(b->Label1->text(), "所选商品还未保存，是否保存？");
            (c.choice == 1 ? b->BitBtn1 : c.choice == 2 ? b->BitBtn2 : b->BitBtn3)->click();
        }});
        s.hook.onModal<TspxszjspForm>([&](TspxszjspForm* p) {
            pick(s, p, 0, "2");
            QTest::keyClick(p, Qt::Key_Escape);   // Esc is 取消
            EXPECT_EQ(p->isVisible(), c.stays) << c.choice;
        });
        s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
            w->BitBtn4->click();
            EXPECT_EQ(w->lines().count(), c.lines) << c.choice;
            // Two of 1001 at 10 with no level discount make 20.00. The total has to stay at zero
            // unless the answer was yes.
            EXPECT_EQ(w->Label28->text(), c.lines ? "20.00" : "0.00") << c.choice;
            w->close();
        });
        retail::OpenSale(retail::SaleKind::Sale, member("无卡客户"));
    }
}

TEST(SaleLineDialog, ChangesTheLineOfEachMode)
{
    RetailShop s;
    stock(s);
    basedata::LineBuffer sale = retail::SaleLines();
    basedata::LineBuffer picked = retail::PickedSaleLines();
    sale.clear();
    picked.clear();
    basedata::DocumentLine start;
    start.goodsNumber = "1001";
    start.name = "商品1001";
    start.price = yuan("10");
    start.discount = 0.8;
    start.quantity = 2;
    // Agrees with the fields above: 10 × 2 × 0.8 = 16, so one unit is worth 8 in the cases below.
    start.amount = yuan("16");
    sale.append(start);
    // Two identical lines, so that an edit reaching the wrong one shows in the amounts.
    sale.append(start);
    // Dereferenced without a check, so stock must have run first to put 1001 in the database.
    const basedata::GoodsFacts goods = *basedata::FindGoods("1001");
    using C = TspxsxgspForm::Caller;
    struct Case {
        C mode;
        bool add;
        const char* quantity;
        QStringList sale;     // 总金额 of the sale's lines afterwards
        QStringList picked;   // and of the picked lines
    };
    // The cases build on each other and must keep this order. At 8 a unit, the first appends a
    // picked line of 8, the second makes it 3 × 8 = 24, the third sets the sale's second line to 4
    // × 8 = 32 and the last sets the same line to 0.5 × 8 = 4.
    const Case cases[] = {
        {C::PickedList, true, "1", {"16", "16"}, {"8"}},
        {C::PickedList, false, "3", {"16", "16"}, {"24"}},
        {C::WholesaleLine, false, "4", {"16", "32"}, {"24"}},
        {C::TillLine, false, "0.5", {"16", "4"}, {"24"}},
    };
    for (const Case& c : cases) {
        s.onEach<TspxsxgspForm>({[&](TspxsxgspForm* d) {
            EXPECT_EQ(d->height(), c.add ? 397 : 252);
            // Into the quantity, its figure selected, so that typing replaces it.
            EXPECT_EQ(d->focusWidget(), d->Edit1);
            EXPECT_EQ(d->Edit1->selectedText(), d->Edit1->text());
            // A new line proposes quantity 1 whatever the start line holds. An edit shows the
            // start line's 2, also in the last case where the stored line already has 4, since the
            // figures come from the argument and not from the buffer.
            EXPECT_EQ(d->Edit1->text(), c.add ? "1" : "2");
            EXPECT_EQ(d->Edit2->text(), "0.80");
            d->Edit1->setText(QString::fromLatin1(c.quantity));
            d->BitBtn1->click();
        }});
        // The documents change their current line: the second one.
        vekoralDMForm->ADODS_tmpxsd->moveTo(1);
        EXPECT_TRUE(retail::OpenSaleLine(c.mode, c.add, goods, "9", start)) << int(c.mode);
        EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "总金额"), c.sale) << int(c.mode);
        EXPECT_EQ(column(retail::ADODS_tmpxzxsd(), "总金额"), c.picked) << int(c.mode);
    }
    EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "数量"), (QStringList{"2", "0.5"}));
    EXPECT_EQ(column(retail::ADODS_tmpxzxsd(), "商品编号"), QStringList{"1001"});
}

TEST(SaleLineDialog, EnterWalksPriceQuantityAndDiscountThenConfirms)
{
    RetailShop s;
    stock(s);
    basedata::LineBuffer sale = retail::SaleLines();
    basedata::LineBuffer picked = retail::PickedSaleLines();
    sale.clear();
    picked.clear();
    basedata::DocumentLine start;
    start.goodsNumber = "1001";
    start.price = yuan("10");
    start.quantity = 2;
    // Gives the wholesale mode a line to change. The picked buffer stays empty, because the add
    // mode appends its own.
    sale.append(start);
    const basedata::GoodsFacts goods = *basedata::FindGoods("1001");
    using C = TspxsxgspForm::Caller;
    // A new picked line has the tall layout with the history below; a wholesale line the short one.
    for (const auto& [mode, add] : {std::pair{C::PickedList, true}, std::pair{C::WholesaleLine, false}}) {
        s.onEach<TspxsxgspForm>({[&](TspxsxgspForm* d) {
            d->CurrencyEdit1->setFocus(Qt::TabFocusReason);
            operatorTypes(d, "\n");
            EXPECT_EQ(d->focusWidget(), d->Edit1) << add;
            // Typing goes to the focused field. Enter moves on to the discount, and the dialog
            // must stay open until Enter is pressed there.
            operatorTypes(d, "3\n");
            EXPECT_EQ(d->focusWidget(), d->Edit2) << add;
            EXPECT_TRUE(d->isVisible()) << add;
            operatorTypes(d, "0.5\n");
            EXPECT_FALSE(d->isVisible()) << add;
        }});
        EXPECT_TRUE(retail::OpenSaleLine(mode, add, goods, "9", start)) << add;
        basedata::LineBuffer& written = add ? picked : sale;
        EXPECT_EQ(written.line(0).quantity, 3) << add;
        EXPECT_EQ(written.line(0).discount, 0.5) << add;
        // 10 × 3 × 0.5 = 15 in both modes, whether the line was appended or changed.
        EXPECT_EQ(written.line(0).amount, yuan("15")) << add;
    }
}

namespace {

// A picker that refuses one goods as its lines go into the caller's buffer.
class RefusingPicker : public TspxszjspForm {
protected:
    QString completeLine(basedata::DocumentLine& line) override
    {
        // An empty string accepts the line. Any other text refuses it, and the picker shows it
        // after the line's position and name.
        return line.goodsNumber == "1003" ? QStringLiteral("该商品不能加入本单据！") : QString();
    }
};

} // namespace

TEST(SalePicker, ARefusedLineAppendsNoneOfThePickedLinesAndThePickerStays)
{
    RetailShop s;
    stock(s);
    basedata::LineBuffer sale = retail::SaleLines();
    sale.clear();
    RefusingPicker picker;
    picker.CallerMode = TspxszjspForm::Caller::Wholesale;
    // Appears under its base's name, so the hook works it as the sale picker.
    s.hook.onModal<TspxszjspForm>([&](TspxszjspForm* p) {
        db::Dataset* all = p->listShown(0);
        // 1003 goes in the middle, so an acceptable line comes before the refused one. If lines
        // were appended as they were checked, 1001 would already be in the sale.
        for (int row : {0, 2, 1}) {   // 1001, 1003, 1002
            all->moveTo(row);
            pick(s, p, 0, "1");
        }
        db::Dataset* picked = retail::ADODS_tmpxzxsd();
        // Confirmed twice, because a refusal must leave the picked lines as they were: the second
        // attempt has to stop at the same line with the same message.
        for (int press = 0; press < 2; ++press) {
            p->BitBtn4->click();
            EXPECT_TRUE(p->isVisible()) << press;
            EXPECT_EQ(sale.count(), 0) << press;
            EXPECT_EQ(s.hook.lastText(), "所选商品第2行（商品1003）：该商品不能加入本单据！") << press;
            // Record numbers count from 0, so this is the second line. The refused line becomes
            // the current one, which is why the delete below takes out 1003 without moving first.
            EXPECT_EQ(picked->recNo(), 1) << press;
        }
        p->BitBtn3->click();   // the refused line taken out, the rest go in
        p->BitBtn4->click();
        EXPECT_FALSE(p->isVisible());
    });
    // The picker is opened directly on the buffer here, without a sale window. True means the
    // lines were appended, and 1001 and 1002 keep the order in which they were picked.
    EXPECT_TRUE(picker.pick(sale, "主仓库"));
    EXPECT_EQ(column(vekoralDMForm->ADODS_tmpxsd, "商品编号"), (QStringList{"1001", "1002"}));
}
