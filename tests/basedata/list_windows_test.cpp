/*
 * Drives the warehouse and employee list windows, with their editors, query dialogs and print
 * previews, and checks the grid, the recorded messages and the shop database. A callback given to
 * hook.onModal for a window class runs while such a window is shown, so it must be registered
 * before the command or click that opens the window, and callbacks nest as the windows do. It
 * stays in force for later openings until another one for the same class replaces it. After
 * writing to a listed table the tests call announce with its name, or process events, before they
 * count the rows again.
 */
#include "app/runcommand.h"
#include "app/wolapreview.h"
#include "basedata/ckcxform.h"
#include "basedata/ckszform.h"
#include "basedata/ckszsform.h"
#include "basedata/datasets.h"
#include "basedata/employees.h"
#include "basedata/warehouses.h"
#include "basedata/ygcxform.h"
#include "basedata/ygszform.h"
#include "basedata/ygszsform.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/pageview.h"
#include "shopwindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using ListWindows = WindowsFixture;

// A hidden column counts as 0, so one comparison checks visibility and width together: {0, 120,
// ...} means column 0 is hidden and column 1 is 120 wide.
QList<int> widths(ui::DBGrid* grid, int columns)
{
    QList<int> out;
    for (int i = 0; i < columns; ++i) out << (grid->isColumnHidden(i) ? 0 : grid->columnWidth(i));
    return out;
}

} // namespace

// The refusals are compared as one list, so their order must follow the order of the commands. The
// empty modalsShown shows that the right is checked before a window opens.
TEST_F(ListWindows, CommandsNeedTheirRight)
{
    setOperator("店员");
    EXPECT_FALSE(app::runCommand("N42"));
    EXPECT_FALSE(app::runCommand("N43"));
    EXPECT_EQ(hook.texts(), QStringList({"对不起，您无权进行仓库设置！", "对不起，您无权进行员工设置！"}));
    EXPECT_TRUE(hook.modalsShown.isEmpty());
}

TEST_F(ListWindows, WarehouseListAddsChangesAndKeepsItsLayout)
{
    // AddWarehouse reports a refusal as its text, so an empty result means the row was written.
    ASSERT_EQ(basedata::AddWarehouse({"二号仓", "李四", "", "东街", ""}), "");
    // This body does not run here but inside runCommand further down; the database checks after
    // that call therefore see the finished work.
    hook.onModal<TckszForm>([&](TckszForm* f) {
        EXPECT_EQ(widths(f->DBGrid1, 6), QList<int>({0, 120, 120, 120, 170, 200}));
        // The shop starts with 主仓库, so the row added above makes two.
        EXPECT_EQ(f->list()->recordCount(), 2);

        // Add: a taken name is refused and the editor stays; a new one is listed.
        hook.onModal<TckszsForm>([&](TckszsForm* e) {
            EXPECT_FALSE(e->Edit1->isReadOnly());
            // The spaces around the name matter: the refusal comes only if the name is trimmed
            // before it is compared with the stored 二号仓.
            e->Edit1->setText(" 二号仓 ");
            e->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "仓库名称不能重复！");
            EXPECT_TRUE(e->isVisible());
            e->Edit1->setText("三号仓");
            e->BitBtn1->click();
            EXPECT_FALSE(e->isVisible());
        });
        // The click returns after the editor has closed, so the nested callback above has run in
        // full by the next line.
        f->SpeedButton1->click();
        // The notice makes the list read its table again. The hidden column is checked afterwards
        // because a reopened dataset could otherwise bring the grid back to its default layout.
        announce({"仓库"});
        EXPECT_EQ(f->list()->recordCount(), 3);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));

        // Change: the row's texts come in, the name cannot be edited.
        ASSERT_TRUE(f->list()->locate("仓库名称", "二号仓"));
        hook.onModal<TckszsForm>([&](TckszsForm* e) {
            EXPECT_EQ(e->Edit1->text(), "二号仓");
            EXPECT_EQ(e->Edit2->text(), "李四");
            EXPECT_EQ(e->Edit4->text(), "东街");
            EXPECT_TRUE(e->Edit1->isReadOnly());
            e->Edit2->setText("王五");
            e->BitBtn1->click();
        });
        // The double click edits the current row, which is why 二号仓 is located first; after the add
        // another row could be current.
        f->DBGrid1DblClick();
    });
    EXPECT_TRUE(app::runCommand("N42"));
    EXPECT_EQ(count("select count(*) from [仓库] where [仓库名称]='二号仓' and [负责人]='王五'"), 1);
    EXPECT_EQ(count("select count(*) from [仓库] where [仓库名称]='三号仓'"), 1);
    // Closing the list must also close its dataset, which is shared and outlives the window.
    EXPECT_FALSE(basedata::ADODS_ck()->isOpen());
}

