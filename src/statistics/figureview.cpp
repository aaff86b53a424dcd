/*
 * Stacks a grid on page 0 and a chart on page 1 over one dataset that the caller supplies.
 * setTable binds the grid at once, while the chart takes the dataset only when redraw runs, so a
 * changed table needs a redraw too. The stack's current page decides what print returns.
 */
#include "statistics/figureview.h"

#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace statistics {

FigureView::FigureView(QWidget* parent, const Names& names, const QString& chartTitle, const QStringList& values,
                       const QString& labelColumn, bool blueTitle)
    : QWidget(parent), mLabelColumn(labelColumn)
{
    setObjectName(QString::fromLatin1(names.pages));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (!names.tabs.isEmpty()) {
        mTabs = new QTabBar(this);
        mTabs->setExpanding(false);
        for (const QString& t : names.tabs) mTabs->addTab(t);
        outer->addWidget(mTabs);
    }
    mPages = new QStackedWidget(this);
    outer->addWidget(mPages, 1);
    mGrid = ui::kit::grid(mPages, names.grid, nullptr);
    mPages->addWidget(mGrid);
    auto* chartPage = new QWidget(mPages);
    mContent = ui::kit::pickList(chartPage, names.content, 120);
    ui::kit::fillList(mContent, values);
    mChart = new StatChart(chartPage, names.chart, chartTitle, blueTitle);
    auto* v = new QVBoxLayout(chartPage);
    mControls = ui::kit::row({ui::kit::caption(chartPage, names.contentCaption), mContent});
    v->addLayout(mControls);
    v->addWidget(mChart, 1);
    mPages->addWidget(chartPage);
    // The tab index goes straight to the stack, so the tabs must keep the order in which the pages
    // were added.
    if (mTabs) connect(mTabs, &QTabBar::currentChanged, mPages, &QStackedWidget::setCurrentIndex);
}

void FigureView::showPage(int page)
{
    // Moving the tabs switches the stack through the signal, but none comes without tabs or when
    // the tab is unchanged, so the stack is also set directly.
    if (mTabs) mTabs->setCurrentIndex(page);
    mPages->setCurrentIndex(page);
}

bool FigureView::chartShown() const
{
    return mPages->currentIndex() == 1;
}

void FigureView::setTable(db::Dataset* table)
{
    mTable = table;
    if (mGrid->dataset() != table) mGrid->setDataset(table);
}

void FigureView::layOut(const QList<int>& widths)
{
    ui::kit::layOutGrid(mGrid, widths);
}

void FigureView::redraw(ChartKind kind)
{
    mChart->draw(kind, mTable, mLabelColumn, ui::kit::chosen(mContent));
}

TWolaPreview* FigureView::print(const std::function<TWolaPreview*()>& printTable)
{
    return chartShown() ? printChart(mChart) : printTable();
}

// The pointer is kept after closing, so table() still returns the closed dataset.
void FigureView::release()
{
    mChart->release();
    if (mTable) {
        mTable->setFiltered(false);
        mTable->close();
    }
}

} // namespace statistics
