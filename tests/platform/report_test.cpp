/*
 * Lays out reports over numbered rows and checks the resulting Document: which items stand on
 * which page, with what text and at what place in millimetres. A test fills a dataset with
 * numbered(), describes the bands on a Report, calls layout(), and reads the pages through find(),
 * findText() and texts(). The same Document goes on to writePdf(), whose file is searched as text.
 * The remaining tests cover number masks, receipt rolls, empty data and the common list built by
 * buildList(). Positions include the page margins.
 */
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/report/fonts.h"
#include "platform/report/format.h"
#include "platform/report/listreport.h"
#include "platform/report/report.h"
#include "platform/ui/painting.h"
#include "testshop.h"

#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using report::Band;
using report::Document;
using report::Page;
using report::PageItem;
using report::PageSetup;
using report::Report;

namespace {

// Rows 1..n: [序号] integer, [名称] "行n", [金额] n × 1.5.
std::unique_ptr<db::Dataset> numbered(int n)
{
    // The condition on the first select makes n = 0 give no rows; without it the recursion would
    // still yield row 1. The parameter has to be set before open(). The caller owns the dataset,
    // while a Report is handed a plain pointer, so the dataset must live as long as the report is
    // laid out.
    auto ds = std::make_unique<db::Dataset>(
        vekoralDMForm->mainADOC, "rows",
        "with recursive n(i) as (select 1 where :n > 0 union all select i + 1 from n where i < :n) "
        "select i as [序号], '行' || i as [名称], i * 1.5 as [金额] from n");
    ds->setParam("n", n);
    ds->open();
    return ds;
}

// A small page so that breaks come after a few rows: 100 × 60 mm, 5 mm
// margins, so 50 mm of bands; title 10, header 5, detail 10, summary 8.
void smallReport(Report& r, db::Dataset* ds)
{
    r.setPage(PageSetup::custom(100, 60, 5, 5, 5, 5));
    r.setDataset(ds);
    // The height passed to title(), columnHeader(), detail() or summary() sets up the band; a
    // later call without one returns the same band to add to or change.
    r.title(10).label("title", "标题").acrossBand().align(Qt::AlignHCenter);
    r.columnHeader(5).text("名称").geometry(0, 0, 40, 5).boxed();
    r.detail(10).field("name", "名称").geometry(0, 0, 40, 10).boxed();
    // This item has no geometry, so its top is the top of the summary band, which the tests use to
    // find where the summary landed.
    r.summary(8).count("count").prefix("记录数：");
}

// Collects the detail items named "name", so its size is also the number of rows on the page.
QStringList rowTexts(const Page& p)
{
    QStringList out;
    for (const auto& i : p.items)
        if (i.name == "name") out << i.text;
    return out;
}

QString pdfText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Latin-1 gives one character for each byte, so the binary parts of a PDF can't upset the
    // search. A file that can't be opened reads as empty text, which fails the checks.
    return QString::fromLatin1(f.readAll());
}