TEST_F(ListWindows, WarehouseDeleteRefusesTheMainWarehouseAndAsksForOthers)
{
    ASSERT_EQ(basedata::AddWarehouse({"二号仓", "", "", "", ""}), "");
    hook.onModal<TckszForm>([&](TckszForm* f) {
        // A failing ASSERT leaves only this callback, not the test: the checks after runCommand
        // still run.
        ASSERT_TRUE(f->list()->locate("仓库名称", "主仓库"));
        f->SpeedButton3->click();
        // Exactly one message means that the main warehouse is refused outright, without the
        // question asked for other warehouses.
        ASSERT_EQ(hook.messages.size(), 1u);
        EXPECT_EQ(hook.messages[0].text, "“主仓库”是系统保留名称，不能删除！");
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Warning);

        ASSERT_TRUE(f->list()->locate("仓库名称", "二号仓"));
        // Only one answer is scripted. The first click uses up the Cancel and keeps both rows; the
        // second click finds no answer waiting, and the hook's default lets the deletion go on.
        hook.answers = {ui::Answer::Cancel};
        f->SpeedButton3->click();
        EXPECT_EQ(hook.lastText(), "是否要删除该仓库信息？");
        EXPECT_EQ(f->list()->recordCount(), 2);
        f->SpeedButton3->click();
        announce({"仓库"});
        EXPECT_EQ(f->list()->recordCount(), 1);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
    });
    app::runCommand("N42");
    EXPECT_EQ(count("select count(*) from [仓库]"), 1);
}

TEST_F(ListWindows, QueryFiltersOnEveryFilledBoxTogether)
{
    // With 主仓库 these make four rows. Names, managers and addresses overlap, so a filter on one box
    // gives another count than two boxes together.
    for (const basedata::WarehouseFields& w : std::initializer_list<basedata::WarehouseFields>{
             {"东区仓", "张三", "", "东街1号", ""}, {"东区二仓", "李四", "", "东街2号", ""},
             {"西区仓", "张三", "", "西街", ""}})
        ASSERT_EQ(basedata::AddWarehouse(w), "");
    hook.onModal<TckszForm>([&](TckszForm* f) {
        // Fills the query dialog, leaves it by 确定 or 取消, and returns how many rows the list then
        // shows. The callback captures the arguments by reference, so it is registered anew for
        // each call and does its work within the click below. As the lambda returns a number,
        // ASSERT macros cannot be used in it.
        auto query = [&](const QStringList& boxes, bool confirm) {
            hook.onModal<TckcxForm>([&](TckcxForm* q) {
                EXPECT_TRUE(q->Edit1->text().isEmpty()) << "the boxes start empty";
                QLineEdit* edits[] = {q->Edit1, q->Edit2, q->Edit3, q->Edit4};
                // A list shorter than four leaves the remaining boxes empty, and an empty box does
                // not restrict the rows.
                for (int i = 0; i < boxes.size(); ++i) edits[i]->setText(boxes[i]);
                (confirm ? q->BitBtn1 : q->BitBtn2)->click();
            });
            f->SpeedButton4->click();
            return f->list()->recordCount();
        };
        // 东 alone matches 东区仓 and 东区二仓, 张三 alone matches 东区仓 and 西区仓; joined by "and" they leave
        // 东区仓. The space after 张三 must be ignored for that.
        EXPECT_EQ(query({"东", "张三 "}, true), 1);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
        // 街 occurs in the addresses of all three added rows, so a filter that was applied in spite
        // of 取消 would not give 1.
        EXPECT_EQ(query({"", "", "", "街"}, false), 1) << "取消 keeps the filter";
        EXPECT_EQ(query({"'", "", "", ""}, true), 0) << "a quote is matched as typed";
        EXPECT_EQ(query({}, true), 4) << "all boxes empty show every row";
        EXPECT_EQ(query({"", "张三"}, true), 2);
        // The last query left two rows, so getting four back shows that this button drops the
        // filter.
        f->SpeedButton5->click();
        EXPECT_EQ(f->list()->recordCount(), 4);
        // The window is closed with a filter still on, which gives the isFiltered check below
        // something to prove.
        query({"西"}, true);
        f->SpeedButton7->click();
    });
    app::runCommand("N42");
    EXPECT_FALSE(basedata::ADODS_ck()->isFiltered());
    EXPECT_FALSE(basedata::ADODS_ck()->isOpen());
}

