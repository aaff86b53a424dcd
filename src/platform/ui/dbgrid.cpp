/*
 * Shows a db::Dataset in a table without editing and keeps the table's current row and the
 * dataset's position in step. A move in the grid calls moveTo(), a move in the dataset comes back
 * through followDataset(), and mSyncing keeps one from setting off the other. Requested column
 * widths are held in mWidths, because a model reset loses the header's own, and restoreLayout()
 * applies them again. StandardGridLook paints the cells, drawing selected cells and check box
 * columns itself.
 */
#include "platform/ui/dbgrid.h"

#include "platform/db/dataset.h"
#include "platform/db/datasetmodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

namespace ui {

// Draws the bottom and right edges only; the other two lie with the neighbours above and to the
// left. The save and restore keep the pen from carrying over into the next cell.
void StandardGridLook::DrawCellGridLines(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setPen(GridLineColour);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->restore();
}

void StandardGridLook::DrawSelectedCell(QPainter* painter, const QRect& rect, const QString& text,
                                        Qt::Alignment alignment)
{
    painter->save();
    painter->fillRect(rect, SelectedCellColour);
    painter->setPen(SelectedTextColour);
    // Anything not right-aligned, centred text included, is drawn from the left.
    const Qt::Alignment side = (alignment & Qt::AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
    // A cell 100 pixels wide leaves 95 for right-aligned text and 97 for left-aligned; longer text
    // is elided to that width.
    const QRect inner = rect.adjusted(2, 2, side == Qt::AlignRight ? -3 : -1, 0);
    const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, inner.width());
    painter->drawText(inner, int(side | Qt::AlignTop | Qt::TextSingleLine), shown);
    painter->restore();
}

void StandardGridLook::setCheckBoxColumn(int column, bool on)
{
    if (on) mCheckBoxColumns.insert(column);
    else mCheckBoxColumns.remove(column);
}

void StandardGridLook::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (mCheckBoxColumns.contains(index.column())) {
        painter->fillRect(option.rect, (option.state & QStyle::State_Selected) ? SelectedCellColour
                                                                               : option.palette.base().color());
        QStyleOptionButton box;
        // The box leaves four pixels of the cell's height free and stops at 14: a 20-pixel cell
        // gives 14, a 16-pixel one gives 12.
        const int side = qMin(option.rect.height() - 4, 14);
        box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
        const QVariant v = index.data(Qt::EditRole);
        // Text counts as ticked only when it is exactly "1"; other types are ticked when not zero,
        // so a null value shows an empty box.
        const bool ticked = v.typeId() == QMetaType::QString ? v.toString() == "1" : v.toDouble() != 0;
        box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        QWidget* view = qobject_cast<QWidget*>(parent());
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_CheckBox, &box, painter, view);
        if (!(option.state & QStyle::State_Selected)) DrawCellGridLines(painter, option.rect);
        return;
    }
    if (option.state & QStyle::State_Selected) {
        // The base delegate is passed over here, so a selected cell gets this class's colours and
        // no grid lines.
        DrawSelectedCell(painter, option.rect, index.data(Qt::DisplayRole).toString(),
                         Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    DrawCellGridLines(painter, option.rect);
}

DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent), mModel(new db::DatasetModel(this))
{
    setModel(mModel);
    mLook = new StandardGridLook(this);
    setItemDelegate(mLook);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are chosen with the arrow keys; Tab leaves the grid for the window's next control.
    setTabKeyNavigation(false);
    setShowGrid(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setFixedWidth(12);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // A reopened or filtered dataset resets the model, and with it the header's sections.
    connect(mModel, &QAbstractItemModel::modelReset, this, &DBGrid::restoreLayout);

    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });
    // Connected after setModel(), which gives the view a new selection model; a later setModel()
    // would leave this connection on the old one.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (mSyncing || !mDs || !current.isValid()) return;
        mSyncing = true;
        mDs->moveTo(current.row());
        mSyncing = false;
    });
}