int pdfPageCount(const QString& path)
{
    // The lookahead keeps /Type /Pages, the node that groups the pages, out of the count.
    return int(pdfText(path).count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

} // namespace

TEST(ReportLayout, RowsThatDoNotFitMoveToTheNextPageUnderARepeatedHeader)
{
    TestShop shop;
    auto ds = numbered(9);
    Report r;
    smallReport(r, ds.get());
    const Document doc = r.layout();

    // Page 1: title and header take 15 mm, so three rows; then four rows a page.
    ASSERT_EQ(doc.pageCount(), 3);
    // Page 1 has 50 - 15 = 35 mm left for rows of 10 mm, so three fit and 5 mm stay empty. Later
    // pages have 50 - 5 = 45 mm, enough for four: a row is moved whole and never split.
    EXPECT_EQ(rowTexts(doc.pages[0]), QStringList({"行1", "行2", "行3"}));
    EXPECT_EQ(rowTexts(doc.pages[1]), QStringList({"行4", "行5", "行6", "行7"}));
    EXPECT_EQ(rowTexts(doc.pages[2]), QStringList({"行8", "行9"}));
    for (const Page& p : doc.pages) {
        EXPECT_EQ(p.texts().count("名称"), 1);
        // 55 mm is the page height of 60 less the bottom margin of 5; the tiny allowance is for
        // adding up doubles.
        for (const auto& i : p.items) EXPECT_LE(i.rect.bottom(), 55.0 + 1e-9) << i.text.toStdString();
    }
    EXPECT_EQ(doc.pages[0].texts().count("标题"), 1);
    EXPECT_EQ(doc.pages[1].texts().count("标题"), 0);   // the title prints once
    // Without a title above it, the repeated header starts right at the top margin.
    EXPECT_DOUBLE_EQ(doc.pages[1].findText("名称")->rect.top(), 5.0);

    // The summary follows the last row, on the last page only.
    const PageItem* count = doc.pages[2].find("count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "记录数：9");
    // 5 mm margin, 5 mm header and two rows of 10 mm come before it.
    EXPECT_DOUBLE_EQ(count->rect.top(), 30.0);
    EXPECT_EQ(doc.pages[0].find("count"), nullptr);
}

TEST(ReportLayout, SummaryThatDoesNotFitStartsAPageOfItsOwn)
{
    TestShop shop;
    auto ds = numbered(8);   // without the header, page 2 is full after row 8
    Report r;
    smallReport(r, ds.get());
    // Page 1 still has its header and takes three rows. Page 2 then has all 50 mm for rows, so
    // rows 4 to 8 fill it exactly and the summary of 8 mm finds no room.
    r.columnHeader().setEveryPage(false);
    const Document doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(rowTexts(doc.pages[1]).size(), 5);
    EXPECT_EQ(doc.pages[1].texts().count("名称"), 0);   // header on the first page only
    EXPECT_DOUBLE_EQ(doc.pages[1].find("name")->rect.top(), 5.0);
    EXPECT_TRUE(rowTexts(doc.pages[2]).isEmpty());
    ASSERT_NE(doc.pages[2].find("count"), nullptr);
    // The summary's page has neither title, header nor rows, so the band starts at the margin.
    EXPECT_DOUBLE_EQ(doc.pages[2].find("count")->rect.top(), 5.0);
}

TEST(ReportLayout, PageFooterNumbersEveryPageAtItsFoot)
{
    TestShop shop;
    auto ds = numbered(6);
    Report r;
    smallReport(r, ds.get());
    // The text names the total number of pages, which isn't known until every row and the summary
    // have been placed.
    r.pageFooter(6).pageNumber().acrossBand().align(Qt::AlignRight);
    const Document doc = r.layout();
    // The footer takes 6 mm of every page: two rows on page 1, three on the next.
    ASSERT_EQ(doc.pageCount(), 3);
    // 50 - 15 - 6 = 29 mm leave room for two rows on page 1, and 50 - 5 - 6 = 39 mm for three on
    // page 2, so the sixth row makes a third page.
    EXPECT_EQ(rowTexts(doc.pages[0]).size(), 2);
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QString expected = QStringLiteral("第%1页 共3页").arg(i + 1);
        const PageItem* n = doc.pages[size_t(i)].findText(expected);
        ASSERT_NE(n, nullptr) << expected.toStdString();
        // The footer sits at the foot whatever the rows above it fill: 55 - 6 = 49 mm, on the last
        // page too.
        EXPECT_DOUBLE_EQ(n->rect.top(), 49.0);
    }
}

TEST(ReportLayout, DetailFollowsTheDatasetFilterAndFieldsTakeTheirMasks)
{
    TestShop shop;
    auto ds = numbered(12);
    ds->setFilter(db::Filter::search({"名称"}, "1"));   // 行1, 行10, 行11, 行12
    ds->setFiltered(true);
    Report r;
    r.setDataset(ds.get());
    r.title().label("range", "设计文字");
    r.detail(5).field("no", "序号").geometry(0, 0, 20, 5);
    r.detail().field("amount", "金额").geometry(20, 0, 30, 5).mask("#,##0.00").align(Qt::AlignRight);
    // A column that the dataset doesn't have prints as empty text and doesn't stop the layout.
    r.detail().field("missing", "没有的列").geometry(50, 0, 20, 5);
    r.summary().sum("total", "金额").prefix("合计：").geometry(20, 0, 30, 5);
    r.summary().sum("totalMasked", "金额").mask("0.00元").geometry(60, 0, 30, 5);
    r.summary().sum("count", "序号").geometry(100, 0, 30, 5);
    // Replaces the text given in the design, found by the item's name, so it has to be set before
    // layout().
    r.setLabel("range", "查询日期：2026-01-01至2026-01-31");

    const Document doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    QStringList nos, amounts;
    for (const auto& i : doc.pages[0].items) {
        if (i.name == "no") nos << i.text;
        if (i.name == "amount") amounts << i.text;
        if (i.name == "missing") {
            EXPECT_EQ(i.text, "");
        }
    }
    EXPECT_EQ(nos, QStringList({"1", "10", "11", "12"}));
    EXPECT_EQ(amounts, QStringList({"1.50", "15.00", "16.50", "18.00"}));
    EXPECT_EQ(doc.pages[0].find("range")->text, "查询日期：2026-01-01至2026-01-31");
    // Sums run over the filtered rows alone: 1.5 + 15 + 16.5 + 18 = 51. Without a mask the number
    // is written in its shortest form, after the prefix.
    EXPECT_EQ(doc.pages[0].find("total")->text, "合计：51");
    EXPECT_EQ(doc.pages[0].find("totalMasked")->text, "51.00元");
    EXPECT_EQ(doc.pages[0].find("count")->text, "34");   // integers sum as integers

    // One layout serves several datasets: a field bound again prints the other column.
    r.setFieldColumn("no", "名称");
    // The report was laid out once already; a second layout() starts again from the first row that
    // passes the filter.
    EXPECT_EQ(r.layout().pages[0].find("no")->text, "行1");
}

TEST(ReportLayout, DocumentBlocksOfFramedCellsAndStackedWords)
{
    TestShop shop;
    auto ds = numbered(2);
    Report r;
    r.setDataset(ds.get());
    Band& title = r.title(31.8);
    // A height of 0 lets the cell take the height of its text, here three lines in the base font.
    title.text("付\n款\n人").geometry(0, 18.5, 7.9, 0).boxed();
    // Cells are placed from the left edge given last, and the right edge of the last one is
    // returned: 7.9 + 21.2 + 71.4 = 100.5. The next row of cells can be built on from there.
    const double end = title.textRow(18.5, 6.6, {{21.2, "单位名称"}, {71.4, ""}}, 7.9);
    // Lies exactly over the empty cell of the row above: 7.9 + 21.2 = 29.1, with the same width
    // and height. A named label is used because setLabel() fills it in later.
    title.label("QRLabel27").geometry(29.1, 18.5, 71.4, 6.6).boxed();
    // The widths add up from the left, so the second field starts at 29.1, where the sum cell of
    // the summary is placed as well.
    r.detail(6.6).fieldRow(0, 6.6, {{"QRDBText1", "名称", 29.1}, {"QRDBText2", "金额", 20, "0.00"}});
    Band& summary = r.summary(6.6);
    summary.textRow(0, 6.6, {{29.1, "汇总合计"}});
    summary.sum("QRExpr1", "金额").geometry(29.1, 0, 20, 6.6).boxed();
    r.setLabel("QRLabel27", "某某母婴用品店");
    EXPECT_DOUBLE_EQ(end, 100.5);

    const Page p = r.layout().pages.at(0);
    const PageItem* stacked = p.findText("付\n款\n人");
    ASSERT_NE(stacked, nullptr);
    EXPECT_NEAR(stacked->rect.height(), 3 * report::lineHeightMm(r.baseFont()), 1e-9);
    // Band positions are offset by the page margin: 10 + 7.9.
    EXPECT_DOUBLE_EQ(p.findText("单位名称")->rect.left(), 17.9);
    EXPECT_EQ(p.find("QRLabel27")->text, "某某母婴用品店");
    EXPECT_TRUE(p.find("QRLabel27")->frame.any());
    // The sum cell sits under its column, after the last detail row.
    const PageItem* sum = p.find("QRExpr1");
    EXPECT_EQ(sum->text, "4.5");
    EXPECT_DOUBLE_EQ(sum->rect.left(), p.find("QRDBText2")->rect.left());
    // The margin, the title band and two detail rows come before the summary.
    EXPECT_DOUBLE_EQ(sum->rect.top(), 10 + 31.8 + 2 * 6.6);
}

TEST(ReportFormat, MasksRoundOnTheDecimalValue)
{
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    };
    // Ties go to the even digit, so 0.125 gives 0.12 and 2.5 gives 2. A 0 in the mask forces a
    // digit and a # drops it when it isn't needed, hence "07" but ".5". Rounding comes before
    // grouping: 999.5 becomes 1000 and so gains a comma. A value that rounds to zero loses its
    // minus sign, and characters that are no part of the number stay where they are.
    const Case cases[] = {
        {12.5, "0.00", "12.50"},       {0.125, "0.00", "0.12"},          {0.135, "0.00", "0.14"},
        {2.5, "0", "2"},               {3.5, "0", "4"},                  {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.5, "#,##0", "1,000"},     {3, "0.####", "3"},               {3.14159, "0.####", "3.1416"},
        {-5, "0.0000", "-5.0000"},     {-0.001, "0.00", "0.00"},         {0.5, "#.##", ".5"},
        {12.5, "0.00元", "12.50元"},  {3, "￥0.00", "￥3.00"},         {7, "00", "07"},
        {12.5, "", "12.5"},            {1.0 / 3, "0.000000", "0.333333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report::formatNumber(c.value, c.mask), QString::fromUtf8(c.expected)) << c.value << " " << c.mask;

    // Values of every kind a field may hold.
    EXPECT_EQ(report::formatValue(QVariant(), "0.00"), "");
    // A Money value rounds like a double does, to even: 2.345 gives 2.34.
    EXPECT_EQ(report::formatValue(QVariant::fromValue(*Money::parse("2.345")), "0.00"), "2.34");
    EXPECT_EQ(report::formatValue(QVariant(qint64(7)), "0.00"), "7.00");
    // Text that reads as a number takes the mask; other text, as in the next line, is printed
    // unchanged.
    EXPECT_EQ(report::formatValue(QVariant("8.5"), "0.00"), "8.50");
    EXPECT_EQ(report::formatValue(QVariant("盒"), "0.00"), "盒");
    EXPECT_EQ(report::formatValue(QVariant(12.5), ""), "12.5");
}

TEST(ReportLayout, ReceiptOnA58mmRollKeepsEveryItemOnThePaper)
{
    TestShop shop;
    auto ds = numbered(5);
    Report r;
    // 58 mm wide, margins top 5, bottom 3, left 3, right 5: a 50 mm band.
    PageSetup roll = PageSetup::custom(58, 76, 5, 3, 3, 5);
    // The length of 76 mm is then no limit: the page ends after the last band, as the height of 68
    // mm below shows.
    roll.growsWithContent = true;
    r.setPage(roll);
    r.setDataset(ds.get());
    r.title(20).label("QRLabel1").at(0, 0).font(12, true);
    r.title().label("QRLabel2", "会员卡号：").at(0, 7);
    // A drawn frame is an item too, so the loop over the page below also checks that it keeps to
    // the band.
    r.title().rect(0, 0, 50, 20).pen(Qt::DashDotDotLine);
    r.detail(6).field("QRDBText1", "名称").geometry(0, 0, 30, 6);
    r.detail().field("QRDBText2", "金额").geometry(30, 0, 20, 6).mask("0.00").align(Qt::AlignRight);
    r.summary(10).text("欢迎光临 谢谢惠顾").acrossBand().align(Qt::AlignHCenter);
    r.setLabel("QRLabel1", "某某母婴用品连锁店（中心广场旗舰店）欢迎您的光临与惠顾");

    const Document doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& p = doc.pages[0];
    // The page grows with what is on it: 5 + 20 + 5 × 6 + 10 + 3 mm.
    EXPECT_DOUBLE_EQ(p.size.width(), 58.0);
    EXPECT_DOUBLE_EQ(p.size.height(), 68.0);
    // The band runs from the left margin of 3 mm to 58 - 5 = 53 mm; the allowance is for rounding
    // in doubles.
    for (const auto& i : p.items) {
        EXPECT_GE(i.rect.left(), 3.0 - 1e-9) << i.text.toStdString();
        EXPECT_LE(i.rect.right(), 53.0 + 1e-9) << i.text.toStdString();
    }
    // The long shop name is cut at the band's edge rather than printed off the paper.
    EXPECT_DOUBLE_EQ(p.find("QRLabel1")->rect.right(), 53.0);
    EXPECT_EQ(p.find("QRLabel1")->font.pointSize, 12.0);
    EXPECT_TRUE(p.find("QRLabel1")->font.bold);
    const PageItem* box = nullptr;
    for (const auto& i : p.items)
        if (i.kind == PageItem::Kind::Rect) box = &i;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->frame.style, Qt::DashDotDotLine);

    // A fixed length (6 × lines + 70 mm) prints the same on one page of that length.
    roll.growsWithContent = false;
    // The given length takes the place of the 76 mm as well: five rows make 100 mm, and the 65 mm
    // of bands fit on one page.
    roll.paperLength = 6 * 5 + 70;
    r.setPage(roll);
    const Document fixed = r.layout();
    ASSERT_EQ(fixed.pageCount(), 1);
    EXPECT_DOUBLE_EQ(fixed.pages[0].size.height(), 100.0);
}

TEST(ReportLayout, EmptyReportPrintsTitleAndSummaryOnlyWhenAsked)
{
    TestShop shop;
    auto ds = numbered(0);
    Report r;
    smallReport(r, ds.get());
    r.summary().sum("total", "金额").at(40, 0);
    Document doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(rowTexts(doc.pages[0]).isEmpty());
    // With no rows the count and the sum both print 0, not an empty text.
    EXPECT_EQ(doc.pages[0].find("count")->text, "记录数：0");
    EXPECT_EQ(doc.pages[0].find("total")->text, "0");
    EXPECT_EQ(doc.pages[0].texts().count("标题"), 1);

    // No rows and no wish to print give a document with no pages, and writePdf() reports false for
    // that.
    r.setPrintIfEmpty(false);
    doc = r.layout();
    EXPECT_EQ(doc.pageCount(), 0);
    QTemporaryDir dir;
    EXPECT_FALSE(report::writePdf(doc, dir.filePath("empty.pdf")));

    // A closed dataset or none at all counts as no rows.
    ds->close();
    r.setPrintIfEmpty(true);
    EXPECT_EQ(r.layout().pageCount(), 1);
    // The report may be laid out without a dataset; title and summary still make one page, as they
    // do for an open dataset without rows.
    r.setDataset(nullptr);
    EXPECT_EQ(r.layout().pageCount(), 1);
}

TEST(ReportPdf, WritesOnePdfPagePerLaidOutPageInAChineseFont)
{
    TestShop shop;
    auto ds = numbered(9);
    Report r;
    smallReport(r, ds.get());
    r.setCaption("测试报表");
    const Document doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 3);
    QTemporaryDir dir;
    const QString path = dir.filePath("list.pdf");
    ASSERT_TRUE(report::writePdf(doc, path));
    const QString pdf = pdfText(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(path), 3);
    // Depends on the fonts of the machine: the mapping is checked just where this family is
    // installed.
    if (QFontDatabase::families().contains("WenQuanYi Micro Hei")) {
        // 宋体 is not here: the pages carry the CJK family it maps to.
        EXPECT_EQ(report::resolvedFamily("宋体"), "WenQuanYi Micro Hei");
        EXPECT_TRUE(pdf.contains("WenQuanYi")) << "font not embedded";
    }
    // A folder that doesn't exist makes writePdf() return false; it isn't created.
    EXPECT_FALSE(report::writePdf(doc, dir.filePath("no/such/folder/x.pdf")));

    // A landscape report lays out and prints on the sheet turned.
    r.setPage(PageSetup::a4(report::Orientation::Landscape));
    const Document wide = r.layout();
    // The 190 mm between the margins hold title, header, nine rows and summary, 113 mm in all, so
    // the three small pages become one.
    ASSERT_EQ(wide.pageCount(), 1);
    EXPECT_EQ(wide.pages[0].size, QSizeF(297, 210));
    // The title spans the band, so its right edge shows that the turned width is in use: 297 less
    // a margin of 10.
    EXPECT_DOUBLE_EQ(wide.pages[0].findText("标题")->rect.right(), 287.0);
    const QString widePath = dir.filePath("wide.pdf");
    ASSERT_TRUE(report::writePdf(wide, widePath));
    const auto box = QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)").match(pdfText(widePath));
    ASSERT_TRUE(box.hasMatch());
    // A PDF measures in points of 1/72 inch: 297 / 25.4 x 72 = 841.9 and 210 / 25.4 x 72 = 595.3.
    // The wider figure comes first, so the sheet itself is turned and not just its content.
    EXPECT_NEAR(box.captured(1).toDouble(), 841.9, 1.0);   // points
    EXPECT_NEAR(box.captured(2).toDouble(), 595.3, 1.0);
}

