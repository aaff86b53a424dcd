/*
 * Draws a dataset's label and value columns as a bar or pie series in a Qt chart, and turns that
 * chart into an image for a printed page. draw copies the rows into two lists, clears the old
 * series and axes, and hands the lists to drawBars or drawPie, which each add exactly one series.
 * labels and values read the points back from that series, as no second copy is kept. picture
 * resizes the live chart for a moment, and printChart sets the result under a title on a report
 * page.
 */
#include "statistics/statchart.h"

#include "app/wolapreview.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"
#include "platform/report/report.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>

namespace statistics {

namespace {

// A colour of its own for each point, round the hue circle.
QColor pointColour(int i)
{
    // 47 and 360 share no factor, so a hue comes back only after 360 points, well beyond
    // MaxPoints. Neighbours lie 47 degrees apart: points 0, 1 and 8 get hues 0, 47 and 16.
    return QColor::fromHsv((i * 47) % 360, 200, 230);
}

} // namespace

StatChart::StatChart(QWidget* parent, const char* name, const QString& title, bool blueTitle)
    : QChartView(parent)
{
    setObjectName(QString::fromLatin1(name));
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->setTitle(title);
    QFont f = c->titleFont();
    f.setBold(true);
    c->setTitleFont(f);
    if (blueTitle) c->setTitleBrush(Qt::blue);
    c->legend()->setAlignment(Qt::AlignBottom);
    // With animations on, a picture taken right after draw could catch the bars half grown.
    c->setAnimationOptions(QChart::NoAnimation);
    c->setPlotAreaBackgroundVisible(true);
    c->setPlotAreaBackgroundBrush(Qt::white);
    c->setPlotAreaBackgroundPen(QPen(Qt::darkGray));
}

void StatChart::release()
{
    QChart* c = chart();
    c->removeAllSeries();
    // removeAllSeries deletes the series itself, but removeAxis hands the axis back to the caller,
    // so it is deleted here.
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
}

void StatChart::draw(ChartKind kind, const db::Dataset* data, const QString& labelColumn, const QString& valueColumn)
{
    QStringList labels;
    QList<double> values;
    // A null or closed dataset gives two empty lists, so the old drawing still goes and an empty
    // series takes its place.
    if (data && data->isOpen()) {
        for (int r = 0; r < data->recordCount(); ++r) {
            labels << db::displayText(data->value(r, labelColumn));
            values << data->value(r, valueColumn).toDouble();
        }
    }
    release();
    mKind = kind;
    if (kind == ChartKind::Bar) drawBars(labels, values);
    else drawPie(labels, values);
}

void StatChart::drawBars(const QStringList& labels, const QList<double>& values)
{
    const int n = std::min(int(labels.size()), MaxPoints);
    auto* series = new QBarSeries;
    for (int i = 0; i < n; ++i) {
        auto* set = new QBarSet(labels[i]);
        *set << values[i];
        set->setColor(pointColour(i));
        set->setLabelColor(Qt::black);
        series->append(set);
    }
    QChart* c = chart();
    c->addSeries(series);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsVisible(true);
    auto* x = new QBarCategoryAxis;
    // The only category is blank, because the points' names are the set labels, which the legend
    // shows.
    x->append(QStringLiteral(" "));
    auto* y = new QValueAxis;
    // From 0 whichever way the bars point, so that a negative one points down.
    double low = 0, high = 0;
    for (int i = 0; i < n; ++i) {
        low = std::min(low, values[i]);
        high = std::max(high, values[i]);
    }
    // With no rows, or only zeros, the range would have no length, so it becomes 0 to 1. Values 5
    // and -3 give -3 to 5, which applyNiceNumbers may then widen.
    if (low == high) high = 1;
    y->setRange(low, high);
    y->applyNiceNumbers();
    // attachAxis works only when the series and the axis are already in the same chart, so both
    // are added first.
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

void StatChart::drawPie(const QStringList& labels, const QList<double>& values)
{
    auto* series = new QPieSeries;
    // Holds row numbers, not values, so a slice gets the same colour as the bar of its row. Values
    // -2, 5, 0, 3 give rows 1 and 3.
    QList<int> shown;
    for (int i = 0; i < labels.size(); ++i)
        if (values[i] > 0) shown << i;
    // One place is kept for 其他 when the list is too long: 250 positive rows give 199 slices of
    // their own and 51 summed, 200 in all, while exactly 200 rows each keep their own.
    const int own = shown.size() > MaxPoints ? MaxPoints - 1 : int(shown.size());
    double rest = 0;
    for (int k = 0; k < shown.size(); ++k) {
        const int i = shown[k];
        if (k >= own) {
            rest += values[i];
            continue;
        }
        series->append(labels[i], values[i])->setBrush(pointColour(i));
    }
    if (rest > 0) series->append(QStringLiteral("其他"), rest)->setBrush(Qt::lightGray);
    // The percentages are known once every slice is in.
    for (QPieSlice* s : series->slices()) {
        // percentage is a fraction: 3 of a total of 8 is 0.375 and shows as 37.5%. Both texts go
        // in by one arg call, so a % sign followed by a digit in a goods name is not taken for a
        // place marker.
        s->setLabel(QStringLiteral("%1 %2%").arg(s->label(), QString::number(s->percentage() * 100, 'f', 1)));
        s->setLabelVisible(true);
    }
    chart()->addSeries(series);
}

QAbstractSeries* StatChart::currentSeries() const
{
    // Null before the first draw and after release; labels and values then return empty lists, as
    // qobject_cast passes null through.
    const QList<QAbstractSeries*> s = chart()->series();
    return s.isEmpty() ? nullptr : s.front();
}

QString StatChart::title() const
{
    return chart()->title();
}

QStringList StatChart::labels() const
{
    QStringList out;
    if (auto* bars = qobject_cast<QBarSeries*>(currentSeries()))
        for (QBarSet* set : bars->barSets()) out << set->label();
    else if (auto* pie = qobject_cast<QPieSeries*>(currentSeries()))
        for (QPieSlice* s : pie->slices()) out << s->label();
    return out;
}

QList<double> StatChart::values() const
{
    QList<double> out;
    // drawBars puts one value in each set, so at(0) is the whole set and the list lines up with
    // labels.
    if (auto* bars = qobject_cast<QBarSeries*>(currentSeries()))
        for (QBarSet* set : bars->barSets()) out << set->at(0);
    else if (auto* pie = qobject_cast<QPieSeries*>(currentSeries()))
        for (QPieSlice* s : pie->slices()) out << s->value();
    return out;
}

QImage StatChart::picture(double widthMm, double heightMm, int dpi)
{
    constexpr double ScreenDpi = 96.0;
    // The layout is done in 96 dpi pixels and the image is made in dpi pixels, so text and lines
    // scale up with the picture. 254 by 127 mm at 300 dpi is laid out as 960 by 480 and rendered
    // to 3000 by 1500.
    const QSizeF screen(widthMm / 25.4 * ScreenDpi, heightMm / 25.4 * ScreenDpi);
    QImage image(qRound(widthMm / 25.4 * dpi), qRound(heightMm / 25.4 * dpi), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QChart* c = chart();
    const QRectF shown = c->geometry();
    // The chart on the screen itself is resized, so its geometry is kept in shown and put back
    // below. The layout is activated by hand because it would otherwise wait for the event loop,
    // after the render.
    c->setGeometry(QRectF(shown.topLeft(), screen));
    if (c->layout()) c->layout()->activate();
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is returned.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        scene()->render(&p, QRectF(image.rect()), QRectF(shown.topLeft(), screen));
    }
    c->setGeometry(shown);
    if (c->layout()) c->layout()->activate();
    return image;
}

TWolaPreview* printChart(StatChart* chart)
{
    report::Report r;
    r.setCaption(chart->title());
    r.setPage(report::PageSetup::a4(report::Orientation::Landscape));
    const double width = r.page().bandWidth();
    // The 20 mm hold the heading: the title and time lines end at 15.5 mm, the picture runs from
    // 17 to height + 17, and the band of height + 18 still leaves 2 mm of the page free.
    const double height = r.page().pageSize().height() - r.page().topMargin - r.page().bottomMargin - 20;
    report::Band& band = r.title(height + 18);
    band.text(chart->title()).geometry(0, 1.5, 0, 8).acrossBand().align(Qt::AlignHCenter).font(16, true);
    band.text(report::printTimeText()).geometry(0, 10.5, 0, 5).acrossBand().align(Qt::AlignRight);
    band.image(chart->picture(width, height), 0, 17, width, height);
    return app::ShowReportPreview(r);
}

} // namespace statistics
