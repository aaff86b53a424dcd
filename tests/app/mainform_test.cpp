/*
 * Checks the main window: which command its menu items, tiles and toolbar buttons run, which right
 * guards a command, how the navigation diagram is laid out, and what help and exit do. Commands
 * open through openers registered by id in a global table; the fixture clears that table around
 * each test, and most tests register openers that record the id instead of opening a window. Band
 * and layout arithmetic is tested without a window against fixed numbers, and the window tests
 * then compare with the same functions. Messages and answers go through the scripted hook.
 */
#include "app/autobackup.h"
#include "app/loginform.h"
#include "app/mainform.h"
#include "app/mainpictures.h"
#include "app/navigation.h"
#include "app/rights.h"
#include "app/runcommand.h"
#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "platform/dates.h"
#include "scriptedhook.h"
#include "testshop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One expected row per guarded command: the menu item's name, the right it needs and the exact
// refusal.
struct Guarded {
    const char* id;
    // Has to match [系统功能名称] in the rights table letter for letter.
    const char* right;
    // Spelled out because it cannot be built from the right. N14 and N20 need different rights but
    // both refuse with 当前库存查询, and the endings vary between 操作, 查询, 设置 and others.
    const char* refusal;
};

// The guarded commands with their rights and refusals, as the operator knows them.
const Guarded guardedCommands[] = {
    {"N10", "采购进货", "对不起，您无权进行采购进货操作！"},
    {"N11", "采购退货", "对不起，您无权进行采购退货操作！"},
    {"N12", "往来帐务", "对不起，您无权进行往来帐务操作！"},
    {"N13", "采购单据查询", "对不起，您无权进行采购单据查询！"},
    {"N14", "采购库存查询", "对不起，您无权进行当前库存查询！"},
    {"N15", "零售销售", "对不起，您无权进行零售销售操作！"},
    {"N16", "批发销售", "对不起，您无权进行批发销售操作！"},
    {"N17", "销售退货", "对不起，您无权进行销售退货操作！"},
    {"N18", "批发帐务", "对不起，您无权进行批发帐务操作！"},
    {"N19", "销售单据查询", "对不起，您无权进行销售单据查询！"},
    {"N20", "销售库存查询", "对不起，您无权进行当前库存查询！"},
    {"N21", "库存调拨", "对不起，您无权进行库存调拨操作！"},
    {"N22", "拆分捆绑", "对不起，您无权进行拆分捆绑操作！"},
    {"N23", "报损报溢", "对不起，您无权进行报损报溢操作！"},
    {"N24", "库存盘点", "对不起，您无权进行库存盘点操作！"},
    {"N25", "库存变动", "对不起，您无权进行库存变动查询！"},
    {"N26", "库存报警", "对不起，您无权进行库存报警操作！"},
    {"N27", "供货商统计", "对不起，您无权进行供货商统计！"},
    {"N28", "商品采购统计", "对不起，您无权进行商品采购统计！"},
    {"N29", "业务员采购统计", "对不起，您无权进行业务员采购统计！"},
    {"N30", "库存变动表", "对不起，您无权进行库存变动表操作！"},
    {"N31", "批发会员帐务", "对不起，您无权进行批发会员帐务操作！"},
    {"N32", "业务员销售统计", "对不起，您无权进行业务员销售统计！"},
    {"N33", "商品销售排行", "对不起，您无权进行商品销售排行操作！"},
    {"N34", "销售营业分析", "对不起，您无权进行销售营业分析！"},
    {"N35", "供货商管理", "对不起，您无权进行供货商管理！"},
    {"N36", "业务员管理", "对不起，您无权进行业务员管理！"},
    {"N37", "事件提醒", "对不起，您无权进行事件提醒操作！"},
    {"N38", "会员管理", "对不起，您无权进行会员管理操作！"},
    {"N39", "商品管理", "对不起，您无权进行商品管理操作！"},
    {"N40", "供货商设置", "对不起，您无权进行供货商设置！"},
    {"N41", "会员卡设置", "对不起，您无权进行会员卡设置！"},
    {"N42", "仓库设置", "对不起，您无权进行仓库设置！"},
    {"N43", "员工设置", "对不起，您无权进行员工设置！"},
    {"N44", "操作权限", "对不起，您无权进行操作权限设置！"},
    {"N45", "数据备份", "对不起，您无权进行数据备份操作！"},
    {"N46", "数据恢复", "对不起，您无权进行数据恢复操作！"},
    {"N47", "数据压缩", "对不起，您无权进行数据压缩操作！"},
    {"N48", "数据清理", "对不起，您无权进行数据清理操作！"},
    {"N52", "财务综合管理", "对不起，您无权进行财务综合管理！"},
};

