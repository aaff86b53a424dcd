/*
 * Holds the definition of a report and lays it out into pages. Band methods append items, Report
 * keeps one band per kind, and layout() hands both to a Layouter that writes positioned items into
 * a Document. The Layouter walks the dataset once, adding each row to the sums before placing its
 * detail band, and breaks pages as bands run out of room. Its position, current row and totals are
 * shared by the methods, so the order of calls in run() matters. Page numbers are filled in last,
 * when the page count is known.
 */
#include "platform/report/report.h"

#include "platform/db/dataset.h"
#include "platform/report/format.h"

#include <QDebug>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace report {

// --- items and bands ---------------------------------------------------------

ReportItem& ReportItem::boxed(Qt::PenStyle style)
{
    // Frame::box brings its own line width, so the one set before is saved and put back.
    const double width = mFrame.width;
    mFrame = Frame::box(style);
    mFrame.width = width;
    return *this;
}

ReportItem& Band::add(ReportItem::Kind kind, const QString& name)
{
    mItems.emplace_back(kind);
    mItems.back().mName = name;
    return mItems.back();
}

ReportItem& Band::text(const QString& text)
{
    // Fixed texts have no name, so Report::item cannot find them and setLabel cannot change them.
    ReportItem& i = add(ReportItem::Kind::Text, {});
    i.mText = text;
    return i;
}

ReportItem& Band::label(const QString& name, const QString& designText)
{
    ReportItem& i = add(ReportItem::Kind::Label, name);
    i.mText = designText;
    return i;
}

ReportItem& Band::field(const QString& name, const QString& column)
{
    ReportItem& i = add(ReportItem::Kind::Field, name);
    i.mColumn = column;
    return i;
}

ReportItem& Band::sum(const QString& name, const QString& column)
{
    ReportItem& i = add(ReportItem::Kind::Sum, name);
    i.mColumn = column;
    return i;
}

ReportItem& Band::count(const QString& name)
{
    return add(ReportItem::Kind::Count, name);
}

ReportItem& Band::pageNumber(const QString& pattern)
{
    ReportItem& i = add(ReportItem::Kind::PageNumber, {});
    i.mText = pattern;
    return i;
}

ReportItem& Band::rect(double x, double y, double width, double height)
{
    ReportItem& i = add(ReportItem::Kind::Rect, {});
    i.geometry(x, y, width, height);
    i.mFrame = Frame::box();
    return i;
}

ReportItem& Band::hline(double x, double y, double width)
{
    // The zero height is kept as it is: the layout measures a missing size for text items only.
    return add(ReportItem::Kind::Line, {}).geometry(x, y, width, 0);
}

ReportItem& Band::vline(double x, double y, double height)
{
    return add(ReportItem::Kind::Line, {}).geometry(x, y, 0, height);
}

ReportItem& Band::image(const QImage& image, double x, double y, double width, double height)
{
    ReportItem& i = add(ReportItem::Kind::Image, {});
    i.mImage = image;
    return i.geometry(x, y, width, height);
}

double Band::textRow(double y, double height, const QList<TextCell>& cells, double x)
{
    // Cells are set side by side, and the right edge is returned so that a further row can go on
    // from there: widths 20 and 30 from x 0 return 50.
    for (const auto& c : cells) {
        text(c.text).geometry(x, y, c.width, height).boxed();
        x += c.width;
    }
    return x;
}

double Band::fieldRow(double y, double height, const QList<FieldCell>& cells, double x)
{
    for (const auto& c : cells) {
        field(c.name, c.column).geometry(x, y, c.width, height).boxed().mask(c.mask).align(c.align);
        x += c.width;
    }
    return x;
}

// --- report ------------------------------------------------------------------

Report::Report() = default;

Band& Report::band(BandKind kind, double height)
{
    auto& slot = mBands[kind];
    // The height counts only when the band is created. A later call for the same kind returns the
    // existing band with its items and old height.
    if (!slot) slot = std::make_unique<Band>(kind, height);
    return *slot;
}

