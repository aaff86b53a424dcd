#pragma once
// The common printed list: a bold centred title with its free labels, column
// titles over boxed detail cells, and a summary with the record count and
// sums, on A4 portrait with 10 mm margins unless told otherwise.

#include "platform/report/format.h"
#include "platform/report/report.h"

namespace report {

struct ListColumn {
    QString title;
    QString column;          // the dataset's column
    double width = 0;        // mm; 0 shares what the others leave of the band
    QString mask = {};       // number mask of the cells, e.g. "0.00"
    Qt::Alignment align = Qt::AlignLeft;
    // The summary cell under the column: a sum of the column with this text
    // before it ("库存合计："), or a fixed text ("----") when sum is false.
    QString summary = {};
    bool sum = false;
    QString fieldName = {};  // the detail cell's name; "QRDBText" + number from 1 when empty
    QString titleName = {};  // makes the column title a free label of that name, for callers that rename it
};

struct ListLayout {
    QString caption;                                  // the report's caption
    QString title;                                    // printed title
    QString titleName = QStringLiteral("QRLabel1");   // the title is a free label too
    QString leftLabel;                                // free label at the title band's left, e.g. a date range
    QString rightLabel = QStringLiteral("time");      // free label at its right: the print time
    QList<ListColumn> columns;
    // Free label at the summary band's left for "记录数：" + count; empty: none.
    QString countLabel = QStringLiteral("count");
    // Summary cells framed in one row ("汇总合计", sums, dashes); the count label then sits below.
    bool boxedSummary = false;
    QString summaryCaption;                           // text of the first boxed summary cell, e.g. "汇总合计"
    int summaryCaptionSpan = 1;                       // columns the caption cell covers
    bool pageNumbers = false;                         // "第n页 共m页" at the foot of every page
    PageSetup page = PageSetup::a4();
    bool printIfEmpty = true;
    double rowHeight = 6.6;
};

// Defines the bands of a list print on report (which should have none yet).
void buildList(Report& report, const ListLayout& layout);

// "记录数：" + the rows the dataset shows (its filter applies).
QString recordCountText(const db::Dataset* dataset);

} // namespace report
