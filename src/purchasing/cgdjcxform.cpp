/*
 * Shows saved purchase receipts in the three-view query page and supplies what is particular to
 * them: lists, control names, grid widths and prints. The form installs the page as its query and
 * passes that same page to the find dialog. A print request reaches the page with either a
 * document number or the selected view's list, and the list goes to one of three global report
 * forms, which are relabelled before the preview.
 */
#include "purchasing/cgdjcxform.h"

#include "platform/report/format.h"
#include "platform/report/listreport.h"
#include "platform/ui/dateedit.h"
#include "purchasing/cgjhhzreportform.h"
#include "purchasing/cgjhmxreportform.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgthgjcxform.h"
#include "purchasing/documentqueries.h"
#include "purchasing/wlzwghsreportform.h"


TcgdjcxForm* cgdjcxForm = nullptr;

namespace {

using View = ui::ThreeViewQuery::View;

ui::ThreeViewQuery::Lists receiptLists()
{
    const purchasing::PurchaseQueryLists l = purchasing::ReceiptQueryLists();
    // Filled by position, so the order must match Lists. The two strings at its end are left out
    // and keep their defaults, 单据号 and khmc.
    return {l.documents, l.documentLines, l.summaryAll, l.summaryOne, l.goodsLines, l.allLines};
}

// The fields after the goods caption keep their defaults: parties are read from 供货商名称, there is a
// search box, the dates are checked, and radio buttons rather than tabs switch the views.
const ui::ThreeViewQuery::Names QueryNames = {
    "查询日期：", "按供货商/单据号查询：", "DateEdit1", "DateEdit2", "Edit1", "BitBtn2",
    {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl1",
    {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5"}, "Label4", "Label6"};

const ui::ThreeViewQuery::Widths QueryWidths = {
    {80, 70, 100, 70, 60, 60, 60, 60, 60, 80, 60, 60, 150},
    {0, 80, 123, 80, 70, 70, 70, 0, 70, 80},   // the number and the discount rate are not goods columns
    {80, 100, 50, 50, 60, 60, 80, 60, 120, 150},
    {120, 70, 90, 50, 50, 60, 50, 70, 50, 70, 70},
    {70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70, 100}};

// The receipts' query: re-prints a receipt, prints each view's list.
class ReceiptQueryPage : public ui::ThreeViewQuery {
public:
    explicit ReceiptQueryPage(QWidget* parent)
        : ThreeViewQuery(QueryNames, receiptLists(), QueryWidths, parent)
    {
    }

protected:
    void printDocument(const QString& number) override
    {
        purchasing::PrintPurchaseDocument(number, purchasing::PurchaseDocumentKind::Receipt);
    }

    void printList(View view, db::Dataset* list) override
    {
        app::ReportForm* layout = nullptr;
        QString title, countLabel;
        switch (view) {
        case View::Documents:
            layout = wlzwghsreportForm;
            title = QStringLiteral("采购进货单据汇总表");
            countLabel = "QRLabel14";
            wlzwghsreportForm->setSupplierColumn(QStringLiteral("供货商名称"));
            break;
        case View::Summary:
            layout = cgjhhzreportForm;
            title = QStringLiteral("采购进货商品汇总表");
            countLabel = "QRLabel12";
            break;
        case View::Lines:
            layout = cgjhmxreportForm;
            title = QStringLiteral("采购进货商品明细表");
            countLabel = "QRLabel13";
            // The layout is built with 单据号 as this title and 进货日期 as the date column; both are
            // replaced before the preview because this list names its date 开单日期.
            cgjhmxreportForm->setLabel("QRLabel5", QStringLiteral("进货单号"));
            cgjhmxreportForm->setDateColumn(QStringLiteral("开单日期"));
            break;
        }
        layout->setLabel("QRLabel1", title);
        layout->previewList(countLabel, list, fromBox()->text(), toBox()->text());
    }
};

} // namespace

TcgdjcxForm::TcgdjcxForm(QWidget* parent)
    : ui::DocumentQueryForm("cgdjcxForm", QStringLiteral("采购单据查询"), parent)
{
    setQuery(new ReceiptQueryPage(this));
}

void TcgdjcxForm::openFind()
{
    cgthgjcxForm->openFor(query(), TcgthgjcxForm::Caller::DocumentQuery);
}

namespace purchasing {

void OpenPurchaseDocumentQuery(int callerMode)
{
    // The number becomes the enum value by a plain cast, so renumbering Caller changes what the
    // callers' 1 and 2 mean.
    cgdjcxForm->prepareAndShow(TcgdjcxForm::Caller(callerMode));
}

} // namespace purchasing
