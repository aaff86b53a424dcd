/*
 * Drives the member management window, hyglForm, against a shop database and checks both what it
 * shows and what it leaves in the tables. The tests insert rows first, then either fill the hub
 * with prepare() and call its handlers, or open it as a modal dialog whose steps run inside a
 * callback registered with hook.onModal. Messages and dialogs are read back from hook, so it has
 * to be cleared wherever one test checks several actions in turn. The hub's lists are shared
 * datasets reached through members:: functions, and their current row is what the hub's actions
 * work on. One test needs neither window nor database and checks the referral placement by itself.
 */
#include "app/runcommand.h"
#include "members/datasets.h"
#include "members/hyglform.h"
#include "members/hyxfform.h"
#include "members/hyxxform.h"
#include "members/memberrecords.h"
#include "members/referrals.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "previewcheck.h"
#include "windowsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Gives each test three members chosen for the way the hub treats them: 1001 is usable, 1002 is
// marked 不可用 and 1003 has the scheme 旧方案. Together with the walk-in card 0000 the list starts with
// four rows, and the record counts expected below build on that.
class MemberHub : public MemberWindows {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before rows can go into shop.
        MemberWindows::SetUp();
        // The balance of 50 is what the top-up tests start from: 100 more must show as 150.
        insertMember(shop, MemberRow("1001").name("王芳").balance("50"));
        insertMember(shop, MemberRow("1002").name("李丽"));
        shop.conn().exec("update [会员信息] set [当前状态]='不可用' where [会员卡号]='1002'");
        // With this scheme the action table expects 会员续费 and 查看会员卡信息 to end with neither a message
        // nor a dialog.
        insertMember(shop, MemberRow("1003").name("张敏").scheme("旧方案"));
    }
    // The actions read the current row of this dataset, so a test picks a member with locate()
    // before it calls one.
    db::Dataset* list() { return members::ADODS_hyxx(); }
    // The hub as its opening leaves it, not shown: its lists stay as they are.
    void prepare() { hyglForm->prepare(); }
    // The tree in display order, each node indented by its depth.
    QStringList tree()
    {
        // Depth is counted by climbing the parents, two spaces for each. A member below 2001 has
        // two ancestors, 2001 and the root, so its line starts with four spaces.
        QStringList out;
        for (QTreeWidgetItemIterator it(hyglForm->TreeView1); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
            out << QString(depth * 2, ' ') + (*it)->text(0);
        }
        return out;
    }
    // The cards come in the dataset's own row order; a caller that doesn't test the order sorts
    // the result first.
    QStringList cards(db::Dataset* ds, const char* column = "会员卡号")
    {
        QStringList out;
        for (int r = 0; r < ds->recordCount(); ++r) out << ds->value(r, QString::fromUtf8(column)).toString();
        return out;
    }
};

} // namespace

