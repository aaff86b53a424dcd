/*
 * Configures the shared three-view query widget for saved transfers. The data sets, control names
 * and column widths go to the base constructor, which builds the controls; the body here then only
 * takes pointers to them and adds two toolbar buttons. One button starts the base's print of the
 * current document, which ends in printDocument and the transfer slip. The other closes the lists
 * and then tells the window to leave.
 */
#include "inventory/kcdbquerypage.h"

#include "inventory/datasets.h"
#include "inventory/lltlreportform.h"
#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace inventory {

namespace {

ui::ThreeViewQuery::Lists transferLists()
{
    // ADOQ_dbdhz stands in two slots, the third and the fourth; the order of the slots is fixed by
    // the base's Lists.
    return {ADOQ_dbd(), ADOQ_dbdmxQ(), ADOQ_dbdhz(), ADOQ_dbdhz(), ADOQ_dbdhzmx(), ADOQ_dbdmx(),
            QStringLiteral("调拨单号")};
}

ui::ThreeViewQuery::Names queryNames()
{
    ui::ThreeViewQuery::Names n = {"调拨时间：", "", "DateEdit2", "DateEdit3", "Edit3", "BitBtn2",
                                   {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl2",
                                   {"DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5", "DBGrid6"}, "Label9", "Label15"};
    n.partyColumn = nullptr;
    n.goodsLinesTitle = "商品调拨明细：";
    n.searched = false;
    return n;
}

// Five width lists for the five grids named above, matched to columns by position, so a column
// added to or moved in a query must be followed here.
const ui::ThreeViewQuery::Widths QueryWidths = {{80, 80, 80, 80, 80, 80, 160},
                                                {0, 80, 80, 80, 120, 60, 80, 80, 60},
                                                {100, 143, 100, 100, 100, 100},
                                                {80, 80, 50, 70, 70, 70, 60, 60, 100},
                                                {70, 80, 70, 100, 60, 70, 70, 60, 60, 250}};

} // namespace

TransferQueryPage::TransferQueryPage(QWidget* parent)
    : ThreeViewQuery(queryNames(), transferLists(), QueryWidths, parent)
{
    setObjectName("TransferQueryPage");
    // These pointers are second names for controls the base has already built; nothing is created
    // until SpeedButton3.
    DateEdit2 = fromBox();
    DateEdit3 = toBox();
    BitBtn2 = queryButton();
    RadioButton1 = viewButton(View::Documents);
    RadioButton2 = viewButton(View::Summary);
    RadioButton3 = viewButton(View::Lines);
    DBGrid2 = documentsGrid();
    DBGrid3 = documentLinesGrid();
    DBGrid4 = summaryGrid();
    DBGrid5 = goodsLinesGrid();
    DBGrid6 = allLinesGrid();
    Label9 = documentCaption();
    Label15 = goodsCaption();
    SpeedButton3 = ui::kit::button(this, "SpeedButton3", "查看单据");
    SpeedButton4 = ui::kit::button(this, "SpeedButton4", "退出");
    toolbar()->addWidget(SpeedButton3);
    toolbar()->addWidget(SpeedButton4);
    toolbar()->addStretch(1);
    connect(SpeedButton3, &QPushButton::clicked, this, &TransferQueryPage::printCurrentDocument);
    connect(SpeedButton4, &QPushButton::clicked, this, &TransferQueryPage::SpeedButton4Click);
}

void TransferQueryPage::SpeedButton4Click()
{
    // The lists are closed before the signal, so a slot that closes the window finds them closed
    // already.
    closeLists();
    emit exitRequested();
}

void TransferQueryPage::printDocument(const QString& number)
{
    PrintTransferSlip(number);
}

} // namespace inventory
