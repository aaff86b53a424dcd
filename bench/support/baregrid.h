#pragma once
// The floor of a window's grid: a plain QTableView over the texts of a
// query's rows held in memory as they come from sqlite (numbers as numbers,
// texts as UTF-8 in one buffer, a QString made only for a cell drawn), reset once for the rows
// shown, in a bare dialog. A figure that fills a grid from a query or filters one is timed
// beside the same statements stepped and the same rows put in this model.

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QTableView;
class QTreeWidget;
struct sqlite3;

namespace bench {

class BareTableModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return int(mShown.size()); }
    int columnCount(const QModelIndex& = {}) const override { return mColumns; }
    QVariant data(const QModelIndex& index, int role) const override;

    // Steps the query (texts bound to ?1…) and holds every row's texts; all rows shown.
    int load(sqlite3* h, const QByteArray& sql, const QList<QByteArray>& params = {});
    // One held row's text cell, as sqlite gave it; empty for a number or null.
    QByteArrayView text(int row, int column) const
    {
        const Cell& c = mCells[size_t(row) * size_t(mColumns) + size_t(column)];
        return c.type == Cell::Text ? QByteArrayView(mText.data() + c.start, qsizetype(c.length)) : QByteArrayView();
    }
    qint64 integer(int row, int column) const { return mCells[size_t(row) * size_t(mColumns) + size_t(column)].i; }
    // One pass over the held rows, one reset: the rows for which keep holds.
    int show(const std::function<bool(int row)>& keep);
    int rowsHeld() const { return mRows; }

private:
    struct Cell {
        enum Type : quint8 { Null, Integer, Real, Text } type = Null;
        quint32 length = 0;
        union {
            qint64 i = 0;
            double d;
            size_t start;   // in mText
        };
    };
    std::vector<char> mText;
    std::vector<Cell> mCells;
    std::vector<int> mShown;
    int mRows = 0;
    int mColumns = 0;
};

// A bare dialog with one plain table view per model, laid out in a column.
class BareGrids : public QDialog {
public:
    explicit BareGrids(int grids, QWidget* parent = nullptr);
    BareTableModel& model(int i) { return *mModels[size_t(i)]; }
    QTableView* view(int i) { return mViews[size_t(i)]; }
    // Adds a plain tree beside the grids.
    QTreeWidget* addTree();
    // Stands where `window` stands, at its size: view i where grids[i] is and shown as it is
    // shown, and for every label, button, line box, group box and tab widget the window shows,
    // a plain one of the same kind, text and state at the same place and size.
    void layLike(const QWidget* window, const std::vector<const QWidget*>& grids);
    // The plain label layLike put where `original` stands; null for none.
    QLabel* plainLabel(const QWidget* original) const;

private:
    std::vector<BareTableModel*> mModels;
    std::vector<QTableView*> mViews;
    std::vector<std::pair<const QWidget*, QLabel*>> mLabels;
};

// Shows the window if it is hidden and lets every posted layout and paint run.
void showAndDraw(QWidget* w);

} // namespace bench