// Runs one table of cases through the hub's handlers. Each case sets the operator and the list's
// current row, calls the handler and compares the exact messages and dialogs, so an extra message
// fails as surely as a missing one.
TEST_F(MemberHub, EachActionMakesItsChecksInOrder)
{
    // A case with both message and window empty expects the action to stop silently, as it does on
    // a closed list or on a card that is gone.
    struct Case {
        const char* action;
        const char* who;
        const char* card;   // nullptr: the list is closed
        const char* message;   // empty: no message
        const char* window;    // the dialog that opens, or empty
    };
    // The rules differ by action. 店员 may renew a member but not edit or delete one, and the
    // walk-in card 0000 is refused for most changes yet may open the transfer and the card
    // details. A new action needs its rows here and its handler in the map below.
    const QList<Case> cases = {
        {"修改信息", "店员", "1001", "非超级用户不能修改会员信息！", ""},
        {"修改信息", "超级用户", nullptr, "", ""},
        {"修改信息", "超级用户", "0000", "0000会员是公共帐号，不能修改！", ""},
        {"修改信息", "超级用户", "1001", "", "ThyxxForm"},
        {"删除会员", "店员", "1001", "非超级用户不能删除会员信息！", ""},
        {"删除会员", "超级用户", nullptr, "", ""},
        {"删除会员", "超级用户", "0000", "0000会员是公共帐号，不能删除！", ""},
        {"会员续费", "超级用户", nullptr, "", ""},
        {"会员续费", "超级用户", "0000", "0000会员是公共帐号，不能续费！", ""},
        {"会员续费", "超级用户", "1009", "", ""},
        {"会员续费", "超级用户", "1002", "该会员的状态为不可用，不能续费！", ""},
        {"会员续费", "超级用户", "1003", "", ""},
        {"会员续费", "店员", "1001", "", "ThyxfForm"},
        {"会员卡挂失", "超级用户", nullptr, "", ""},
        {"会员卡挂失", "超级用户", "0000", "0000会员是公共帐号，不能挂失！", ""},
        {"会员卡挂失", "超级用户", "1009", "", ""},
        {"会员卡挂失", "超级用户", "1002", "该会员卡已挂失！", ""},
        {"会员卡挂失", "超级用户", "1001", "", "ThymmForm"},
        {"取消挂失", "超级用户", nullptr, "", ""},
        {"取消挂失", "超级用户", "1009", "", ""},
        {"取消挂失", "超级用户", "0000", "该会员卡未被挂失！", ""},
        {"取消挂失", "超级用户", "1002", "", "ThymmForm"},
        {"会员换卡", "超级用户", nullptr, "", ""},
        {"会员换卡", "超级用户", "0000", "卡号：0000是默认为会员，不能更换卡号！", ""},
        {"会员换卡", "超级用户", "1009", "", ""},
        {"会员换卡", "超级用户", "1002", "该会员卡状态为不可用，不能换卡！", ""},
        {"会员换卡", "超级用户", "1001", "", "ThyhkForm"},
        {"会员卡转帐", "超级用户", nullptr, "", ""},
        {"会员卡转帐", "超级用户", "1009", "", ""},
        {"会员卡转帐", "超级用户", "1002", "该会员卡状态为不可用，不能转帐！", ""},
        {"会员卡转帐", "超级用户", "0000", "", "ThykzzForm"},
        {"查看会员卡信息", "超级用户", nullptr, "", ""},
        {"查看会员卡信息", "超级用户", "1003", "", ""},
        {"查看会员卡信息", "超级用户", "0000", "", "ThykxxForm"},
        {"会员设置", "店员", "1001", "对不起，您无权进行会员卡设置！", ""},
        {"会员设置", "超级用户", "1001", "", "ThykszForm"},
    };
    // The handlers are called directly, so these cases check their decisions and not the wiring of
    // the buttons and menu items.
    const QHash<QString, std::function<void()>> actions = {
        {"修改信息", [] { hyglForm->SpeedButton2Click(); }},  {"删除会员", [] { hyglForm->SpeedButton8Click(); }},
        {"会员续费", [] { hyglForm->SpeedButton3Click(); }},  {"会员卡挂失", [] { hyglForm->N15Click(); }},
        {"取消挂失", [] { hyglForm->N16Click(); }},          {"会员换卡", [] { hyglForm->N17Click(); }},
        {"会员卡转帐", [] { hyglForm->N18Click(); }},        {"查看会员卡信息", [] { hyglForm->N19Click(); }},
        {"会员设置", [] { hyglForm->SpeedButton7Click(); }},
    };
    // Filled once for the whole table; each case then only reopens or closes the list.
    prepare();
    for (const Case& c : cases) {
        // Names the case in a failure, which the line number alone could not do inside a loop.
        const QString what = QString::fromUtf8(c.action) + " " + c.who + " " + (c.card ? c.card : "closed");
        setOperator(QString::fromUtf8(c.who));
        if (c.card) {
            // 1009: a card the list still shows but the database no longer has.
            const bool gone = QString::fromLatin1(c.card) == "1009";
            // The order makes the stale row: insert, reopen the list so that it reads 1009, then
            // delete it behind the list's back. As each such case deletes the card again, the next
            // one can insert it anew.
            if (gone) insertMember(shop, MemberRow("1009").name("旧人"));
            // The close forces a fresh read, since the list may still be open from the case
            // before.
            list()->close();
            list()->open();
            if (gone) shop.conn().exec("delete from [会员信息] where [会员卡号]='1009'");
            // Leaves the list on the card under test; without that row the handler would work on
            // another member, so the test stops here.
            ASSERT_TRUE(list()->locate("会员卡号", QString::fromLatin1(c.card))) << qPrintable(what);
        } else {
            list()->close();
        }
        // Cleared after the set-up and just before the call, so that only this action's messages
        // and dialogs are compared.
        hook.messages.clear();
        hook.modalsShown.clear();
        // An action name missing from the map yields an empty function, and calling that throws
        // std::bad_function_call.
        actions.value(QString::fromUtf8(c.action))();
        EXPECT_EQ(hook.texts(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << qPrintable(what);
        EXPECT_EQ(hook.modalsShown, *c.window ? QStringList{c.window} : QStringList()) << qPrintable(what);
    }
    // The delete asks first; Cancel leaves the member.
    setOperator("超级用户");
    list()->open();
    ASSERT_TRUE(list()->locate("会员卡号", "1001"));
    hook.messages.clear();
    // The answer is queued before the click because the handler asks its question while it runs.
    hook.answers.push_back(ui::Answer::Cancel);
    hyglForm->SpeedButton8Click();
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.messages[0].text, "该会员的充值记录、消费记录等所有信息会被删除，是否要删除当前会员？");
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Question);
    // Read from the database and not from the list, which could still show a deleted member.
    EXPECT_TRUE(members::ReadMember("1001"));
}

