/*
 * Enters one purchase receipt on top of the shared party document window, which holds the boxes
 * and the lines. This class adds the supplier choice, three ways of adding goods and the steps of
 * saving. Those steps share mSaving: checkSave() fills it from the window, settleBeforeConfirm()
 * works on its amounts and post() hands it on, so they need that order.
 */
#include "purchasing/cgjhform.h"

#include "app/checkright.h"
#include "basedata/goods.h"
#include "basedata/spxxszsform.h"
#include "basedata/xzghsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/cgjhzjspform.h"
#include "purchasing/datasets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

TcgjhForm* cgjhForm = nullptr;

namespace {

const QList<int> LineWidths = {40, 150, 60, 100, 60, 60, 60, 70, 0};

} // namespace


// The report is given as a function, so the global cgjhreportForm is read when the function is
// called and need not exist while this window is being built.
TcgjhForm::TcgjhForm(QWidget* parent)
    : basedata::PartyDocumentWindow(QStringLiteral("采购进货"),
                                    {"供货商：", "收货仓库：", "收货日期：", "应付金额：", "实付金额：",
                                     "采购进货的实付金额小于应付金额，", "该单据我方欠款%1元", "该单据对我方优惠%1元"},
                                    basedata::DocumentKind::PurchaseReceipt, basedata::ImportKind::Purchase,
                                    purchasing::ReceiptLines(),
                                    []() -> app::DocumentReportForm* { return cgjhreportForm; }, parent)
{
    setObjectName("cgjhForm");
    QWidget* page = entryPage();

    SpeedButton1->setToolTip(QStringLiteral("选择供货商"));

    BitBtn1 = ui::makeButton(page, "BitBtn1", QStringLiteral("添加商品"));
    BitBtn2 = ui::makeButton(page, "BitBtn2", QStringLiteral("新商品添加"));
    BitBtn9 = ui::makeButton(page, "BitBtn9", QStringLiteral("数据导入"));
    setLineButtons({BitBtn1, BitBtn2, BitBtn9});

    setLines(mLines.dataset(), LineWidths, QStringLiteral("总金额"));

    connect(BitBtn1, &QPushButton::clicked, this, &TcgjhForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TcgjhForm::BitBtn2Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TcgjhForm::BitBtn9Click);
}

purchasing::PurchaseReceipt TcgjhForm::receipt() const
{
    purchasing::PurchaseReceipt r;
    // Assigns just the header part of the receipt; the operator and the lines are added after it.
    static_cast<DocumentHeader&>(r) = header();
    r.operatorName = app::currentOperator();
    r.lines = mLines.lines();
    return r;
}

bool TcgjhForm::checkSave()
{
    // Saving works on this copy from here on, so what was checked is also what gets posted,
    // whatever the boxes show later.
    mSaving = receipt();
    return passes(purchasing::CheckPurchaseReceipt(mSaving));
}

bool TcgjhForm::settleBeforeConfirm()
{
    // What is not paid stays owed or is let off.
    return settleDifference(mSaving.due - mSaving.paid, mSaving.debt, mSaving.discount);
}

void TcgjhForm::post()
{
    purchasing::PostPurchaseReceipt(mSaving);
}

void TcgjhForm::pickParty()
{
    // Without a chosen supplier the box keeps its text.
    if (const std::optional<QString> name = basedata::PickSupplier(TxzghsForm::Caller::PurchaseReceipt))
        Edit1->setText(*name);
}

void TcgjhForm::BitBtn1Click()
{
    bool added = false;
    // If the picker throws, the assignment never happens and added stays false, so the window is
    // not told of a change.
    ui::guarded([&] { added = purchasing::PickReceiptGoods(mLines, ComboBox1->currentText()); });
    if (added) linesChanged();
}

void TcgjhForm::BitBtn2Click()
{
    ui::guarded([this] {
        // The goods editor call returns nothing, and a new line arrives by way of the purchase
        // line dialog, so the number of lines before and after tells whether one was added.
        const int before = mLines.count();
        purchasing::AddNewGoodsForPurchase(basedata::GoodsEditorCaller::PurchaseReceipt);
        if (mLines.count() != before) linesChanged();
    });
}

void TcgjhForm::BitBtn9Click()
{
    importLines();
}

bool TcgjhForm::openLine(const basedata::GoodsFacts& goods, const basedata::DocumentLine& line)
{
    // The false says that an existing line is being changed, not added; ReceiptLines makes the
    // dialog work on this receipt's lines rather than the picked list.
    return purchasing::OpenPurchaseLine(TcgjhxgspForm::Caller::ReceiptLines, false, goods,
                                        db::displayText(goods.stock), line);
}

namespace purchasing {

void OpenPurchaseReceipt()
{
    TcgjhForm* f = cgjhForm;
    f->Edit1->setText(QStringLiteral("普通供货商"));
    f->startEmpty();
    // Qt remembers a focus set before the window is shown and gives it once the window becomes
    // active.
    f->Edit1->setFocus();
    f->showModal();
}

} // namespace purchasing
