/*
 * Checks the printed pages of transfer slips, split documents and bundle documents by looking up
 * page items by name and comparing their text, order and size. Saved documents are written to the
 * tables first and printed by number. Documents still being entered are printed from a header
 * struct, with their lines taken from a dataset or from the shared line buffer. A print that is
 * refused returns null and opens no preview.
 */
#include "inventory/cfkbreportform.h"
#include "inventory/datasets.h"
#include "inventory/lltlreportform.h"
#include "inventoryshop.h"
#include "printedpage.h"

#include <gtest/gtest.h>

#include <tuple>

using basedata::DocumentKind;

namespace {

struct StockPrints : ::testing::Test {
    InventoryShop s;
    StockPrints()
    {
        s.goods("1001", 10, 2);
        s.goods("1002", 10, 3);
        s.goods("1003", 10, 4);
    }
    void TearDown() override { TWolaPreview::closeAll(); }

    // Writes a header and two lines of 1.5 pieces. 1002 goes in before 1001, so that a print in
    // table order can be told from one sorted by goods number.
    void transfer(const QString& number)
    {
        s.exec("insert into [调拨单] values(:n,'主仓库','分仓库','2024-05-06','张三','超级用户','分仓库:补货')",
               {{"n", number}});
        for (const char* goods : {"1002", "1001"})
            s.exec("insert into [调拨单明细] ([调拨日期],[调拨单号],[商品编号],[商品名称],[数量],[单位],[规格型号],[颜色]) "
                   "values('2024-05-06',:n,:g,:name,1.5,'个','大号','白')",
                   {{"n", number}, {"g", goods}, {"name", QStringLiteral("商品") + goods}});
    }
    // A split or bundle of 1001 × 2 at cost 2.5 into (or from) 1003 × 1 and 1002 × 2 at 0.125.
    void splitOrBundle(const QString& table, const QString& number)
    {
        // The first two characters name the columns: "拆分单" gives 拆分日期 and 拆分单号, while the whole
        // name gives the table 拆分单明细.
        const QString p = table.left(2);
        s.exec(QStringLiteral("insert into [%1] values(:n,'2024-05-07','分仓库','1001','商品1001',2.5,2,5,'李四','超级用户','拆开卖')")
                   .arg(table),
               {{"n", number}});
        // 1003 is written first, the reverse of the order the print is expected to show.
        for (const auto& [goods, q] : {std::pair{"1003", 1.0}, std::pair{"1002", 2.0}})
            s.exec(QStringLiteral("insert into [%1明细] ([%2日期],[%2单号],[商品编号],[商品名称],[规格型号],[颜色],[单位],"
                                  "[单价],[数量],[总金额]) values('2024-05-07',:n,:g,:name,'大号','白','个',0.125,:q,:a)")
                       .arg(table, p),
                   {{"n", number}, {"g", goods}, {"name", QStringLiteral("商品") + goods}, {"q", q},
                    {"a", lineAmount(q, yuan("0.125")).toDouble()}});
    }
};

// Names the missing item in the failure message. The result is null in that case, since EXPECT
// does not end the test.
const report::PageItem* item(const report::Page& page, const char* name)
{
    const report::PageItem* i = page.find(QString::fromLatin1(name));
    EXPECT_NE(i, nullptr) << name;
    return i;
}

} // namespace

