/*
 * Builds and reads a category tree in which each node made by AddCategoryNode carries its record
 * under one item role, beside the caption it shows. BuildCategoryTree fills the tree from the data
 * module's dataset, NodeData reads a record back, and the filters turn a pressed node into a
 * condition on a goods list. Positions and caption searches share one depth-first walk, so an
 * index from AbsoluteIndex is good for NodeAtAbsoluteIndex as long as the tree keeps its shape.
 */
#include "basedata/categorytree.h"

#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/formkit.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>

#include <functional>

namespace basedata {
namespace {

constexpr int NodeDataRole = Qt::UserRole + 1;

// Image 0 on every node, image 1 while it is selected.
const QIcon& nodeIcon()
{
    // Made once, on the first call, and shared by the nodes after that; the QApplication must
    // exist by then because the pixmaps come from its style.
    static const QIcon icon = [] {
        QStyle* style = QApplication::style();
        QIcon i;
        i.addPixmap(style->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal);
        i.addPixmap(style->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Selected);
        return i;
    }();
    return icon;
}

// Walks the nodes in depth-first order until visit returns true.
bool walk(const QTreeWidget* tree, const std::function<bool(QTreeWidgetItem*)>& visit)
{
    std::function<bool(QTreeWidgetItem*)> down = [&](QTreeWidgetItem* node) {
        // The node comes before its children, and a true from any depth ends the enclosing loops,
        // so nothing after the match is visited.
        if (visit(node)) return true;
        for (int i = 0; i < node->childCount(); ++i)
            if (down(node->child(i))) return true;
        return false;
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (down(tree->topLevelItem(i))) return true;
    return false;
}

} // namespace

QTreeWidgetItem* AddCategoryNode(QTreeWidget* tree, QTreeWidgetItem* parent, const TNodeData& data)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, data.CategoryName);
    node->setIcon(0, nodeIcon());
    node->setData(0, NodeDataRole, QVariant::fromValue(data));
    return node;
}

TNodeData NodeData(const QTreeWidgetItem* node)
{
    return node ? node->data(0, NodeDataRole).value<TNodeData>() : TNodeData{};
}

void BuildCategoryTree(QTreeWidget* tree)
{
    // Deletes the old nodes, so no item pointer may be kept across a rebuild.
    tree->clear();
    QTreeWidgetItem* root = AddCategoryNode(tree, nullptr, {0, RootCategoryName});

    // Category numbers are autonumbers, so each names one node and a lookup
    // finds the node a depth-first search would; a null parent reads as 0.
    QHash<qint32, QTreeWidgetItem*> byNumber;
    byNumber.insert(0, root);
    db::Dataset* ds = vekoralDMForm->ADODS_splx;
    ds->close();
    ds->open();
    const int idColumn = ds->fieldIndex("编号");
    const int nameColumn = ds->fieldIndex("商品类型");
    const int parentColumn = ds->fieldIndex("父结点");
    for (int r = 0; r < ds->recordCount(); ++r) {
        const QVariant parentValue = ds->value(r, parentColumn);
        const qint32 parentId = parentValue.isNull() ? 0 : qint32(parentValue.toLongLong());
        // For rows (1, null), (2, 1), (3, 9) in that order, 1 goes under the root, 2 under 1, and
        // 3 finds no node 9 and is skipped; a later row with parent 3 is skipped too, as 3 did not
        // enter the map.
        QTreeWidgetItem* parent = byNumber.value(parentId);
        if (!parent) continue;   // parent missing or later in the table: dropped with its children
        const TNodeData data{qint32(ds->value(r, idColumn).toLongLong()), db::displayText(ds->value(r, nameColumn))};
        QTreeWidgetItem* node = AddCategoryNode(tree, parent, data);
        if (!byNumber.contains(data.CategoryId)) byNumber.insert(data.CategoryId, node);
    }
    ds->close();
}

void FilterOnCategory(db::Dataset* list, qint32 categoryId)
{
    ui::applyFilter(list, db::Filter().equals("类别编号", QString::number(categoryId)));
}

void FilterByCategoryNode(db::Dataset* list, const QTreeWidgetItem* node)
{
    if (!node) return;
    // Tested before the child count: a root with categories has children and would otherwise leave
    // the list as it was.
    if (node->text(0) == RootCategoryName) {
        ui::applyFilter(list, db::Filter());
        return;
    }
    if (node->childCount() > 0) return;
    FilterOnCategory(list, NodeData(node).CategoryId);
}

void GoodsLikeFilter(db::Dataset* list, const QString& text)
{
    // Off first, so that blank text leaves the whole list showing.
    list->setFiltered(false);
    const QString wanted = text.trimmed();
    if (wanted.isEmpty()) return;
    list->setFilter(db::Filter::search({QStringLiteral("商品编号"), QStringLiteral("商品名称")}, wanted));
    list->setFiltered(true);
}

int AbsoluteIndex(const QTreeWidget* tree, const QTreeWidgetItem* node)
{
    if (!node) return -1;
    int index = -1, at = 0;
    // at counts the nodes visited before n. With a root, its child A, A's child A1 and then B, the
    // positions are 0, 1, 2 and 3; a node from another tree is not met and gives -1.
    walk(tree, [&](QTreeWidgetItem* n) {
        if (n == node) {
            index = at;
            return true;
        }
        ++at;
        return false;
    });
    return index;
}

QTreeWidgetItem* NodeAtAbsoluteIndex(const QTreeWidget* tree, int index)
{
    if (index < 0) return nullptr;
    QTreeWidgetItem* found = nullptr;
    int at = 0;
    walk(tree, [&](QTreeWidgetItem* n) {
        if (at++ == index) {
            found = n;
            return true;
        }
        return false;
    });
    return found;
}

QTreeWidgetItem* FindNodeByCaption(const QTreeWidget* tree, const QString& text)
{
    QTreeWidgetItem* found = nullptr;
    walk(tree, [&](QTreeWidgetItem* n) {
        // A part of the caption is enough, and an empty text matches the first node visited.
        if (n->text(0).contains(text, Qt::CaseSensitive)) {
            found = n;
            return true;
        }
        return false;
    });
    return found;
}

CategoryTreeView::CategoryTreeView(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void CategoryTreeView::rebuild()
{
    BuildCategoryTree(this);
    topLevelItem(0)->setExpanded(true);
}

std::optional<TNodeData> CategoryTreeView::chosenCategory() const
{
    const QTreeWidgetItem* node = currentItem();
    if (!node || node->childCount() > 0) return std::nullopt;
    return NodeData(node);
}

void CategoryTreeView::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first, so the current node is already updated when a slot
    // asks for chosenCategory.
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit nodePressed(itemAt(event->position().toPoint()));
}

} // namespace basedata
