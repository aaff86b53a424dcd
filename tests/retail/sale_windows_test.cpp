/*
 * Drives the till's sale window as an operator would and checks the lines, totals, messages and
 * tables that result. Each test sets up a shop, tells the hook what to do in the windows it
 * expects, then calls OpenSale, which returns once the window is closed; the steps run inside that
 * call and must be registered before it. The hook also answers questions: an answer queued in
 * hook.answers goes first, and with none queued the question is accepted. The bill's lines live in
 * vekoralDMForm's ADODS_tmpxsd, shared by the window and the helpers here.
 */
#include "app/bcxwform.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "retail/datasets.h"
#include "retail/spxsxgspform.h"
#include "retail/spxszjspform.h"
#include "retail/xjjzform.h"
#include "retail/zjxfform.h"
#include "retailshop.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A member handed to the window directly, with no row written to 会员信息. The values follow the field
// order of SaleMember, and the points and sums before the last are ready-made texts.
retail::SaleMember member(const QString& level = QStringLiteral("无卡客户"))
{
    return {"1001", "会员1001", "不优惠", level, "95分", "12.50元", "0.00元", Money()};
}

// Enters a code key by key and ends with Enter. Nothing here clears the box first, so each scan
// relies on the window having emptied it after the last one.
void scan(TzjxfForm* w, const QString& code)
{
    w->Edit1->setFocus();
    QTest::keyClicks(w->Edit1, code);
    QTest::keyClick(w->Edit1, Qt::Key_Return);
}

QStringList lines(const QString& name) { return column(vekoralDMForm->ADODS_tmpxsd, name); }

// The totals as the window shows them: quantity, amount, charged amount, points.
QStringList totals(TzjxfForm* w)
{
    return {w->Label27->text(), w->Label28->text(), w->CurrencyEdit1->text(), w->Label14->text()};
}

} // namespace

TEST(SaleWindow, GoodsComeInByNumberOrBarcodeAndTheTotalsAreTheLinesRounded)
{
    RetailShop s;
    s.level("金卡", 0.5);
    s.goods("1001", 0.335, "690001");
    s.goods("1002", 0.25);
    s.extraBarcode("1002", "EXTRA2");
    s.extraBarcode("GONE", "LOST");
    s.pointsAtTill(true, 0.1);
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        // Set by hand so that the first three lines sell at full price, though the 金卡 level has
        // 0.5.
        w->MemberDiscount = 1;
        for (int i = 0; i < 3; ++i) scan(w, i == 1 ? "690001" : "1001");
        // Each line 0.34 (0.335 to the even cent): the total is what the lines add up to.
        EXPECT_EQ(lines("序号"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(lines("总金额"), (QStringList{"0.34", "0.34", "0.34"}));
        // Three times 0.335 is 1.005 and would show as 1.00, so 1.02 proves that rounded lines are
        // added up. At 0.1 yuan a point, 1.02 gives 10.2, cut to 10.
        EXPECT_EQ(totals(w), (QStringList{"3.00", "1.02", "1.02", "本次消费共积10分"}));
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->Edit1);

        // 删除 asks, then numbers the rest again.
        vekoralDMForm->ADODS_tmpxsd->moveTo(1);
        s.hook.answers = {ui::Answer::Cancel};
        w->BitBtn3->click();
        EXPECT_EQ(w->lines().count(), 3);
        // The queued Cancel is used up, so this second click is accepted and takes the line out.
        w->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        EXPECT_EQ(lines("序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(totals(w), (QStringList{"2.00", "0.68", "0.68", "本次消费共积6分"}));

        // A lowered charge is the operator's last word only until the lines change.
        w->CurrencyEdit1->setFocus();
        w->CurrencyEdit1->selectAll();
        QTest::keyClicks(w->CurrencyEdit1, "0.5");
        // The points follow the charge and not the lines: 0.5 at 0.1 yuan a point is 5, where the
        // lines would give 6.
        EXPECT_EQ(w->Label14->text(), "本次消费共积5分");
        w->MemberDiscount = 0.5;
        scan(w, "extra2");   // an extra barcode: 0.25 × 0.5 = 0.125 → 0.12
        EXPECT_EQ(lines("商品编号").last(), "1002");
        EXPECT_EQ(lines("折扣率").last(), "0.5");
        // The new discount touches only the line added after it: 0.34 + 0.34 + 0.12 = 0.80. The
        // typed 0.5 is gone.
        EXPECT_EQ(totals(w), (QStringList{"3.00", "0.80", "0.80", "本次消费共积8分"}));

        s.hook.messages.clear();
        for (const char* code : {"LOST", "nothing"}) scan(w, QString::fromLatin1(code));
        // LOST is a known extra barcode whose goods row is missing; it gets the same answer as an
        // unknown code.
        EXPECT_EQ(s.hook.texts(), QStringList(2, "没有找到与该条码相匹配的商品，请检查！"));
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        EXPECT_EQ(w->lines().count(), 3);
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        // Blank input brings no message, so the count stays at 2.
        scan(w, "   ");
        EXPECT_EQ(s.hook.messages.size(), 2u);
        w->close();
    });
    retail::OpenSale(retail::SaleKind::Sale, member("金卡"));
}

TEST(SaleWindow, AReturnPreviewsThePointsItTakesBackAndPointsOffKeepTheText)
{
    for (bool on : {true, false}) {
        RetailShop s;
        s.goods("1001", 10);
        s.pointsAtTill(on, 3);
        s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
            scan(w, "1001");
            scan(w, "1001");
            // Two lines of 10 at 3 yuan a point: 20 / 3 is cut to 6, shown without a minus sign.
            // With points off the text stays and shows 0.
            EXPECT_EQ(w->Label14->text(), on ? "本次退货共退6分" : "本次退货共退0分");
            w->close();
        });
        retail::OpenSale(retail::SaleKind::Return, member());
    }
}

