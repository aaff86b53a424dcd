/*
 * Connects the shared return query tab to purchase returns: it supplies the datasets and column
 * widths, opens the find dialog with itself as the target of the search, and prints a chosen
 * number as a return.
 */
#include "purchasing/cgthquerypage.h"

#include "purchasing/cgjhreportform.h"
#include "purchasing/cgthgjcxform.h"
#include "purchasing/documentqueries.h"

namespace purchasing {

namespace {

ui::ThreeViewQuery::Lists returnLists()
{
    const PurchaseQueryLists l = ReturnQueryLists();
    return {l.documents, l.documentLines, l.summaryAll, l.summaryOne, l.goodsLines, l.allLines};
}

// Five rows serve six lists, since both summaries have the same columns and share the third row.
// In the second row the 0 falls on 折扣率.
const ui::ThreeViewQuery::Widths QueryWidths = {
    {80, 70, 100, 70, 60, 60, 60, 60, 60, 60, 60, 150},
    {80, 123, 80, 70, 70, 70, 0, 70, 80},
    {80, 100, 50, 50, 60, 60, 80, 60, 120, 150},
    {120, 70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70},
    {70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70, 100}};

} // namespace

ReturnQueryPage::ReturnQueryPage(QWidget* parent)
    : ReturnQueryTab("ReturnQueryPage", tabNames("供货商/单据号：", "供货商名称"), returnLists(), QueryWidths, parent)
{
}

void ReturnQueryPage::openFind()
{
    cgthgjcxForm->openFor(this, TcgthgjcxForm::Caller::ReturnQuery);
}

void ReturnQueryPage::printDocument(const QString& number)
{
    PrintPurchaseDocument(number, PurchaseDocumentKind::Return);
}

} // namespace purchasing
