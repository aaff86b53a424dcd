/*
 * Works the payables page of the hub through its buttons and handlers: searching a party,
 * filtering its documents by debt, moving the date range and printing. Two linked datasets carry
 * the state, the list of parties and the documents of the party chosen. Within a test the steps
 * build on each other, since the filter item and the range stay in force until changed.
 */
#include "financehub.h"
#include "printedpage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// GoogleTest builds a new fixture object for each test, so seeding in the constructor gives every
// test the same rows before its hub opens.
class Payables : public FinanceHub {
protected:
    Payables()
    {
        supplier("贝亲", 40);
        supplier("O'Neil母婴", 0);
        supplier("好孩子", 12);
        // The number after the party is 1 for a supplier and 2 for a member. The last amount is
        // the debt, negative on the return CT01.
        document("CJ01", "贝亲", 1, 10);
        document("CJ02", "贝亲", 1, 0);
        document("CT01", "贝亲", 1, -5);
        document("CJ00", "贝亲", 1, 7, lastMonth());
        // A member who bears the supplier's name: its sale is no payable.
        document("XS01", "贝亲", 2, 3);
        document("CJ03", "O'Neil母婴", 1, 0);
    }

    static void chooseFilter(TcwzhglForm* f, int item)
    {
        // Setting the index from code does not emit QComboBox::activated. The direct call makes
        // sure the handler runs, and it has to follow the new index.
        f->ComboBox4->setCurrentIndex(item);
        f->ComboBox4Change();
    }
};

} // namespace

TEST_F(Payables, SearchShowsTheFirstMatchesDocumentsAndTheFilterKeepsDebtsEitherWay)
{
    openHub([](TcwzhglForm* f) {
        db::Dataset* parties = finance::ADODS_ysyfhz();
        db::Dataset* docs = finance::ADOQ_ysyfmx();

        f->Edit1->setText(" o'n ");   // literal, without case, trimmed
        f->BitBtn14->click();
        EXPECT_EQ(column(parties, "往来单位"), QStringList{"O'Neil母婴"});
        EXPECT_EQ(column(docs, "单号"), QStringList{"CJ03"});

        f->Edit1->setText("贝");
        f->BitBtn14->click();
        EXPECT_EQ(column(parties, "往来单位"), QStringList{"贝亲"});
        // CJ00 is missing because it is dated last month, XS01 because it belongs to a member.
        EXPECT_EQ(column(docs, "单号"), QStringList({"CT01", "CJ02", "CJ01"})) << "the month's supplier documents, newest first";

        // Item 1 keeps any debt other than zero, so -5 stays beside 10; item 2 keeps zero debts.
        // Item 0 comes last to show that the filter comes off again.
        const struct {
            int item;
            QStringList numbers;
        } filters[] = {{1, {"CT01", "CJ01"}}, {2, {"CJ02"}}, {0, {"CT01", "CJ02", "CJ01"}}};
        for (const auto& c : filters) {
            chooseFilter(f, c.item);
            EXPECT_EQ(column(docs, "单号"), c.numbers) << "item " << c.item;
        }

        // The filter chosen stays for the next party's documents; the range moves them.
        chooseFilter(f, 1);
        // An earlier start lets in CJ00 with its debt of 7, while CJ02 stays out because item 1 is
        // still chosen.
        f->DateEdit7->setText(lastMonth());
        f->BitBtn10->click();
        EXPECT_EQ(column(docs, "单号"), QStringList({"CT01", "CJ01", "CJ00"}));

        f->Edit1->setText("无此单位");
        f->BitBtn14->click();
        EXPECT_EQ(parties->recordCount(), 0);
        EXPECT_EQ(docs->recordCount(), 0);
        // Without a match the query gets a name that none of the seeded parties bears, so the
        // previous party's documents do not linger.
        EXPECT_EQ(docs->params().value("khmc").toString(), "XXXYYYZZZ");

        f->Edit1->clear();
        f->BitBtn14->click();
        EXPECT_EQ(parties->recordCount(), 3) << "an empty search shows every party";
    });
}

TEST_F(Payables, PrintsTheSummaryAndOnePartysDocuments)
{
    openHub([](TcwzhglForm* f) {
        f->SpeedButton15->click();
        const report::Page& sum = firstPage(TWolaPreview::lastPreview());
        expectLabels(sum, {{"QRLabel1", "应收应付汇总表"}, {"count", "记录数：3"}}, "summary");
        EXPECT_EQ(cells(sum, "QRDBText1"), QStringList({"贝亲", "O'Neil母婴", "好孩子"}));
        EXPECT_EQ(cells(sum, "sum2"), QStringList{"0"});
        // 40 + 0 + 12, the payables of the suppliers and not the debts of their documents.
        EXPECT_EQ(cells(sum, "sum3"), QStringList{"52"});
        const QString time = sum.find("time")->text;
        EXPECT_TRUE(time.startsWith("打印时间：")) << time.toStdString();
        EXPECT_EQ(time, time.trimmed()) << "this print's time has no blanks after it";

        // Puts the cursor on 贝亲 before the click handler runs; the title checked below names that
        // party.
        finance::ADODS_ysyfhz()->first();
        f->DBGrid6CellClick();
        f->ComboBox4->setCurrentIndex(1);
        f->ComboBox4Change();
        const int before = TWolaPreview::openPreviews().size();
        f->BitBtn11->click();
        // Without a new preview, lastPreview() would still give the summary printed before.
        ASSERT_EQ(TWolaPreview::openPreviews().size(), before + 1);
        const report::Page& docs = firstPage(TWolaPreview::lastPreview());
        expectLabels(docs,
                     {{"QRLabel1", "应收应付明细表（贝亲）"},
                      {"range", "统计日期：" + f->DateEdit7->text() + " 至 " + f->DateEdit8->text()},
                      {"count", "记录数：2"}},
                     "documents");
        EXPECT_EQ(cells(docs, "QRDBText2"), QStringList({"CT01", "CJ01"}));
        EXPECT_EQ(cells(docs, "sum4"), QStringList{"200"});
        // Falls short of the 200 above by the net debt of the two documents, 10 - 5 = 5.
        EXPECT_EQ(cells(docs, "sum5"), QStringList{"195"});
        EXPECT_TRUE(docs.find("time")->text.endsWith("    "));
    });
}

TEST_F(Payables, WithoutSuppliersTheListIsEmptyAndNothingPrintsItsDocuments)
{
    // The documents stay in their table; what is missing is a party to print them for.
    exec("delete from [供货商]");
    openHub([](TcwzhglForm* f) {
        EXPECT_EQ(finance::ADODS_ysyfhz()->recordCount(), 0);
        const int before = TWolaPreview::openPreviews().size();
        f->BitBtn11->click();
        EXPECT_EQ(TWolaPreview::openPreviews().size(), before);
    });
}
