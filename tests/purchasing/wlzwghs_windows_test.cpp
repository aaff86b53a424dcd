/*
 * Works the supplier accounts window over a small set of seeded documents: listing and filtering,
 * deleting, the rebuilt accounts, the goods tabs and the vouchers shown for single documents. A
 * test hands its steps to open(), which queues them and then runs the menu command that brings the
 * window up. The steps click the window's buttons and read the result from the shared datasets in
 * purchasing, not from the grids. Those datasets keep a current row, so a test moves to a document
 * before it presses a button that acts on one.
 */
#include "purchasing/wlzwghsform.h"
#include "purchasing/wlzwghsgjcxform.h"

#include "app/runcommand.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"
#include "purchaseshop.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SupplierAccountsWindow : ::testing::Test {
    PurchaseShop s;
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");

    SupplierAccountsWindow()
    {
        // The seeded figures are chosen for the sums further down: 甲厂 is owed 100, of which
        // receipt CJ1 accounts for 20, and the cash account holds 1000, from which CJ1 has paid
        // 30. The quote in 乙'厂 checks that names survive being put into a query.
        s.supplier("甲厂", 100);
        s.supplier("乙'厂", 0);
        s.exec("update [帐户信息] set [累计余额]=1000 where [现金及银行]='现金'");
        s.goods("A", 10, 5);
        document("CJ1", "甲厂", "采购进货", "进货支付", 50, 30, 20);
        document("CT1", "甲厂", "采购退货", "退货返还", -10, -10, 0);
        document("GF1", "乙'厂", "现金", "期初应付", 80, 0, 80);
        document("GF2", "甲厂", "现金", "支票", 0, 40, -40);
        document("XS1", "甲厂", "商品销售", "现金", 9, 9, 0, 0);   // a customer's: never listed
        s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[数量],[总金额]) values ('CJ1','A','商品A',10,5,50)");
        s.exec("insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额]) values (:d,'CJ1','现金','采购进货',-30)",
               {{"d", day}});
    }
    void TearDown() override { TWolaPreview::closeAll(); }

    // Writes a document header alone, without touching stock, payable or cash. In the rows seeded
    // above, due equals paid plus debt, as in 50 = 30 + 20 or 0 = 40 − 40. A party of 1 makes it a
    // supplier's document; XS1 passes 0 and stays off the list.
    void document(const char* number, const char* supplier, const char* business, const char* note, double due, double paid,
                  double debt, int party = 1)
    {
        s.exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],[优惠金额],"
               "[退货],[业务类型],[单据说明],[客户对象]) values(:n,:d,:s,'主仓库',:a,:p,:q,0,0,:b,:t,:c)",
               {{"n", number}, {"d", day}, {"s", supplier}, {"a", due}, {"p", paid}, {"q", debt}, {"b", business},
                {"t", note}, {"c", party}});
    }
    static QStringList listed(const char* column = "单号")
    {
        // Reads the rows the dataset holds at the moment, in their order, and runs no query of its
        // own. A test therefore sees what the last button press loaded, and an empty result when
        // nothing has been queried.
        db::Dataset* list = purchasing::SupplierDocuments();
        QStringList out;
        for (int r = 0; r < list->recordCount(); ++r) out << db::displayText(list->value(r, QString::fromUtf8(column)));
        return out;
    }
    void open(std::function<void(TwlzwghsForm*)> work, const char* command = "N12")
    {
        // The callback has to be queued before the command runs, because the command brings up the
        // window that the callback works. The callbacks end by clicking a button that closes the
        // window again.
        s.onEach<TwlzwghsForm>({std::move(work)});
        app::runCommand(command);
    }
};

} // namespace

