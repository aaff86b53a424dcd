#include "purchasing/cgdjcxform.h"

#include "platform/report/format.h"
#include "platform/report/listreport.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "purchasing/cgjhhzreportform.h"
#include "purchasing/cgjhmxreportform.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgthgjcxform.h"
#include "purchasing/documentqueries.h"
#include "purchasing/wlzwghsreportform.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TcgdjcxForm* cgdjcxForm = nullptr;

namespace {

using View = ui::ThreeViewQuery::View;

ui::ThreeViewQuery::Lists receiptLists()
{
    const purchasing::PurchaseQueryLists l = purchasing::ReceiptQueryLists();
    return {l.documents, l.documentLines, l.summaryAll, l.summaryOne, l.goodsLines, l.allLines};
}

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
            cgjhmxreportForm->setLabel("QRLabel5", QStringLiteral("进货单号"));
            cgjhmxreportForm->setDateColumn(QStringLiteral("开单日期"));
            break;
        }
        layout->setLabel("QRLabel1", title);
        layout->setLabel("QRLabel2", QStringLiteral("查询日期：") + fromBox()->text() + QStringLiteral("至") + toBox()->text());
        layout->setLabel("QRLabel3", report::printTimeText());
        layout->setLabel(countLabel, report::recordCountText(list));
        layout->setDataset(list);
        layout->preview();
    }
};

} // namespace

TcgdjcxForm::TcgdjcxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("cgdjcxForm");
    setWindowTitle(QStringLiteral("采购单据查询"));
    resize(960, 600);
    auto* column = new QVBoxLayout(this);
    mQuery = new ReceiptQueryPage(this);
    column->addWidget(mQuery);

    DateEdit1 = mQuery->fromBox();
    DateEdit2 = mQuery->toBox();
    Edit1 = mQuery->searchBox();
    BitBtn2 = mQuery->queryButton();
    RadioButton1 = mQuery->viewButton(View::Documents);
    RadioButton2 = mQuery->viewButton(View::Summary);
    RadioButton3 = mQuery->viewButton(View::Lines);
    PageControl1 = mQuery->pages();
    DBGrid1 = mQuery->documentsGrid();
    DBGrid2 = mQuery->documentLinesGrid();
    DBGrid3 = mQuery->summaryGrid();
    DBGrid4 = mQuery->goodsLinesGrid();
    DBGrid5 = mQuery->allLinesGrid();
    Label4 = mQuery->documentCaption();
    Label6 = mQuery->goodsCaption();

    SpeedButton1 = ui::kit::button(this, "SpeedButton1", "详细查找");
    SpeedButton2 = ui::kit::button(this, "SpeedButton2", "查看单据");
    SpeedButton3 = ui::kit::button(this, "SpeedButton3", "打印");
    SpeedButton4 = ui::kit::button(this, "SpeedButton4", "整单退货");
    SpeedButton6 = ui::kit::button(this, "SpeedButton6", "退出");
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
        mQuery->toolbar()->addWidget(b);
    mQuery->toolbar()->addStretch(1);
    connect(SpeedButton1, &QPushButton::clicked, this, &TcgdjcxForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, mQuery, &ui::ThreeViewQuery::printCurrentDocument);
    connect(SpeedButton3, &QPushButton::clicked, mQuery, &ui::ThreeViewQuery::printViewList);
    connect(SpeedButton4, &QPushButton::clicked, this, &TcgdjcxForm::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TcgdjcxForm::SpeedButton6Click);
    setFirstBox(Edit1);
}

void TcgdjcxForm::prepare(Caller mode)
{
    mQuery->prepare();
    CallerMode = mode;
}

void TcgdjcxForm::SpeedButton1Click()
{
    cgthgjcxForm->openFor(mQuery, TcgthgjcxForm::Caller::DocumentQuery);
}

void TcgdjcxForm::SpeedButton4Click()
{
    const QString number = currentDocumentNumber();
    if (number.isEmpty() || !WholeReturn) return;
    bool handedOver = false;
    ui::guarded([&] { handedOver = WholeReturn(number, int(CallerMode)); });
    // From the return window the operator goes back to it with the receipt copied.
    if (handedOver && CallerMode == Caller::ReturnWindow) close();
}

void TcgdjcxForm::SpeedButton6Click()
{
    close();
}

void TcgdjcxForm::formClose()
{
    mQuery->closeLists();
}

namespace purchasing {

void OpenPurchaseDocumentQuery(int callerMode)
{
    TcgdjcxForm* f = cgdjcxForm;
    if (!ui::guarded([&] { f->prepare(TcgdjcxForm::Caller(callerMode)); })) return;
    f->showModal();
}

} // namespace purchasing
