#pragma once
// The goods-category tree shared by the goods hub, the goods editor's
// picker, the goods pickers and the stock query: built from [商品类型]
// under the root "所有类别", each node carrying its category's identity.

#include <QMetaType>
#include <QString>
#include <QTreeWidget>

#include <optional>

namespace db {
class Dataset;
}

namespace basedata {

inline const QString RootCategoryName = QStringLiteral("所有类别");

// The record on every node: the category's number (0 on the root) and its
// name as it was when the node was made.
struct TNodeData {
    qint32 CategoryId = 0;
    QString CategoryName;
};

// Empties the tree, adds the root, then every [商品类型] row in table order
// under the first node whose number is the row's [父结点]. A row whose
// parent is not in the tree yet is dropped with its own children. The
// caller decides what to expand.
void BuildCategoryTree(QTreeWidget* tree);

// Makes a node with its record and images; parent nullptr adds a top-level node.
QTreeWidgetItem* AddCategoryNode(QTreeWidget* tree, QTreeWidgetItem* parent, const TNodeData& data);

// The record of a node; a default record for nullptr.
TNodeData NodeData(const QTreeWidgetItem* node);

// The goods list's reaction to a press on a node (nullptr: the press missed
// every node): the root shows every row, a node without children its own
// goods, a node with children changes nothing.
void FilterByCategoryNode(db::Dataset* list, const QTreeWidgetItem* node);

// The goods lists' search: the list unfiltered, then, when the trimmed text
// is not empty, only the rows whose 商品编号 or 商品名称 contains it, matched
// literally. The pickers and the statistics windows share it.
void GoodsLikeFilter(db::Dataset* list, const QString& text);

// Filter of a goods list on one category number.
void FilterOnCategory(db::Dataset* list, qint32 categoryId);

// Position of a node in the tree's depth-first order, the first root 0; -1 for nullptr.
int AbsoluteIndex(const QTreeWidget* tree, const QTreeWidgetItem* node);
// The node at that position, or nullptr.
QTreeWidgetItem* NodeAtAbsoluteIndex(const QTreeWidget* tree, int index);
// The first node in depth-first order whose caption contains text (case-sensitive).
QTreeWidgetItem* FindNodeByCaption(const QTreeWidget* tree, const QString& text);

// The category tree as the goods pickers and the goods editor's category
// overlay show it: built under an expanded root, a press of the mouse
// reported with the node it hit.
class CategoryTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit CategoryTreeView(QWidget* parent = nullptr);

    // BuildCategoryTree, then the root expanded.
    void rebuild();
    // The current node's record when goods can hang on it (a node without children).
    std::optional<TNodeData> chosenCategory() const;

signals:
    // node is nullptr when the press missed every node.
    void nodePressed(QTreeWidgetItem* node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace basedata

Q_DECLARE_METATYPE(basedata::TNodeData)