// Tile numbers are the group times ten plus the place, so 11 to 68 spans six groups of up to
// eight; numbers without a tile give null. isHidden is asked instead of isVisible because a tile
// in a window not yet shown is never visible.
QList<int> shownTiles(TmainForm& f)
{
    QList<int> out;
    for (int n = 11; n <= 68; ++n)
        if (QAbstractButton* t = f.tile(n); t && !t->isHidden()) out << n;
    return out;
}

// Stands in for the desktop when a file is opened.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot, since QDesktopServices finds it by the name \"open\" through the
    // meta-object.
    void open(const QUrl& url) { urls << url; }
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The names come in the order of the picture table, not from left to right on the screen, and
// expected lists have to follow that.
QStringList shownPictures(TmainForm& f)
{
    QStringList out;
    for (const app::DiagramPicture& d : app::diagramPictures())
        if (!f.diagramPicture(d.name)->isHidden()) out << d.name;
    return out;
}

// Takes the expected places from layoutDiagram, whose numbers are checked separately, so what is
// tested here is whether the window really moved its pictures and tiles there. The width has to be
// that of Panel1, not of the whole window.
void expectLaidOut(TmainForm& f, int group, int width)
{
    const app::DiagramLayout l = app::layoutDiagram(group, width);
    const app::NavDiagram& d = app::navDiagram(group);
    EXPECT_EQ(f.diagramPicture(d.title)->x(), l.titleLeft);
    EXPECT_EQ(f.diagramPicture(d.centre)->x(), l.centreLeft);
    EXPECT_EQ(f.diagramPicture(d.leftArrow)->x(), l.leftArrowLeft);
    EXPECT_EQ(f.diagramPicture(d.rightArrow)->x(), l.rightArrowLeft);
    for (const app::TilePlace& t : l.tiles) EXPECT_EQ(f.tile(t.number)->pos(), QPoint(t.left, t.top)) << t.number;
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Openers are global and would carry over from another test. They are cleared before the
        // window is built, so it starts with its commands disabled.
        app::clearOpeners();
        // Never the user's own folder.
        app::writeSetting("BackupFolder", backupFolder());
        // Most tests need no rights, so they run as the super user; tests of refusals switch to
        // another operator later.
        setOperator(app::SuperUser);
        form = std::make_unique<TmainForm>();
    }
    void TearDown() override
    {
        // The window goes first. Then the recording openers are dropped, because they hold a
        // pointer to this fixture.
        form.reset();
        app::clearOpeners();
    }

    QString backupFolder() const { return shop.folder() + "/wlbak"; }
    // Every command and toolbar command opens by recording its id.
    void recordOpeners(const QStringList& extra = {"SMS", "PASSWORD", "SHOPINFO", "SHIFT"})
    {
        // The id is copied into the opener, so it does not depend on the loop variable. A run of
        // the command shows up as one entry in opened.
        for (const app::Command& c : app::commandTable()) app::setOpener(c.id, [this, id = c.id] { opened << id; });
        for (const QString& id : extra) app::setOpener(id, [this, id] { opened << id; });
        // The window was built before these openers existed, so its items are still disabled and
        // would ignore a click until refreshed.
        form->refreshCommands();
    }
    // Updates an existing row and does not add one, so the right must have been inserted before;
    // otherwise nothing changes.
    void setRight(const QString& op, const QString& right, bool allowed)
    {
        shop.conn().exec("update [工作人员操作权限] set [操作权限]=:q where [操作人员]=:czry and [系统功能名称]=:gn",
                         {{"q", allowed ? 1 : 0}, {"czry", op}, {"gn", right}});
    }

    TestShop shop;
    ScriptedHook hook;
    std::unique_ptr<TmainForm> form;
    QStringList opened;
};

} // namespace

