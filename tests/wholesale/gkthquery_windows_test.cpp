/*
 * Checks the query page for customer returns and its find dialog against two posted returns that
 * differ in customer, day, warehouse and cash part. The returns go in through PostCustomerReturn,
 * which stores negative amounts, and the page has to show them positive. A search refills several
 * lists together: the documents, the lines of the current one, a summary and all the lines found.
 * The page must be prepared before the first search, and the find dialog then narrows the same
 * document list by conditions of its own.
 */
#include "documentwindow.h"
#include "members/xzhyform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"
#include "wholesale/customerreturn.h"
#include "wholesale/gkthgjcxform.h"
#include "wholesale/gkthquerypage.h"
#include "wholesaleshop.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QDate May(int day) { return QDate(2024, 5, day); }

// A return of 1 × 30.00 at 0.9 and 1 × 20.00 (A = 47.00) by a customer, R cash back.
void postReturn(const QString& card, const QString& customer, const QDate& day, const char* paid,
                const char* warehouse = "主仓库")
{
    // The due amount is fixed for these two lines: 30 × 0.9 + 20 = 47. Whatever is not paid back
    // in cash counts as 欠款金额.
    wholesale::CustomerReturn r;
    r.party = customer;
    r.partyNumber = card;
    r.warehouse = warehouse;
    r.handler = "张三";
    r.operatorName = "超级用户";
    r.date = day;
    r.lines = {saleLine("2001", 1, "30", 0.9), saleLine("2002", 1, "20")};
    r.due = yuan("47");
    r.paid = yuan(paid);
    wholesale::PostCustomerReturn(r);
}

struct ReturnQuery : ::testing::Test {
    WholesaleShop s;

    ReturnQuery()
    {
        s.goods("2001", 30, 7);
        s.goods("2002", 20, 1);
        s.member({"1001"});
        s.exec("insert into [仓库] ([仓库名称]) values ('二号仓')");
        // The first return leaves 47 − 40 = 7 owed on the card, the second is paid in full. The
        // quote in the second name is there to try the search text.
        postReturn("1001", "会员1001", May(31), "40");
        postReturn("0000", "乐'乐", May(10), "47", "二号仓");
    }
};

} // namespace

TEST_F(ReturnQuery, ListsTheReturnsPositiveAndSearchesNamesInPartButTheSummaryWhole)
{
    wholesale::CustomerReturnQueryPage page;
    page.prepare();
    // Before a search the list is open, so that the grid has its columns, but holds no rows.
    EXPECT_TRUE(page.DBGrid2->dataset()->isOpen() && page.DBGrid2->dataset()->isEmpty());
    page.DateEdit2->setDate(May(1));
    // The first return is dated 31 May itself, so finding it shows that the end date is included.
    page.DateEdit3->setDate(May(31));
    page.BitBtn5->click();

    db::Dataset* docs = page.DBGrid2->dataset();
    EXPECT_EQ(column(docs, "单据号"), (QStringList{"XT2405310001", "XT2405100001"}));
    // The stored amounts are -47, -40 and -7.
    EXPECT_EQ(column(docs, "应付金额"), (QStringList{"47", "47"}));
    EXPECT_EQ(column(docs, "实付金额"), (QStringList{"40", "47"}));
    EXPECT_EQ(column(docs, "欠款金额"), (QStringList{"7", "0"}));
    EXPECT_EQ(column(docs, "单据类型").first(), "销售退货");
    // The first document in the list is the current one, and the lines grid holds only its two
    // lines.
    EXPECT_EQ(page.Label18->text(), "XT2405310001    会员1001");
    EXPECT_EQ(column(page.DBGrid3->dataset(), "数量"), (QStringList{"1", "1"}));
    EXPECT_EQ(column(page.DBGrid3->dataset(), "总金额"), (QStringList{"27", "20"}));
    // The summary adds up both returns by goods: 2 × 27 = 54 for 2001 and 2 × 20 = 40 for 2002.
    EXPECT_EQ(column(page.DBGrid4->dataset(), "退货数量"), (QStringList{"2", "2"}));
    EXPECT_EQ(column(page.DBGrid4->dataset(), "退货总金额"), (QStringList{"54", "40"}));
    // This grid lists the lines of both documents, two for each customer.
    EXPECT_EQ(column(page.DBGrid6->dataset(), "客户名称"), (QStringList{"会员1001", "会员1001", "乐'乐", "乐'乐"}));

    struct Case {
        const char* text;
        QStringList documents;
        int lines, summary;
    };
    const Case cases[] = {
        {"1001", {"XT2405310001"}, 2, 0},        // part of the name: not the summary
        {"会员1001", {"XT2405310001"}, 2, 2},    // the whole name
        {"'", {"XT2405100001"}, 2, 0},           // a quote is matched as typed
        {"0510", {"XT2405100001"}, 2, 0},        // part of the number
        {"无此人", {}, 0, 0},
    };
    for (const Case& c : cases) {
        page.Edit3->setText(c.text);
        page.BitBtn5->click();
        // The dataset fetched once above is refilled by each search, so the pointer stays good
        // throughout.
        EXPECT_EQ(column(docs, "单据号"), c.documents) << c.text;
        EXPECT_EQ(page.DBGrid6->dataset()->recordCount(), c.lines) << c.text;
        EXPECT_EQ(page.DBGrid4->dataset()->recordCount(), c.summary) << c.text;
    }

    // 查看单据 re-prints a return as a return.
    page.Edit3->setText("会员1001");
    // The last case found nothing, so a document has to be found again before it can be printed.
    page.BitBtn5->click();
    page.SpeedButton3->click();
    expectLabels(firstPage(TWolaPreview::lastPreview()),
                 {{"QRLabel1", "顾客退货单"}, {"QRLabel20", "应退金额："}, {"QRLabel31", "47.00元"}}, "return");
    TWolaPreview::closeAll();

    int exits = 0;
    QObject::connect(&page, &wholesale::CustomerReturnQueryPage::exitRequested, [&] { ++exits; });
    page.SpeedButton4->click();
    // The page does not close itself; it signals the wish to leave once and closes its lists.
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(docs->isOpen());
}