TEST_F(StockPrints, ASavedTransferPrintsUnderTheShopsTitleAndAHeaderlessNumberLeavesNothingBehind)
{
    transfer("DB2405060001");
    const report::Page& page = firstPage(inventory::PrintTransferSlip("DB2405060001"));
    // QRExpr1 is the sum of the two quantities, 1.5 + 1.5 = 3.
    expectLabels(page, {{"QRLabel1", "母婴用品店库存调拨单"}, {"QRLabel7", "主仓库"}, {"QRLabel8", "分仓库"},
                        {"QRLabel9", "张三"}, {"QRLabel10", "DB2405060001"}, {"QRLabel11", "2024-05-06"},
                        {"QRLabel32", "超级用户"}, {"QRLabel33", "分仓库:补货"}, {"QRExpr1", "3"}},
                 "saved transfer");
    EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1002", "1001"}));   // table order
    EXPECT_EQ(cells(page, "QRDBText7"), (QStringList{"1.5", "1.5"}));
    const report::PageItem* title = item(page, "QRLabel1");
    EXPECT_EQ(title->font.family, "华文中宋");
    EXPECT_EQ(title->font.pointSize, 16);
    EXPECT_TRUE(title->font.bold);
    EXPECT_TRUE(title->alignment & Qt::AlignHCenter);
    // The slip's margins: 27 mm at the sides.
    EXPECT_NEAR(item(page, "QRDBText1")->rect.left(), 27, 0.01);

    // Lines without their header: the title stays the shop's, the header fields are empty.
    s.exec("delete from [调拨单]");
    const report::Page& headerless = firstPage(inventory::PrintTransferSlip("DB2405060001"));
    expectLabels(headerless, {{"QRLabel1", "母婴用品店库存调拨单"}, {"QRLabel7", ""}, {"QRLabel8", ""}, {"QRLabel9", ""},
                              {"QRLabel10", ""}, {"QRLabel11", ""}, {"QRLabel32", ""}, {"QRLabel33", ""}},
                 "headerless");
    // Losing the header empties its fields only; both lines are still printed.
    EXPECT_EQ(cells(headerless, "QRDBText1").size(), 2);
}

TEST_F(StockPrints, ASavedSplitOrBundlePrintsItsKindsTextsHeadGoodsAndLinesByGoods)
{
    struct Case {
        DocumentKind kind;
        const char* table;
        const char* number;
        const char* title;
        const char* head;
    };
    const Case cases[] = {{DocumentKind::Split, "拆分单", "CF2405070001", "商品拆分单", "被拆分的商品："},
                          {DocumentKind::Bundle, "捆绑单", "KB2405070001", "商品捆绑单", "捆绑成的商品："}};
    // The header row holds no unit, model or colour for the head goods, so the print has to fetch
    // them from the catalogue. Values that differ from those of the lines show that it does.
    s.exec("update [商品信息] set [单位]='箱',[规格型号]='特大',[颜色]='红' where [商品编号]='1001'");
    for (const Case& c : cases) {
        splitOrBundle(c.table, c.number);
        const report::Page& page = firstPage(inventory::PrintSplitBundleDocument(c.kind, c.number));
        expectLabels(page, {{"QRLabel1", c.title}, {"QRLabel19", c.head}, {"QRLabel21", "分仓库"}, {"QRLabel22", "李四"},
                            {"QRLabel23", "2024-05-07"}, {"QRLabel24", c.number}, {"QRLabel25", "1001"},
                            {"QRLabel26", "商品1001"}, {"QRLabel27", "箱"}, {"QRLabel28", "特大"}, {"QRLabel29", "红"},
                            {"QRLabel30", "2.5"}, {"QRLabel31", "2"}, {"QRLabel32", "5"}, {"QRLabel33", "拆开卖"},
                            {"QRLabel34", "超级用户"}, {"QRExpr1", "3"}, {"QRExpr2", "0.37"}},
                     c.table);
        // By goods number; the summary sums the lines only, not the head goods.
        EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1002", "1003"})) << c.table;
        EXPECT_EQ(cells(page, "QRDBText2"), (QStringList{"商品1002", "商品1003"})) << c.table;
        // The amounts as printed, 0.25 and 0.12, make the 0.37 of QRExpr2. With the head goods' 2
        // pieces and amount of 5 the sums would read 5 and 5.37 instead of 3 and 0.37.
        EXPECT_EQ(cells(page, "QRDBText8"), (QStringList{"0.25", "0.12"})) << c.table;
    }

    // The head goods gone from the catalogue, or no header at all: nothing is shown.
    TWolaPreview::closeAll();
    s.exec("delete from [商品信息] where [商品编号]='1001'");
    EXPECT_EQ(inventory::PrintSplitBundleDocument(DocumentKind::Split, "CF2405070001"), nullptr);
    // The goods are put back so that the bundle below can fail for one reason only, its number
    // having no header.
    s.goods("1001", 10, 2);
    EXPECT_EQ(inventory::PrintSplitBundleDocument(DocumentKind::Bundle, "KB2405079999"), nullptr);
    EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
    EXPECT_TRUE(s.hook.messages.empty());
}