TEST_F(SupplierAccountsWindow, OpensEmptyAndListsTheSupplierDocumentsOfTheRange)
{
    open([&](TwlzwghsForm* f) {
        EXPECT_EQ(f->windowTitle(), "往来帐务（供货商）");
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->Edit1->text(), "全部供货商");
        EXPECT_EQ(f->Edit4->text(), "全部供货商");
        EXPECT_EQ(f->DateEdit1->date(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
        EXPECT_EQ(f->DateEdit2->date(), QDate::currentDate());
        EXPECT_TRUE(listed().isEmpty());
        // On an empty list the document buttons do nothing.
        for (QPushButton* b : {f->SpeedButton1, f->SpeedButton2, f->SpeedButton3, f->SpeedButton4}) b->click();
        EXPECT_TRUE(s.hook.messages.empty());

        f->BitBtn1->click();
        // Four of the five headers come back, last one first. XS1 belongs to 甲厂 and falls within
        // the range too, but its 客户对象 is 0.
        EXPECT_EQ(listed(), (QStringList{"GF2", "GF1", "CT1", "CJ1"}));
        EXPECT_EQ(f->Label5->text(), "GF2  甲厂");
        // The keyboard moves the number and supplier with the lines, as a click does.
        f->DBGrid1->setFocus();
        QTest::keyClick(f->DBGrid1, Qt::Key_Down);
        EXPECT_EQ(f->Label5->text(), "GF1  " + listed("供货商名称").value(1));
        // By kind, descending by code point: 退 U+9000, 进 U+8FDB, 期 U+671F, 支 U+652F.
        f->RadioButton6->setChecked(true);
        f->BitBtn1->click();
        EXPECT_EQ(listed("类型"), (QStringList{"退货返还", "进货支付", "期初应付", "支票"}));

        // A name with a quote is matched as typed; a popup item drops the supplier filter first.
        f->Edit1->setText("乙'");
        // Part of a name is enough: 乙' finds 乙'厂, whose one document is GF1.
        f->BitBtn1->click();
        EXPECT_EQ(listed(), QStringList{"GF1"});
        f->PopupItems[1]->trigger();   // 进货单
        EXPECT_EQ(listed(), QStringList{"CJ1"});
        f->PopupItems[3]->trigger();   // 付款单
        EXPECT_EQ(listed(), (QStringList{"GF1", "GF2"}));
        f->PopupItems[4]->trigger();   // 欠款单据查询
        // A document counts as open when its debt is not zero, whatever the sign: CJ1 with 20, GF1
        // with 80 and GF2 with −40 are listed, while CT1 with 0 is not.
        EXPECT_EQ(listed(), (QStringList{"CJ1", "GF1", "GF2"}));
        f->PopupItems[0]->trigger();
        EXPECT_EQ(listed().size(), 4);
        f->SpeedButton8->click();
    });
}

TEST_F(SupplierAccountsWindow, DeletesTheSelectedDocumentAndKeepsTheListFiltered)
{
    open([&](TwlzwghsForm* f) {
        f->BitBtn1->click();
        purchasing::SupplierDocuments()->moveTo(3);   // CJ1
        // Deleting acts on the current row, so the test stops here if the order of the list has
        // changed, rather than deleting another document and failing on sums that say little.
        ASSERT_EQ(purchasing::SupplierDocuments()->field("单号").asString(), "CJ1");
        s.hook.answers.push_back(ui::Answer::Cancel);
        f->SpeedButton3->click();
        EXPECT_EQ(s.hook.lastText(), "说明：删除该单后库存将减少，原进货操作将撤销！\n\n确定删除吗？");
        // Five headers are still there after the cancelled question, the customer's XS1 included.
        EXPECT_EQ(s.count("单据汇总"), 5);
        f->Edit1->setText("甲");
        f->BitBtn1->click();
        // With 乙'厂 filtered out the list is GF2, CT1, CJ1, so the receipt has moved from row 3 to
        // row 2.
        purchasing::SupplierDocuments()->moveTo(2);   // CJ1 again
        f->SpeedButton3->click();
        EXPECT_EQ(listed(), (QStringList{"GF2", "CT1"}));
        EXPECT_EQ(s.goodsValue("A", "库存数量"), 5);
        // Undoing the receipt takes its debt of 20 off the payable, 100 − 20 = 80, and the line
        // below gets its payment of 30 back into cash, 1000 + 30 = 1030.
        EXPECT_EQ(s.value("select [我方应付金额] from [供货商] where [供货商名称]='甲厂'").toDouble(), 80);
        EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), 1030);
        // Only receipts return as a whole.
        purchasing::SupplierDocuments()->moveTo(0);
        // Row 0 is now GF2, a payment, so the refusal names the CJ prefix that a returnable
        // document must have.
        f->SpeedButton4->click();
        EXPECT_EQ(s.hook.lastText(), "该单据不能退货，只有以“CJ”开头的单据才能退货！");
        f->SpeedButton8->click();
    });
}