// The right is checked on both ways in, the menu command N38 and the direct call, hence the same
// message twice. The refused command also reports false.
TEST_F(MemberHub, TheHubNeedsItsRight)
{
    setOperator("店员");
    EXPECT_FALSE(app::runCommand("N38"));
    members::OpenMemberHub();
    EXPECT_EQ(hook.texts(), QStringList({"对不起，您无权进行会员管理操作！", "对不起，您无权进行会员管理操作！"}));
    EXPECT_TRUE(hook.modalsShown.isEmpty());
}

// Checks the placement without a tree widget. The expected result is that of a single pass in card
// order: a member with no referrer goes to the root, one whose referrer is already placed goes
// below it, and the rest are left out. 1007 names itself, and as its own node isn't there yet it
// is left out too.
TEST(ReferralTree, EachMemberGoesUnderItsReferrerWhenThatNodeIsThere)
{
    using R = members::ReferralRow;
    // In card order: 1000's referrer sorts after it; 1004's referrer is gone, and 1005 hangs below 1004.
    const std::vector<R> rows = {{"1000", "丙", "1002"}, {"1001", "甲", ""},     {"1002", "乙", "1001"},
                                 {"1003", "丁", "1001"}, {"1004", "戊", "9999"}, {"1005", "己", "1004"},
                                 {"1006", "庚", "1002"}, {"1007", "辛", "1007"}};
    QStringList placed;
    const std::vector<members::ReferralPlace> tree = members::PlaceReferrals(rows);
    // parent is an index into the returned vector, negative for a member at the root. The entry
    // for 1002 thus reads 1002>1001.
    for (const auto& p : tree) placed << p.card + ">" + (p.parent < 0 ? QString("root") : tree[size_t(p.parent)].card);
    EXPECT_EQ(placed, QStringList({"1001>root", "1002>1001", "1003>1001", "1006>1002"}));
}

