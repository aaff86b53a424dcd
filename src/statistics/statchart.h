#pragma once
// The one chart of the statistics windows: a bar or a pie series drawn from
// a dataset's label and value columns, as the dataset shows its rows (its
// filter applies), replacing every series each time. Bars get one colour
// each (one set per point in one category: a set has one colour) and show
// their values, negative ones pointing down; a pie shows label and percent
// and leaves out slices of 0 or less, which have no share to draw. There is
// no 3D: the axes and a framed plot area stand for the walls. A chart draws
// at most MaxPoints points, the list's first (its largest, where the list
// is ranked): a bar a point costs a few milliseconds more each, and a year's
// ranking of 20,000 goods would draw for minutes; a pie adds the rest into
// one slice "其他", so that its percentages stay those of the whole list.

#include <QChartView>
#include <QImage>
#include <QList>
#include <QStringList>

class TWolaPreview;

namespace db {
class Dataset;
}

namespace statistics {

enum class ChartKind { Bar, Pie };

class StatChart : public QChartView {
    Q_OBJECT
public:
    static constexpr int MaxPoints = 200;

    StatChart(QWidget* parent, const char* name, const QString& title, bool blueTitle = false);

    // Every series replaced by a new one of the rows' labels and values.
    void draw(ChartKind kind, const db::Dataset* data, const QString& labelColumn, const QString& valueColumn);
    // Every series and axis removed and freed: the chart shows nothing.
    void release();

    QAbstractSeries* currentSeries() const;
    ChartKind kind() const { return mKind; }
    QString title() const;
    // The points as drawn, in order: a pie's labels carry their percent.
    QStringList labels() const;
    QList<double> values() const;

    // The chart drawn at `dpi` on a picture of that size in mm, laid out
    // as it would be on a screen of that size.
    QImage picture(double widthMm, double heightMm, int dpi = 300);

private:
    void drawBars(const QStringList& labels, const QList<double>& values);
    void drawPie(const QStringList& labels, const QList<double>& values);

    ChartKind mKind = ChartKind::Bar;
};

// The chart printed on a page of its own (A4 landscape): its title, the
// print time and its picture, previewed.
TWolaPreview* printChart(StatChart* chart);

} // namespace statistics