TEST_F(StockPrints, AnEnteredDocumentWithoutLinesPrintsTitleLabelsAndZeroSums)
{
    // Fields left unset, such as the number and the remark, must print as empty text. The cost is
    // already text and is printed as it stands.
    inventory::SplitBundleHeader h;
    h.warehouse = "主仓库";
    h.goodsNumber = "1001";
    h.cost = "2";
    const report::Page& page = firstPage(inventory::PrintEnteredSplitBundleDocument(DocumentKind::Bundle, h));
    expectLabels(page, {{"QRLabel1", "商品捆绑单"}, {"QRLabel19", "捆绑成的商品："}, {"QRLabel21", "主仓库"},
                        {"QRLabel24", ""}, {"QRLabel25", "1001"}, {"QRLabel30", "2"}, {"QRLabel33", ""},
                        {"QRExpr1", "0"}, {"QRExpr2", "0"}},
                 "entered bundle");
    EXPECT_TRUE(cells(page, "QRDBText1").isEmpty());
    for (const char* fixed : {"汇总合计", "商品编号", "备    注", "操作员："}) EXPECT_NE(page.findText(fixed), nullptr) << fixed;

    // The transfer being entered needs both warehouses; then without lines it prints its title and a sum of 0 too.
    TWolaPreview::closeAll();
    inventory::TransferSlipHeader t;
    db::Dataset* none = inventory::ADOQ_dbdmxxx();
    // Each case lacks one warehouse, so the message must name the right one. The single space
    // shows that a blank name counts as empty.
    for (const auto& [out, in, text] : {std::tuple{" ", "分仓库", "调出仓库不能为空！"}, std::tuple{"主仓库", "", "调入仓库不能为空！"}}) {
        t.outWarehouse = out;
        t.inWarehouse = in;
        EXPECT_EQ(inventory::PrintEnteredTransferSlip(t, none), nullptr);
        EXPECT_EQ(s.hook.lastText(), text);
    }
    EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
    // The source is still 主仓库 from the loop's last turn, so the slip is now complete except for
    // lines.
    t.inWarehouse = "分仓库";
    const report::Page& slip = firstPage(inventory::PrintEnteredTransferSlip(t, none));
    expectLabels(slip, {{"QRLabel1", "母婴用品店库存调拨单"}, {"QRLabel7", "主仓库"}, {"QRLabel10", ""}, {"QRExpr1", "0"}},
                 "empty slip");
}

TEST_F(StockPrints, ALongNameKeepsOneLineOfItsFixedWidthAndTheRowItsHeight)
{
    // The print below is not handed these lines. It reads the buffer behind SplitLines(), so what
    // is appended through this variable has to arrive there.
    basedata::LineBuffer lines = inventory::SplitLines();
    basedata::DocumentLine l = documentLine("1002", 1, "3");
    l.name = QString(40, QChar(0x957f));   // far wider than its cell
    lines.append(l);
    lines.append(documentLine("1003", 2, "4"));
    // The same long name goes into the head goods' label, so that both places a name is printed
    // are measured.
    inventory::SplitBundleHeader h;
    h.goodsName = l.name;
    const report::Page& page = firstPage(inventory::PrintEnteredSplitBundleDocument(DocumentKind::Split, h));
    // The name comes from the buffer's own name column.
    EXPECT_EQ(cells(page, "QRDBText2"), (QStringList{l.name, "商品1003"}));
    std::vector<const report::PageItem*> names;
    for (const report::PageItem& i : page.items)
        if (i.name == "QRDBText2" || i.name == "QRLabel26") names.push_back(&i);
    // Two lines and the head goods make three names. The test must stop here otherwise, because
    // names[0] and names[1] are used below.
    ASSERT_EQ(names.size(), 3u);
    for (const report::PageItem* i : names) {
        EXPECT_NEAR(i->rect.width(), 34.9, 0.01) << i->name.toStdString();
        EXPECT_NEAR(i->rect.height(), 6.6, 0.01) << i->name.toStdString();
        // The text was found whole above, so the name is neither shortened nor wrapped; it is the
        // cell that keeps its 34.9 by 6.6 mm.
        EXPECT_FALSE(i->text.contains('\n'));
    }
    EXPECT_NEAR(names[1]->rect.top() - names[0]->rect.top(), 6.6, 0.01);
    // 1 × 3 for the first line and 2 × 4 for the second make 11.
    EXPECT_EQ(cells(page, "QRExpr2"), QStringList{"11"});
}