TEST(SaleWindow, TheWarehouseListAddsItsGoodsWithTheQuantityTyped)
{
    RetailShop s;
    s.goods("1001", 10);
    s.goods("1002", 4);
    s.goods("1003", 5);
    s.stockRow("1001", "主仓库", 7);
    s.stockRow("1002", "主仓库", -1);
    s.stockRow("1003", "二号仓", 2);
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        w->ComboBox1->setCurrentIndex(-1);
        w->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "仓库名称不能为空！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_FALSE(w->Panel3->isVisible());
        EXPECT_EQ(w->focusWidget(), w->ComboBox1);

        w->ComboBox1->setCurrentIndex(0);
        w->BitBtn1->click();
        ASSERT_TRUE(w->Panel3->isVisible());
        db::Dataset* list = retail::ADOQ_xssp();
        // 1003 lies in another warehouse and is left out; 1002 is listed although its stock is
        // below zero.
        EXPECT_EQ(column(list, "商品编号"), (QStringList{"1001", "1002"}));
        EXPECT_EQ(column(list, "库存量"), (QStringList{"7", "-1"}));
        EXPECT_EQ(w->Edit3->text(), "1");
        EXPECT_EQ(w->DBGrid2->columnWidth(1), 90);
        EXPECT_EQ(w->focusWidget(), w->DBGrid2);

        // Not a number: refused before any line is written.
        list->moveTo(1);
        s.hook.messages.clear();
        for (const char* bad : {"1.2.3", "."}) {
            w->Edit3->setText(QString::fromLatin1(bad));
            w->BitBtn9->click();
        }
        EXPECT_EQ(s.hook.texts(), QStringList(2, "数量不是有效的数字！"));
        EXPECT_EQ(w->lines().count(), 0);
        EXPECT_TRUE(w->Panel3->isVisible());

        // Enter in the list goes to the quantity, Enter there adds the line.
        w->DBGrid2->setFocus();
        operatorTypes(w, "\n");
        EXPECT_EQ(w->focusWidget(), w->Edit3);
        // The list still stands on 1002, so the line is 2.5 × 4 = 10.00.
        operatorTypes(w, "2.5\n");
        EXPECT_FALSE(w->Panel3->isVisible());
        EXPECT_EQ(lines("商品编号"), QStringList{"1002"});
        EXPECT_EQ(totals(w).mid(0, 3), (QStringList{"2.50", "10.00", "10.00"}));

        // 查询 again shows it, a second 查询 hides it; 取消 and Esc hide it too.
        w->BitBtn1->click();
        w->BitBtn1->click();
        EXPECT_FALSE(w->Panel3->isVisible());
        w->BitBtn1->click();
        // While the list is showing, Esc hides the list and keeps the window; otherwise Esc acts
        // as 关闭返回.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->Panel3->isVisible());
        EXPECT_TRUE(w->isVisible());
        w->BitBtn1->click();
        w->Edit3->clear();
        list->moveTo(0);
        w->BitBtn9->click();   // an empty quantity is 0
        EXPECT_EQ(lines("数量"), (QStringList{"2.5", "0"}));
        w->close();
    });
    retail::OpenSale(retail::SaleKind::Sale, member());
    // The query behind the warehouse list must not stay open once the window is gone.
    EXPECT_FALSE(retail::ADOQ_xssp()->isOpen());
}

