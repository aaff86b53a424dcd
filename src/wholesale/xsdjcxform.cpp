#include "wholesale/xsdjcxform.h"

#include "platform/report/format.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "wholesale/gkthgjcxform.h"
#include "wholesale/salesqueries.h"
#include "wholesale/spxsreportform.h"
#include "wholesale/wlzwkhreportform.h"
#include "wholesale/xsdhzreportform.h"
#include "wholesale/xsdjmxreportform.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TxsdjcxForm* xsdjcxForm = nullptr;

namespace {

using View = ui::ThreeViewQuery::View;

ui::ThreeViewQuery::Lists salesLists()
{
    const wholesale::SalesQueryLists l = wholesale::SalesDocumentQueryLists();
    return {l.documents, l.documentLines, l.summaryAll, l.summaryOne, l.goodsLines, l.allLines};
}

const ui::ThreeViewQuery::Names QueryNames = {
    "查询日期：", "按客户/单据号查询：", "DateEdit1", "DateEdit2", "Edit1", "BitBtn2",
    {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl1",
    {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5"}, "Label4", "Label6",
    "客户名称", "单号", "会员名称"};

const ui::ThreeViewQuery::Widths QueryWidths = {
    {80, 70, 70, 70, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 70, 70, 70, 70, 150},
    {0, 100, 145, 100, 80, 80, 80, 80, 80, 80},   // the number is not a goods column
    {80, 100, 60, 70, 80, 60, 80, 60, 100, 135},
    {125, 100, 100, 80, 80, 80, 80, 100, 80},
    {70, 90, 80, 80, 100, 60, 60, 70, 70, 60, 70, 60, 70, 70, 70}};

// The sales query: re-prints a sale, prints each view's list.
class SalesQueryPage : public ui::ThreeViewQuery {
public:
    explicit SalesQueryPage(QWidget* parent)
        : ThreeViewQuery(QueryNames, salesLists(), QueryWidths, parent)
    {
    }

protected:
    void printDocument(const QString& number) override
    {
        wholesale::PrintSalesDocument(number, wholesale::SalesDocumentKind::Sale);
    }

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
        layout->setLabel("QRLabel2", QStringLiteral("查询日期：") + fromBox()->text() + QStringLiteral("至") + toBox()->text());
        layout->setLabel("QRLabel3", report::printTimeText());
        layout->setLabel(countLabel, report::recordCountText(list));
        layout->setDataset(list);
        layout->preview();
    }
};

} // namespace

TxsdjcxForm::TxsdjcxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("xsdjcxForm");
    setWindowTitle(QStringLiteral("销售单据查询"));
    resize(960, 600);
    auto* column = new QVBoxLayout(this);
    mQuery = new SalesQueryPage(this);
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
    connect(SpeedButton1, &QPushButton::clicked, this, &TxsdjcxForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, mQuery, &ui::ThreeViewQuery::printCurrentDocument);
    connect(SpeedButton3, &QPushButton::clicked, mQuery, &ui::ThreeViewQuery::printViewList);
    connect(SpeedButton4, &QPushButton::clicked, this, &TxsdjcxForm::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TxsdjcxForm::SpeedButton6Click);
    setFirstBox(Edit1);
}

void TxsdjcxForm::prepare(Caller mode)
{
    mQuery->prepare();
    CallerMode = mode;
}

void TxsdjcxForm::SpeedButton1Click()
{
    gkthgjcxForm->openFor(mQuery, TgkthgjcxForm::Caller::DocumentQuery);
}

void TxsdjcxForm::SpeedButton4Click()
{
    const QString number = mQuery->currentDocumentNumber();
    if (number.isEmpty() || !WholeReturn) return;
    bool handedOver = false;
    ui::guarded([&] { handedOver = WholeReturn(number, int(CallerMode)); });
    // From the return window the operator goes back to it with the sale copied.
    if (handedOver && CallerMode == Caller::ReturnWindow) close();
}

void TxsdjcxForm::SpeedButton6Click()
{
    close();
}

void TxsdjcxForm::formClose()
{
    mQuery->closeLists();
}

namespace wholesale {

void OpenSalesDocumentQuery(int callerMode)
{
    TxsdjcxForm* f = xsdjcxForm;
    if (!ui::guarded([&] { f->prepare(TxsdjcxForm::Caller(callerMode)); })) return;
    f->showModal();
}

} // namespace wholesale