TEST_F(MainWindow, MenuHoldsEveryCommandInItsGroupAndOrder)
{
    // The order is that of the menu, not of the numbers: N42 stands before N40, and N52 closes the
    // daily group.
    const QList<QPair<QString, QStringList>> expected = {
        {"进货管理", {"N10", "N11", "N12", "N13", "N14"}},
        {"销售管理", {"N15", "N16", "N17", "N18", "N19", "N20"}},
        {"库存管理", {"N21", "N22", "N23", "N24", "N25", "N26"}},
        {"统计报表", {"N27", "N28", "N29", "N30", "N31", "N32", "N33", "N34"}},
        {"日常管理", {"N35", "N36", "N37", "N38", "N52"}},
        {"系统设置", {"N39", "N42", "N40", "N41", "N43"}},
        {"系统维护", {"N44", "N45", "N46", "N47", "N48"}},
        {"帮助", {"N49", "N51"}},
    };
    const QList<QAction*> bar = form->menuBar()->actions();
    // One more than the groups, for the input method item at the end of the bar.
    ASSERT_EQ(bar.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i) {
        // Stops the test here, as the lines below go through the menu pointer.
        ASSERT_NE(bar[i]->menu(), nullptr);
        EXPECT_EQ(bar[i]->text(), expected[i].first);
        QStringList ids;
        for (QAction* a : bar[i]->menu()->actions()) ids << a->objectName();
        EXPECT_EQ(ids, expected[i].second) << expected[i].first.toStdString();
    }
    // The input method is an item of the bar itself.
    EXPECT_EQ(bar.last()->menu(), nullptr);
    EXPECT_EQ(bar.last()->objectName(), "N9");
    EXPECT_EQ(bar.last()->text(), "设置输入法");
}

// Takes one right away at a time. A command that checked the wrong right would open here, because
// the operator holds all the others.
TEST_F(MainWindow, EachGuardedCommandChecksItsOwnRightAndRefusesWithItsOwnMessage)
{
    int guardedInTable = 0;
    for (const app::Command& c : app::commandTable())
        if (!c.right.isEmpty()) ++guardedInTable;
    // Catches a command that has a right in the program but no row here. The list above has 40:
    // N10 to N48 and N52.
    EXPECT_EQ(guardedInTable, int(std::size(guardedCommands)));

    recordOpeners();
    // An operator holding every right but the one being tried.
    const QString op = QStringLiteral("张三");
    // setRight can change just the rows that exist, so each right is inserted first, as granted.
    for (const Guarded& g : guardedCommands)
        shop.conn().exec("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                         "values (:czry,'',:gn,1)",
                         {{"czry", op}, {"gn", QString::fromUtf8(g.right)}});
    setOperator(op);
    for (const Guarded& g : guardedCommands) {
        setRight(op, g.right, false);
        hook.messages.clear();
        opened.clear();
        form->menuItem(g.id)->trigger();
        ASSERT_EQ(hook.messages.size(), 1u) << g.id;
        EXPECT_EQ(hook.messages[0].text, QString::fromUtf8(g.refusal)) << g.id;
        EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
        EXPECT_TRUE(opened.isEmpty()) << g.id;

        // Given back before the next pass, so one right is missing at any moment.
        setRight(op, g.right, true);
        form->menuItem(g.id)->trigger();
        EXPECT_EQ(opened, QStringList{g.id});
        // Still the single refusal from before: the allowed run adds no message.
        EXPECT_EQ(hook.messages.size(), 1u) << g.id;
    }

    // The super user passes every check without a row of rights.
    shop.conn().exec("delete from [工作人员操作权限]");
    setOperator(app::SuperUser);
    hook.messages.clear();
    opened.clear();
    for (const Guarded& g : guardedCommands) form->menuItem(g.id)->trigger();
    EXPECT_EQ(opened.size(), int(std::size(guardedCommands)));
    EXPECT_TRUE(hook.messages.empty());
}

