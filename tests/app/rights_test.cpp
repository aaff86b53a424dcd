/*
 * Checks who may do what: the right check against the rows of [工作人员操作权限], the commands guarded by
 * it, the adding of operators, and the window that switches rights and deletes operators. Each
 * test works on its own TestShop, whose database is reached through the global vekoralDMForm.
 * Where boxes or modal windows come up, a ScriptedHook records their texts and plays the user's
 * part. The current operator is global too, so a test calls setOperator before it asks for a
 * right. The window tests point the form globals at local forms and set them back to null before
 * those end.
 */
#include "app/checkright.h"
#include "app/czszform.h"
#include "app/datasets.h"
#include "app/gzrysingleform.h"
#include "app/operators.h"
#include "app/passwords.h"
#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "platform/ui/dbgrid.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

int count(const QString& sql, const db::Params& p = {})
{
    return vekoralDMForm->mainADOC->scalar(sql, p).toInt();
}

// An update changes only rows that are there, so the operator has to be added first; for an
// operator without rows nothing is granted.
void grant(const QString& op, const QString& right, bool on)
{
    vekoralDMForm->mainADOC->exec("update [工作人员操作权限] set [操作权限]=:v where [操作人员]=:o and [系统功能名称]=:r",
                                  {{"v", on}, {"o", op}, {"r", right}});
}

} // namespace

TEST(CheckRight, SuperUserPassesOthersNeedATrueRow)
{
    TestShop shop;
    ScriptedHook hook;
    ASSERT_EQ(app::addOperator("小王", "1", "1"), app::AddOperatorResult::Ok);
    grant("小王", "零售销售", true);
    // addOperator left a row for each right, switched off. With this one deleted, the two refusals
    // below have different causes: 采购进货 has a false row, 批发销售 has none.
    vekoralDMForm->mainADOC->exec("delete from [工作人员操作权限] where [操作人员]='小王' and [系统功能名称]='批发销售'");

    setOperator("超级用户");
    EXPECT_TRUE(app::CheckRight("零售销售", "refused"));
    // A name found in no row passes as well, so the super user's rights do not depend on the
    // table.
    EXPECT_TRUE(app::CheckRight("no such right", "refused"));
    setOperator("小王");
    EXPECT_TRUE(app::CheckRight("零售销售", "对不起，您无权进行零售销售操作！"));
    EXPECT_TRUE(hook.messages.empty());
    EXPECT_FALSE(app::CheckRight("采购进货", "对不起，您无权进行采购进货操作！"));   // false
    EXPECT_FALSE(app::CheckRight("批发销售", "对不起，您无权进行批发销售操作！"));   // no row
    setOperator("超级用户 ");   // exact comparison only
    EXPECT_FALSE(app::CheckRight("零售销售", "x"));
    // Three refusals gave three boxes; the passes before them added none.
    ASSERT_EQ(hook.messages.size(), 3u);
    EXPECT_EQ(hook.messages[0].text, "对不起，您无权进行采购进货操作！");
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
    EXPECT_EQ(hook.messages[1].text, "对不起，您无权进行批发销售操作！");
}

TEST(CheckRight, EveryGuardedCommandRefusesWithItsOwnMessage)
{
    TestShop shop;
    ScriptedHook hook;
    app::addOperator("小李", "1", "1");
    setOperator("小李");
    int opened = 0;
    for (const app::Command& c : app::commandTable()) app::setOpener(c.id, [&] { ++opened; });
    // A new operator has every right off, so a guarded command must refuse with one box and an
    // unguarded one must run. The messages are cleared each round, so the count of 1 belongs to
    // this command alone.
    for (const app::Command& c : app::commandTable()) {
        hook.messages.clear();
        const bool ran = app::runCommand(c.id);
        if (c.right.isEmpty()) {
            EXPECT_TRUE(ran) << c.id.toStdString();
            EXPECT_TRUE(hook.messages.empty());
        } else {
            EXPECT_FALSE(ran) << c.id.toStdString();
            ASSERT_EQ(hook.messages.size(), 1u);
            EXPECT_EQ(hook.lastText(), c.refusal);
        }
    }
    // The counter also catches a command that refuses and opens its window all the same.
    EXPECT_EQ(opened, 3);   // 版权信息, 系统介绍, 设置输入法
    setOperator("超级用户");
    for (const app::Command& c : app::commandTable()) EXPECT_TRUE(app::runCommand(c.id));
    // The openers refer to the local counter, so they must not outlive this test.
    app::clearOpeners();
}

