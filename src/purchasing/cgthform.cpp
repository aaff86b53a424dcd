/*
 * Runs the purchase return window on top of the shared party document window, which calls the
 * overrides here for checking, posting, line changes and cleanup. Lines reach the buffer from the
 * return's picker or, for a whole return, from a saved receipt that the document query hands to
 * StartWholePurchaseReturn. OriginalDocNo ties the return to that receipt and has to be cleared
 * whenever the tie ends: on a new return, after a save and when the last line goes. Saving goes
 * through a snapshot, taken in checkSave and posted by post.
 */
#include "purchasing/cgthform.h"

#include "app/checkright.h"
#include "basedata/goods.h"
#include "basedata/xzghsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "purchasing/cgdjcxform.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgthquerypage.h"
#include "purchasing/cgthxgspform.h"
#include "purchasing/cgthzjspform.h"
#include "purchasing/datasets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TcgthForm* cgthForm = nullptr;

namespace {

const QList<int> LineWidths = {40, 150, 60, 100, 60, 60, 60, 70, 0};

ui::PartyDocumentForm::Captions captions()
{
    // A return asks no payment-difference question.
    ui::PartyDocumentForm::Captions c{"供货商：", "出货仓库：", "退货日期：", "应退金额：", "实退金额：", "", "", ""};
    c.originalNumber = false;
    return c;
}

} // namespace

TcgthForm::TcgthForm(QWidget* parent)
    : basedata::PartyDocumentWindow(QStringLiteral("采购退货"), captions(), basedata::DocumentKind::PurchaseReturn,
                                    basedata::ImportKind::Purchase, purchasing::ReceiptLines(),
                                    []() -> app::DocumentReportForm* { return cgjhreportForm; }, parent)
{
    setObjectName("cgthForm");
    QWidget* page = entryPage();

    SpeedButton1->setToolTip(QStringLiteral("选择供货商"));

    BitBtn1 = ui::makeButton(page, "BitBtn1", QStringLiteral("添加退货商品"));
    BitBtn2 = ui::makeButton(page, "BitBtn2", QStringLiteral("整单退货"));
    setLineButtons({BitBtn1, BitBtn2});

    setLines(mLines.dataset(), LineWidths, QStringLiteral("总金额"));

    QueryPage = new purchasing::ReturnQueryPage(PageControl1);
    QueryPage->setObjectName("QueryPage");
    PageControl1->addTab(QueryPage, QStringLiteral("退货查询"));
    connect(QueryPage, &purchasing::ReturnQueryPage::exitRequested, this, &QWidget::close);

    connect(BitBtn1, &QPushButton::clicked, this, &TcgthForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TcgthForm::BitBtn2Click);
}

purchasing::PurchaseReturn TcgthForm::returnDocument() const
{
    purchasing::PurchaseReturn r;
    // Assigns just the header part through the base class; the operator, original number and lines
    // are not covered by it and are filled in below.
    static_cast<DocumentHeader&>(r) = header();
    r.operatorName = app::currentOperator();
    r.originalDocNo = OriginalDocNo;
    r.lines = mLines.lines();
    return r;
}

void TcgthForm::startNew()
{
    startEmpty();
    OriginalDocNo.clear();
    QueryPage->prepare();
}

void TcgthForm::takeWholeReturn(const purchasing::WholeReturn& w, bool asNewReturn)
{
    // Both branches come before the boxes are set, because the indexes below are looked up in the
    // lists as they stand now. findText gives -1 for a name that is no longer listed, which leaves
    // that box without a choice.
    if (asNewReturn) startNew();
    else fillLists();
    Edit1->setText(w.supplier);
    remarkBox()->setText(w.remark);
    ComboBox1->setCurrentIndex(ComboBox1->findText(w.warehouse));
    ComboBox2->setCurrentIndex(ComboBox2->findText(w.handler));
    mLines.clear();
    mLines.appendAll(w.lines, 0);
    // Has to precede the two amounts below: they are the receipt's stored figures and must be the
    // last values written.
    linesChanged();
    // The receipt's own amounts, until a line changes.
    CurrencyEdit1->setValue(w.due);
    CurrencyEdit2->setValue(w.paid);
    // Set after startNew, which clears it; earlier, a whole return begun as a new one would lose
    // its link to the receipt.
    OriginalDocNo = w.number;
    PageControl1->setCurrentIndex(0);
}