// Follows the tree through its whole life: built from the referrers, chosen by mouse, search and
// Enter, emptied on closing and built again.
TEST_F(MemberHub, TheTreeShowsWhoIntroducedWhomAndItsNodesListTheirMembers)
{
    for (const auto& [card, name, referrer] : {std::tuple{"2000", "丙", "2002"}, {"2001", "甲", ""}, {"2002", "乙", "2001"},
                                               {"2003", "丁", "2001"}, {"2004", "戊", "9999"}, {"2005", "己", "2004"}}) {
        insertMember(shop, MemberRow(card).name(QString::fromUtf8(name)));
        shop.conn().exec("update [会员信息] set [介绍人]=:r where [会员卡号]=:k", {{"r", referrer}, {"k", card}});
    }
    // The rows must be in place first, as the tree is built here.
    prepare();
    // 2000's referrer sorts after it; 2004's is gone, and 2005 hangs below 2004; the walk-in card never shows.
    EXPECT_EQ(tree(), QStringList({"所有会员", "  1001:王芳", "  1002:李丽", "  1003:张敏", "  2001:甲", "    2002:乙",
                                   "    2003:丁"}));
    // Child 3 is 2001, after 1001, 1002 and 1003 from the fixture. The node carries its card and
    // name as data, apart from the text it shows.
    const auto data = hyglForm->TreeView1->topLevelItem(0)->child(3)->data(0, Qt::UserRole + 1).value<members::TDjNodeData>();
    EXPECT_EQ(data.CardNumber, "2001");
    EXPECT_EQ(data.MemberName, "甲");

    // The root: every member, the walk-in card too.
    db::Dataset* below = members::ADODS_hydjxx();
    hyglForm->TreeView1MouseDown(hyglForm->TreeView1->topLevelItem(0));
    EXPECT_EQ(hyglForm->GroupBox3->title(), "所有会员");
    // Ten is the walk-in card, the fixture's three members and the six added here, although the
    // tree itself has room for only six of them.
    EXPECT_EQ(below->recordCount(), 10);
    // The root stands for no single member, so the member panel is blank.
    EXPECT_TRUE(hyglForm->Label19->text().isEmpty());

    QTreeWidgetItem* jia = hyglForm->TreeView1->topLevelItem(0)->child(3);
    hyglForm->TreeView1MouseDown(jia);
    EXPECT_EQ(hyglForm->GroupBox3->title(), "甲的下级会员");
    // Only direct referrals are listed: 2000 names 2002 and so does not appear under 2001.
    EXPECT_EQ(cards(below), QStringList({"2002", "2003"}));
    // This test sets just the card, name and referrer, so the other values are those insertMember
    // gives a new row.
    EXPECT_EQ(QStringList({hyglForm->Label19->text(), hyglForm->Label21->text(), hyglForm->Label22->text(),
                           hyglForm->Label24->text(), hyglForm->Label25->text(), hyglForm->Label26->text(),
                           hyglForm->Label27->text()}),
              QStringList({"2001", "2025-01-02", "无卡客户", "0分", "12.5元", "0元", "可用"}));

    // The search matches a whole card and leaves the member panel alone.
    hyglForm->TreeView1MouseDown(hyglForm->TreeView1->topLevelItem(0));
    // The spaces around the number show that the search trims its text.
    hyglForm->Edit4->setText(" 2002 ");
    hyglForm->Edit4KeyPress();
    ASSERT_NE(hyglForm->TreeView1->currentItem(), nullptr);
    EXPECT_EQ(hyglForm->TreeView1->currentItem()->text(0), "2002:乙");
    EXPECT_TRUE(hyglForm->Label19->text().isEmpty());
    // 200 begins several cards but is none of them, so the selection has to stay on 2002.
    hyglForm->Edit4->setText("200");
    hyglForm->Edit4KeyPress();
    EXPECT_EQ(hyglForm->TreeView1->currentItem()->text(0), "2002:乙");
    // From the keyboard, Enter chooses the node.
    QTest::keyClick(hyglForm->TreeView1, Qt::Key_Return);
    // The search only moved the selection; it is Enter that fills the panel and the list below.
    EXPECT_EQ(hyglForm->Label19->text(), "2002");
    EXPECT_EQ(hyglForm->GroupBox3->title(), "乙的下级会员");

    // Closing the hub gives its nodes back; the next opening builds them again.
    hyglForm->reject();
    EXPECT_EQ(hyglForm->TreeView1->topLevelItemCount(), 0);
    prepare();
    // The root and six members again; leftover nodes would make the count larger.
    EXPECT_EQ(tree().size(), 7);
}

