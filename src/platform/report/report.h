#pragma once
// The banded report: title, column header, one detail band per row of a
// dataset, summary and page bands, each holding items placed in millimetres;
// layout() turns it into pages of positioned items.

#include "platform/report/page.h"

#include <QList>
#include <QString>

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace db {
class Dataset;
}

namespace report {

// One item of a band, set up with chained calls:
//   band.label("QRLabel3").at(120, 12).align(Qt::AlignRight).font(9);
class ReportItem {
public:
    enum class Kind { Text, Label, Field, Sum, Count, PageNumber, Rect, Line, Image };

    explicit ReportItem(Kind kind) : mKind(kind) {}

    // Position in mm from the band's top-left corner; a width or height of 0
    // takes the text's own width or one line's height.
    ReportItem& at(double x, double y) { mX = x; mY = y; return *this; }
    ReportItem& size(double width, double height) { mW = width; mH = height; return *this; }
    ReportItem& geometry(double x, double y, double width, double height) { return at(x, y).size(width, height); }
    // From the band's left edge to its right edge (centred titles, right-aligned time labels).
    ReportItem& acrossBand() { mAcross = true; return *this; }
    ReportItem& align(Qt::Alignment alignment) { mAlign = alignment; return *this; }
    ReportItem& font(double pointSize, bool bold = false) { mPointSize = pointSize; mBold = bold; return *this; }
    ReportItem& family(const QString& family) { mFamily = family; return *this; }
    // A frame around the item's rect (cells "drawn as framed boxes"); texts get 1 mm inside.
    ReportItem& boxed(Qt::PenStyle style = Qt::SolidLine);
    ReportItem& frame(const Frame& frame) { mFrame = frame; return *this; }
    ReportItem& padding(double mm) { mPadding = mm; return *this; }
    ReportItem& pen(Qt::PenStyle style, double widthMm = 0.2) { mFrame.style = style; mFrame.width = widthMm; return *this; }
    // Number mask of fields and sums ("0.00"); text before and after the value.
    ReportItem& mask(const QString& mask) { mMask = mask; return *this; }
    ReportItem& prefix(const QString& text) { mPrefix = text; return *this; }
    ReportItem& suffix(const QString& text) { mSuffix = text; return *this; }

    Kind kind() const { return mKind; }
    const QString& name() const { return mName; }
    // Fixed text, a free label's current text, or a page-number pattern ("%1", "%2").
    const QString& text() const { return mText; }
    void setText(const QString& text) { mText = text; }
    const QString& column() const { return mColumn; }
    void setColumn(const QString& column) { mColumn = column; }
    const QString& maskText() const { return mMask; }

private:
    friend class Band;
    friend class Layouter;

    Kind mKind;
    QString mName;
    QString mText;
    QString mColumn;
    QString mMask;
    QString mPrefix, mSuffix;
    double mX = 0, mY = 0, mW = 0, mH = 0;
    bool mAcross = false;
    Qt::Alignment mAlign = Qt::AlignLeft;
    std::optional<double> mPointSize;
    std::optional<bool> mBold;
    std::optional<QString> mFamily;
    Frame mFrame;
    double mPadding = -1;   // unset: 1 mm inside a frame, none otherwise
    QImage mImage;
};

enum class BandKind { PageHeader, Title, ColumnHeader, Detail, Summary, PageFooter };

// A framed cell of a row: its width and fixed text.
struct TextCell {
    double width;
    QString text;
};

// A framed cell holding a data field.
struct FieldCell {
    QString name;     // the field's name, e.g. "QRDBText1"
    QString column;
    double width;
    QString mask = {};
    Qt::Alignment align = Qt::AlignLeft;
};

// One band of a report: its height in mm and its items.
class Band {
public:
    Band(BandKind kind, double height) : mKind(kind), mHeight(height) {}

    BandKind kind() const { return mKind; }
    double height() const { return mHeight; }
    void setHeight(double mm) { mHeight = mm; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    // Column headers: on every page (the default) or on the first only.
    bool everyPage() const { return mEveryPage; }
    void setEveryPage(bool on) { mEveryPage = on; }

    ReportItem& text(const QString& text);
    ReportItem& label(const QString& name, const QString& designText = {});
    ReportItem& field(const QString& name, const QString& column);
    ReportItem& sum(const QString& name, const QString& column);
    ReportItem& count(const QString& name);
    ReportItem& pageNumber(const QString& pattern = QStringLiteral("第%1页 共%2页"));
    ReportItem& rect(double x, double y, double width, double height);
    ReportItem& hline(double x, double y, double width);
    ReportItem& vline(double x, double y, double height);
    ReportItem& image(const QImage& image, double x, double y, double width, double height);

    // Framed cells side by side from x; returns the x after the last one.
    double textRow(double y, double height, const QList<TextCell>& cells, double x = 0);
    double fieldRow(double y, double height, const QList<FieldCell>& cells, double x = 0);

    const std::deque<ReportItem>& items() const { return mItems; }
    std::deque<ReportItem>& items() { return mItems; }

private:
    ReportItem& add(ReportItem::Kind kind, const QString& name);

    BandKind mKind;
    double mHeight;
    bool mEnabled = true;
    bool mEveryPage = true;
    std::deque<ReportItem> mItems;
};

class Report {
public:
    Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& caption() const { return mCaption; }
    void setCaption(const QString& caption) { mCaption = caption; }
    PageSetup& page() { return mPage; }
    const PageSetup& page() const { return mPage; }
    void setPage(const PageSetup& page) { mPage = page; }
    // The font of every item that does not set its own.
    FontSpec& baseFont() { return mBaseFont; }
    const FontSpec& baseFont() const { return mBaseFont; }
    // Whether a report without rows still prints its title and summary (the default).
    bool printIfEmpty() const { return mPrintIfEmpty; }
    void setPrintIfEmpty(bool on) { mPrintIfEmpty = on; }

    // The rows of the detail band: the dataset's visible rows, in order. Not owned.
    void setDataset(db::Dataset* dataset) { mDataset = dataset; }
    db::Dataset* dataset() const { return mDataset; }

    // The band of that kind, made with the height the first time it is asked for.
    Band& band(BandKind kind, double height = 6.6);
    Band& pageHeader(double height = 6.6) { return band(BandKind::PageHeader, height); }
    Band& title(double height = 18.0) { return band(BandKind::Title, height); }
    Band& columnHeader(double height = 6.6) { return band(BandKind::ColumnHeader, height); }
    Band& detail(double height = 6.6) { return band(BandKind::Detail, height); }
    Band& summary(double height = 8.0) { return band(BandKind::Summary, height); }
    Band& pageFooter(double height = 8.0) { return band(BandKind::PageFooter, height); }
    bool hasBand(BandKind kind) const { return mBands.count(kind) > 0; }
    const Band* findBand(BandKind kind) const;

    // The first item of that name in any band, or nullptr.
    ReportItem* item(const QString& name);
    const ReportItem* item(const QString& name) const;
    // A free label's text; callers set it before previewing.
    void setLabel(const QString& name, const QString& text);
    QString label(const QString& name) const;
    // Binds a data field to another column (one layout serves several datasets).
    void setFieldColumn(const QString& name, const QString& column);

    // Lays the report out on pages as it would print now.
    Document layout() const;

private:
    friend class Layouter;

    QString mCaption;
    PageSetup mPage;
    FontSpec mBaseFont;
    bool mPrintIfEmpty = true;
    db::Dataset* mDataset = nullptr;
    std::map<BandKind, std::unique_ptr<Band>> mBands;
};

} // namespace report
