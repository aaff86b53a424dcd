/*
 * Fits the three-view query to customer returns: the base gets its labels, datasets and column
 * widths here, and the overrides open the find dialog for returns and print a row as a return.
 */
#include "wholesale/gkthquerypage.h"

#include "wholesale/gkthgjcxform.h"
#include "wholesale/salesqueries.h"
#include "wholesale/spxsreportform.h"

namespace wholesale {

namespace {

ui::ThreeViewQuery::Lists returnLists()
{
    const SalesQueryLists l = CustomerReturnQueryLists();
    // Filled by position, so this order alone ties each dataset to its view.
    return {l.documents, l.documentLines, l.summaryAll, l.summaryOne, l.goodsLines, l.allLines};
}

// Five rows for the page's five grids, against six datasets in returnLists(): the two do not pair
// by index.
const ui::ThreeViewQuery::Widths QueryWidths = {
    {90, 70, 70, 70, 60, 60, 60, 60, 60, 60, 60, 150},
    {80, 112, 80, 60, 60, 60, 60, 60, 70},
    {80, 100, 50, 60, 70, 60, 70, 50, 120, 150},
    {70, 70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70},
    {70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70, 70}};

} // namespace

CustomerReturnQueryPage::CustomerReturnQueryPage(QWidget* parent)
    : ReturnQueryTab("CustomerReturnQueryPage", tabNames("客户/单据号：", "客户名称"), returnLists(), QueryWidths, parent)
{
}

void CustomerReturnQueryPage::openFind()
{
    gkthgjcxForm->openFor(this, TgkthgjcxForm::Caller::ReturnQuery);
}

void CustomerReturnQueryPage::printDocument(const QString& number)
{
    PrintSalesDocument(number, SalesDocumentKind::Return);
}

} // namespace wholesale
