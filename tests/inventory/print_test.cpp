/*
 * Checks the printed page of a loss or overflow by reading the labels and column cells of the
 * first preview page. One test prints saved documents by kind and number, so the content comes
 * from the tables; the other prints from the open form before anything is saved. Previews stay
 * open after the call that made them, and the fixture closes them after each test.
 */
#include "app/runcommand.h"
#include "inventory/bsbyform.h"
#include "inventory/bsbyreportform.h"
#include "inventory/datasets.h"
#include "inventoryshop.h"
#include "printedpage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using inventory::LossKind;

namespace {

struct LossPrint : ::testing::Test {
    InventoryShop s;
    LossPrint()
    {
        s.goods("1001", 10, 2);
        s.goods("1002", 10, 3);
        s.stockRow("1001", "主仓库", 10);
    }
    // Runs before s is destroyed, so the previews close while the shop still exists. Open previews
    // are shared between tests, and the entered-document test expects to find none.
    void TearDown() override { TWolaPreview::closeAll(); }
};

} // namespace

TEST_F(LossPrint, ASavedDocumentPrintsItsHeaderItsLinesInTableOrderAndTheQuantitySum)
{
    // 1002 is entered before 1001, so the cells below tell entry order from sorting by goods
    // number. The quantities sum to 2 + 1.5 = 3.5.
    const QString bs = inventory::PostLossOverflowDocument(
        lossDocument(LossKind::Loss, {lossLine("1002", 2, "破"), lossLine("1001", 1.5)}));
    const TWolaPreview* preview = inventory::PrintLossOverflowDocument(LossKind::Loss, bs);
    const report::Page& page = firstPage(preview);
    expectLabels(page, {{"QRLabel1", "商品报损单"}, {"QRLabel2", "报损仓库："}, {"QRLabel3", "主仓库"},
                        {"QRLabel4", "报损日期："}, {"QRLabel5", "2024-05-06"}, {"QRLabel6", bs},
                        {"QRLabel7", "破损"}, {"QRLabel8", "张三"}, {"QRLabel9", "超级用户"}, {"QRExpr1", "3.5"}},
                 "saved loss");
    EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1002", "1001"}));
    EXPECT_EQ(cells(page, "QRDBText7"), (QStringList{"破", ""}));
    // No amounts anywhere on the page.
    for (const report::PageItem& i : page.items) EXPECT_FALSE(i.text.contains("单价") || i.text.contains("金额"));

    // An overflow reads its own captions; then a number without a header prints empty header fields.
    const QString by = inventory::PostLossOverflowDocument(lossDocument(LossKind::Overflow, {lossLine("1001", 4)}));
    expectLabels(firstPage(inventory::PrintLossOverflowDocument(LossKind::Overflow, by)),
                 {{"QRLabel1", "商品报溢单"}, {"QRLabel2", "报溢仓库："}, {"QRLabel4", "报溢日期："}, {"QRLabel6", by}},
                 "saved overflow");
    // Removes the header but leaves the line. QRLabel6 then prints empty although the number was
    // passed in, so the page takes it from the header row, while the title follows from the kind.
    s.exec("delete from [报溢单]");
    const report::Page& headerless = firstPage(inventory::PrintLossOverflowDocument(LossKind::Overflow, by));
    expectLabels(headerless, {{"QRLabel1", "商品报溢单"}, {"QRLabel3", ""}, {"QRLabel5", ""}, {"QRLabel6", ""},
                              {"QRLabel7", ""}, {"QRLabel8", ""}, {"QRLabel9", ""}},
                 "headerless");
    EXPECT_EQ(cells(headerless, "QRDBText1"), QStringList{"1001"});
}

TEST_F(LossPrint, TheEnteredDocumentNeedsOnlyItsWarehouse)
{
    // Set before the command runs, because the form is modal: these steps happen inside
    // runCommand, and the close lets it return.
    s.hook.onModal<TbsbyForm>([&](TbsbyForm* f) {
        // No line has been entered yet either, which the check before saving would report first;
        // printing complains of the warehouse instead.
        f->SpeedButton5->click();
        EXPECT_EQ(s.hook.lastText(), "仓库名称不能为空！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
        // The buffer shares its lines with the form: the quantity 2 appended here is what the page
        // sums.
        basedata::LineBuffer b = inventory::LossLines();
        b.append(lossLine("1001", 2));
        f->ComboBox1->setCurrentIndex(1);
        f->ComboBox2->setCurrentIndex(f->ComboBox2->findText("主仓库"));
        f->DateEdit1->setDate(QDate(2024, 5, 6));
        f->Edit1->setText(" 多出的 ");
        f->SpeedButton5->click();
        f->close();
    });
    app::runCommand("N23");
    ASSERT_EQ(TWolaPreview::openPreviews().size(), 1);
    const report::Page& page = firstPage(TWolaPreview::lastPreview());
    expectLabels(page, {{"QRLabel1", "商品报溢单"}, {"QRLabel3", "主仓库"}, {"QRLabel5", "2024-05-06"},
                        {"QRLabel6", "BY2405060001"}, {"QRLabel7", "多出的"}, {"QRLabel8", ""},
                        {"QRLabel9", "超级用户"}, {"QRExpr1", "2"}},
                 "entered");
    // The page already carries a document number, yet printing has stored no header.
    EXPECT_EQ(s.count("报溢单"), 0);
}
