#pragma once
// The one item model through which grids show a dataset's visible rows.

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
    // Fixed decimals for a numeric column ("0.00" is 2); -1 shows the stored value.
    void setDecimals(int column, int decimals);
    void clearColumnSettings();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString cellText(int row, int column) const;

private:
    QPointer<Dataset> mDs;
    std::map<int, QString> mTitles;
    std::map<int, int> mDecimals;
};

} // namespace db