const Band* Report::findBand(BandKind kind) const
{
    auto it = mBands.find(kind);
    return it == mBands.end() ? nullptr : it->second.get();
}

ReportItem* Report::item(const QString& name)
{
    // Reuses the const search; this object is not const here, so taking the const off the result
    // is allowed.
    return const_cast<ReportItem*>(std::as_const(*this).item(name));
}

const ReportItem* Report::item(const QString& name) const
{
    if (name.isEmpty()) return nullptr;
    // The first match wins, whatever its kind. With a name used twice, setLabel and setFieldColumn
    // reach only the first item.
    for (const auto& [kind, band] : mBands)
        for (const auto& i : band->items())
            if (i.name() == name) return &i;
    return nullptr;
}

void Report::setLabel(const QString& name, const QString& text)
{
    ReportItem* i = item(name);
    // An unknown name is logged and otherwise ignored, so the report still prints.
    if (!i) {
        qWarning() << "report" << mCaption << "has no label" << name;
        return;
    }
    i->setText(text);
}

QString Report::label(const QString& name) const
{
    const ReportItem* i = item(name);
    return i ? i->text() : QString();
}

void Report::setFieldColumn(const QString& name, const QString& column)
{
    ReportItem* i = item(name);
    if (!i) {
        qWarning() << "report" << mCaption << "has no field" << name;
        return;
    }
    i->setColumn(column);
}

// --- layout ------------------------------------------------------------------

// Places the bands page after page: page header, title (first page only) and
// column header at the top, the detail rows and the summary flowing below,
// the page footer at the foot of every page.
class Layouter {
public:
    Layouter(const Report& report, Document& doc)
        : r(report), doc(doc), page(report.page()), ds(report.dataset())
    {
        // A missing or closed dataset counts as empty, which keeps the row loop from touching it.
        rows = ds && ds->isOpen() ? ds->recordCount() : 0;
        const Band* footer = live(BandKind::PageFooter);
        footerHeight = footer ? footer->height() : 0;
        // Every sum is registered up front, in disabled bands too, so sumText finds an entry for
        // it even when there are no rows.
        for (const auto& [kind, band] : r.mBands)
            for (const auto& i : band->items())
                if (i.kind() == ReportItem::Kind::Sum) sums[&i];
    }

    void run()
    {
        // Leaves the document without a single page.
        if (rows == 0 && !r.printIfEmpty()) return;
        startPage();
        const Band* detail = live(BandKind::Detail);
        for (int row = 0; row < rows; ++row) {
            current = row;
            // Totals and count are brought up to date before the row is placed, so in a detail
            // band they are running values that include that row. Without a live detail band the
            // rows are still counted and summed for the summary.
            addToSums(row);
            ++printed;
            if (detail) flow(*detail);
        }
        // Fields in the summary read the last row. With no rows this is -1, and fieldText returns
        // empty text before using it.
        current = rows - 1;
        if (const Band* summary = live(BandKind::Summary)) flow(*summary);
        finishPage();
        numberPages();
    }

private:
    struct Total {
        Money value;
        // Stays true while nothing but whole numbers has been added; sumText then prints the total
        // without decimals.
        bool integral = true;
    };

    const Band* live(BandKind kind) const
    {
        const Band* b = r.findBand(kind);
        return b && b->enabled() ? b : nullptr;
    }

    double pageBottom() const
    {
        // A growing page has no bottom, so flow() never breaks it.
        if (page.growsWithContent) return std::numeric_limits<double>::max();
        // On portrait A4 with a 10 mm margin and an 8 mm footer this is 279 mm.
        return page.pageSize().height() - page.bottomMargin - footerHeight;
    }

