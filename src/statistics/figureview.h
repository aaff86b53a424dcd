#pragma once
// The statistics window's view of its one computed table: a page control
// (tabs shown or hidden) holding the grid and the chart, both over the same dataset,
// and the print of whichever is shown, so that grid, chart and print never
// disagree. The window says which dataset, label column and chart kind.

#include "statistics/statchart.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QStackedWidget;
class QTabBar;
class TWolaPreview;

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
}

namespace statistics {

class FigureView : public QWidget {
    Q_OBJECT
public:
    struct Names {
        const char* pages;     // the page control
        const char* grid;
        const char* content;   // the value list on the chart page
        const char* chart;
        const char* contentCaption;   // "显示内容：", "统计内容："
        QStringList tabs = {};        // the two pages' tabs; none: hidden tabs
    };
    // values: the columns the chart may plot, the first chosen.
    FigureView(QWidget* parent, const Names& names, const QString& chartTitle, const QStringList& values,
               const QString& labelColumn, bool blueTitle = false);

    ui::DBGrid* grid() const { return mGrid; }
    QComboBox* content() const { return mContent; }
    StatChart* chart() const { return mChart; }
    QStackedWidget* pages() const { return mPages; }
    QTabBar* tabs() const { return mTabs; }
    // The row of the chart page's controls, for a window's own switches.
    QHBoxLayout* chartControls() const { return mControls; }

    // The dataset the grid, the chart and the print show.
    void setTable(db::Dataset* table);
    db::Dataset* table() const { return mTable; }

    void showGrid() { showPage(0); }
    void showChart() { showPage(1); }
    bool chartShown() const;

    // The grid laid out over the table as it stands (titles centred, widths).
    void layOut(const QList<int>& widths);
    // The chart redrawn from the table: the label column against the column
    // the value list names.
    void redraw(ChartKind kind);
    // The chart when it is shown, else the table through printTable.
    TWolaPreview* print(const std::function<TWolaPreview*()>& printTable);
    // The chart emptied and the table closed, its filter off.
    void release();

private:
    void showPage(int page);

    QTabBar* mTabs = nullptr;
    QStackedWidget* mPages;
    QHBoxLayout* mControls;
    ui::DBGrid* mGrid;
    QComboBox* mContent;
    StatChart* mChart;
    QString mLabelColumn;
    db::Dataset* mTable = nullptr;
};

} // namespace statistics
