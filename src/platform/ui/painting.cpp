/*
 * Draws laid-out pages, measured in millimetres, onto any QPainter device. paintPage does the
 * drawing for screen, printer and PDF alike, and the caller chooses the scale. print and writePdf
 * only choose the device and the page range, then hand over to paintAll, which sets each sheet's
 * size and starts new pages. preparePrinter and copyPrinter set up printers without painting.
 */
#include "platform/ui/painting.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace report {

namespace {

QPageLayout pageLayout(QSizeF pageMm)
{
    // Our layouts carry their own margins: the device gets the whole sheet.
    const bool landscape = pageMm.width() > pageMm.height();
    // QPageSize is given upright and the orientation turns it: a 297 x 210 page becomes 210 x 297
    // with Landscape. Passing the wide size together with Landscape would turn it twice.
    const QSizeF portrait = landscape ? pageMm.transposed() : pageMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QPen penOf(const Frame& f, double pxPerMm)
{
    // Thin lines are held at one pixel: 0.1 mm at 3.78 pixels per millimetre would be 0.38 and
    // fade on screen.
    QPen pen(Qt::black, std::max(1.0, f.width * pxPerMm), f.style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void drawFrame(QPainter& p, const QRectF& r, const Frame& f, double pxPerMm)
{
    p.setPen(penOf(f, pxPerMm));
    p.setBrush(Qt::NoBrush);
    // A full frame is drawn as one rectangle so its corners are mitred; separate flat-capped lines
    // would leave small notches there.
    if (f.left && f.top && f.right && f.bottom) {
        p.drawRect(r);
        return;
    }
    if (f.top) p.drawLine(r.topLeft(), r.topRight());
    if (f.bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
    if (f.left) p.drawLine(r.topLeft(), r.bottomLeft());
    if (f.right) p.drawLine(r.topRight(), r.bottomRight());
}

// Paints the pages from and to, both counted from 0 and both included. The callers turn away an
// empty document first, so the painter has been started by the time it is ended.
bool paintAll(const Document& doc, QPagedPaintDevice& device, int from, int to)
{
    QPainter p;
    bool started = false;
    for (int i = from; i <= to; ++i) {
        const Page& page = doc.pages[size_t(i)];
        // The layout has to be set before begin or newPage, because it applies to the page they
        // start; this lets pages of different sizes share one job.
        device.setPageLayout(pageLayout(page.size));
        if (!started) {
            if (!p.begin(&device)) return false;
            started = true;
        } else if (!device.newPage()) {
            return false;
        }
        paintPage(p, page, QPointF(0, 0), p.device()->logicalDpiX() / 25.4);
    }
    return p.end();
}

} // namespace

void paintPage(QPainter& p, const Page& page, QPointF origin, double pxPerMm)
{
    if (pxPerMm <= 0) return;
    const double dpiY = p.device()->logicalDpiY();
    auto toDevice = [&](const QRectF& mm) {
        return QRectF(origin.x() + mm.x() * pxPerMm, origin.y() + mm.y() * pxPerMm, mm.width() * pxPerMm,
                      mm.height() * pxPerMm);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageItem& item : page.items) {
        const QRectF r = toDevice(item.rect);
        switch (item.kind) {
        case PageItem::Kind::Rect:
            drawFrame(p, r, item.frame, pxPerMm);
            break;
        case PageItem::Kind::Line:
            p.setPen(penOf(item.frame, pxPerMm));
            // The line is the diagonal of its rectangle, so zero height gives a horizontal rule
            // and zero width a vertical one.
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Kind::Image:
            if (!item.image.isNull()) p.drawImage(r, item.image);
            break;
        case PageItem::Kind::Text: {
            if (item.frame.any()) drawFrame(p, r, item.frame, pxPerMm);
            if (item.text.isEmpty()) break;
            QFont f = qfont(item.font);
            // Point sizes follow the device's resolution; scale them to the zoom asked for.
            f.setPointSizeF(item.font.pointSize * pxPerMm * 25.4 / dpiY);
            p.setFont(f);
            p.setPen(Qt::black);
            const QRectF inner = r.adjusted(item.padding * pxPerMm, 0, -item.padding * pxPerMm, 0);
            p.save();
            // The clip is the whole cell, not the padded area, so long text may run into the
            // padding but not into the next cell. The inner save and restore keep the clip from
            // the items that follow.
            p.setClipRect(r, Qt::IntersectClip);
            // Single-line mode would turn line breaks into spaces, so it is left off for text that
            // has them.
            const int lines = item.text.contains('\n') ? 0 : Qt::TextSingleLine;
            p.drawText(inner, int(item.alignment) | lines | Qt::TextDontClip, item.text);
            p.restore();
            break;
        }
        }
    }
    p.restore();
}

void preparePrinter(QPrinter& printer, const Document& doc)
{
    printer.setDocName(doc.caption);
    printer.setFullPage(true);
    const QSizeF size = doc.pages.empty() ? doc.setup.pageSize() : doc.pages.front().size;
    printer.setPageLayout(pageLayout(size));
}

std::unique_ptr<QPrinter> copyPrinter(const QPrinter& from)
{
    auto to = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The file name first: an empty one switches the format back to the printer's.
    to->setOutputFileName(from.outputFileName());
    to->setOutputFormat(from.outputFormat());
    // Setting a printer name also changes the output format in Qt, so a printer writing to a file
    // must not be given one.
    if (from.outputFormat() == QPrinter::NativeFormat && !from.printerName().isEmpty())
        to->setPrinterName(from.printerName());
    to->setDocName(from.docName());
    to->setFullPage(from.fullPage());
    to->setPageLayout(from.pageLayout());
    to->setCopyCount(from.copyCount());
    to->setCollateCopies(from.collateCopies());
    to->setColorMode(from.colorMode());
    to->setDuplex(from.duplex());
    to->setPrintRange(from.printRange());
    to->setFromTo(from.fromPage(), from.toPage());
    return to;
}

bool print(const Document& doc, QPrinter& printer)
{
    if (doc.pages.empty()) return false;
    printer.setFullPage(true);
    int from = 0, to = doc.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The printer counts pages from 1, with 0 for unset. On a 10-page document a range of 3 to
        // 20 becomes indexes 2 to 9, and an unset end runs to the last page.
        from = std::clamp(printer.fromPage() - 1, 0, to);
        to = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : to, from, to);
    }
    return paintAll(doc, printer, from, to);
}

bool writePdf(const Document& doc, const QString& path)
{
    if (doc.pages.empty()) return false;
    QPdfWriter writer(path);
    // Set before painting, as paintAll takes its scale from the resolution: 600 / 25.4, about 23.6
    // units per millimetre.
    writer.setResolution(600);
    writer.setTitle(doc.caption);
    writer.setCreator(QStringLiteral("vekoral"));
    return paintAll(doc, writer, 0, doc.pageCount() - 1);
}

} // namespace report
