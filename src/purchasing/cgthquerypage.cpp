#include "purchasing/cgthquerypage.h"

#include "platform/ui/formkit.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgthgjcxform.h"
#include "purchasing/documentqueries.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace purchasing {

namespace {

ui::ThreeViewQuery::Lists returnLists()
{
    const PurchaseQueryLists l = ReturnQueryLists();
    return {l.documents, l.documentLines, l.summaryAll, l.summaryOne, l.goodsLines, l.allLines};
}

const ui::ThreeViewQuery::Names QueryNames = {
    "开单日期：", "供货商/单据号：", "DateEdit2", "DateEdit3", "Edit3", "BitBtn5",
    {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl2",
    {"DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5", "DBGrid6"}, "Label18", "Label20"};

const ui::ThreeViewQuery::Widths QueryWidths = {
    {80, 70, 100, 70, 60, 60, 60, 60, 60, 60, 60, 150},
    {80, 123, 80, 70, 70, 70, 0, 70, 80},
    {80, 100, 50, 50, 60, 60, 80, 60, 120, 150},
    {120, 70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70},
    {70, 90, 80, 100, 50, 50, 60, 50, 70, 50, 70, 70, 100}};

} // namespace

ReturnQueryPage::ReturnQueryPage(QWidget* parent)
    : ThreeViewQuery(QueryNames, returnLists(), QueryWidths, parent)
{
    setObjectName("ReturnQueryPage");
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
    connect(SpeedButton2, &QPushButton::clicked, this, &ReturnQueryPage::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &ReturnQueryPage::printCurrentDocument);
    connect(SpeedButton4, &QPushButton::clicked, this, &ReturnQueryPage::SpeedButton4Click);
}

void ReturnQueryPage::SpeedButton2Click()
{
    cgthgjcxForm->openFor(this, TcgthgjcxForm::Caller::ReturnQuery);
}

void ReturnQueryPage::SpeedButton4Click()
{
    closeLists();
    emit exitRequested();
}

void ReturnQueryPage::printDocument(const QString& number)
{
    PrintPurchaseDocument(number, PurchaseDocumentKind::Return);
}

} // namespace purchasing