    void startPage()
    {
        // Adding a page may move the earlier ones in memory, so references to a page are taken
        // afresh in each method and not kept.
        doc.pages.emplace_back();
        doc.pages.back().size = page.pageSize();
        y = page.topMargin;
        const bool first = doc.pages.size() == 1;
        if (const Band* b = live(BandKind::PageHeader)) place(*b);
        if (first)
            if (const Band* b = live(BandKind::Title)) place(*b);
        if (const Band* b = live(BandKind::ColumnHeader))
            if (first || b->everyPage()) place(*b);
        // Headers and title do not count as flow. Reset after they are placed, this lets the next
        // band go on the page even if it is too tall, which prevents endless empty pages.
        flowOnPage = false;
    }

    void finishPage()
    {
        Page& p = doc.pages.back();
        if (page.growsWithContent) {
            // A growing page ends right below its content: the height is fixed first, while y is
            // still the end of the content, and the footer then goes at y. On a fixed page y jumps
            // to the footer's place at the foot instead.
            p.size.setHeight(y + footerHeight + page.bottomMargin);
        } else {
            y = p.size.height() - page.bottomMargin - footerHeight;
        }
        if (const Band* b = live(BandKind::PageFooter)) place(*b);
    }

    // A band that does not fit moves to a new page, unless the page holds
    // nothing of the flow yet (a band taller than a page prints cut).
    void flow(const Band& band)
    {
        // The small tolerance absorbs rounding from adding up band heights, so a band that fits
        // exactly is not sent to the next page.
        if (flowOnPage && y + band.height() > pageBottom() + 1e-6) {
            finishPage();
            startPage();
        }
        place(band);
        flowOnPage = true;
    }