TEST_F(MainWindow, TilesAndToolbarButtonsRunTheCommandsOfTheirMenuItems)
{
    // The settings tiles follow their menu order, so 62 runs N42 and 63 runs N40. The maintenance
    // and help commands have no tile.
    const QList<QPair<int, QString>> tiles = {
        {11, "N10"}, {12, "N11"}, {13, "N12"}, {14, "N13"}, {15, "N14"},
        {21, "N15"}, {22, "N16"}, {23, "N17"}, {24, "N18"}, {25, "N19"}, {26, "N20"},
        {31, "N21"}, {32, "N22"}, {33, "N23"}, {34, "N24"}, {35, "N25"}, {36, "N26"},
        {41, "N27"}, {42, "N28"}, {43, "N29"}, {44, "N30"}, {45, "N31"}, {46, "N32"}, {47, "N33"}, {48, "N34"},
        {51, "N35"}, {52, "N36"}, {53, "N37"}, {54, "N38"}, {55, "N52"},
        {61, "N39"}, {62, "N42"}, {63, "N40"}, {64, "N41"}, {65, "N43"},
    };
    recordOpeners();
    int made = 0;
    // Counts what exists in the whole number range, so a tile missing from the list above is
    // noticed too; there should be 35.
    for (int n = 11; n <= 68; ++n) made += form->tile(n) != nullptr;
    EXPECT_EQ(made, tiles.size());
    for (const auto& [number, id] : tiles) {
        opened.clear();
        ASSERT_NE(form->tile(number), nullptr) << number;
        form->tile(number)->click();
        EXPECT_EQ(opened, QStringList{id}) << number;
    }
    // Buttons 5 and 9 are left out: help and exit are carried out by the window itself and have
    // tests of their own.
    const QList<QPair<QToolButton*, QString>> buttons = {
        {form->SpeedButton1, "N15"}, {form->SpeedButton2, "N38"}, {form->SpeedButton3, "N52"},
        {form->SpeedButton4, "SMS"}, {form->SpeedButton6, "PASSWORD"}, {form->SpeedButton7, "SHOPINFO"},
        {form->SpeedButton8, "SHIFT"},
    };
    for (const auto& [button, id] : buttons) {
        opened.clear();
        button->click();
        EXPECT_EQ(opened, QStringList{id}) << button->text().toStdString();
    }
    EXPECT_TRUE(hook.messages.empty());

    // Without rights a tile refuses like its menu item; the commands that need no right still open.
    setOperator(QStringLiteral("张三"));
    opened.clear();
    form->tile(21)->click();
    form->SpeedButton1->click();
    // The tile and the button for the same command each refuse once, with the same text.
    EXPECT_EQ(hook.texts(), QStringList(2, "对不起，您无权进行零售销售操作！"));
    for (QAction* a : {form->menuItem("N9"), form->menuItem("N49"), form->menuItem("N51")}) a->trigger();
    for (QToolButton* b : {form->SpeedButton4, form->SpeedButton6, form->SpeedButton7, form->SpeedButton8}) b->click();
    EXPECT_EQ(opened, QStringList({"N9", "N49", "N51", "SMS", "PASSWORD", "SHOPINFO", "SHIFT"}));
    // The two refusals from before are still the only messages, so the commands without a right
    // opened silently.
    EXPECT_EQ(hook.messages.size(), 2u);
}

