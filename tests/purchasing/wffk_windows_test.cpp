/*
 * Works the window that pays a supplier, from the figures it opens with to the rows a saved
 * voucher leaves behind. Each test queues a callback with onEach before calling
 * OpenSupplierPayment, drives the controls inside that callback while the window is open, and
 * checks the database or the last preview once the call has returned. The payable and cash balance
 * seeded by the fixture are the starting point of the expected sums. Messages and their answers
 * pass through s.hook, so an answer has to be queued before the click that asks for it.
 */
#include "purchasing/wffkform.h"
#include "purchasing/wffkreportform.h"

#include "platform/ui/currencyedit.h"
#include "printedpage.h"
#include "purchaseshop.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct PaymentVoucherWindow : ::testing::Test {
    PurchaseShop s;

    PaymentVoucherWindow()
    {
        s.exec("update [用户信息] set [用户名称]='沃岚母婴店',[联系电话]='0571-8888',[联系地址]='杭州路1号'");
        s.exec("insert into [供货商] ([供货商名称],[联系电话],[联系地址],[我方应付金额]) values ('宏达婴童','139000','义乌市场3号',1234.5)");
        s.exec("update [帐户信息] set [累计余额]=2000 where [现金及银行]='现金'");
    }
    // A preview can outlive the window that opened it, and the print test relies on that, so
    // previews are closed here rather than left for the next test to find.
    void TearDown() override { TWolaPreview::closeAll(); }

    QString told()
    {
        // Without a message there is no back() to read. Icons other than Error and Question come
        // out as "|other", so an expectation names text and icon in one string.
        if (s.hook.messages.empty()) return {};
        const ui::MessageCall& m = s.hook.messages.back();
        return m.text + (m.icon == ui::Icon::Error ? "|error" : m.icon == ui::Icon::Question ? "|question" : "|other");
    }
    QString today(const char* pattern) { return QDate::currentDate().toString(QString::fromUtf8(pattern)); }
};

} // namespace

TEST_F(PaymentVoucherWindow, OpensOnThePayableAndSavesAfterTheHandlerAndTheQuestion)
{
    // Number 0002 is already taken today, so the window has to offer 0003. No row is seeded for
    // 2024-05-06, which is why that day starts at 0001.
    s.exec("insert into [供货商付款单号] values (:d,:n)", {{"d", QDate::currentDate()}, {"n", "GF" + today("yyMMdd") + "0002"}});
    s.onEach<TwffkForm>({[&](TwffkForm* f) {
        EXPECT_EQ(f->windowTitle(), "付款单（供货商）");
        EXPECT_EQ(f->Label9->text(), "宏达婴童");
        EXPECT_EQ(f->Label10->text(), "1234.50元");
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("1234.5"));
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate());
        EXPECT_EQ(f->Label11->text(), "单号：GF" + today("yyMMdd") + "0003");
        EXPECT_EQ(f->ComboBox1->currentText(), "现金");
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        // Another day shows that day's first number.
        f->DateEdit1->setDate(QDate(2024, 5, 6));
        EXPECT_EQ(f->Label11->text(), "单号：GF2405060001");

        f->BitBtn1->click();
        EXPECT_EQ(told(), "经办人不能为空！|error");
        EXPECT_EQ(QApplication::focusWidget(), f->ComboBox2);
        f->ComboBox2->setCurrentText("张三");
        f->CurrencyEdit1->setValue(yuan("-1"));
        f->BitBtn1->click();
        EXPECT_EQ(told(), "付款金额不能为负数，请重新输入！|error");
        EXPECT_EQ(s.count("单据汇总"), 0);

        // Cancel at the question writes nothing and keeps the voucher open.
        f->CurrencyEdit1->setValue(yuan("300"));
        f->ComboBox1->setCurrentText("支票");
        // The queued answer serves one question. The second click finds the queue empty, and the
        // question then lets the save go ahead.
        s.hook.answers.push_back(ui::Answer::Cancel);
        f->BitBtn1->click();
        EXPECT_EQ(told(), "单据保存后不能再修改，是否确认保存！\n\n管理员可以在往来帐目中整单删除错误的单据！|question");
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(s.count("单据汇总"), 0);
        const size_t shown = s.hook.messages.size();
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(s.hook.messages.size(), shown + 1);   // the question only
    }});
    purchasing::OpenSupplierPayment("宏达婴童");
    EXPECT_EQ(s.rows("select [单据号],[开单日期],[实付金额],[欠款金额],[单据说明],[经办人] from [单据汇总]"),
              QStringList{"GF2405060001|2024-05-06|300|-300|支票|张三"});
    // 1234.5 − 300 = 934.5 still owed. The 300 leaves the 现金 account, 2000 − 300 = 1700, although
    // the voucher names 支票 as the way of payment.
    EXPECT_EQ(s.value("select [我方应付金额] from [供货商] where [供货商名称]='宏达婴童'").toDouble(), 934.5);
    EXPECT_EQ(s.value("select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), 1700);
}

TEST_F(PaymentVoucherWindow, PrintsWhatTheVoucherShowsUnsaved)
{
    s.onEach<TwffkForm>({[&](TwffkForm* f) {
        f->ComboBox2->setCurrentText("李四");
        // The blanks around the note are there to be trimmed: QRLabel34 is expected without them.
        f->Edit1->setText(" 五月货款 ");
        f->PrintButton->click();
        f->BitBtn2->click();
    }});
    purchasing::OpenSupplierPayment("宏达婴童");
    EXPECT_EQ(s.count("单据汇总"), 0);
    const report::Page& p = firstPage(TWolaPreview::lastPreview());
    EXPECT_NEAR(p.size.width(), 210.08, 0.01);
    EXPECT_NEAR(p.size.height(), 90, 0.01);
    expectLabels(p,
                 {{"QRLabel1", "付  款  单"},
                  {"QRLabel2", "开票日期：" + today("yyyy年MM月dd日")},
                  {"QRLabel3", "单号：GF" + today("yyMMdd") + "0001    "},
                  {"QRLabel25", "沃岚母婴店"},
                  {"QRLabel26", "0571-8888"},
                  {"QRLabel27", "杭州路1号"},
                  {"QRLabel28", "宏达婴童"},
                  {"QRLabel29", "139000"},
                  {"QRLabel30", "义乌市场3号"},
                  {"QRLabel31", "壹仟贰佰叁拾肆元伍角"},
                  {"QRLabel32", "1234.50"},
                  {"QRLabel33", "现金"},
                  {"QRLabel34", "五月货款"},
                  {"QRLabel35", "李四"},
                  {"QRLabel36", "超级用户"}},
                 "unsaved voucher");
    EXPECT_TRUE(p.texts().contains("付款方式："));
}