TEST_F(ReturnQuery, TheFindDialogNarrowsByCustomerWarehouseAndOperatorOverItsOwnDates)
{
    wholesale::CustomerReturnQueryPage page;
    page.prepare();
    // The page's own start date, kept to show at the end that the dates typed into the dialog do
    // not flow back into the page.
    const QDate from = page.DateEdit2->date();
    s.onEach<TxzhyForm>({[](TxzhyForm* p) {
        EXPECT_EQ(p->CallerMode, members::MemberPickerCaller::ReturnFind);
        p->Edit1->setText("1001");
        p->BitBtn1->click();
    }});
    struct Case {
        const char* what;
        std::function<void(TgkthgjcxForm*)> set;
        QStringList documents;
    };
    // Conditions are joined by "and": 乐'乐 brought goods back into 二号仓, so 乐 together with 主仓库
    // finds nothing, though either alone would find a return.
    const Case cases[] = {
        {"the member picked", [](TgkthgjcxForm* d) { d->SpeedButton1->click(); }, {"XT2405310001"}},
        {"a warehouse", [](TgkthgjcxForm* d) { d->ComboBox1->setCurrentText("二号仓"); }, {"XT2405100001"}},
        {"an operator", [](TgkthgjcxForm* d) { d->ComboBox2->setCurrentText("超级用户"); },
         {"XT2405310001", "XT2405100001"}},
        {"a part of a name and a warehouse",
         [](TgkthgjcxForm* d) {
             d->Edit1->setText("乐");
             d->ComboBox1->setCurrentText("主仓库");
         },
         {}},
    };
    for (const Case& c : cases) {
        // Set again for each case, and each opening must start with an empty customer box, so that
        // no condition is carried over from the case before.
        s.hook.onModal<TgkthgjcxForm>([&](TgkthgjcxForm* d) {
            EXPECT_EQ(d->CallerMode, TgkthgjcxForm::Caller::ReturnQuery);
            EXPECT_TRUE(d->Edit1->text().isEmpty());
            d->DateEdit1->setDate(May(1));
            d->DateEdit2->setDate(May(31));
            c.set(d);
            d->BitBtn1->click();
        });
        page.SpeedButton2->click();
        EXPECT_EQ(column(page.DBGrid2->dataset(), "单据号"), c.documents) << c.what;
    }
    EXPECT_EQ(page.DateEdit2->date(), from);
    page.closeLists();
}
