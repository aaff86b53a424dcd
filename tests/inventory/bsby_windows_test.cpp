/*
 * Drives the loss and overflow window through its own widgets while it is shown, then checks what
 * it wrote to the tables. Each test sets up an InventoryShop, registers handlers for the dialogs
 * it expects and then calls runCommand("N23"), which comes back once the window has closed. The
 * handlers therefore have to be set first and have to close what they are given. Dialogs nest: the
 * window opens the picker, and each pick gets a quantity dialog. The document's lines sit in one
 * shared dataset, reached through docLines(), so lines left by one opening could turn up in the
 * next.
 */
#include "app/bcxwform.h"
#include "app/operators.h"
#include "app/runcommand.h"
#include "basedata/categorytree.h"
#include "documentwindow.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyxgspform.h"
#include "inventory/bsbyzjspform.h"
#include "inventory/datasets.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

db::Dataset* docLines() { return inventory::ADODS_tmpbsd(); }
// Joins the displayed text of a line's columns with bars, so one comparison covers number, goods,
// quantity and remark. An empty remark shows as two bars together, as in 1|商品1001|个|大号|白|1||1001.
QStringList lineRows()
{
    QStringList out;
    db::Dataset* ds = docLines();
    for (int r = 0; r < ds->recordCount(); ++r) {
        QStringList v;
        for (int c = 0; c < ds->fieldCount(); ++c) v << db::displayText(ds->value(r, c));
        out << v.join('|');
    }
    return out;
}

// Two goods held in 主仓库 (1002 with nothing left there), one only in 分仓库.
void threeGoods(InventoryShop& s)
{
    // The second argument is the goods' total stock, while stockRow() gives the share of one
    // warehouse: 1001 has 10 in total and 6 of them in 主仓库.
    s.goods("1001", 10, 2);
    s.goods("1002", 0, 3);
    s.goods("1003", 5, 4);
    s.stockRow("1001", "主仓库", 6);
    s.stockRow("1002", "主仓库", 0);
    s.stockRow("1003", "分仓库", 5);
}

// Lines straight into the buffer, as the picker leaves them.
void enter(const QList<basedata::DocumentLine>& lines)
{
    // The window shows this same buffer, so a test gets its lines without a warehouse, the picker
    // or a quantity dialog.
    basedata::LineBuffer b = inventory::LossLines();
    for (const auto& l : lines) b.append(l);
}

// findText() gives -1 for a text that is not listed, and index -1 clears the box instead of
// keeping the old choice.
void choose(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }

} // namespace

// Holds two openings against the same starting state, the second after the first has changed kind,
// date, warehouse, remark and lines.
TEST(LossWindow, TheCommandChecksTheRightAndAlwaysStartsALossOfToday)
{
    InventoryShop s;
    const QDate today = QDate::currentDate();
    // Numbers 1 to 3 of today are taken, so the window has to offer 4. Overflows are counted apart
    // from losses and still start at 1.
    for (int n = 1; n <= 3; ++n)
        s.exec("insert into [报损单] ([报损单号],[报损日期]) values(:n,:d)", {{"n", documentNumber("BS", today, n)}, {"d", today}});
    // A leftover line that the refused command must not touch and the permitted opening must
    // clear.
    s.exec("insert into [临时报损单] ([序号],[商品名称]) values (1,'上次留下的')");
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    EXPECT_FALSE(app::runCommand("N23"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行报损报溢操作！");
    EXPECT_EQ(s.count("临时报损单"), 1);   // refused: nothing changes
    // An update needs a row to act on, so this comes after addOperator() has set 王五 up.
    s.exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='王五' and [系统功能名称]='报损报溢'");

    // currentIndexChanged also fires for changes made from code, so this count tells whether the
    // window puts the kind back to loss silently.
    int kindChanges = 0;
    QObject::connect(bsbyForm->ComboBox1, &QComboBox::currentIndexChanged, [&] { ++kindChanges; });
    auto expectStart = [&](TbsbyForm* f) {
        EXPECT_EQ(f->windowTitle(), "商品报损/报溢");
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(items(f->ComboBox2), (QStringList{"主仓库", "分仓库"}));
        EXPECT_EQ(items(f->ComboBox3), (QStringList{"张三", "李四"}));
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(f->ComboBox3->currentIndex(), -1);
        EXPECT_EQ(f->DateEdit1->date(), today);
        EXPECT_EQ(f->Label1->text(), "商品报损");
        EXPECT_EQ(f->Label5->text(), "报损日期：");
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("BS", today, 4));
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_EQ(docLines()->recordCount(), 0);
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 120);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(7));
    };
    s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
        expectStart(f);
        // An overflow, another day, lines and a remark: the next opening forgets them all.
        enter({lossLine("1001", 2)});
        f->ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(f->Label1->text(), "商品报溢");
        EXPECT_EQ(f->Label5->text(), "报溢日期：");
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("BY", today, 1));
        f->DateEdit1->setDate(QDate(2024, 2, 29));
        // BY, the date as 240229, then a four-digit count. No overflow exists for that day, so it
        // starts at 0001.
        EXPECT_EQ(f->Label2->text(), "单号：BY2402290001");
        EXPECT_EQ(docLines()->recordCount(), 1);   // the lines stay
        choose(f->ComboBox2, "分仓库");
        f->Edit1->setText("留下的备注");
        f->close();   // the close box asks nothing
    });
    EXPECT_TRUE(app::runCommand("N23"));
    // The one message is the earlier refusal; closing the window with a line in the document added
    // none.
    EXPECT_TRUE(s.hook.messages.size() == 1u);
    EXPECT_EQ(s.count("报溢单"), 0);
    // Read after the first opening, in which the box was moved to overflow, so that the second
    // opening's reset to 0 would show as a difference.
    const int changesBefore = kindChanges;
    s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
        EXPECT_EQ(kindChanges, changesBefore);   // the kind set from here runs no change
        expectStart(f);
        f->close();
    });
    EXPECT_TRUE(app::runCommand("N23"));
}