// Gives 1001 and 1004 the same set of rows, deletes 1001 through the open hub and then checks
// table by table that its rows went and those of 1004 stayed. Since 1004 was introduced by 1001,
// it also shows that a referral doesn't drag the other member along.
TEST_F(MemberHub, DeletingAMemberTakesItsRowsAndDocumentsWhole)
{
    auto& c = shop.conn();
    insertMember(shop, MemberRow("1004").name("赵雪"));
    c.exec("update [会员信息] set [介绍人]='1001' where [会员卡号]='1004'");
    for (const char* card : {"1001", "1004"}) {
        // Here k is the card and n its sale number, XS1 for 1001 and XS2 for 1004.
        const db::Params k{{"k", QString::fromLatin1(card)}, {"n", QString::fromLatin1(card) == "1001" ? "XS1" : "XS2"}};
        c.exec("insert into [到期提醒] ([会员卡号],[事件名称],[到期时间]) values(:k,'疫苗','2026-01-01')", k);
        c.exec("insert into [兑换商品记录] ([会员卡号],[商品编号]) values(:k,'G1')", k);
        c.exec("insert into [会员充值] ([会员卡号],[交费金额]) values(:k,10)", k);
        c.exec("insert into [会员挂帐单] ([会员卡号],[挂单号]) values(:k,'GZ'||:k)", k);
        // These lines hold the slip number but no card, so they can only be found through their
        // header in 会员挂帐单; for 1001 that number is GZ1001.
        c.exec("insert into [会员挂帐单明细] ([挂单号],[商品编号]) values('GZ'||:k,'G1')", k);
        c.exec("insert into [事件提醒] ([会员卡号],[提醒方式]) values(:k,'1:一次性')", k);
        // A sale with its lines, record and settlement, and a top-up without a number.
        c.exec("insert into [单据汇总] ([单据号],[会员编号],[客户对象]) values(:n,:k,2)", k);
        c.exec("insert into [单据明细] ([单据号],[商品编号]) values(:n,'G1')", k);
        c.exec("insert into [销售单据] ([单号]) values(:n)", k);
        c.exec("insert into [会员结帐] ([单据号],[金额]) values(:n,5)", k);
        // The empty number is the trap: the settlement below has the same empty number for both
        // members, so a deletion that matched settlements by it would take the other member's as
        // well.
        c.exec("insert into [单据汇总] ([单据号],[会员编号],[客户对象]) values('',:k,2)", k);
        c.exec("insert into [会员结帐] ([单据号],[金额]) values('',-10)");
    }
    // Registered before the hub opens, because OpenMemberHub runs the dialog and the callback does
    // its work while the hub is up.
    hook.onModal<ThyglForm>([&](ThyglForm* f) {
        ASSERT_TRUE(list()->locate("会员卡号", "1001"));
        f->SpeedButton8->click();
        // Lets the pending events run, so that the list has caught up with the deletion before it
        // is read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(list()->locate("会员卡号", "1001")) << "the list follows the deletion";
        // Five members less 1001 leaves 0000, 1002, 1003 and 1004.
        EXPECT_EQ(list()->recordCount(), 4);
    });
    members::OpenMemberHub();
    const db::Params gone{{"k", QStringLiteral("1001")}};
    for (const char* table : {"到期提醒", "兑换商品记录", "会员充值", "会员挂帐单", "事件提醒", "会员信息"})
        EXPECT_EQ(countOf(shop, QStringLiteral("select count(*) from [%1] where [会员卡号]=:k").arg(table), gone), 0) << table;
    EXPECT_EQ(count("select count(*) from [会员挂帐单明细] where [挂单号]='GZ1001'"), 0);
    EXPECT_EQ(count("select count(*) from [单据汇总] where [会员编号]='1001'"), 0);
    for (const char* table : {"单据明细", "会员结帐"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from [%1] where [单据号]='XS1'").arg(table)), 0) << table;
    EXPECT_EQ(count("select count(*) from [销售单据] where [单号]='XS1'"), 0);
    // The other member's rows, and the top-up settlements that carry no number, stay.
    EXPECT_EQ(count("select count(*) from [会员充值] where [会员卡号]='1004'"), 1);
    // The sale XS2 and the top-up without a number.
    EXPECT_EQ(count("select count(*) from [单据汇总] where [会员编号]='1004'"), 2);
    EXPECT_EQ(count("select count(*) from [单据明细] where [单据号]='XS2'"), 1);
    // Each member had one numbered settlement and one without a number, four in all; only the one
    // for XS1 goes.
    EXPECT_EQ(count("select count(*) from [会员结帐]"), 3);
    EXPECT_EQ(count("select count(*) from [会员挂帐单明细]"), 1);
    // The referrer stays as it was written, though that card no longer exists.
    EXPECT_EQ(text("select [介绍人] from [会员信息] where [会员卡号]='1004'"), "1001");
}

// Checks that what is typed is matched as plain text: a quote doesn't break the query and a star
// is no wildcard.
TEST_F(MemberHub, TheSearchesTakeTheTextLiterally)
{
    insertMember(shop, MemberRow("8888").name("O'Brien"));
    // 13 now occurs inside a phone number here and in an address on the next member, so one search
    // has to look in both columns and in the middle of the text.
    shop.conn().exec("update [会员信息] set [联系电话]='0513' where [会员卡号]='1002'");
    shop.conn().exec("update [会员信息] set [联系地址]='13号楼' where [会员卡号]='1003'");
    prepare();
    struct Case {
        const char* typed;
        QStringList cards;
    };
    // The lower-case o'b must find O'Brien, the blanks around 王芳 are dropped, and * finds nobody
    // because no row contains one.
    for (const Case& c : {Case{"13", {"1002", "1003"}}, Case{"o'b", {"8888"}}, Case{" 王芳 ", {"1001"}},
                          Case{"无卡", {"0000", "1001", "1002", "1003", "8888"}}, Case{"*", {}}}) {
        hyglForm->Edit1->setText(QString::fromUtf8(c.typed));
        hyglForm->BitBtn2Click();
        EXPECT_EQ(cards(list()), c.cards) << c.typed;
    }
    // An empty box lifts the filter, and the five members are back.
    hyglForm->Edit1->clear();
    hyglForm->BitBtn2Click();
    EXPECT_EQ(list()->recordCount(), 5);
}

// Searches purchases and top-ups for the single day 2024-05-01, then prints each result and the
// member list and compares the totals with the rows. The prints are expected to follow the
// filtered result on screen.
TEST_F(MemberHub, PurchasesAndTopUpsOverWholeDaysAndTheirPrints)
{
    auto& c = shop.conn();
    // Each document but XS1 and XS3 has a reason to be left out: XS2 falls on the next day, and
    // JH1 has side 1, a supplier, where the sales have 2.
    for (const auto& [number, day, card, name, side] :
         {std::tuple{"XS1", "2024-05-01", "1001", "王芳", 2}, {"XS2", "2024-05-02", "1002", "李丽", 2},
          {"JH1", "2024-05-01", "", "供货商甲", 1}, {"XS3", "2024-05-01", "0000", "无卡客户", 2}}) {
        c.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[客户对象]) values(:n,:d,:k,:m,:s)",
               {{"n", number}, {"d", day}, {"k", card}, {"m", QString::fromUtf8(name)}, {"s", side}});
        // Two pieces at 20 with a rate of 0.9 cost 18 each, 36 for the line.
        c.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
               "values(:n,'G1','奶瓶',20,0.9,2,36)",
               {{"n", number}});
    }
    // The four times lie on both sides of each midnight. Only 00:00:00 and 23:59:59 of May 1
    // count, so an end date compared as its midnight would lose the second.
    for (const char* when : {"2024-04-30 23:59:59", "2024-05-01 00:00:00", "2024-05-01 23:59:59", "2024-05-02 00:00:00"})
        c.exec("insert into [会员充值] ([会员卡号],[会员姓名],[交费日期],[交费金额],[优惠金额]) values('1001','王芳',:t,100,10)",
               {{"t", QString::fromLatin1(when)}});
    prepare();
    // Both results start empty; nothing is listed until a search is run.
    EXPECT_EQ(members::ADOQ_hyxf()->recordCount(), 0);
    EXPECT_EQ(members::ADOQ_hycz()->recordCount(), 0);

    for (ui::DateEdit* d : {hyglForm->DateEdit1, hyglForm->DateEdit2, hyglForm->DateEdit3, hyglForm->DateEdit4})
        d->setText("2024-05-01");
    hyglForm->BitBtn1Click();
    QStringList day = cards(members::ADOQ_hyxf());
    // Sorted because the order of the purchases isn't what is tested here.
    day.sort();
    EXPECT_EQ(day, QStringList({"0000", "1001"})) << "customer-side lines of that day, walk-in sales too";
    EXPECT_EQ(members::ADOQ_hyxf()->field("折后价").asFloat(), 18.0);
    // The name narrows the same day, which drops the walk-in sale and leaves the single line that
    // is printed below.
    hyglForm->Edit2->setText("王");
    hyglForm->BitBtn1Click();
    EXPECT_EQ(cards(members::ADOQ_hyxf()), QStringList({"1001"}));
    hyglForm->BitBtn3Click();
    EXPECT_EQ(members::ADOQ_hycz()->recordCount(), 2);

    hyglForm->SpeedButton6Click();
    QStringList texts = TWolaPreview::lastPreview()->document().texts();
    EXPECT_TRUE(texts.contains("查询日期：2024-05-01至2024-05-01"));
    EXPECT_TRUE(texts.contains("记录数：1"));
    EXPECT_TRUE(texts.contains("金额合计：36.00"));
    // Matched by its beginning only, as the time changes with each run.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("打印时间："); }));
    hyglForm->SpeedButton11Click();
    texts = TWolaPreview::lastPreview()->document().texts();
    EXPECT_TRUE(texts.contains("充值时间：2024-05-01 至 2024-05-01"));
    EXPECT_TRUE(texts.contains("记录数：2"));
    // Two top-ups of 100 with a bonus of 10 each give 200.00 and 20.00.
    EXPECT_TRUE(texts.contains("200.00"));
    EXPECT_TRUE(texts.contains("20.00"));
    hyglForm->Edit1->setText("王");
    hyglForm->BitBtn2Click();
    hyglForm->SpeedButton5Click();
    EXPECT_EQ(TWolaPreview::lastPreview()->document().caption, "会员情况统计报表");
    EXPECT_TRUE(TWolaPreview::lastPreview()->document().texts().contains("记录数：1"));

    // There is no month 13, so the search must refuse with a message before it touches the result
    // on screen.
    hyglForm->DateEdit2->setText("2024-13-01");
    hook.messages.clear();
    hyglForm->BitBtn1Click();
    EXPECT_EQ(hook.texts(), QStringList({"查询日期不是有效的日期！"}));
    EXPECT_EQ(cards(members::ADOQ_hyxf()), QStringList({"1001"})) << "the last result stays";
}