TEST(ListReport, BuildsTheCommonListPrint)
{
    TestShop shop;
    auto ds = numbered(3);
    Report r;
    report::ListLayout l;
    l.caption = "测试清单";
    l.title = "商品基本信息";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel12";
    // A column gives its title, its field and its width, then the mask, the alignment, the text
    // under the column and whether the column is summed. A width that is left out or 0 is open and
    // shares what the fixed columns leave over.
    l.columns = {{"序号", "序号", 20},
                 {"名称", "名称"},
                 {"金额", "金额", 30, "0.00", Qt::AlignRight, "金额合计：", true},
                 {"备注", "名称", 0, {}, Qt::AlignLeft, "----"}};
    // Creates the labels and cells, so it comes before the setLabel() calls, which refer to items
    // by name.
    report::buildList(r, l);
    r.setDataset(ds.get());
    r.setLabel("QRLabel3", report::printTimeText());
    r.setLabel("QRLabel12", report::recordCountText(ds.get()));

    EXPECT_EQ(r.caption(), "测试清单");
    const Document doc = r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& p = doc.pages[0];
    EXPECT_EQ(p.size, QSizeF(210, 297));

    const PageItem* title = p.find("QRLabel1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "商品基本信息");
    EXPECT_TRUE(title->font.bold);
    // Alignment is a set of flags that may hold a vertical part too, so the one flag is tested and
    // not the whole value.
    EXPECT_TRUE(title->alignment & Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(title->rect.left(), 10.0);
    EXPECT_DOUBLE_EQ(title->rect.right(), 200.0);
    const PageItem* time = p.find("QRLabel3");
    // The four blanks at the end belong to the text, so the pattern includes them before its end
    // mark.
    EXPECT_TRUE(time->text.contains(QRegularExpression("^打印时间：\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d    $")));
    EXPECT_TRUE(time->alignment & Qt::AlignRight);

    // Column titles over boxed cells; open widths share the rest of the 190 mm band.
    const PageItem* head = p.findText("名称");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->frame.any());
    EXPECT_DOUBLE_EQ(head->rect.left(), 30.0);
    // 190 - 20 - 30 = 140 mm remain for two open columns, so 70 each. The second column starts at
    // 10 + 20 = 30 mm and the third at 30 + 70 = 100 mm.
    EXPECT_DOUBLE_EQ(head->rect.width(), 70.0);
    // Cells are named by the position of their column, counted from 1, and so is sum3 below.
    // find() returns the first match, here the cell of row 1.
    const PageItem* cell = p.find("QRDBText3");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text, "1.50");
    EXPECT_TRUE(cell->frame.any());
    EXPECT_DOUBLE_EQ(cell->rect.left(), 100.0);
    EXPECT_GT(cell->rect.top(), head->rect.top());

    EXPECT_EQ(p.find("QRLabel12")->text, "记录数：3");
    // 1.5 + 3 + 4.5 = 9, written with the column's own mask after its text.
    EXPECT_EQ(p.find("sum3")->text, "金额合计：9.00");
    EXPECT_DOUBLE_EQ(p.find("sum3")->rect.left(), 100.0);
    // A column with a text but no sum prints that text alone in the summary.
    EXPECT_NE(p.findText("----"), nullptr);
}