TEST(LossWindow, ThePickerOffersTheWarehousesGoodsAndAppendsAfterTheLines)
{
    InventoryShop s;
    threeGoods(s);
    s.exec("update [商品信息] set [规格型号]='小号',[颜色]='蓝' where [商品编号]='1002'");
    s.onEach<TbsbyzjspForm>({[&](TbsbyzjspForm* p) {
        EXPECT_EQ(p->windowTitle(), "增加商品（商品报溢）");
        // Held with 0 is offered; 1003 is only in 分仓库.
        EXPECT_EQ(column(p->listShown(0), "商品编号"), (QStringList{"1001", "1002"}));
        // Narrowing the list to 1002 makes it the current row, which is the one both clicks pick.
        p->Edit1->setText("1002");
        EXPECT_EQ(p->listShown(0)->recordCount(), 1);
        p->BitBtn1->click();
        p->BitBtn1->click();   // the same goods twice: two lines
        p->Edit1->clear();
        EXPECT_EQ(p->listShown(0)->recordCount(), 2);
        p->BitBtn4->click();
    }});
    // These handlers are used in turn, one for each dialog shown: the first two answer the two
    // picks, the third the later 修改. Adding a pick above shifts them all.
    s.onEach<TbsbyxgspForm>({[](TbsbyxgspForm* d) {
                                 EXPECT_EQ(d->windowTitle(), "商品信息（商品报溢）");
                                 EXPECT_EQ(d->CallerMode, TbsbyxgspForm::Caller::PickedList);
                                 EXPECT_TRUE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "0");   // the warehouse's stock
                                 EXPECT_TRUE(d->Edit1->text().isEmpty());
                                 // Both texts consist of characters a quantity may contain but
                                 // form no number, so OK has to refuse them and leave the dialog
                                 // open.
                                 for (const char* bad : {"1..2", "."}) {
                                     d->Edit1->setText(bad);
                                     d->BitBtn1->click();
                                     EXPECT_TRUE(d->isVisible()) << bad;
                                 }
                                 d->Edit1->setText("3");
                                 d->Edit2->setText(" 找到的 ");
                                 d->BitBtn1->click();
                             },
                             [](TbsbyxgspForm* d) {
                                 d->Edit1->clear();   // an emptied quantity becomes 0
                                 d->BitBtn1->click();
                             },
                             [](TbsbyxgspForm* d) {
                                 // 修改 of a document line: the total stock, the line's figures.
                                 EXPECT_EQ(d->windowTitle(), "修改商品信息");
                                 EXPECT_EQ(d->CallerMode, TbsbyxgspForm::Caller::DocumentLines);
                                 EXPECT_FALSE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "0");
                                 EXPECT_EQ(d->Edit1->text(), "0");
                                 d->Edit1->setText("1.5");
                                 d->Edit2->setText("补记");
                                 d->BitBtn1->click();
                             }});
    s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
        f->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "仓库名称不能为空！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        // The picker's goods depend on the warehouse, so without one it must not open at all.
        EXPECT_EQ(s.hook.modalsShown.count("TbsbyzjspForm"), 0);
        enter({lossLine("1001", 1), lossLine("1001", 2)});
        f->ComboBox1->setCurrentIndex(1);
        choose(f->ComboBox2, "主仓库");
        f->BitBtn1->click();
        // The picked lines go on from number 3. Their quantities are the 3 typed in the first
        // dialog and the 0 left by the emptied second one, the remark has lost its spaces, and the
        // same goods stays on two lines instead of being added up.
        EXPECT_EQ(lineRows(), (QStringList{"1|商品1001|个|大号|白|1||1001", "2|商品1001|个|大号|白|2||1001",
                                           "3|商品1002|个|小号|蓝|3|找到的|1002",
                                           "4|商品1002|个|小号|蓝|0||1002"}));
        docLines()->moveTo(3);
        f->SpeedButton1->click();
        EXPECT_EQ(lineRows().value(3), "4|商品1002|个|小号|蓝|1.5|补记|1002");
        // 删除 asks and numbers the rest.
        docLines()->moveTo(1);
        // The first click uses up the one queued answer. The second click finds none queued, and
        // its question counts as confirmed.
        s.hook.answers = {ui::Answer::Cancel};
        f->SpeedButton2->click();
        EXPECT_EQ(docLines()->recordCount(), 4);
        f->SpeedButton2->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        EXPECT_EQ(column(docLines(), "序号"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(column(docLines(), "数量"), (QStringList{"1", "3", "1.5"}));
        f->close();
    });
    app::runCommand("N23");
}