TEST_F(MainWindow, ACommandIsAvailableExactlyWhenItsWindowIsBuilt)
{
    form->show();
    // No opener is registered yet, so the whole command table has to be disabled, even for the
    // super user.
    for (const app::Command& c : app::commandTable()) EXPECT_FALSE(form->menuItem(c.id)->isEnabled()) << c.id.toStdString();
    for (int n : {11, 21, 36, 48, 55, 65}) EXPECT_FALSE(form->tile(n)->isEnabled()) << n;
    for (QToolButton* b : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3, form->SpeedButton4,
                           form->SpeedButton6, form->SpeedButton7, form->SpeedButton8})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    // Help and exit depend on no opener and stay usable.
    EXPECT_TRUE(form->SpeedButton5->isEnabled());
    EXPECT_TRUE(form->SpeedButton9->isEnabled());

    // Openers registered after the window was made count when it is shown.
    form->hide();
    app::setOpener("N15", [] {});
    app::setOpener("SHIFT", [] {});
    form->show();
    // One opener enables the menu item, the tile and the toolbar button of its command together,
    // while the neighbouring N16 stays disabled.
    EXPECT_TRUE(form->menuItem("N15")->isEnabled());
    EXPECT_TRUE(form->tile(21)->isEnabled());
    EXPECT_TRUE(form->SpeedButton1->isEnabled());
    EXPECT_TRUE(form->SpeedButton8->isEnabled());
    EXPECT_FALSE(form->menuItem("N16")->isEnabled());
    EXPECT_FALSE(form->tile(22)->isEnabled());
    form->hide();
}

TEST_F(MainWindow, StartsOnGroupOneWithTheSmsFieldsFromTheSettings)
{
    EXPECT_EQ(form->NavGroup, 1);
    EXPECT_EQ(shownTiles(*form), QList<int>({11, 12, 13, 14, 15}));
    EXPECT_EQ(shownPictures(*form), QStringList({"Image_jhgl", "Image_ckxx", "Image_arlr2", "Image_arright3"}));
    EXPECT_FALSE(form->SmsSignature.isEmpty());
    EXPECT_EQ(QUrl(form->SmsGatewayUrl).path(), "/smsgbk.aspx");
    EXPECT_EQ(form->SmsLoginState, "未登录");
    EXPECT_EQ(form->SmsBalance, "0");
    EXPECT_TRUE(form->SmsAccount.isEmpty());
    EXPECT_TRUE(form->SmsPassword.isEmpty());

    app::writeSetting("sign", "宝贝屋");
    app::writeSetting("url", "http://sms.example.test/smsgbk.aspx");
    // The settings are read when the window is built, so a second window is needed to see the new
    // values.
    TmainForm configured;
    EXPECT_EQ(configured.SmsSignature, "宝贝屋");
    EXPECT_EQ(configured.SmsGatewayUrl, "http://sms.example.test/smsgbk.aspx");
}

TEST(NavigationBar, BandsSelectTheirGroupOnlyStrictlyBetweenTheirBounds)
{
    // Open intervals of Y per group, for each group shown.
    const int bands[6][6][2] = {
        {{32, 122}, {123, 173}, {174, 224}, {225, 275}, {276, 326}, {327, 377}},
        {{32, 82}, {83, 173}, {174, 224}, {225, 275}, {276, 326}, {327, 377}},
        {{32, 82}, {83, 133}, {134, 224}, {225, 275}, {276, 326}, {327, 377}},
        {{32, 82}, {83, 133}, {134, 184}, {185, 275}, {276, 326}, {327, 377}},
        {{32, 82}, {83, 133}, {134, 184}, {185, 235}, {236, 326}, {327, 377}},
        {{32, 82}, {83, 133}, {134, 184}, {185, 235}, {236, 286}, {287, 377}},
    };
    // The band of the shown group is 90 high and the others 50, so the bounds move with the group.
    // With group 1 shown, 33 to 121 selects group 1, 122 and 123 select nothing and 124 begins
    // group 2.
    for (int shown = 1; shown <= 6; ++shown) {
        for (int g = 1; g <= 6; ++g) {
            const int lower = bands[shown - 1][g - 1][0], upper = bands[shown - 1][g - 1][1];
            EXPECT_EQ(app::navBandGroup(shown, lower), 0) << shown << "/" << lower;
            EXPECT_EQ(app::navBandGroup(shown, lower + 1), g) << shown << "/" << lower + 1;
            EXPECT_EQ(app::navBandGroup(shown, upper - 1), g) << shown << "/" << upper - 1;
            EXPECT_EQ(app::navBandGroup(shown, upper), 0) << shown << "/" << upper;
        }
        // Points above the first band, on its last bound and below it belong to no group.
        for (int y : {-5, 0, 31, 377, 378, 396, 500}) EXPECT_EQ(app::navBandGroup(shown, y), 0) << shown << "/" << y;
    }
}