// Opens the hub through its command, tops up 1001 from inside it and checks that the list reads
// the new balance while it keeps its row and column widths. The two callbacks nest: the click in
// the hub's callback runs the one for the top-up.
TEST_F(MemberHub, TheListShowsAToppedUpBalanceByTheNotice)
{
    hook.onModal<ThyxfForm>([&](ThyxfForm* f) {
        EXPECT_EQ(f->CallerMode, members::TopUpCaller::MemberHub);
        // CheckBox1 decides on the printed receipt; off, the top-up ends without a preview.
        f->CheckBox1->setChecked(false);
        f->CurrencyEdit1->setValue(yuan("100"));
        f->BitBtn1->click();
    });
    hook.onModal<ThyglForm>([&](ThyglForm* f) {
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        // Read here and again after the list has reopened, since a reopen could reset the widths.
        EXPECT_EQ(f->DBGrid1->columnWidth(4), 100);
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);   // as a double click: 修改信息
        // The hub opens on its first row, the walk-in card, so Enter meets the refusal for 0000.
        EXPECT_EQ(hook.lastText(), "0000会员是公共帐号，不能修改！");
        ASSERT_TRUE(list()->locate("会员卡号", "1001"));
        f->SpeedButton3->click();
        // The list is refreshed by a notice that waits in the event queue, so the balance may be
        // read only after this.
        QCoreApplication::processEvents();
        EXPECT_EQ(list()->field("会员卡号").asString(), "1001");
        EXPECT_EQ(list()->field("卡内余额").asMoney(), yuan("150"));
        EXPECT_EQ(f->DBGrid1->columnWidth(4), 100);
    });
    // Returns once the hub is closed, which is why the next lines can check that its datasets were
    // closed with it.
    EXPECT_TRUE(app::runCommand("N38"));
    EXPECT_FALSE(list()->isOpen());
    EXPECT_FALSE(members::ADODS_hydjxx()->isOpen());
}

