/*
 * Answers a view's questions about rows, titles and cell text straight from the attached dataset,
 * keeping no copy of any value. The dataset's signals come back as model notifications: a reset
 * resets the model, rows read on demand become inserted rows, a changed row becomes a data change.
 * A view that scrolls to the end calls fetchMore, the dataset reads on, and its moreRowsRead
 * signal brings the new rows in here.
 */
#include "platform/db/datasetmodel.h"

#include "platform/db/dataset.h"

namespace db {

DatasetModel::DatasetModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void DatasetModel::setDataset(Dataset* ds)
{
    beginResetModel();
    // Without this the former dataset's signals would still reach the model, and attaching the
    // same dataset twice would run each handler twice.
    if (mDs) disconnect(mDs, nullptr, this, nullptr);
    mDs = ds;
    if (mDs) {
        connect(mDs, &Dataset::reset, this, [this] {
            beginResetModel();
            mRowsShown = mDs->rowsRead();
            endResetModel();
        });
        connect(mDs, &Dataset::moreRowsRead, this, [this](int first, int last) {
            // Both ends are inclusive and count from 0: first 500 and last 2499 insert 2000 rows
            // and leave 2500 shown.
            beginInsertRows({}, first, last);
            mRowsShown = last + 1;
            endInsertRows();
        });
        connect(mDs, &Dataset::rowChanged, this, [this](int row) {
            if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        });
        // The row indicator follows the cursor.
        connect(mDs, &Dataset::currentChanged, this, [this] {
            // The signal's row is the new one only, so all row headers are refreshed to clear the
            // mark from the row left behind.
            if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        });
    }
    mRowsShown = mDs ? mDs->rowsRead() : 0;
    endResetModel();
}

void DatasetModel::setTitle(int column, const QString& title)
{
    // Titles are kept by column position and survive setDataset; clearColumnSettings drops them.
    mTitles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void DatasetModel::clearColumnSettings()
{
    mTitles.clear();
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !mDs) return 0;
    // recordCount would read the whole list, so a list read on demand reports only the rows
    // already announced.
    return mDs->readsOnDemand() ? mRowsShown : mDs->recordCount();
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && mDs && mDs->canReadMore();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent)) mDs->readMore();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !mDs || !mDs->isOpen() ? 0 : mDs->fieldCount();
}

QString DatasetModel::cellText(int row, int column) const
{
    if (!mDs) return {};
    return figureText(mDs->value(row, column), mDs->columnKind(column));
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !mDs) return {};
    if (role == Qt::DisplayRole) return cellText(index.row(), index.column());
    if (role == Qt::EditRole) return mDs->value(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        // A number in a column of kind Text stays flush left.
        const bool figure = mDs->columnKind(index.column()) != ColumnKind::Text &&
                            isFigure(mDs->value(index.row(), index.column()));
        return int((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // A row indicator rather than row numbers: a mark on the current row only.
        if (role == Qt::DisplayRole) return mDs && section == mDs->recNo() ? QStringLiteral("▸") : QString();
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole || !mDs) return {};
    auto t = mTitles.find(section);
    return t != mTitles.end() ? t->second : mDs->fieldName(section);
}

} // namespace db