TEST_F(ListWindows, EmployeeListHidesTheSalesmanRemarkAndEditsItsOwnBoxes)
{
    ASSERT_EQ(basedata::AddEmployee({"小王", "店员", "139", "南路", "新人"}), "");
    hook.onModal<TygszForm>([&](TygszForm* f) {
        // Column 0 and column 6 are hidden; the second is the remark that this list keeps out of
        // sight.
        EXPECT_EQ(widths(f->DBGrid1, 7), QList<int>({0, 120, 120, 120, 170, 200, 0}));
        hook.onModal<TygszsForm>([&](TygszsForm* e) {
            // The boxes are compared in the order of the fields given to AddEmployee; the
            // numbering of the boxes skips Edit3.
            EXPECT_EQ(QStringList({e->Edit1->text(), e->Edit2->text(), e->Edit4->text(), e->Edit5->text(),
                                   e->Edit6->text()}),
                      QStringList({"小王", "店员", "139", "南路", "新人"}));
            EXPECT_TRUE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->CallerMode, basedata::EmployeeEditorCaller::EmployeeList);
            e->Edit6->setText("转正");
            e->BitBtn1->click();
        });
        // No row has to be located first, because 小王 is the only employee and so the current row.
        f->SpeedButton2->click();

        // Replaces the callback for the change, so the next opening of the same editor class is
        // handled as an add.
        hook.onModal<TygszsForm>([&](TygszsForm* e) {
            EXPECT_TRUE(e->Edit1->text().isEmpty());
            // The first press is refused and leaves the editor open, so a name can be typed and
            // the same button pressed again.
            e->BitBtn1->click();
            EXPECT_EQ(hook.lastText(), "员工姓名不能为空！");
            e->Edit1->setText("小李");
            e->BitBtn1->click();
        });
        f->SpeedButton1->click();
        announce({"员工信息"});
        EXPECT_EQ(f->list()->recordCount(), 2);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(6));

        ASSERT_TRUE(f->list()->locate("员工姓名", "小王"));
        // No answer is scripted, so the question is recorded and the hook's default lets the
        // deletion proceed.
        f->SpeedButton3->click();
        EXPECT_EQ(hook.lastText(), "是否要删除该员工信息？");
        announce({"员工信息"});
        EXPECT_EQ(f->list()->recordCount(), 1);
    });
    EXPECT_TRUE(app::runCommand("N43"));
    EXPECT_EQ(count("select count(*) from [员工信息]"), 1);
    EXPECT_EQ(count("select count(*) from [员工信息] where [员工姓名]='小李'"), 1);
}

