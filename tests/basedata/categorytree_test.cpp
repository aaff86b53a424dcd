/*
 * Checks the category tree built from the category table and the goods filter that its nodes set.
 * Each test fills a GoodsShop with rows, builds the tree into a QTreeWidget and compares captions,
 * numbers and positions with those rows. Category numbers follow the order of insertion, so the
 * order of the setup calls is part of the test. The second test opens the shared goods dataset
 * itself and closes it at the end.
 */
#include "basedata/categorytree.h"
#include "goodsshop.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace basedata;

namespace {

// The tree as "name(number)" with children in brackets, depth first.
QString shape(const QTreeWidgetItem* node)
{
    const TNodeData d = NodeData(node);
    QString out = QStringLiteral("%1(%2)").arg(node->text(0)).arg(d.CategoryId);
    if (node->childCount() == 0) return out;
    QStringList kids;
    for (int i = 0; i < node->childCount(); ++i) kids << shape(node->child(i));
    return out + "[" + kids.join(",") + "]";
}

} // namespace

TEST(CategoryTree, RowsWhosParentComesLaterOrIsMissingAreDroppedWithTheirChildren)
{
    GoodsShop s;
    const qint32 clothes = s.category("服装");          // 1
    s.conn().exec("insert into [商品类型] ([商品类型],[父结点]) values ('早到的子类', 4)");   // 2: parent is row 4
    const qint32 shoes = s.category("鞋", clothes);     // 3
    const qint32 late = s.category("玩具");             // 4
    s.category("孤儿", 77);                               // 5: parent missing
    s.category("早到的孙类", 2);                          // 6: child of a dropped row
    s.category("童鞋", shoes);                            // 7
    s.conn().exec("insert into [商品类型] ([商品类型]) values ('无父结点')");   // 8: null parent reads as 0
    ASSERT_EQ(late, 4);

    QTreeWidget tree;
    BuildCategoryTree(&tree);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    // Row 2 names parent 4, which is not in the tree yet when row 2 is read, so it is dropped and
    // takes row 6 with it; row 5 has no parent row at all. Rows 3 and 7 come after their parents
    // and stay.
    EXPECT_EQ(shape(tree.topLevelItem(0)), "所有类别(0)[服装(1)[鞋(3)[童鞋(7)]],玩具(4),无父结点(8)]");

    // Rebuilding starts from an empty tree.
    BuildCategoryTree(&tree);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    // Positions count depth first from the root at 0: 服装 1, 鞋 2, 童鞋 3, 玩具 4, 无父结点 5. Position 6 is
    // past the end and gives a null pointer.
    EXPECT_EQ(AbsoluteIndex(&tree, tree.topLevelItem(0)->child(0)->child(0)->child(0)), 3);
    EXPECT_EQ(NodeAtAbsoluteIndex(&tree, 4)->text(0), "玩具");
    EXPECT_EQ(NodeAtAbsoluteIndex(&tree, 6), nullptr);
    // Part of a caption is enough and the first node in tree order wins: 鞋 is met before 童鞋, and
    // 类别 finds the root.
    EXPECT_EQ(FindNodeByCaption(&tree, "鞋")->text(0), "鞋");
    EXPECT_EQ(FindNodeByCaption(&tree, "类别")->text(0), "所有类别");
}

TEST(CategoryTree, AClickFiltersTheGoodsListOnLeavesOnly)
{
    GoodsShop s;
    const qint32 clothes = s.category("服装");
    const qint32 shoes = s.category("鞋", clothes);
    s.goods("0001", shoes, "是");
    s.goods("0002", shoes);
    s.goods("0003", clothes);
    QTreeWidget tree;
    BuildCategoryTree(&tree);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    QTreeWidgetItem* clothesNode = root->child(0);
    QTreeWidgetItem* shoesNode = clothesNode->child(0);

    db::Dataset* list = vekoralDMForm->ADODS_spxx;
    list->open();
    const auto numbers = [list] {
        QStringList out;
        for (int r = 0; r < list->recordCount(); ++r) out << list->value(r, "商品编号").toString();
        return out;
    };
    // Hides the disabled 0001, so the later steps can tell a click that replaces this filter from
    // one that leaves it.
    list->setFilter(db::Filter().equals("禁用", "否"));
    list->setFiltered(true);
    ASSERT_EQ(numbers(), (QStringList{"0002", "0003"}));

    FilterByCategoryNode(list, clothesNode);   // has children: nothing changes
    EXPECT_EQ(numbers(), (QStringList{"0002", "0003"}));
    FilterByCategoryNode(list, nullptr);       // missed every node
    EXPECT_EQ(numbers(), (QStringList{"0002", "0003"}));
    FilterByCategoryNode(list, shoesNode);     // a leaf shows its disabled goods too
    EXPECT_EQ(numbers(), (QStringList{"0001", "0002"}));
    FilterByCategoryNode(list, root);
    EXPECT_EQ(numbers(), (QStringList{"0001", "0002", "0003"}));

    // A category named like the root also shows every goods.
    shoesNode->setText(0, RootCategoryName);
    // Sets a filter first, so that the unfiltered state below can only come from the click on the
    // renamed leaf.
    FilterOnCategory(list, clothes);
    FilterByCategoryNode(list, shoesNode);
    EXPECT_FALSE(list->isFiltered());
    list->close();
}