TEST(NavigationDiagram, LaysOutAroundTheCentreWithHalvesToEven)
{
    struct Case {
        int group, width;
        int title, centre, leftArrow, rightArrow;
        QList<app::TilePlace> tiles;
    };
    // Width 600 gives whole numbers, the odd widths give halves. In groups 1, 3 and 4 the
    // right-hand tiles lie 135 right of the rounded centre: 265 gives 400 and 266 gives 401.
    // Rounding 400.5 by itself would give 400, so the order of rounding and adding matters.
    const Case cases[] = {
        {1, 600, 200, 265, 205, 335, {{11, 63, 200}, {12, 63, 312}, {13, 400, 186}, {14, 400, 258}, {15, 400, 330}}},
        // 200.5, 265.5 and 205.5: the halves go to the even number
        {1, 601, 200, 266, 206, 336, {{11, 64, 200}, {12, 64, 312}, {13, 401, 186}, {14, 401, 258}, {15, 401, 330}}},
        {3, 601, 200, 266, 206, 336, {{31, 94, 186}, {32, 94, 258}, {33, 94, 330}, {34, 401, 186}, {35, 401, 258},
                                      {36, 401, 330}}},
        // 199.5, 264.5 and 204.5
        {4, 599, 200, 264, 204, 334, {{41, 47, 160}, {42, 47, 225}, {43, 47, 290}, {44, 47, 355},
                                      {45, 399, 160}, {46, 399, 225}, {47, 399, 290}, {48, 399, 355}}},
        // the settings group has the smaller centre: 270.5 and 210.5
        {6, 601, 200, 270, 210, 330, {{61, 68, 200}, {62, 68, 312}, {63, 395, 186}, {64, 395, 258}, {65, 395, 330}}},
    };
    for (const Case& c : cases) {
        const app::DiagramLayout l = app::layoutDiagram(c.group, c.width);
        EXPECT_EQ(l.titleLeft, c.title) << c.group << "@" << c.width;
        EXPECT_EQ(l.centreLeft, c.centre) << c.group << "@" << c.width;
        EXPECT_EQ(l.leftArrowLeft, c.leftArrow) << c.group << "@" << c.width;
        EXPECT_EQ(l.rightArrowLeft, c.rightArrow) << c.group << "@" << c.width;
        // Checked before the loop, which indexes both lists by the expected size.
        ASSERT_EQ(l.tiles.size(), c.tiles.size());
        for (int i = 0; i < c.tiles.size(); ++i) {
            EXPECT_EQ(l.tiles[i].number, c.tiles[i].number);
            EXPECT_EQ(QPoint(l.tiles[i].left, l.tiles[i].top), QPoint(c.tiles[i].left, c.tiles[i].top))
                << c.tiles[i].number << "@" << c.width;
        }
    }
}