// A goods is deleted between being picked and the picker's OK. The refusal covers the whole picked
// list: 1001 still exists, yet it is not appended either.
TEST(LossWindow, ThePickersOkAppendsNothingWhenAPickedGoodsHasGone)
{
    InventoryShop s;
    threeGoods(s);
    s.onEach<TbsbyzjspForm>({[&](TbsbyzjspForm* p) {
        p->BitBtn1->click();                        // 1001
        p->listGrids[0]->dataset()->moveTo(1);
        p->BitBtn1->click();                        // 1002
        s.exec("delete from [商品信息] where [商品编号]='1002'");
        p->BitBtn4->click();
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(s.hook.lastText().contains("商品1002")) << s.hook.lastText().toStdString();
        EXPECT_EQ(docLines()->recordCount(), 0);
        s.hook.answers = {ui::Answer::Ok};
        p->BitBtn3->click();   // the gone goods' line, which the refusal made current
        // With 1002 off the picked list this OK goes through, and 1001 alone reaches the document.
        p->BitBtn4->click();
    }});
    s.onEach<TbsbyxgspForm>({[](TbsbyxgspForm* d) {
                                 EXPECT_EQ(d->windowTitle(), "商品信息（商品报损）");
                                 d->Edit1->setText("1");
                                 d->BitBtn1->click();
                             },
                             [](TbsbyxgspForm* d) {
                                 d->Edit1->setText("2");
                                 d->BitBtn1->click();
                             }});
    s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
        choose(f->ComboBox2, "主仓库");
        f->BitBtn1->click();
        EXPECT_EQ(column(docLines(), "商品编号"), QStringList{"1001"});
        f->close();
    });
    app::runCommand("N23");
}

// Each refusal is put right before the next click, so the texts pin the order of the checks:
// lines, warehouse, handler, then the confirmation.
TEST(LossWindow, SaveChecksInOrderThenPostsAndKeepsTheKindWarehouseHandlerAndDate)
{
    InventoryShop s;
    threeGoods(s);
    s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
        // Kind and date are moved off their defaults, otherwise keeping them after the save could
        // not be told from resetting them.
        f->ComboBox1->setCurrentIndex(1);
        f->DateEdit1->setDate(QDate(2024, 5, 6));
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "单据中没有业务发生不能保存！");
        enter({lossLine("1001", 2), lossLine("1002", 1)});
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "仓库名称不能为空！");
        EXPECT_EQ(f->focusWidget(), f->ComboBox2);
        choose(f->ComboBox2, "主仓库");
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "经办人不能为空！");
        EXPECT_EQ(f->focusWidget(), f->ComboBox3);
        for (const auto& m : s.hook.messages) EXPECT_EQ(m.icon, ui::Icon::Error);
        choose(f->ComboBox3, "李四");
        f->Edit1->setText(" 盘盈 ");
        // Emptied so that the next comparison sees the confirmation and nothing earlier.
        s.hook.messages.clear();
        s.hook.answers = {ui::Answer::Cancel};
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.texts(), QStringList{"单据保存后不能再修改，是否确认保存！"});
        EXPECT_EQ(s.count("报溢单"), 0);
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "数据保存成功！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        // The save has used BY2405060001, so the same day moves on to 0002.
        EXPECT_EQ(f->Label2->text(), "单号：BY2405060002");
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_EQ(docLines()->recordCount(), 0);
        EXPECT_EQ(f->ComboBox1->currentIndex(), 1);
        EXPECT_EQ(f->ComboBox2->currentText(), "主仓库");
        EXPECT_EQ(f->ComboBox3->currentText(), "李四");
        EXPECT_EQ(f->DateEdit1->date(), QDate(2024, 5, 6));
        f->close();
    });
    app::runCommand("N23");
    // The stored number is the one offered before the save, and the remark is stored without its
    // spaces.
    EXPECT_EQ(s.rows("select * from [报溢单]"), QStringList{"BY2405060001|2024-05-06|主仓库|李四|超级用户|盘盈"});
    EXPECT_EQ(s.rows("select [商品编号],[数量] from [报溢单明细] order by [编号]"), (QStringList{"1001|2", "1002|1"}));
    // An overflow adds to the total stock: 10 + 2 = 12.
    EXPECT_EQ(s.stock("1001"), 12);
}