// Covers the receipt that outlives the top-up dialog: it has to take input while the hub, itself
// modal, is still open.
TEST_F(MemberHub, TheTopUpReceiptAnswersAtOnceWhileTheHubIsOpen)
{
    hook.onModal<ThyxfForm>([&](ThyxfForm* f) {
        f->CheckBox1->setChecked(true);
        f->CurrencyEdit1->setValue(yuan("100"));
        f->BitBtn1->click();
    });
    hook.onModal<ThyglForm>([&](ThyglForm* f) {
        ASSERT_TRUE(list()->locate("会员卡号", "1001"));
        operatorClick(f->SpeedButton3);
        // The top-up closed as it printed: the preview is the hub's.
        TWolaPreview* receipt = TWolaPreview::lastPreview();
        // The hub is passed as the window the preview belongs to, as the top-up dialog is gone by
        // now.
        expectPreviewAnswers(receipt, f);
        ASSERT_NE(receipt, nullptr);
        operatorClick(receipt->BitBtn1);   // 关闭
        EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
    });
    EXPECT_TRUE(app::runCommand("N38"));
    // The preview isn't among the modal dialogs; only the hub and the top-up are, in the order
    // they opened.
    EXPECT_EQ(hook.modalsShown, QStringList({"ThyglForm", "ThyxfForm"}));
}