TEST_F(ListWindows, PrintsShowTheListAsFiltered)
{
    for (const char* name : {"东区仓", "西区仓"}) ASSERT_EQ(basedata::AddWarehouse({name, "", "", "", ""}), "");
    for (const char* name : {"小王", "小李"}) ASSERT_EQ(basedata::AddEmployee({name, "店员", "", "", ""}), "");
    // Sets the filter on the dataset directly, without the query dialog. Both calls are needed:
    // the first gives the condition, the second switches it on.
    auto filterOn = [](db::Dataset* ds, const QString& column, const QString& text) {
        ds->setFilter(db::Filter(db::Filter::Join::And).contains(column, text));
        ds->setFiltered(true);
    };

    hook.onModal<TckszForm>([&](TckszForm* f) {
        filterOn(f->list(), "仓库名称", "东");
        f->SpeedButton6->click();
    });
    app::runCommand("N42");
    // The preview outlives the list it was opened from, so it can be read after runCommand has
    // returned.
    ASSERT_NE(TWolaPreview::lastPreview(), nullptr);
    QStringList texts = TWolaPreview::lastPreview()->document().texts();
    // The second text holds the time of printing, which cannot be predicted. It is compared with
    // itself here to keep the positions aligned, and its fixed beginning is checked on the next
    // line.
    EXPECT_EQ(texts.mid(0, 7), QStringList({"仓库信息", texts[1], "仓库名称", "负责人", "联系电话", "仓库地址", "备注"}));
    EXPECT_TRUE(texts[1].startsWith("打印时间："));
    EXPECT_TRUE(texts.contains("东区仓"));
    EXPECT_FALSE(texts.contains("西区仓"));
    // The warehouse print has no record count, whereas the employee print below must have one.
    EXPECT_FALSE(texts.join("").contains("记录数："));

    // One opening of the list prints twice under different filters, so each preview must keep the
    // rows it was made from.
    hook.onModal<TygszForm>([&](TygszForm* f) {
        filterOn(f->list(), "员工姓名", "李");
        f->SpeedButton6->click();
        filterOn(f->list(), "员工姓名", "nobody");
        f->SpeedButton6->click();
    });
    app::runCommand("N43");
    // The previews come in the order they were opened: 0 is the warehouse print, 1 the employees
    // filtered on 李, 2 the employees with no match.
    const QList<TWolaPreview*> previews = TWolaPreview::openPreviews();
    ASSERT_EQ(previews.size(), 3);
    texts = previews[1]->document().texts();
    EXPECT_TRUE(texts.contains("员工信息"));
    EXPECT_TRUE(texts.contains("职务"));
    EXPECT_TRUE(texts.contains("小李"));
    EXPECT_FALSE(texts.contains("小王"));
    EXPECT_TRUE(texts.contains("记录数：1"));
    // An empty list still prints its title and count.
    texts = previews[2]->document().texts();
    EXPECT_TRUE(texts.contains("员工信息"));
    EXPECT_TRUE(texts.contains("记录数：0"));

    QPointer<TWolaPreview> last = previews[2];
    QTest::keyClick(last.data(), Qt::Key_Escape);   // Esc is 关闭
    // A deletion asked for with deleteLater waits for the event loop, and no loop runs here.
    // Sending the DeferredDelete events by hand lets the QPointer show that the closed window is
    // really destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(TWolaPreview::openPreviews().size(), 2);
}

