#include "platform/ui/listreopener.h"

#include "platform/db/dataset.h"
#include "platform/ui/guard.h"

#include <utility>

namespace ui {

ListReopener::ListReopener(db::Dataset* list, const QSet<QString>& tables, QObject* parent, const QString& keyColumn)
    : QObject(parent), mList(list), mTables(tables), mKeyColumn(keyColumn)
{
}

void ListReopener::showAfterReopen(const QString& column, const QVariant& value)
{
    mGoToColumn = column;
    mGoToValue = value;
}

void ListReopener::tablesChanged(const QSet<QString>& tables)
{
    if (mPending || !mList->isOpen() || !tables.intersects(mTables)) return;
    // The notice may come from inside the write (a dataset posting a row):
    // the list is reopened once its writer is done, and once for many notices.
    mPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!mPending) return;
            guarded([this] { reopenNow(); });
        },
        Qt::QueuedConnection);
}

void ListReopener::reopenNow()
{
    mPending = false;
    const QString goToColumn = std::exchange(mGoToColumn, QString());
    const QVariant goToValue = std::exchange(mGoToValue, QVariant());
    if (!mList->isOpen()) return;
    const int row = mList->recNo();
    const bool keyed = row >= 0 && mList->fieldIndex(mKeyColumn) >= 0;
    const QVariant key = keyed ? mList->value(row, mKeyColumn) : QVariant();
    mList->reopen();
    bool placed = !goToColumn.isEmpty() && mList->locate(goToColumn, goToValue);
    if (!placed && keyed) placed = mList->locate(mKeyColumn, key);
    // The record went: the row that took its place.
    if (!placed && mList->recordCount() > 0) mList->moveTo(qBound(0, row, mList->recordCount() - 1));
    emit reopened();
}

} // namespace ui
