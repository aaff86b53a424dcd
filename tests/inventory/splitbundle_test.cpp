#include "inventory/splitbundle.h"
#include "inventoryshop.h"
#include "platform/db/dberror.h"

#include <gtest/gtest.h>

using basedata::DocumentKind;

namespace {

// 1001 held 6 of 10 in 主仓库 at cost 2; 1002 held in 主仓库; 1003 only in 分仓库; 1004 held in 主仓库.
struct SplitBundleShop : InventoryShop {
    SplitBundleShop() : InventoryShop(false)
    {
        goods("1001", 10, 2);
        goods("1002", 4, 3);
        goods("1003", 5, 4);
        goods("1004", 7, 5);
        stockRow("1001", "主仓库", 6, 2);
        stockRow("1002", "主仓库", 4, 3);
        stockRow("1003", "分仓库", 5, 4);
        stockRow("1004", "主仓库", 7, 5);
    }
    // Everything the postings may write, to compare before and after a refusal.
    QStringList written()
    {
        QStringList all;
        for (const char* t : {"拆分单", "拆分单明细", "捆绑单", "捆绑单明细", "商品库存", "商品信息", "单据汇总"})
            all << rows(QStringLiteral("select * from [%1] order by rowid").arg(QString::fromUtf8(t)));
        return all;
    }
};

// Head 1001 × 3 in 主仓库 on 2024-05-06, handled by 张三.
inventory::SplitBundleDocument document(DocumentKind kind, QList<basedata::DocumentLine> lines)
{
    inventory::SplitBundleDocument d;
    d.kind = kind;
    d.date = QDate(2024, 5, 6);
    d.warehouse = " 主仓库 ";
    d.handler = "张三 ";
    d.remark = " 拆开卖 ";
    d.operatorName = "超级用户";
    d.goodsNumber = " 1001 ";
    d.goodsName = "商品1001";
    d.cost = yuan("2");
    d.quantity = 3;
    d.lines = lines;
    return d;
}

} // namespace

