#include "wholesale/gkthquerypage.h"

#include "platform/ui/formkit.h"
#include "wholesale/gkthgjcxform.h"
#include "wholesale/salesqueries.h"
#include "wholesale/spxsreportform.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace wholesale {

namespace {

ui::ThreeViewQuery::Lists returnLists()
{
    const SalesQueryLists l = CustomerReturnQueryLists();
    return {l.documents, l.documentLines, l.summaryAll, l.summaryOne, l.goodsLines, l.allLines};
}

const ui::ThreeViewQuery::Names QueryNames = {
    "开单日期：", "客户/单据号：", "DateEdit2", "DateEdit3", "Edit3", "BitBtn5",
    {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl2",
    {"DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5", "DBGrid6"}, "Label18", "Label20", "客户名称"};

const ui::ThreeViewQuery::Widths QueryWidths = {
    {90, 70, 70, 70, 60, 60, 60, 60, 60, 60, 60, 150},
    {80, 112, 80, 60, 60, 60, 60, 60, 70},
    {80, 100, 50, 60, 70, 60, 70, 50, 120, 150},
    {70, 70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70},
    {70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70, 70}};

} // namespace

CustomerReturnQueryPage::CustomerReturnQueryPage(QWidget* parent)
    : ThreeViewQuery(QueryNames, returnLists(), QueryWidths, parent)
{
    setObjectName("CustomerReturnQueryPage");
    DateEdit2 = fromBox();
    DateEdit3 = toBox();
    Edit3 = searchBox();
    BitBtn5 = queryButton();
    RadioButton1 = viewButton(View::Documents);
    RadioButton2 = viewButton(View::Summary);
    RadioButton3 = viewButton(View::Lines);
    PageControl2 = pages();
    DBGrid2 = documentsGrid();
    DBGrid3 = documentLinesGrid();
    DBGrid4 = summaryGrid();
    DBGrid5 = goodsLinesGrid();
    DBGrid6 = allLinesGrid();
    Label18 = documentCaption();
    Label20 = goodsCaption();
    SpeedButton2 = ui::kit::button(this, "SpeedButton2", "高级查询");
    SpeedButton3 = ui::kit::button(this, "SpeedButton3", "查看单据");
    SpeedButton4 = ui::kit::button(this, "SpeedButton4", "退出");
    for (QPushButton* b : {SpeedButton2, SpeedButton3, SpeedButton4}) toolbar()->addWidget(b);
    toolbar()->addStretch(1);
    connect(SpeedButton2, &QPushButton::clicked, this, &CustomerReturnQueryPage::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &CustomerReturnQueryPage::printCurrentDocument);
    connect(SpeedButton4, &QPushButton::clicked, this, &CustomerReturnQueryPage::SpeedButton4Click);
}

void CustomerReturnQueryPage::SpeedButton2Click()
{
    gkthgjcxForm->openFor(this, TgkthgjcxForm::Caller::ReturnQuery);
}

void CustomerReturnQueryPage::SpeedButton4Click()
{
    closeLists();
    emit exitRequested();
}

void CustomerReturnQueryPage::printDocument(const QString& number)
{
    PrintSalesDocument(number, SalesDocumentKind::Return);
}

} // namespace wholesale