// Every answer gets its own shop, so the posted counts start from zero. A yes goes through the
// ordinary checks: without a handler nothing is posted and the window stays open with its line.
TEST(LossWindow, ExitAsksWhatToDoWithTheLines)
{
    struct Case {
        const char* what;
        std::function<void(TbcxwForm*)> answer;
        bool handler;   // chosen before 退出
        int posted;
        bool closed;
    };
    const Case cases[] = {
        {"是", [](TbcxwForm* d) { d->BitBtn1->click(); }, true, 1, true},
        {"是 without a handler", [](TbcxwForm* d) { d->BitBtn1->click(); }, false, 0, false},
        {"否", [](TbcxwForm* d) { d->BitBtn2->click(); }, true, 0, true},
        {"取消", [](TbcxwForm* d) { d->BitBtn3->click(); }, true, 0, false},
    };
    for (const Case& c : cases) {
        InventoryShop s;
        threeGoods(s);
        s.onEach<TbcxwForm>({[&](TbcxwForm* d) {
            EXPECT_EQ(d->Label1->text(), "当前单据还未保存，是否保存？");
            c.answer(d);
        }});
        s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
            enter({lossLine("1001", 2)});
            choose(f->ComboBox2, "主仓库");
            if (c.handler) choose(f->ComboBox3, "张三");
            f->BitBtn4->click();
            EXPECT_EQ(f->isVisible(), !c.closed) << c.what;
            if (f->isVisible()) {
                EXPECT_EQ(docLines()->recordCount(), 1) << c.what;
                // A window that stayed open has to be closed here, or runCommand() would not
                // return.
                f->close();
            }
        });
        app::runCommand("N23");
        EXPECT_EQ(s.count("报损单"), c.posted) << c.what;
        // One line was entered, so header and line counts agree: both 1 after a save, both 0
        // otherwise.
        EXPECT_EQ(s.count("报损单明细"), c.posted) << c.what;
        // A save on the way out still asks for confirmation but reports no success, unlike one
        // made with BitBtn3.
        if (c.posted) EXPECT_EQ(s.hook.texts(), QStringList{"单据保存后不能再修改，是否确认保存！"}) << c.what;
        if (!c.handler) EXPECT_EQ(s.hook.lastText(), "经办人不能为空！") << c.what;
    }
}

TEST(LossWindow, ThePickersSearchAndCategoryReplaceEachOther)
{
    InventoryShop s;
    s.exec("insert into [商品类型] ([商品类型],[父结点]) values('鞋',0)");
    // The category's key is read at once, before another insert replaces lastInsertRowId().
    const qint32 shoes = qint32(s.conn().lastInsertRowId());
    s.goods("1001", 1, 1, shoes);
    s.goods("1120", 1, 1);
    s.goods("2012", 1, 1, shoes);
    for (const char* g : {"1001", "1120", "2012"}) s.stockRow(g, "主仓库", 1);
    s.onEach<TbsbyzjspForm>({[&](TbsbyzjspForm* p) {
        // Turns to the tab before reading its list, as a user would see it.
        auto shown = [p](int list) {
            p->PageControl1->setCurrentIndex(list);
            return column(p->listShown(list), "商品编号");
        };
        // The text is found anywhere in the number: 1120 and 2012 contain 12, 1001 does not.
        p->Edit1->setText("12");
        EXPECT_EQ(shown(0), (QStringList{"1120", "2012"}));
        EXPECT_EQ(shown(1), (QStringList{"1120", "2012"}));
        const auto found = p->TreeView1->findItems("鞋", Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        p->TreeView1MouseDown(found.first());
        // 1001 does not contain 12, so its return shows that the category dropped the search. With
        // both in force 2012 alone would be left.
        EXPECT_EQ(shown(1), (QStringList{"1001", "2012"}));
        p->Edit1->clear();   // the emptied search shows the whole warehouse again
        EXPECT_EQ(shown(1), (QStringList{"1001", "1120", "2012"}));
        EXPECT_EQ(shown(0), (QStringList{"1001", "1120", "2012"}));
        // Leaves the picker with nothing picked, so the document has to stay empty.
        p->BitBtn5->click();
    }});
    s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
        choose(f->ComboBox2, "主仓库");
        f->BitBtn1->click();
        EXPECT_EQ(docLines()->recordCount(), 0);
        f->close();
    });
    app::runCommand("N23");
}