void DBGrid::setDataset(db::Dataset* ds)
{
    if (mDs) disconnect(mDs, nullptr, this, nullptr);
    // Setting the same dataset again keeps the widths; another one starts without any.
    if (ds != mDs) mWidths.clear();
    mDs = ds;
    mModel->setDataset(ds);
    if (mDs) {
        // Queued, so the row is followed from the event loop, once the code that emitted the reset
        // has returned.
        connect(mDs, &db::Dataset::reset, this, &DBGrid::followDataset, Qt::QueuedConnection);
        connect(mDs, &db::Dataset::currentChanged, this, [this] { followDataset(); });
    }
    followDataset();
}

void DBGrid::followDataset()
{
    if (mSyncing || !mDs) return;
    int row = mDs->recNo();
    // A position outside the model's rows, as in an empty dataset, leaves the current cell as it
    // is.
    if (row < 0 || row >= mModel->rowCount()) return;
    mSyncing = true;
    // The column is kept while the row moves; with no current cell column() is -1, which becomes
    // 0.
    const int column = qMax(0, currentIndex().column());
    setCurrentIndex(mModel->index(row, column));
    mSyncing = false;
}

void DBGrid::setColumnWidths(const QList<int>& widths)
{
    for (int i = 0; i < widths.size(); ++i) setColumnWidth(i, widths[i]);
}

void DBGrid::setColumnWidth(int column, int width)
{
    // The requested width is stored, not the widened one, so the room for dates is worked out anew
    // at each reset. Negative widths are stored as 0, meaning hidden.
    mWidths[column] = qMax(0, width);
    applyWidth(column, width);
}

void DBGrid::restoreLayout()
{
    // Widths for columns the model lacks now are skipped but kept, and apply once a reset brings
    // those columns back.
    for (auto it = mWidths.cbegin(); it != mWidths.cend(); ++it)
        if (it.key() < mModel->columnCount()) applyWidth(it.key(), it.value());
}

int DBGrid::wholeDateWidth(int column) const
{
    // A date (or date and time) column is as wide as its first row's date, so that no date is cut.
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}(:\\d{2})?)?$"));
    // Zero means no minimum width. An empty first cell, or text such as "2024/3/9", gives the same
    // answer.
    if (mModel->rowCount() == 0) return 0;
    const QString text = mModel->index(0, column).data().toString();
    if (!date.match(text).hasMatch()) return 0;
    // A text 70 pixels wide with a margin of 3 asks for 70 + 6 + 6 = 82 pixels.
    return fontMetrics().horizontalAdvance(text) + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 6;
}

void DBGrid::applyWidth(int column, int width)
{
    if (width <= 0) {
        setColumnHidden(column, true);
    } else {
        setColumnHidden(column, false);
        // A requested 60 becomes 82 when the date needs 82. The call must name QTableView, since
        // this class's own setColumnWidth() calls applyWidth() again and would never end.
        QTableView::setColumnWidth(column, qMax(width, wholeDateWidth(column)));
    }
}

void DBGrid::setColumnTitle(int column, const QString& title) { mModel->setTitle(column, title); }

void DBGrid::setCheckBoxColumn(int column, bool on)
{
    mLook->setCheckBoxColumn(column, on);
    // The delegate only records the column, so the repaint has to be asked for here.
    viewport()->update();
}

void DBGrid::setCellSelection(bool on)
{
    // The selection mode stays single, so with this on one cell is selected instead of one row.
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+End goes to the last row, so the count is asked for first and its result dropped; the
    // base class then picks its target from the rows the model has after that call. End alone
    // stays in its row and needs none of this.
    if (action == MoveEnd && (modifiers & Qt::ControlModifier) && mDs && mDs->canReadMore()) mDs->recordCount();
    return QTableView::moveCursor(action, modifiers);
}

} // namespace ui