// Plays an operator who keeps Enter down too long. A press that closes the top-up must not carry
// over to the list, where Enter would open 修改信息, yet a fresh press after the release must work as
// usual.
TEST_F(MemberHub, OneEnterTooManyAfterAPostedTopUpLandsOnTheListAndOpensNothing)
{
    hook.onModal<ThyxfForm>([&](ThyxfForm* f) {
        f->CheckBox1->setChecked(false);
        // Typed key by key, not set as a value, so that the amount arrives the way an operator
        // enters it.
        QTest::keyClicks(f->CurrencyEdit1, "100");
        // Enter through the boxes; the last one posts, and the key is still down as the dialog closes.
        for (QWidget* box : {static_cast<QWidget*>(f->CurrencyEdit1), static_cast<QWidget*>(f->CurrencyEdit2),
                             static_cast<QWidget*>(f->ComboBox1)})
            QTest::keyClick(box, Qt::Key_Return);
        // A press without a release: it posts and closes the dialog, and the key still counts as
        // held when control returns to the hub.
        QTest::keyPress(f->CheckBox1, Qt::Key_Return);
        EXPECT_FALSE(f->isVisible());
    });
    hook.onModal<ThyglForm>([&](ThyglForm* f) {
        ASSERT_TRUE(list()->locate("会员卡号", "1001"));
        f->SpeedButton3->setFocus();
        QTest::keyPress(f->SpeedButton3, Qt::Key_Return);   // 会员续费 from the keyboard: its release reaches the top-up
        EXPECT_EQ(hook.modalsShown.count("ThyxfForm"), 1);
        // Focus lands on the list and not back on the button, where another Enter would start a
        // second top-up.
        EXPECT_EQ(f->focusWidget(), f->DBGrid1);
        QCoreApplication::processEvents();   // the list reopens by the notice of the top-up
        EXPECT_EQ(list()->field("会员卡号").asString(), "1001");
        EXPECT_EQ(list()->field("卡内余额").asMoney(), yuan("150"));
        // The key held on: its repeats, and a press before its release, start nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        // QTest::keyClick sends no auto-repeat, so the repeat is made by hand and sent straight to
        // the list.
        QApplication::sendEvent(f->DBGrid1, &repeat);
        // The press comes while the key still counts as held and is ignored; the release that
        // follows it ends the hold.
        QTest::keyClick(f->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(hook.modalsShown, QStringList({"ThyglForm", "ThyxfForm"}));
        EXPECT_TRUE(hook.messages.empty()) << hook.lastText();
        // Released, Enter on the list is the list's own again (修改信息 of its row); held, it counts once.
        hook.onModal<ThyxxForm>([](ThyxxForm*) {});
        // Even after the release a repeat opens nothing, so the last dialog is still the top-up;
        // only the new press below opens ThyxxForm.
        QApplication::sendEvent(f->DBGrid1, &repeat);
        EXPECT_EQ(hook.modalsShown.last(), "ThyxfForm");
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(hook.modalsShown.last(), "ThyxxForm");
    });
    EXPECT_TRUE(app::runCommand("N38"));
    // One row shows that the extra Enters did not post the top-up twice.
    EXPECT_EQ(count("select count(*) from [会员充值] where [会员卡号]='1001'"), 1);
}