TEST(Operators, AddingGivesEveryRightOffAndRefusesDuplicatesAndBadEntries)
{
    TestShop shop;
    using R = app::AddOperatorResult;
    EXPECT_EQ(app::addOperator("  ", "1", "1"), R::EmptyName);
    EXPECT_EQ(app::addOperator("甲", "  ", "  "), R::EmptyPassword);
    EXPECT_EQ(app::addOperator("甲", "12", "13"), R::PasswordsDiffer);
    // The one row is the super user's: none of the three bad entries left anything behind.
    EXPECT_EQ(count("select count(*) from [操作人员]"), 1);
    // Spaces around the name and the password are cut, so the next add of 甲 meets a duplicate and
    // "12" matches the stored password.
    EXPECT_EQ(app::addOperator(" 甲 ", " 12 ", "12"), R::Ok);
    EXPECT_EQ(app::addOperator("甲", "5", "5"), R::Duplicate);
    EXPECT_EQ(app::addOperator("超级用户", "5", "5"), R::Duplicate);
    EXPECT_EQ(count("select count(*) from [工作人员操作权限] where [操作人员]='甲'"), 40);
    EXPECT_EQ(count("select count(*) from [工作人员操作权限] where [操作人员]='甲' and [操作权限]<>0"), 0);
    // The join is on name and category together, so a right copied under the wrong category would
    // bring the number below 40.
    EXPECT_EQ(count("select count(*) from [工作人员操作权限] w join [操作权限集合表] c on "
                    "c.[系统功能名称]=w.[系统功能名称] and c.[系统功能类别]=w.[系统功能类别]"),
              40);
    const QString stored = vekoralDMForm->mainADOC->scalar("select [操作密码] from [操作人员] where [操作人员]='甲'").toString();
    EXPECT_TRUE(app::isHashedPassword(stored));
    EXPECT_TRUE(app::PasswordMatches("12", stored));
}

TEST(RightsWindow, SwitchedRightsAreWrittenOnOperatorClickOrCloseAndDroppedByAnAdd)
{
    TestShop shop;
    ScriptedHook hook;
    TczszForm window;
    TgzrysingleForm single;
    czszForm = &window;
    gzrysingleForm = &single;
    app::addOperator("甲", "1", "1");
    app::addOperator("乙", "1", "1");

    hook.onModal<TczszForm>([&](TczszForm* f) {
        EXPECT_EQ(f->ShownOperator(), "甲");
        f->DBGrid2CellClick(0, 3);   // first right of 甲 on
        f->DBGrid2CellClick(1, 1);   // not the right column: nothing
        f->DBGrid1CellClick(1, 0);   // 乙: 甲's switch is written first
        // Read while the window is still open, so the click on 乙 did the writing and not the
        // close.
        EXPECT_EQ(count("select count(*) from [工作人员操作权限] where [操作人员]='甲' and [操作权限]=1"), 1);
        EXPECT_EQ(f->ShownOperator(), "乙");
        f->DBGrid2CellClick(2, 3);
        f->DBGrid2CellClick(3, 3);
        // Row 2 was switched once and row 3 twice, so the close has one right of 乙 to write.
        f->DBGrid2CellClick(3, 3);   // toggled back
    });
    app::OpenOperatorRights();
    EXPECT_EQ(count("select count(*) from [工作人员操作权限] where [操作人员]='乙' and [操作权限]=1"), 1);

    // Adding an operator drops switches not yet written.
    hook.onModal<TgzrysingleForm>([](TgzrysingleForm* d) {
        d->Edit1->setText("丙");
        d->Edit2->setText("9");
        d->Edit3->setText("9");
        d->BitBtn1->click();
    });
    // BitBtn1Click opens the entry dialog, whose handler above runs inside this one and adds 丙
    // while the switch on row 5 is still unwritten.
    hook.onModal<TczszForm>([&](TczszForm* f) {
        f->DBGrid2CellClick(5, 3);
        f->BitBtn1Click();
        EXPECT_EQ(f->ShownOperator(), "甲");
    });
    app::OpenOperatorRights();
    // One right of 甲 and one of 乙 from the first opening; the dropped switch would have made it 3.
    EXPECT_EQ(count("select count(*) from [工作人员操作权限] where [操作权限]=1"), 2);
    EXPECT_EQ(count("select count(*) from [工作人员操作权限] where [操作人员]='丙'"), 40);
    czszForm = nullptr;
    gzrysingleForm = nullptr;
}

TEST(RightsWindow, DeleteRemovesTheOperatorWhoseRightsAreShown)
{
    TestShop shop;
    ScriptedHook hook;
    TczszForm window;
    czszForm = &window;
    app::addOperator("甲", "1", "1");
    app::addOperator("乙", "1", "1");
    hook.onModal<TczszForm>([&](TczszForm* f) {
        // The keyboard moves the list's cursor to 乙 without switching the rights grid.
        app::ADODS_gzry()->moveTo(1);
        // One answer is scripted, for the first click; the clicks after it go through with the
        // deletion.
        hook.answers = {ui::Answer::Cancel};
        f->BitBtn2Click();
        EXPECT_EQ(count("select count(*) from [操作人员]"), 3);
        f->BitBtn2Click();
        EXPECT_EQ(hook.messages.back().title, "删除");
        EXPECT_EQ(hook.messages.back().text, "确定删除该操作人员吗？");
        EXPECT_EQ(f->ShownOperator(), "乙");
        f->BitBtn2Click();
        // With no operator left this text is shown in place of a name, and the rights grid has no
        // rows.
        EXPECT_EQ(f->ShownOperator(), "XXXYYYZZZ");
        EXPECT_EQ(app::ADOQ_czqx()->recordCount(), 0);
        f->DBGrid2CellClick(0, 3);   // nothing to switch
        const int before = int(hook.messages.size());
        f->BitBtn2Click();            // empty list: nothing happens
        EXPECT_EQ(int(hook.messages.size()), before);
    });
    app::OpenOperatorRights();
    EXPECT_EQ(vekoralDMForm->mainADOC->scalar("select group_concat([操作人员]) from [操作人员]").toString(), "超级用户");
    EXPECT_EQ(count("select count(*) from [工作人员操作权限]"), 0);
    czszForm = nullptr;
}