bool TcgthForm::warehouseChosen()
{
    if (!ui::kit::chosen(ComboBox1).isEmpty()) return true;
    ui::showError(QStringLiteral("出货仓库不能为空！"));
    ComboBox1->setFocus();
    return false;
}

bool TcgthForm::checkSave()
{
    // Keeps the checked document, so that post writes exactly the values that passed and does not
    // read the boxes a second time.
    mSaving = returnDocument();
    return passes(purchasing::CheckPurchaseReturn(mSaving));
}

void TcgthForm::post()
{
    // Relies on checkSave having filled mSaving just before.
    purchasing::PostPurchaseReturn(mSaving);
}

void TcgthForm::pickParty()
{
    if (const std::optional<QString> name = basedata::PickSupplier(TxzghsForm::Caller::PurchaseReturn))
        Edit1->setText(*name);
}

void TcgthForm::BitBtn1Click()
{
    if (!warehouseChosen()) return;
    bool added = false;
    // If picking fails, added keeps its false and the totals are left as they were.
    ui::guarded([&] { added = purchasing::PickReturnGoods(mLines, ComboBox1->currentText()); });
    if (added) linesChanged();
}

void TcgthForm::BitBtn2Click()
{
    purchasing::OpenPurchaseDocumentQueryForReturn();
}

bool TcgthForm::changeLine()
{
    // The warehouse comes first because openLine looks up the stock held there; without one the
    // shared change step is not started.
    return warehouseChosen() && basedata::PartyDocumentWindow::changeLine();
}

bool TcgthForm::openLine(const basedata::GoodsFacts& goods, const basedata::DocumentLine& line)
{
    // The stock shown is that of the chosen warehouse at this moment, not a figure kept with the
    // line.
    const double held = purchasing::HeldStock(goods.number, ui::kit::chosen(ComboBox1));
    return purchasing::OpenReturnLine(TcgthxgspForm::Caller::ReturnLines, false, goods, db::displayText(held), line);
}

void TcgthForm::removeLine(int row)
{
    basedata::PartyDocumentWindow::removeLine(row);
    // Counted after the base has removed the row. A whole return of three lines keeps its receipt
    // number after one or two removals and loses it with the third.
    if (mLines.count() == 0) OriginalDocNo.clear();
}

void TcgthForm::resetAfterSave()
{
    OriginalDocNo.clear();
    basedata::PartyDocumentWindow::resetAfterSave();
}

void TcgthForm::formClose()
{
    QueryPage->closeLists();
    basedata::PartyDocumentWindow::formClose();
}

namespace purchasing {

void OpenPurchaseReturn()
{
    TcgthForm* f = cgthForm;
    f->Edit1->setText(QStringLiteral("普通供货商"));
    f->startNew();
    f->Edit1->setFocus();
    f->showModal();
}

void OpenPurchaseDocumentQueryForReturn()
{
    // A whole return replaces the lines in the buffer, so lines already entered must be saved
    // first.
    if (cgthForm->hasLines()) {
        ui::showWarning(QStringLiteral("请先保存本次的退货单据！"));
        return;
    }
    OpenPurchaseDocumentQueryWithReturns(1);
}

void OpenPurchaseDocumentQueryWithReturns(int callerMode)
{
    // Set before the query opens, so its whole-return action leads back to this window.
    cgdjcxForm->WholeReturn = StartWholePurchaseReturn;
    OpenPurchaseDocumentQuery(callerMode);
}

bool StartWholePurchaseReturn(const QString& number, int callerMode)
{
    // Shared by the two callbacks below: the first reads the receipt and reports a refusal, the
    // second fills the window from the same read. Both hold it by reference, so they must run
    // before this function returns.
    WholeReturnRead read;
    return basedata::StartWholeReturn(
        cgthForm, callerMode, QStringLiteral("采购退货"), QStringLiteral("对不起，您无权进行采购退货操作！"),
        [&] {
            read = ReadWholeReturn(number);
            return read.refusal;
        },
        [&](bool asNewReturn) {
            // Nothing was read for this number, so the window stays untouched and the result is
            // false.
            if (!read.receipt) return false;
            cgthForm->takeWholeReturn(*read.receipt, asNewReturn);
            return true;
        });
}

} // namespace purchasing