TEST_F(MainWindow, ClickOnTheBarSelectsAGroupAndLaysItOutAtTheWidthOfThatMoment)
{
    form->resize(1000, 700);
    form->show();
    // The panel gets its real width when the layout events have run; the expected places depend on
    // it.
    QApplication::processEvents();
    const int width = form->Panel1->width();
    ASSERT_GT(width, 400);

    // With group 1 shown, the second band lies strictly between 123 and 173, so 124 is the first
    // height that selects group 2.
    QTest::mouseClick(form->Image4, Qt::LeftButton, {}, QPoint(100, 124));
    EXPECT_EQ(form->NavGroup, 2);
    // The bar is a single picture per group, so it has to be exchanged along with the diagram.
    EXPECT_EQ(form->Image4->pixmap().toImage(), app::pictures::navBar(2).toImage());
    EXPECT_EQ(shownTiles(*form), QList<int>({21, 22, 23, 24, 25, 26}));
    EXPECT_EQ(shownPictures(*form), QStringList({"Image_xsgl", "Image_ckxx", "Image_arleft3", "Image_arright3"}));
    expectLaidOut(*form, 2, width);

    // A resize lays the shown group out again at once.
    form->resize(1200, 700);
    QApplication::processEvents();
    const int wider = form->Panel1->width();
    // Without a change in width the old places would still fit and the check below would prove
    // nothing.
    ASSERT_NE(wider, width);
    expectLaidOut(*form, 2, wider);

    // Left of X = 10 nothing happens.
    form->Image4MouseDown(9, 250);
    EXPECT_EQ(form->NavGroup, 2);
    expectLaidOut(*form, 2, wider);

    // A bound keeps the group and lays it out again; the heading of the shown group does the same.
    form->Image4MouseDown(10, 173);
    EXPECT_EQ(form->NavGroup, 2);
    expectLaidOut(*form, 2, wider);

    form->Image4MouseDown(50, 200);   // group 3's band while 2 is shown
    EXPECT_EQ(form->NavGroup, 3);
    EXPECT_EQ(shownTiles(*form), QList<int>({31, 32, 33, 34, 35, 36}));
    expectLaidOut(*form, 3, wider);
    form->hide();
}

TEST_F(MainWindow, HelpOpensTheManualBesideTheProgramOrSaysItIsMissing)
{
    // Nothing has written the manual yet, so the first click takes the path for a missing file.
    form->SpeedButton5->click();
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.lastText(), "操作手册不存在！");
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);

    writeFile(app::programFolder() + "/readme.htm", "<html></html>");
    UrlCatcher desktop;
    // Taking over file addresses keeps the test from starting a browser.
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    form->SpeedButton5->click();
    // Removed before the local catcher is destroyed; the handler would otherwise refer to an
    // object that no longer exists.
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(app::programFolder() + "/readme.htm")});
    // Still one message, the one from the first click: opening the manual tells nothing.
    EXPECT_EQ(hook.messages.size(), 1u);
}

TEST_F(MainWindow, ExitAsksFirstAndAnythingButOkChangesNothing)
{
    form->show();
    // One answer for the exit button and one for the close box.
    hook.answers = {ui::Answer::Cancel, ui::Answer::Cancel};
    form->SpeedButton9->click();
    // close() returns false when the window refuses to close, which is how the cancelled question
    // shows here.
    EXPECT_FALSE(form->close());   // the close box asks the same
    ASSERT_EQ(hook.messages.size(), 2u);
    for (const ui::MessageCall& m : hook.messages) {
        EXPECT_EQ(m.text, "您确定退出本系统吗？");
        EXPECT_EQ(m.icon, ui::Icon::Question);
        EXPECT_EQ(m.buttons, ui::Buttons::OkCancel);
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(shop.conn().isOpen());
    // No folder means that the backup did not start before the question was answered.
    EXPECT_FALSE(QFileInfo::exists(backupFolder()));
    // Hidden instead of closed, since closing would ask the question again.
    form->hide();
}

TEST_F(MainWindow, ExitMakesTheDaysCopyAndClosesTheLoginWindow)
{
    LoginForm->show();
    form->show();
    // Read before the exit, so the copy is compared with the database as it stood when the
    // operator left.
    const QByteArray database = [&] {
        QFile f(shop.databasePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // No answer is queued this time, and the exit goes through after a single question.
    form->SpeedButton9->click();
    EXPECT_EQ(hook.texts(), QStringList{"您确定退出本系统吗？"});
    EXPECT_FALSE(shop.conn().isOpen());
    // The window dates the copy itself, so the expected name comes from the current day and not
    // from a fixed one.
    QFile copy(backupFolder() + "/" + app::autoBackupName(QDate::currentDate()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), database);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(LoginForm->isVisible());
}

#include "mainform_test.moc"
