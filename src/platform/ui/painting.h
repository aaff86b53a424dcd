#pragma once
// Painting laid-out pages with QPainter: on the preview's page view, on a
// printer, or into a PDF file.

#include "platform/report/page.h"

#include <QPointF>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace report {

// Paints a page with its top-left corner at origin (device pixels), at
// pxPerMm device pixels per millimetre. A scale of 0 paints nothing.
void paintPage(QPainter& painter, const Page& page, QPointF origin, double pxPerMm);

// The printer's paper, orientation and document name taken from the document.
void preparePrinter(QPrinter& printer, const Document& doc);

// A new printer with the settings of the given one: printer or PDF file,
// paper, orientation, margins, copies, colour, duplex and page range.
std::unique_ptr<QPrinter> copyPrinter(const QPrinter& printer);

// Prints every page (or the printer's page range) at full page. False when
// the printer could not be started or there is nothing to print.
bool print(const Document& doc, QPrinter& printer);

// Writes the pages to a PDF file. False when the file cannot be written or
// there is nothing to print.
bool writePdf(const Document& doc, const QString& path);

} // namespace report