TEST(SaleWindow, ChangingALineShowsItsWarehousesStockAndTheTotalsFollow)
{
    RetailShop s;
    s.goods("1001", 10, "", 40);
    s.stockRow("1001", "主仓库", 7);
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        w->BitBtn2->click();   // no line: nothing
        scan(w, "1001");
        scan(w, "1001");
        // Differs from the 20 the two lines add up to, to show that changing a line sets the
        // charge anew.
        w->CurrencyEdit1->setValue(yuan("5"));
        w->ComboBox1->setCurrentIndex(-1);
        w->BitBtn2->click();
        EXPECT_EQ(s.hook.lastText(), "请选择出货仓库！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        w->ComboBox1->setCurrentIndex(0);
        vekoralDMForm->ADODS_tmpxsd->moveTo(1);
        // The first dialog is confirmed, the second cancelled. Both steps are registered before
        // the double-click, because the dialog opens and closes within that call.
        s.onEach<TspxsxgspForm>({[](TspxsxgspForm* d) {
                                     EXPECT_EQ(d->CallerMode, TspxsxgspForm::Caller::TillLine);
                                     EXPECT_FALSE(d->AddMode);
                                     EXPECT_EQ(d->height(), 252);
                                     EXPECT_FALSE(d->PageControl1->isVisible());
                                     EXPECT_EQ(d->Label11->text(), "1001");
                                     EXPECT_EQ(d->Label15->text(), "某厂");
                                     EXPECT_EQ(d->Label17->text(), "7");   // the warehouse's, not the 40 of all
                                     EXPECT_EQ(d->Edit1->text(), "1");
                                     EXPECT_EQ(d->Edit2->text(), "1.00");
                                     d->Edit1->setText("3");
                                     d->Edit2->setText("0.85");
                                     d->BitBtn1->click();
                                 },
                                 [](TspxsxgspForm* d) { d->BitBtn2->click(); }});
        w->DBGrid1DblClick();
        EXPECT_EQ(lines("数量"), (QStringList{"1", "3"}));
        // The changed line is 3 × 10 × 0.85 = 25.5; with the untouched 10 the total is 35.50.
        EXPECT_EQ(lines("总金额"), (QStringList{"10", "25.5"}));
        EXPECT_EQ(totals(w).mid(0, 3), (QStringList{"4.00", "35.50", "35.50"}));
        // 30 is not the sum of the lines, so a recount after the cancelled dialog would show as
        // 35.50.
        w->CurrencyEdit1->setValue(yuan("30"));
        w->BitBtn2->click();   // cancelled: nothing changes
        EXPECT_EQ(w->CurrencyEdit1->value(), yuan("30"));
        w->close();
    });
    retail::OpenSale(retail::SaleKind::Sale, member());
}