TEST(SplitBundlePosting, ASplitTakesTheHeadAndAddsEachLineToPresentAndMissingRows)
{
    SplitBundleShop s;
    // 1002 has a row in 主仓库, 1003 none there; the head goods is also a line; 1004 moves by 0.
    const QList<basedata::DocumentLine> lines = {documentLine("1002", 2, "1.5"), documentLine("1003", 1.5, "0.125"),
                                                 documentLine("1001", 1, "2"), documentLine("1004", 0, "5")};
    EXPECT_EQ(inventory::PostSplit(document(DocumentKind::Split, lines)), "CF2405060001");
    EXPECT_EQ(s.rows("select * from [拆分单]"),
              QStringList{"CF2405060001|2024-05-06|主仓库|1001|商品1001|2|3|6|张三|超级用户|拆开卖"});
    EXPECT_EQ(s.rows("select [拆分日期],[拆分单号],[商品编号],[商品名称],[规格型号],[颜色],[单位],[单价],[数量],[总金额] "
                     "from [拆分单明细] order by [编号]"),
              (QStringList{"2024-05-06|CF2405060001|1002|商品1002|大号|白|个|1.5|2|3",
                           "2024-05-06|CF2405060001|1003|商品1003|大号|白|个|0.125|1.5|0.19",
                           "2024-05-06|CF2405060001|1001|商品1001|大号|白|个|2|1|2",
                           "2024-05-06|CF2405060001|1004|商品1004|大号|白|个|5|0|0"}));
    // The totals: the head loses 3 and gains its line's 1.
    EXPECT_EQ(s.stock("1001"), 8);
    EXPECT_EQ(s.stock("1002"), 6);
    EXPECT_EQ(s.stock("1003"), 6.5);
    EXPECT_EQ(s.stock("1004"), 7);
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|4|2");
    EXPECT_EQ(s.warehouseRow("1002", "主仓库"), "0|6|3");
    EXPECT_EQ(s.warehouseRow("1003", "主仓库"), "0|1.5|0.125");   // made at the line's price
    EXPECT_EQ(s.warehouseRow("1003", "分仓库"), "0|5|4");
    EXPECT_EQ(s.warehouseRow("1004", "主仓库"), "0|7|5");
    // No cost price moves and no money is booked.
    EXPECT_EQ(s.rows("select [成本价] from [商品信息] order by [商品编号]"), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(s.count("单据汇总"), 0);
    EXPECT_EQ(s.count("捆绑单"), 0);

    // The next of the day; a head larger than its stock leaves the stock negative.
    inventory::SplitBundleDocument more = document(DocumentKind::Split, {documentLine("1002", 1, "3")});
    more.quantity = 20;
    EXPECT_EQ(inventory::PostSplit(more), "CF2405060002");
    EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|-16|2");
}

TEST(SplitBundlePosting, ABundleConsumesItsLinesIntoAProductWithoutARow)
{
    SplitBundleShop s;
    // 1003 has no row in 主仓库: it goes to −q at the line's price; 1004 is made there at the head's cost.
    inventory::SplitBundleDocument d = document(DocumentKind::Bundle, {documentLine("1003", 2, "0.5"),
                                                                       documentLine("1002", 1, "3")});
    d.goodsNumber = "1004";
    d.goodsName = "商品1004";
    d.cost = yuan("1.2345");
    d.warehouse = "分仓库";
    d.quantity = 0.5;
    s.exec("delete from [商品库存] where [商品编号]='1004'");
    s.exec("delete from [商品库存] where [商品编号]='1003'");
    EXPECT_EQ(inventory::PostBundle(d), "KB2405060001");
    EXPECT_EQ(s.rows("select [捆绑单号],[仓库名称],[商品编号],[成本价],[数量],[总金额] from [捆绑单]"),
              QStringList{"KB2405060001|分仓库|1004|1.2345|0.5|0.6172"});
    EXPECT_EQ(s.rows("select [捆绑单号],[商品编号],[商品名称],[数量] from [捆绑单明细] order by [编号]"),
              (QStringList{"KB2405060001|1003|商品1003|2", "KB2405060001|1002|商品1002|1"}));
    EXPECT_EQ(s.warehouseRow("1003", "分仓库"), "0|-2|0.5");
    EXPECT_EQ(s.warehouseRow("1002", "分仓库"), "0|-1|3");
    EXPECT_EQ(s.warehouseRow("1002", "主仓库"), "0|4|3");
    EXPECT_EQ(s.warehouseRow("1004", "分仓库"), "0|0.5|1.2345");
    EXPECT_EQ(s.stock("1003"), 3);
    EXPECT_EQ(s.stock("1002"), 3);
    EXPECT_EQ(s.stock("1004"), 7.5);
    EXPECT_EQ(s.rows("select [成本价] from [商品信息] order by [商品编号]"), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(s.count("单据汇总"), 0);
    EXPECT_EQ(s.count("拆分单"), 0);
}

TEST(SplitBundlePosting, TheChecksRefuseInTheirOrderAndEachRefusalWritesNothing)
{
    using Box = inventory::SplitBundleProblem::Box;
    struct Case {
        DocumentKind kind;
        std::function<void(inventory::SplitBundleDocument&)> spoil;
        const char* text;
        Box box;
    };
    const auto noLines = [](inventory::SplitBundleDocument& d) { d.lines.clear(); };
    const std::vector<Case> cases = {
        // Each case also spoils everything after it, so that the order shows.
        {DocumentKind::Split, [&](auto& d) { noLines(d); d.goodsNumber = " "; }, "单据中没有业务发生不能保存！", Box::None},
        {DocumentKind::Split, [](auto& d) { d.goodsNumber = " "; d.warehouse = ""; }, "被拆分商品编号不能为空！", Box::Goods},
        {DocumentKind::Bundle, [](auto& d) { d.goodsNumber = ""; }, "捆绑成的商品编号不能为空！", Box::Goods},
        {DocumentKind::Split, [](auto& d) { d.warehouse = " "; d.handler = ""; }, "拆分仓库不能为空！", Box::Warehouse},
        {DocumentKind::Bundle, [](auto& d) { d.warehouse = ""; }, "捆绑仓库不能为空！", Box::Warehouse},
        {DocumentKind::Split, [](auto& d) { d.handler = " "; d.quantity.reset(); }, "经办人不能为空！", Box::Handler},
        {DocumentKind::Split, [](auto& d) { d.quantity.reset(); d.goodsNumber = "9999"; }, "拆分数量不是有效的数字！",
         Box::Quantity},
        {DocumentKind::Bundle, [](auto& d) { d.quantity.reset(); }, "捆绑数量不是有效的数字！", Box::Quantity},
        // A goods gone from the catalogue since it was picked: no stock row is made for it.
        {DocumentKind::Split, [](auto& d) { d.goodsNumber = "9999"; d.lines[0].goodsNumber = "9998"; },
         "被拆分商品编号不正确，请核查！", Box::Goods},
        {DocumentKind::Bundle, [](auto& d) { d.goodsNumber = "9999"; }, "捆绑成的商品编号不正确，请核查！", Box::Goods},
        {DocumentKind::Bundle, [](auto& d) { d.lines[1].goodsNumber = "9998"; }, "该行商品编号不正确，请核查！", Box::None},
    };
    SplitBundleShop s;
    const QStringList before = s.written();
    for (const Case& c : cases) {
        inventory::SplitBundleDocument d =
            document(c.kind, {documentLine("1002", 1, "3"), documentLine("1004", 1, "5")});
        c.spoil(d);
        const std::optional<inventory::SplitBundleProblem> p = inventory::CheckSplitBundleDocument(d);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->text, c.text);
        EXPECT_EQ(p->box, c.box) << c.text;
        EXPECT_EQ(p->warning, QString::fromUtf8(c.text) == "该行商品编号不正确，请核查！") << c.text;
        // The posting refuses the goods and the quantity too, whoever calls it.
        if (c.box == Box::Quantity || QString::fromUtf8(c.text).contains("不正确")) {
            const auto post = [&] { c.kind == DocumentKind::Split ? inventory::PostSplit(d) : inventory::PostBundle(d); };
            EXPECT_ANY_THROW(post()) << c.text;
        }
        EXPECT_EQ(s.written(), before) << c.text;
    }
    // 退出's save does not ask for lines; a whole document passes.
    inventory::SplitBundleDocument d = document(DocumentKind::Split, {});
    EXPECT_EQ(inventory::CheckSplitBundleDocument(d, true), std::nullopt);
    d.lines = {documentLine("1002", 1, "3")};
    EXPECT_EQ(inventory::CheckSplitBundleDocument(d), std::nullopt);
}

TEST(SplitBundlePosting, AFailureAfterTheLinesRollsTheWholeDocumentBack)
{
    SplitBundleShop s;
    // The head goods' warehouse row is the last write of either kind.
    s.exec("create trigger fail_head before update on [商品库存] when new.[商品编号]='1001' "
           "begin select raise(abort, '磁盘已满'); end");
    const QStringList before = s.written();
    for (const DocumentKind kind : {DocumentKind::Split, DocumentKind::Bundle}) {
        const inventory::SplitBundleDocument d =
            document(kind, {documentLine("1002", 2, "3"), documentLine("1003", 1, "4")});
        try {
            kind == DocumentKind::Split ? inventory::PostSplit(d) : inventory::PostBundle(d);
            ADD_FAILURE() << "posted through the failure";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains("磁盘已满")) << e.message().toStdString();
        }
        EXPECT_EQ(s.written(), before);
    }
    // Mended, the same day's number is still the first.
    s.exec("drop trigger fail_head");
    EXPECT_EQ(inventory::PostSplit(document(DocumentKind::Split, {documentLine("1002", 2, "3")})), "CF2405060001");
}