TEST_F(SupplierAccountsWindow, RebuildsTheAccountsAndPrintsThem)
{
    open(
        [&](TwlzwghsForm* f) {
            // N27 opens the same window class as N12 but under another title, so the title shows
            // which command was taken.
            EXPECT_EQ(f->windowTitle(), "供应商供货统计");
            f->PageControl1->setCurrentIndex(3);
            f->BitBtn4->click();
            db::Dataset* rows = purchasing::SupplierAccountRows();
            ASSERT_EQ(rows->recordCount(), 3);
            EXPECT_EQ(db::displayText(rows->value(1, "供货商名称")), "甲厂");
            // Owed 50 − 10, paid 30 − 10 + 40.
            EXPECT_EQ(db::displayText(rows->value(1, "未付金额")), "-20");
            f->SpeedButton20->click();
            const report::Page& p = firstPage(TWolaPreview::lastPreview());
            expectLabels(p, {{"QRLabel2", "查询日期：" + f->DateEdit7->text() + "至" + f->DateEdit8->text()},
                             {"QRLabel13", "记录数：3"}},
                         "account print");
            EXPECT_TRUE(p.texts().contains("供货商商品销售情况"));
            f->SpeedButton22->click();
        },
        "N27");
    // The next opening empties the table.
    open([&](TwlzwghsForm* f) { f->SpeedButton8->click(); });
    EXPECT_EQ(s.count("供货商帐务"), 0);
}