TEST(SaleWindow, ParkingWritesAPendingBillForTheMemberAndCloses)
{
    RetailShop s;
    s.goods("1001", 10);
    s.goods("1002", 2.5);
    const QString day = QDate::currentDate().toString("yyMMdd");   // the till's clock: the test shop keeps clear of midnight
    // One entry for each OpenSale below, in the same order: a bill of two lines, a second bill,
    // then a return.
    s.onEach<TzjxfForm>({[&](TzjxfForm* w) {
                             w->BitBtn5->click();
                             EXPECT_EQ(s.hook.lastText(), "没有商品信息不能挂单！");
                             scan(w, "1001");
                             scan(w, "1002");
                             w->CurrencyEdit1->setValue(yuan("1"));   // not kept
                             s.hook.answers = {ui::Answer::Cancel};
                             w->BitBtn5->click();
                             EXPECT_EQ(s.hook.lastText(), "是否要对该会员的销售挂单？");
                             EXPECT_EQ(s.count("会员挂帐单"), 0);
                             EXPECT_TRUE(w->isVisible());
                             // No answer is queued any more, so the question is accepted, the bill
                             // is stored and the window closes by itself.
                             w->BitBtn5->click();
                             EXPECT_EQ(s.hook.lastText(), "会员挂单成功！");
                             EXPECT_FALSE(w->isVisible());
                         },
                         [&](TzjxfForm* w) {
                             scan(w, "1002");
                             w->BitBtn5->click();
                         },
                         [&](TzjxfForm* w) {
                             scan(w, "1002");
                             EXPECT_FALSE(w->BitBtn5->isEnabled());   // a return is never parked
                             w->close();
                         }});
    retail::OpenSale(retail::SaleKind::Sale, member());
    retail::OpenSale(retail::SaleKind::Sale, member());
    retail::OpenSale(retail::SaleKind::Return, member());
    // The total is 10 + 2.5 = 12.5 from the lines, not the 1 typed as the charge. The second bill
    // of the day takes 0002.
    EXPECT_EQ(s.value("select group_concat([挂单号]||' '||[会员卡号]||' '||[数量]||' '||[总金额], ', ') from [会员挂帐单]")
                  .toString(),
              "GZ" + day + "0001 1001 2.0 12.5, GZ" + day + "0002 1001 1.0 2.5");
    EXPECT_EQ(s.value("select count(*) from [会员挂帐单明细] where [挂单号]=:g", {{"g", "GZ" + day + "0001"}}).toInt(), 2);
    // Counts cannot be below 0, so a sum of 0 shows each table empty: parking leaves no sale
    // number, no bill summary and no stock row.
    EXPECT_EQ(s.count("销售单号") + s.count("单据汇总") + s.count("商品库存"), 0);
    EXPECT_FALSE(vekoralDMForm->ADODS_tmpxsd->isOpen());
}

TEST(SaleWindow, CloseAndReturnAsksWhatToDoWithTheLines)
{
    struct Case {
        int choice;   // 1 是, 2 否, 3 取消
        bool closes;
    };
    const Case cases[] = {{1, true}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        RetailShop s;
        s.goods("1001", 10);
        s.onEach<TbcxwForm>({[&](TbcxwForm* b) {
            EXPECT_EQ(b->Label1->text(), "消费商品还未保存，是否保存？");
            (c.choice == 1 ? b->BitBtn1 : c.choice == 2 ? b->BitBtn2 : b->BitBtn3)->click();
        }});
        // 是 checks the bill out as 收费确定 does, the payment first.
        s.hook.onModal<TxjjzForm>([](TxjjzForm* d) { d->BitBtn1->click(); });
        s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
            scan(w, "1001");
            QTest::keyClick(w, Qt::Key_Escape);   // Esc is 关闭返回
            EXPECT_EQ(w->isVisible(), !c.closes) << c.choice;
            // After 取消 the window is still open, and OpenSale does not return until it is closed.
            if (w->isVisible()) w->close();
        });
        retail::OpenSale(retail::SaleKind::Sale, member());
        // Only the first two are compared, because 是 brings up the payment window as well.
        EXPECT_EQ(s.hook.modalsShown.mid(0, 2), (QStringList{"TzjxfForm", "TbcxwForm"}));
        EXPECT_EQ(s.count("会员挂帐单"), 0);
        // 是 completes the sale and does not park it; 否 and 取消 leave no bill behind.
        EXPECT_EQ(s.count("单据汇总"), c.choice == 1 ? 1 : 0) << c.choice;
    }
    // Without lines it closes at once.
    RetailShop s;
    s.hook.onModal<TzjxfForm>([](TzjxfForm* w) {
        w->BitBtn8->click();
        EXPECT_FALSE(w->isVisible());
    });
    retail::OpenSale(retail::SaleKind::Sale, member());
    // The whole list is compared, so a question about unsaved lines would fail the test.
    EXPECT_EQ(s.hook.modalsShown, QStringList{"TzjxfForm"});
}
