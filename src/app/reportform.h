#pragma once
// Base of the report layouts: one banded report, QuickRep1, made once at
// start-up; callers fill its free labels, bind its dataset and preview it.
// DocumentReportForm is the A4 document print the sales and purchase
// documents share: their layouts add only their parties and amounts.

#include "app/checkright.h"
#include "app/shopinfo.h"
#include "platform/documentheader.h"
#include "platform/report/listreport.h"
#include "platform/report/report.h"
#include "platform/ui/guard.h"

#include <QList>
#include <QObject>
#include <QString>

#include <initializer_list>
#include <type_traits>

class TWolaPreview;

namespace app {

class ReportForm : public QObject {
    Q_OBJECT
public:
    // objectName: the global instance's name, e.g. "spxxszreportForm".
    ReportForm(const QString& objectName, const QString& caption, QObject* parent = nullptr);

    report::Report* const QuickRep1;

    void setLabel(const QString& name, const QString& text) { QuickRep1->setLabel(name, text); }
    QString label(const QString& name) const { return QuickRep1->label(name); }
    void setDataset(db::Dataset* dataset) { QuickRep1->setDataset(dataset); }
    report::Document layout() const { return QuickRep1->layout(); }

    // The report's preview event: the shared preview with the report as it stands now.
    TWolaPreview* preview();

    // Fills the layout and previews it, a database failure shown instead;
    // a fill that may refuse returns false when it did (and said why).
    // Returns the preview, or nullptr.
    template <typename Fill>
    TWolaPreview* guardedPreview(Fill&& fill)
    {
        TWolaPreview* shown = nullptr;
        ui::guarded([&] {
            if constexpr (std::is_void_v<std::invoke_result_t<Fill&>>) {
                fill();
                shown = preview();
            } else if (fill()) {
                shown = preview();
            }
        });
        return shown;
    }

    // A list's print: "查询日期：" + from + "至" + to in QRLabel2, the print
    // time in QRLabel3, the list's row count in its count label, the list
    // bound; then previewed, a database failure shown instead.
    TWolaPreview* previewList(const QString& countLabel, db::Dataset* list, const QString& from, const QString& to);

protected:
    // The common list print on QuickRep1 (caption and page from the layout).
    void buildList(report::ListLayout layout);
    // Every free label of every band emptied, so that no print shows what an earlier one left.
    void emptyLabels();

private:
    report::Report mReport;
};

class DocumentReportForm : public ReportForm {
    Q_OBJECT
public:
    // A line column: its caption, which is also the column of the buffer and
    // of the document tables, its width, the number of its data field
    // (QRDBTextN) and what the summary row shows under it: the text, or
    // nullptr for the column's sum (QRExpr1, QRExpr2 in order). The first
    // two columns are the goods' number and name, under 汇总合计.
    struct LineColumn {
        const char* caption;
        double width;
        int field;
        const char* total;
    };

    // The document on the screen, its header and the lines of its buffer, in
    // the print preview. A header without its party is refused with the
    // layout's message. Returns the preview, or nullptr when it refused or a
    // failure was shown instead.
    TWolaPreview* printEntered(const DocumentHeader& header, db::Dataset* lines);

protected:
    // An A4 page, printed also without lines: the title QRLabel1 (caption)
    // over its double rule, then 单号 QRLabel23, 仓库名称 QRLabel24, 经办人
    // QRLabel25 and 开单日期 QRLabel26; the column headers and data fields;
    // a summary of the totals, 备注 QRLabel40 and 操作员 QRLabel33 at its
    // foot. The layout adds its parties to the title and the summary after
    // them. noParty: the refusal of a document being entered without its party.
    DocumentReportForm(const QString& objectName, const QString& caption, QList<LineColumn> columns,
                       const QString& noParty, QObject* parent = nullptr);

    static constexpr double RowHeight = 6.6;
    static constexpr double BlockBox = 10.6;   // the box with the party's word
    // An unframed row's text is centred in it: the row starts this much
    // above where its text is to stand.
    static constexpr double TextInRow = 1.5;

    report::Band& titleBand() { return QuickRep1->band(report::BandKind::Title); }
    report::Band& summaryBand() { return QuickRep1->band(report::BandKind::Summary); }

    // A caption and the free label after it on one unframed row.
    static void captioned(report::Band& band, double x, double y, const QString& caption, const QString& name,
                          double width);
    // The box of a party block: the party's word (a free label) above a fixed word.
    static void partyBox(report::Band& band, double y, const QString& party, const QString& design,
                         const QString& below);
    // One framed row of a party block beside its box: fixed captions and free labels in turn.
    struct Cell {
        const char* text;   // a caption, or the free label's name when `label`
        double width;
        bool label;
    };
    static void framedRow(report::Band& band, double y, std::initializer_list<Cell> cells);

    // Every free label emptied, then written from a document being entered; the
    // data fields and the report bound to the lines.
    virtual void fillEntered(const DocumentHeader& header, db::Dataset* lines) = 0;
    // What every document print (the layout's own struct) takes from a
    // document being entered: the shop as it stands now, the number, the
    // warehouse, the handler, the date, the operator and the remark.
    template <typename Print>
    static Print enteredPrint(const DocumentHeader& header)
    {
        Print d;
        d.shop = readShopInformation().value_or(ShopInformation{});
        d.number = header.number;
        d.warehouse = header.warehouse;
        d.handler = header.handler;
        d.date = header.date.toString(QStringLiteral("yyyy-MM-dd"));
        d.operatorName = currentOperator();
        d.remark = header.remark;
        return d;
    }

    // The labels the document base laid out: 单号, 仓库名称, 经办人, 开单日期, 操作员 and 备注.
    void fillHeader(const QString& number, const QString& warehouse, const QString& handler, const QString& date,
                    const QString& operatorName, const QString& remark);
    // The data fields bound to their columns afresh (other prints bind this
    // layout to other datasets), then the report to the lines.
    void bindLines(db::Dataset* lines);

private:
    QList<LineColumn> mColumns;
    QString mNoParty;
};

} // namespace app
