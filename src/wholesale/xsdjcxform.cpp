/*
 * Sets up the sales document query by giving the shared three-view query its sales lists, control
 * names, column widths and printed layouts. SalesQueryPage adds only the printing: one document
 * through PrintSalesDocument, or the list of the view in use through that view's report form.
 * Choosing views and dates is left to the base classes.
 */
#include "wholesale/xsdjcxform.h"

#include "platform/report/format.h"
#include "platform/ui/dateedit.h"
#include "wholesale/gkthgjcxform.h"
#include "wholesale/salesqueries.h"
#include "wholesale/spxsreportform.h"
#include "wholesale/wlzwkhreportform.h"
#include "wholesale/xsdhzreportform.h"
#include "wholesale/xsdjmxreportform.h"


TxsdjcxForm* xsdjcxForm = nullptr;

namespace {

using View = ui::ThreeViewQuery::View;

// The lists are matched by position and all have the same type, so two swapped by mistake would
// still compile.
ui::ThreeViewQuery::Lists salesLists()
{
    const wholesale::SalesQueryLists l = wholesale::SalesDocumentQueryLists();
    return {l.documents, l.documentLines, l.summaryAll, l.summaryOne, l.goodsLines, l.allLines};
}

// The documents list has 单号 and 会员名称 where the summary's filter and the line lists use 客户名称, hence
// the separate column names at the end.
const ui::ThreeViewQuery::Names QueryNames = {
    "查询日期：", "按客户/单据号查询：", "DateEdit1", "DateEdit2", "Edit1", "BitBtn2",
    {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl1",
    {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5"}, "Label4", "Label6",
    "客户名称", "单号", "会员名称"};

// Each row follows the column order of its select in salesqueries.cpp, with 19 widths for the 19
// document columns and 15 for all lines. A column added or moved there needs the same change here.
// The two summaries have the same columns.
const ui::ThreeViewQuery::Widths QueryWidths = {
    {80, 70, 70, 70, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 70, 70, 70, 70, 150},
    {0, 100, 145, 100, 80, 80, 80, 80, 80, 80},   // the number is not a goods column
    {80, 100, 60, 70, 80, 60, 80, 60, 100, 135},
    {125, 100, 100, 80, 80, 80, 80, 100, 80},
    {70, 90, 80, 80, 100, 60, 60, 70, 70, 60, 70, 60, 70, 70, 70}};

// The sales query: re-prints a sale, prints each view's list.
class SalesQueryPage : public ui::ThreeViewQuery {
public:
    // salesLists() runs while the page is being built, so the data module must exist before this
    // window is created.
    explicit SalesQueryPage(QWidget* parent)
        : ThreeViewQuery(QueryNames, salesLists(), QueryWidths, parent)
    {
    }

protected:
    void printDocument(const QString& number) override
    {
        wholesale::PrintSalesDocument(number, wholesale::SalesDocumentKind::Sale);
    }

    // Each view needs its own case: layout starts as null and is used right after the switch.
    void printList(View view, db::Dataset* list) override
    {
        app::ReportForm* layout = nullptr;
        QString title, countLabel;
        switch (view) {
        case View::Documents:
            layout = wlzwkhreportForm;
            title = QStringLiteral("商品销售单据汇总表");
            countLabel = "QRLabel14";
            break;
        case View::Summary:
            layout = xsdhzreportForm;
            title = QStringLiteral("商品销售汇总表");
            countLabel = "QRLabel12";
            break;
        case View::Lines:
            layout = xsdjmxreportForm;
            title = QStringLiteral("商品销售明细表");
            countLabel = "QRLabel13";
            break;
        }
        layout->setLabel("QRLabel1", title);
        // The window's range, also after the find dialog reopened the documents for its own.
        layout->previewList(countLabel, list, fromBox()->text(), toBox()->text());
    }
};

} // namespace

TxsdjcxForm::TxsdjcxForm(QWidget* parent)
    : ui::DocumentQueryForm("xsdjcxForm", QStringLiteral("销售单据查询"), parent)
{
    // The page gets this window as its parent, so Qt deletes it together with the window.
    setQuery(new SalesQueryPage(this));
}

void TxsdjcxForm::openFind()
{
    gkthgjcxForm->openFor(query(), TgkthgjcxForm::Caller::DocumentQuery);
}

namespace wholesale {

// The cast does not check the number, so callerMode has to be the value of a TxsdjcxForm::Caller.
void OpenSalesDocumentQuery(int callerMode)
{
    xsdjcxForm->prepareAndShow(TxsdjcxForm::Caller(callerMode));
}

} // namespace wholesale
