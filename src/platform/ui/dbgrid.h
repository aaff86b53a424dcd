#pragma once
// The grid every window shows a dataset in, drawn with the standard look:
// the current row green with red text, orange lines along each other cell's
// bottom and right edge, centred titles, whole-row selection, no editing.
// The widths and hidden columns a window sets stay through every reopening
// and filtering of the dataset; a date is never cut, and another text cut
// by its column ends with "…". Figures stand flush right, written as the
// dataset model's one rule for their column's kind.

#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>

namespace db {
class Dataset;
class DatasetModel;
}

namespace ui {

inline const QColor GridLineColour(255, 150, 50);
inline const QColor SelectedCellColour(50, 255, 50);
inline const QColor SelectedTextColour(255, 50, 50);

class StandardGridLook : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Yes/no columns drawn as check boxes, ticked when the value is true.
    void setCheckBoxColumn(int column, bool on = true);
    // The orange lines along a cell's bottom and right edges.
    static void DrawCellGridLines(QPainter* painter, const QRect& rect);
    // Green fill, then the text in red two pixels in from the top left
    // (or the top right, for a figure set flush right).
    static void DrawSelectedCell(QPainter* painter, const QRect& rect, const QString& text,
                                 Qt::Alignment alignment = Qt::AlignLeft);

private:
    QSet<int> mCheckBoxColumns;
};

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataset(db::Dataset* ds);
    db::Dataset* dataset() const { return mDs; }
    db::DatasetModel* datasetModel() const { return mModel; }

    // Widths of the columns from the first on; a width of 0 hides the column.
    // Kept until another dataset is set.
    void setColumnWidths(const QList<int>& widths);
    void setColumnWidth(int column, int width);
    void setColumnTitle(int column, const QString& title);
    // Selects single cells instead of whole rows (the rights grid).
    void setCellSelection(bool on);
    void setCheckBoxColumn(int column, bool on = true);

signals:
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);

protected:
    // Ctrl+End goes to the last row of a list read on demand, not of the rows read so far.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void followDataset();
    void applyWidth(int column, int width);
    int wholeDateWidth(int column) const;
    void restoreLayout();

    db::DatasetModel* mModel;
    StandardGridLook* mLook;
    db::Dataset* mDs = nullptr;
    bool mSyncing = false;
    QMap<int, int> mWidths;   // what the window set, by column
};

} // namespace ui