    void addToSums(int row)
    {
        for (auto& [item, total] : sums) {
            const QVariant v = ds->value(row, item->column());
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
                total.value += Money::fromInt(v.toLongLong());
                break;
            case QMetaType::Double:
                total.value += Money::fromDouble(v.toDouble());
                // A double clears the flag even when its value is whole; the total then goes
                // through plainText, which trims spare zeros itself.
                total.integral = false;
                break;
            case QMetaType::QString:
                if (auto m = Money::parse(v.toString().trimmed())) {
                    total.value += *m;
                    // One text such as "2.50" clears the flag for good, while "3" leaves it as it
                    // was. Text that is not a number adds nothing.
                    total.integral = total.integral && m->raw() % Money::Scale == 0;
                }
                break;
            default:
                break;
            }
        }
    }

    QString fieldText(const ReportItem& i)
    {
        if (!ds || rows == 0) return {};
        if (ds->fieldIndex(i.column()) < 0) {
            // insert() reports success only the first time, so a wrong column is logged once per
            // item in a layout and not once per row.
            if (warned.insert({&i, true}).second)
                qWarning() << "report" << r.caption() << ": field" << i.name() << "names no column" << i.column();
            return {};
        }
        // The first page's header and title are placed before the row loop, while current is still
        // -1; they read the first row.
        return formatValue(ds->value(std::max(current, 0), i.column()), i.maskText());
    }

    QString sumText(const ReportItem& i) const
    {
        const Total& t = sums.at(&i);
        if (!i.maskText().isEmpty()) return formatNumber(t.value, i.maskText());
        // The division leaves no remainder, because the flag holds only for whole amounts.
        return t.integral ? QString::number(t.value.raw() / Money::Scale) : plainText(t.value);
    }

    QString itemText(const ReportItem& i)
    {
        switch (i.kind()) {
        case ReportItem::Kind::Text:
        case ReportItem::Kind::Label:
        case ReportItem::Kind::PageNumber:
            // A page number yields its raw pattern here; numberPages fills it in at the end.
            return i.text();
        case ReportItem::Kind::Field:
            return i.mPrefix + fieldText(i) + i.mSuffix;
        case ReportItem::Kind::Sum:
            return i.mPrefix + sumText(i) + i.mSuffix;
        case ReportItem::Kind::Count:
            return i.mPrefix + QString::number(printed) + i.mSuffix;
        default:
            return {};
        }
    }

    FontSpec fontOf(const ReportItem& i) const
    {
        // An item's own settings replace the report's base font one by one, so an item that only
        // sets bold keeps the base family and size.
        FontSpec f = r.baseFont();
        if (i.mPointSize) f.pointSize = *i.mPointSize;
        if (i.mBold) f.bold = *i.mBold;
        if (i.mFamily) f.family = *i.mFamily;
        return f;
    }

    void place(const Band& band)
    {
        Page& p = doc.pages.back();
        const double left = page.leftMargin;
        const double width = page.bandWidth();
        for (const ReportItem& i : band.items()) {
            PageItem out;
            out.name = i.name();
            out.frame = i.mFrame;
            // An item across the band ignores its own x and width, and its alignment then works
            // over the whole band.
            double x = i.mAcross ? 0 : i.mX;
            double w = i.mAcross ? width : i.mW;
            double h = i.mH;
            switch (i.kind()) {
            case ReportItem::Kind::Rect:
                out.kind = PageItem::Kind::Rect;
                break;
            case ReportItem::Kind::Line:
                out.kind = PageItem::Kind::Line;
                break;
            case ReportItem::Kind::Image:
                out.kind = PageItem::Kind::Image;
                out.image = i.mImage;
                break;
            default: {
                out.kind = PageItem::Kind::Text;
                out.text = itemText(i);
                out.font = fontOf(i);
                out.alignment = i.mAlign;
                // A purely horizontal alignment, such as the list's AlignRight, is centred
                // vertically.
                if (!(out.alignment & Qt::AlignVertical_Mask)) out.alignment |= Qt::AlignVCenter;
                // A negative padding means none was set: framed texts then keep 1 mm free at each
                // side, others none.
                out.padding = i.mPadding >= 0 ? i.mPadding : (out.frame.any() ? 1.0 : 0.0);
                // Several lines ("付\n款\n人") stack one under the other.
                const QStringList lines = out.text.split('\n');
                if (w <= 0) {
                    double widest = 0;
                    for (const QString& line : lines) widest = std::max(widest, textWidthMm(out.font, line));
                    // A framed text 12 mm wide gets 12 + 2 + 0.2 = 14.2 mm, the last part being
                    // slack.
                    w = widest + 2 * out.padding + 0.2;
                }
                if (h <= 0) h = lineHeightMm(out.font) * lines.size();
                // Nothing is printed past the band's right edge: a text that would run over is cut there.
                if (x + w > width) w = std::max(0.0, width - x);
                // Positions are kept as indexes because both vectors may still grow and move their
                // elements. The item is appended after the switch, so its index is the current
                // size.
                if (i.kind() == ReportItem::Kind::PageNumber) numbered.push_back({doc.pages.size() - 1, p.items.size()});
                break;
            }
            }
            out.rect = QRectF(left + x, y + i.mY, w, h);
            p.items.push_back(std::move(out));
        }
        // Only the band's height moves the position on. An item reaching below its band overlaps
        // the next one.
        y += band.height();
    }

    void numberPages()
    {
        const int total = doc.pageCount();
        for (auto [pageIndex, itemIndex] : numbered) {
            PageItem& item = doc.pages[pageIndex].items[itemIndex];
            // Page indexes count from 0, hence the + 1: "%1/%2" on the third of twelve pages
            // becomes "3/12".
            item.text = QString(item.text).replace("%1", QString::number(pageIndex + 1)).replace("%2", QString::number(total));
        }
    }

    const Report& r;
    Document& doc;
    const PageSetup& page;
    db::Dataset* ds;
    int rows = 0;
    int current = -1;
    int printed = 0;
    double y = 0;
    double footerHeight = 0;
    bool flowOnPage = false;
    // Keyed by the items' addresses, which hold because the report is const and not changed during
    // a layout.
    std::unordered_map<const ReportItem*, Total> sums;
    std::unordered_map<const ReportItem*, bool> warned;
    std::vector<std::pair<size_t, size_t>> numbered;
};

Document Report::layout() const
{
    Document doc;
    doc.caption = mCaption;
    doc.setup = mPage;
    // A Layouter serves one run, since its totals and position are not reset. A new one per call
    // lets the same report be laid out again.
    Layouter(*this, doc).run();
    return doc;
}

} // namespace report