TEST_F(SupplierAccountsWindow, TheGoodsTabsShowReceiptsLessReturnsAndTheReturnsPositive)
{
    // Gives the seeded CJ1 line the same 单位 as the lines added below, so that the unit cannot
    // split goods A into two summary rows.
    s.exec("update [单据明细] set [单位]='个'");
    s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[单价],[数量],[总金额]) "
           "values ('CT1','A','商品A','个',5,-2,-10)");
    s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[单价],[数量],[总金额]) "
           "values ('CJ1','GONE','已删商品','个',1,1,1)");   // no longer in the goods master
    open([&](TwlzwghsForm* f) {
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_EQ(purchasing::SupplySummary()->recordCount(), 0);
        f->BitBtn2->click();
        db::Dataset* summary = purchasing::SupplySummary();
        ASSERT_EQ(summary->recordCount(), 1);
        // The receipt's 5 pieces less the 2 returned make 3, and 50 − 10 = 40 in money. GONE is
        // missing from this summary, yet it is one of the three rows in SupplyLines below.
        EXPECT_EQ(db::displayText(summary->value(0, "数量")), "3");
        EXPECT_EQ(db::displayText(summary->value(0, "总金额")), "40");
        EXPECT_EQ(purchasing::SupplyLines()->recordCount(), 3);
        f->BitBtn3->click();
        db::Dataset* returns = purchasing::ReturnSummary();
        ASSERT_EQ(returns->recordCount(), 1);
        // The return is stored as −2 pieces and −10 yuan. This tab turns the sign round, in the
        // summary as well as in the single lines.
        EXPECT_EQ(db::displayText(returns->value(0, "退货数量")), "2");
        EXPECT_EQ(db::displayText(returns->value(0, "退货总金额")), "10");
        EXPECT_EQ(db::displayText(purchasing::ReturnLines()->value(0, "退货数量")), "2");
        f->Returned.flow->setChecked(true);
        f->Returned.print->click();
        const report::Page& p = firstPage(TWolaPreview::lastPreview());
        expectLabels(p, {{"QRLabel1", "供货商退货明细表"}, {"QRLabel12", "供货商名称"}, {"QRLabel13", "记录数：1"}}, "return flow");
        EXPECT_EQ(cells(p, "QRDBText9"), QStringList{"甲厂"});
        // No exception for "全部供货商" on these tabs: it is a name like any other.
        f->Edit2->setText("全部供货商");
        f->BitBtn2->click();
        EXPECT_EQ(purchasing::SupplySummary()->recordCount(), 0);
        f->Supply.flow->setChecked(true);
        EXPECT_EQ(f->Supply.pages->currentIndex(), 1);

        // The goods filter: a supplier first, then the lists as last queried narrowed without a new query.
        f->Edit2->clear();
        f->Supply.find->click();
        EXPECT_EQ(s.hook.lastText(), "请选择供货商名称！");
        f->BitBtn2->click();
        // With the lines gone from the database, a new query would come back empty. Rows that
        // still show up after the filter can only be the ones loaded before.
        s.exec("delete from [单据明细]");   // not queried again: the rows stay
        f->Edit2->setText("甲");
        // Two callbacks for two openings, taken in order. The first confirms with no goods typed
        // and leaves 1 summary row and 3 lines. The second types part of a name with blanks around
        // it and finds 已删商品, which has a line but no summary row.
        s.onEach<TwlzwghsgjcxForm>({[&](TwlzwghsgjcxForm* g) {
                                        EXPECT_EQ(g->windowTitle(), "供货情况高级查询");
                                        EXPECT_EQ(g->Label6->text(), f->Supply.from->text() + " 至 " + f->Supply.to->text());
                                        EXPECT_EQ(g->Label7->text(), "甲");
                                        g->BitBtn1->click();
                                    },
                                    [&](TwlzwghsgjcxForm* g) {
                                        g->Edit1->setText(" 已删 ");
                                        g->BitBtn1->click();
                                    }});
        f->Supply.find->click();
        EXPECT_EQ(purchasing::SupplySummary()->recordCount(), 1);
        EXPECT_EQ(purchasing::SupplyLines()->recordCount(), 3);
        f->Supply.find->click();
        EXPECT_EQ(purchasing::SupplySummary()->recordCount(), 0);
        EXPECT_EQ(purchasing::SupplyLines()->recordCount(), 1);
        f->SpeedButton8->click();
    });
}

TEST_F(SupplierAccountsWindow, ViewingAPaymentOrAnOpeningPayablePrintsItsVoucher)
{
    open([&](TwlzwghsForm* f) {
        f->BitBtn1->click();   // GF2, GF1, CT1, CJ1
        struct Case {
            int row;
            QString amount, kind;
        };
        // A payment shows what was paid, 40.00 for GF2. The opening payable GF1 has nothing paid,
        // so its voucher shows the 80.00 due. The rows are taken from the unfiltered list loaded
        // above.
        for (const Case& c : {Case{0, "40.00", "支票"}, Case{1, "80.00", "期初应付"}}) {
            purchasing::SupplierDocuments()->moveTo(c.row);
            f->SpeedButton2->click();
            expectLabels(firstPage(TWolaPreview::lastPreview()),
                         {{"QRLabel32", c.amount}, {"QRLabel33", c.kind}, {"QRLabel2", "开票日期：" + QDate::currentDate().toString("yyyy年MM月dd日")}},
                         qPrintable(c.kind));
        }
        f->SpeedButton8->click();
    });
}
