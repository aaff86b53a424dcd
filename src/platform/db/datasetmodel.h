#pragma once
// The one item model through which grids show a dataset's visible rows.
// Figures read as figures: numbers flush right, written as their column's
// kind says (Dataset::columnKind); the edit role keeps the stored value.

#include <QAbstractTableModel>
#include <QPointer>

#include <map>

namespace db {

class Dataset;

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(QObject* parent = nullptr);

    void setDataset(Dataset* ds);
    Dataset* dataset() const { return mDs; }

    // Column titles default to the field names.
    void setTitle(int column, const QString& title);
    void clearColumnSettings();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A list read on demand reads on as the grid scrolls to its end.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    QString cellText(int row, int column) const;

private:
    QPointer<Dataset> mDs;
    int mRowsShown = 0;   // of a list read on demand: the rows the views were told of
    std::map<int, QString> mTitles;
};

} // namespace db