TEST_F(ListWindows, APreviewFromTheModalListAnswersWhileTheListStaysOpen)
{
    hook.onModal<TckszForm>([&](TckszForm* f) {
        ASSERT_EQ(QApplication::activeModalWidget(), f) << "the hook shows the list modal, as a real run does";
        f->SpeedButton6->click();
        TWolaPreview* p = TWolaPreview::lastPreview();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isVisible());
        const QPointer<TWolaPreview> alive(p);
        // QAbstractButton::click() works even in a window blocked by a modal one, so a plain
        // click() would not show that the preview answers while the list is modal.
        operatorClick(p->ToolButton3);   // 按实际大小显示
        EXPECT_EQ(p->QRPreview1->zoom(), 100);
        ASSERT_TRUE(p->BitBtn1->isVisible()) << "the whole tool bar fits a small screen";
        operatorClick(p->BitBtn1);       // 关闭
        EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
        EXPECT_TRUE(f->isVisible());
        // The list behind answers again.
        operatorClick(f->SpeedButton7);
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N42");
}

TEST_F(ListWindows, EachOpeningOfAnEditorFocusesItsFirstBox)
{
    ASSERT_EQ(basedata::AddWarehouse({"二号仓", "", "", "", ""}), "");
    // Written by the editor's callback at each opening and compared after the click, when the
    // editor has closed again. The one callback serves all three openings.
    QWidget* focused = nullptr;
    hook.onModal<TckszsForm>([&](TckszsForm* e) {
        focused = e->focusWidget();
        // Leaves the focus on 取消 on purpose: without a reset on opening, the second opening would
        // start on that button instead of the name box.
        e->BitBtn2->setFocus();   // the operator left by 取消 last time
        e->BitBtn2->click();
    });
    hook.onModal<TckszForm>([&](TckszForm* f) {
        f->SpeedButton1->click();
        EXPECT_EQ(focused, ckszsForm->Edit1);
        f->SpeedButton1->click();
        EXPECT_EQ(focused, ckszsForm->Edit1) << "a typed name goes into the name box";
        ASSERT_TRUE(f->list()->locate("仓库名称", "二号仓"));
        f->SpeedButton2->click();
        EXPECT_EQ(focused, ckszsForm->Edit2) << "changing: the name is read-only, the manager comes first";
        // A read-only box looks it, and the address holds 40 characters.
        EXPECT_EQ(ckszsForm->Edit1->palette().color(QPalette::Base), ckszsForm->palette().color(QPalette::Window));
        // The needed width is measured with 40 copies of a Chinese character in the box's own
        // font, so the check holds for whatever font is in use.
        EXPECT_GE(ckszsForm->Edit4->minimumWidth(),
                  ckszsForm->Edit4->fontMetrics().horizontalAdvance(QString(40, QChar(0x4E2D))));
    });
    app::runCommand("N42");
}

TEST_F(ListWindows, AReopenedListKeepsItsLayoutAndCurrentRow)
{
    for (const char* name : {"二号仓", "三号仓", "四号仓"}) ASSERT_EQ(basedata::AddWarehouse({name, "", "", "", ""}), "");
    hook.onModal<TckszForm>([&](TckszForm* f) {
        ASSERT_TRUE(f->list()->locate("仓库名称", "三号仓"));
        {
            // Written past the data module, so that only the notices below reach the list.
            db::Connection other;
            // The second connection lives only in this block, so it is closed before the first
            // notice is sent.
            other.open(shop.databasePath(), TestShop::DatabasePassword);
            other.exec("update [仓库] set [负责人]='王五' where [仓库名称]='三号仓'");
        }
        announce({"商品信息"});   // not a table of the list
        // The database already holds 王五, so the empty manager proves that a notice for another
        // table did not make the list read again.
        EXPECT_EQ(f->list()->field("负责人").asString(), "");
        announce({"仓库"});
        // After reading again the list must be back on 三号仓 rather than on the first row, and show
        // the new manager.
        EXPECT_EQ(f->list()->field("仓库名称").asString(), "三号仓");
        EXPECT_EQ(f->list()->field("负责人").asString(), "王五");
        EXPECT_EQ(widths(f->DBGrid1, 6), QList<int>({0, 120, 120, 120, 170, 200}));

        // The current row deleted elsewhere: the row that took its place.
        shop.conn().exec("delete from [仓库] where [仓库名称]='三号仓'");
        announce({"仓库"});
        // The rows stood as 主仓库, 二号仓, 三号仓, 四号仓. With the third gone, the third place belongs to
        // 四号仓, and that row becomes current.
        EXPECT_EQ(f->list()->field("仓库名称").asString(), "四号仓");
        EXPECT_EQ(widths(f->DBGrid1, 6), QList<int>({0, 120, 120, 120, 170, 200}));
    });
    app::runCommand("N42");
    // A closed list is not reopened.
    announce({"仓库"});
    EXPECT_FALSE(basedata::ADODS_ck()->isOpen());
}

namespace {

// A dialog worked from the keyboard alone: keys typed into whichever box has the focus.
struct KeyCase {
    const char* what;
    // A line feed stands for Enter. It moves to the next box, and in the last box it confirms the
    // dialog.
    QString keys;
    QString message;   // the refusal shown, or empty for a save
};

// Registers the typing for the next dialog of class T. The keys are copied because the callback
// runs later, while stayedOpen is a reference and must outlive the dialog. A dialog still visible
// after the typing has refused its input.
template <typename T>
void typeInto(ScriptedHook& hook, const QString& keys, bool& stayedOpen)
{
    hook.onModal<T>([keys, &stayedOpen](T* d) {
        operatorTypes(d, keys);
        stayedOpen = d->isVisible();
    });
}

} // namespace

TEST_F(ListWindows, EditorsAndQueriesAreFinishedFromTheKeyboard)
{
    bool stayedOpen = false;
    // The cases share one shop and depend on their order: the second saves WH2, which the third
    // then finds taken. Five Enters cross the five boxes, four to move on and the fifth to save.
    const KeyCase warehouseCases[] = {
        {"empty name", "\n\n\n\n\n", "仓库名称不能为空！"},
        {"all five boxes", "WH2\nLi\n139\nEast Road\nnew\n", ""},
        {"a taken name", "WH2\n\n\n\n\n", "仓库名称不能重复！"},
    };
    for (const KeyCase& c : warehouseCases) {
        // Without this the refusal of an earlier case would still be the last text, and a save,
        // which expects an empty text, would fail.
        hook.messages.clear();
        typeInto<TckszsForm>(hook, c.keys, stayedOpen);
        basedata::OpenWarehouseEditorForAdd();
        EXPECT_EQ(hook.lastText(), c.message) << c.what;
        EXPECT_EQ(stayedOpen, !c.message.isEmpty()) << c.what;
    }
    EXPECT_EQ(count("select count(*) from [仓库] where [仓库名称]='WH2' and [负责人]='Li' and [联系电话]='139' "
                    "and [仓库地址]='East Road' and [备注]='new'"),
              1);

    const KeyCase employeeCases[] = {
        {"empty name", "\n\n\n\n\n", "员工姓名不能为空！"},
        {"all five boxes", "Wang\nclerk\n138\nSouth Road\nnew\n", ""},
    };
    for (const KeyCase& c : employeeCases) {
        hook.messages.clear();
        typeInto<TygszsForm>(hook, c.keys, stayedOpen);
        basedata::OpenEmployeeEditorForAdd(basedata::EmployeeEditorCaller::EmployeeList);
        EXPECT_EQ(hook.lastText(), c.message) << c.what;
        EXPECT_EQ(stayedOpen, !c.message.isEmpty()) << c.what;
    }
    EXPECT_EQ(count("select count(*) from [员工信息] where [员工姓名]='Wang' and [备注]='new'"), 1);

    // The queries: Enter through the four boxes filters on what was typed.
    hook.onModal<TckszForm>([&](TckszForm* f) {
        // The first Enter skips the name and Li goes into the manager box. Of the four Enters
        // three move on and the last one confirms, leaving WH2 as the only match.
        typeInto<TckcxForm>(hook, "\nLi\n\n\n", stayedOpen);
        f->SpeedButton4->click();
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(f->list()->recordCount(), 1);
        EXPECT_EQ(f->list()->field("仓库名称").asString(), "WH2");
    });
    app::runCommand("N42");
    hook.onModal<TygszForm>([&](TygszForm* f) {
        typeInto<TygcxForm>(hook, "nobody\n\n\n\n", stayedOpen);
        f->SpeedButton4->click();
        EXPECT_EQ(f->list()->recordCount(), 0);
    });
    app::runCommand("N43");
}

TEST_F(ListWindows, TheListIsWorkedFromTheKeyboard)
{
    ASSERT_EQ(basedata::AddWarehouse({"二号仓", "", "", "", ""}), "");
    hook.onModal<TckszForm>([&](TckszForm* f) {
        EXPECT_EQ(f->focusWidget(), f->DBGrid1) << "the rows first";
        EXPECT_FALSE(f->DBGrid1->tabKeyNavigation()) << "Tab leaves the grid for the buttons";
        ASSERT_TRUE(f->list()->locate("仓库名称", "二号仓"));
        QString changed;
        // Only records which row the editor was opened for, so the comparison below shows that
        // Enter took the current row and not the first.
        hook.onModal<TckszsForm>([&](TckszsForm* e) { changed = e->Edit1->text(); });
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);   // Enter on a row is 修改
        EXPECT_EQ(changed, "二号仓");
        // Enter on a focused button presses it: 退出.
        f->SpeedButton7->setFocus();
        QTest::keyClick(f->SpeedButton7, Qt::Key_Return);
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N42");
}

namespace {

// 增加 pressed with Enter, the editor filled from the keyboard and closed by
// an Enter still down as the list gets the keys back: the focus is on the
// rows, that Enter and its repeats open nothing, and the next Enter is 修改.
template <typename List, typename Editor>
void addFromTheKeyboard(ScriptedHook& hook, const char* command, const QString& keys)
{
    // The counts below are of openings within this call, so names recorded by an earlier call must
    // go.
    hook.modalsShown.clear();
    hook.onModal<List>([&](List* f) {
        // The hook records windows by class name, for example TckszsForm, so the name to count is
        // taken from the template argument.
        const QString editor = QString::fromLatin1(Editor::staticMetaObject.className());
        hook.onModal<Editor>([&](Editor* e) {
            operatorTypes(e, keys);
            // Pressed but not released, as the editor closes on the press while the operator's
            // finger is still down.
            QTest::keyPress(e->focusWidget(), Qt::Key_Return);   // the last box: 确定
            EXPECT_FALSE(e->isVisible()) << command;
        });
        f->SpeedButton1->setFocus();
        QTest::keyPress(f->SpeedButton1, Qt::Key_Return);
        EXPECT_EQ(hook.modalsShown.count(editor), 1) << command;
        EXPECT_EQ(f->focusWidget(), f->DBGrid1) << command;
        // The last argument marks the event as an auto-repeat, which QTest::keyPress does not
        // offer; hence the event is built and sent by hand.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(f->DBGrid1, &repeat);
        // Even a fresh, complete press must open nothing yet, because events have not been
        // processed since the editor closed.
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(hook.modalsShown.count(editor), 1) << command;
        // Replaces the callback that types and saves. Otherwise the opening expected below would
        // run the whole input again on an existing row.
        hook.onModal<Editor>([](Editor*) {});
        QCoreApplication::processEvents();   // the list reopens by the notice of the add
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(hook.modalsShown.count(editor), 2) << command << ": Enter on the row is 修改 again";
    });
    EXPECT_TRUE(app::runCommand(command));
}

} // namespace

TEST_F(ListWindows, OneEnterTooManyAfterAnAddLandsOnTheListAndOpensNothing)
{
    // Four Enters lead from the first box to the fifth; the helper adds the press that saves. The
    // count of 1 afterwards shows that the extra Enters added no second row.
    addFromTheKeyboard<TckszForm, TckszsForm>(hook, "N42", "WH9\n\n\n\n");
    EXPECT_EQ(count("select count(*) from [仓库] where [仓库名称]='WH9'"), 1);
    addFromTheKeyboard<TygszForm, TygszsForm>(hook, "N43", "Zhao\n\n\n\n");
    EXPECT_EQ(count("select count(*) from [员工信息] where [员工姓名]='Zhao'"), 1);
    EXPECT_TRUE(hook.messages.empty()) << hook.lastText();
}
