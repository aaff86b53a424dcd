#pragma once
// A laid-out report: pages of positioned items (texts, boxes, lines,
// pictures) in millimetres, ready to be painted or checked by a test.

#include "platform/report/fonts.h"
#include "platform/report/pagesetup.h"

#include <QImage>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace report {

// Which sides of a rectangle are drawn, and how.
struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    Qt::PenStyle style = Qt::SolidLine;
    double width = 0.2;   // mm

    static Frame box(Qt::PenStyle style = Qt::SolidLine) { return {true, true, true, true, style, 0.2}; }
    bool any() const { return left || top || right || bottom; }
};

struct PageItem {
    enum class Kind { Text, Rect, Line, Image };
    Kind kind = Kind::Text;
    QString name;          // the label's or field's name; empty for fixed items
    QRectF rect;           // mm from the page's top-left corner; a line runs from topLeft to bottomRight
    QString text;          // a '\n' starts another line
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double padding = 0;    // mm kept free inside the rect at the left and right
    Frame frame;           // drawn around a text's rect, or the sides of a rect
    QImage image;
};

class Page {
public:
    QSizeF size;                  // mm
    std::vector<PageItem> items;

    // Every text on the page, top to bottom as laid out.
    QStringList texts() const;
    // The first item of that name, or nullptr.
    const PageItem* find(const QString& name) const;
    // The first text item with exactly this text, or nullptr.
    const PageItem* findText(const QString& text) const;
    int count(PageItem::Kind kind) const;
};

// What a report printed: its caption, its paper and its pages.
struct Document {
    QString caption;
    PageSetup setup;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // The texts of every page, in order.
    QStringList texts() const;
};

} // namespace report
