/*
 * Runs the customer return window on top of a shared document form. Goods are picked one by one or
 * taken over from a stored sale; in the second case StartWholeSalesReturn loads the sale and
 * takeWholeSale fills the window. The card, the discount and the number of the returned sale live
 * in members beside the visible boxes, so code that fills or resets the window has to look after
 * them too. Saving takes two steps: checkSave copies the window into mSaving, and post writes that
 * copy.
 */
#include "wholesale/gkthform.h"

#include "app/checkright.h"
#include "members/cardbooking.h"
#include "members/xzhyform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "retail/datasets.h"
#include "wholesale/gkthquerypage.h"
#include "wholesale/gkthxgspform.h"
#include "wholesale/gkthzjspform.h"
#include "wholesale/spxsreportform.h"
#include "wholesale/xsdjcxform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TgkthForm* gkthForm = nullptr;

namespace {

const QList<int> LineWidths = {40, 120, 60, 80, 60, 55, 55, 55, 70, 0};
const QString WalkInName = QStringLiteral("无卡客户");

ui::PartyDocumentForm::Captions captions()
{
    // A return asks no payment-difference question.
    ui::PartyDocumentForm::Captions c{"会员名称：", "收货仓库：", "销售日期：", "应退金额：", "实退金额：", "", "", ""};
    // The number of the returned sale is kept in OriginalDocNo and not in a box of the form.
    c.originalNumber = false;
    return c;
}

} // namespace

using namespace ui::kit;

// The report goes to the base as a function, so spxsreportForm is read when the function is called
// and not while this window is being built.
TgkthForm::TgkthForm(QWidget* parent)
    : basedata::PartyDocumentWindow(QStringLiteral("顾客退货"), captions(), basedata::DocumentKind::SaleReturn,
                                    basedata::ImportKind::Sale, retail::SaleLines(),
                                    []() -> app::DocumentReportForm* { return spxsreportForm; }, parent)
    , MemberCardNo(members::WalkInCard)
{
    setObjectName("gkthForm");
    QWidget* page = entryPage();

    // Read-only because a typed name would leave MemberCardNo, the card the return is booked to,
    // unchanged.
    Edit1->setReadOnly(true);
    Edit1->setText(WalkInName);
    Edit1->setToolTip(QStringLiteral("请点击后面按钮进行查询"));
    SpeedButton1->setToolTip(QStringLiteral("选择会员"));

    BitBtn1 = ui::makeButton(page, "BitBtn1", QStringLiteral("添加退货商品"));
    BitBtn2 = ui::makeButton(page, "BitBtn2", QStringLiteral("整单退货"));
    setLineButtons({BitBtn1, BitBtn2});

    setLines(mLines.dataset(), LineWidths, QStringLiteral("总金额"));
    setFirstBox(ComboBox1);

    QueryPage = new wholesale::CustomerReturnQueryPage(PageControl1);
    QueryPage->setObjectName("QueryPage");
    PageControl1->addTab(QueryPage, QStringLiteral("退货查询"));
    connect(QueryPage, &wholesale::CustomerReturnQueryPage::exitRequested, this, &QWidget::close);

    connect(BitBtn1, &QPushButton::clicked, this, &TgkthForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TgkthForm::BitBtn2Click);
}

// Adds the card number held by this window to the base's header, since the posting books card and
// points by number and not by name.
DocumentHeader TgkthForm::header() const
{
    DocumentHeader h = basedata::PartyDocumentWindow::header();
    h.partyNumber = MemberCardNo;
    return h;
}

wholesale::CustomerReturn TgkthForm::returnDocument() const
{
    wholesale::CustomerReturn r;
    // Assigns only the DocumentHeader part of r; the return's own fields are filled below.
    static_cast<DocumentHeader&>(r) = header();
    r.operatorName = app::currentOperator();
    r.originalDocNo = OriginalDocNo;
    r.lines = mLines.lines();
    return r;
}

void TgkthForm::setMember(const members::PickedMember& member)
{
    Edit1->setText(member.name);
    MemberCardNo = member.card;
    // A member without a discount counts as 1.0, the value startNew sets for the walk-in customer.
    MemberDiscount = member.discount.value_or(1.0);
}

void TgkthForm::startNew()
{
    Edit1->setText(WalkInName);
    MemberCardNo = members::WalkInCard;
    MemberDiscount = 1.0;
    startEmpty();
    // Forgets a sale taken over earlier; its number would otherwise go with the new return and
    // mark that sale as returned.
    OriginalDocNo.clear();
    QueryPage->prepare();
}

void TgkthForm::takeWholeSale(const wholesale::WholeSale& w, bool asNewReturn)
{
    // Has to come first, since startNew resets the customer, the card and the sale number that are
    // set below.
    if (asNewReturn) startNew();
    else fillLists();
    Edit1->setText(w.customer);
    remarkBox()->setText(w.remark);
    // findText gives −1 for a name that is not in the list, which leaves the box without a choice.
    ComboBox1->setCurrentIndex(ComboBox1->findText(w.warehouse));
    ComboBox2->setCurrentIndex(ComboBox2->findText(w.handler));
    mLines.clear();
    mLines.appendAll(w.lines, 0);
    // Comes before the amounts are set, because a line change replaces them.
    linesChanged();
    // The sale's own amounts, until a line changes.
    CurrencyEdit1->setValue(w.due);
    CurrencyEdit2->setValue(w.paid);
    OriginalDocNo = w.number;
    MemberCardNo = w.card;
    PageControl1->setCurrentIndex(0);
}

bool TgkthForm::checkSave()
{
    // post writes this same copy, so what is saved is what passed the checks.
    mSaving = returnDocument();
    return passes(wholesale::CheckCustomerReturn(mSaving));
}

void TgkthForm::post()
{
    wholesale::PostCustomerReturn(mSaving);
}

void TgkthForm::pickParty()
{
    const std::optional<members::PickedMember> picked =
        members::OpenMemberPicker(members::MemberPickerCaller::CustomerReturn);
    if (picked) setMember(*picked);
}

void TgkthForm::BitBtn1Click()
{
    // Required first because the goods are picked for this warehouse.
    if (chosen(ComboBox1).isEmpty()) {
        ui::showError(QStringLiteral("收货仓库不能为空！"));
        ComboBox1->setFocus();
        return;
    }
    // Stays false when the picker fails, and linesChanged is then skipped.
    bool added = false;
    ui::guarded([&] { added = wholesale::PickReturnGoods(mLines, chosen(ComboBox1), MemberDiscount); });
    if (added) linesChanged();
}

void TgkthForm::BitBtn2Click()
{
    // Taking over a sale clears the lines, so those already entered have to be saved first.
    if (hasLines()) {
        ui::showWarning(QStringLiteral("请先保存本次的退货单据！"));
        return;
    }
    wholesale::OpenSalesDocumentQueryWithReturns(1);
}

bool TgkthForm::openLine(const basedata::GoodsFacts& goods, const basedata::DocumentLine& line)
{
    return wholesale::OpenReturnLine(TgkthxgspForm::Caller::ReturnLines, false, goods, db::displayText(goods.stock),
                                     line);
}

void TgkthForm::removeLine(int row)
{
    basedata::PartyDocumentWindow::removeLine(row);
    // Counted after the base has removed the row. With no line left, nothing of the sale remains,
    // and goods added afterwards must not post as a return of it.
    if (mLines.count() == 0) OriginalDocNo.clear();
}

void TgkthForm::resetAfterSave()
{
    // The number must not pass to the next return, whose posting would mark this sale again.
    OriginalDocNo.clear();
    basedata::PartyDocumentWindow::resetAfterSave();
}

void TgkthForm::formClose()
{
    QueryPage->closeLists();
    basedata::PartyDocumentWindow::formClose();
}

namespace wholesale {

void OpenCustomerReturn()
{
    TgkthForm* f = gkthForm;
    f->startNew();
    f->showModal();
}

void OpenSalesDocumentQueryWithReturns(int callerMode)
{
    // Set before the query opens, so that window has the function to call when a sale is chosen
    // for return.
    xsdjcxForm->WholeReturn = StartWholeSalesReturn;
    OpenSalesDocumentQuery(callerMode);
}

bool StartWholeSalesReturn(const QString& number, int callerMode)
{
    WholeSaleRead read;
    // The two callbacks share read by reference: the first loads the sale and returns the refusal
    // text, the second hands the sale to the window. The order matters, as the second finds no
    // sale until the first has run.
    return basedata::StartWholeReturn(
        gkthForm, callerMode, QStringLiteral("销售退货"), QStringLiteral("对不起，您无权进行销售退货操作！"),
        [&] {
            read = ReadWholeSale(number);
            return read.refusal;
        },
        [&](bool asNewReturn) {
            // False reports that nothing was taken over, as for a number without a header, where
            // sale and refusal both stay empty.
            if (!read.sale) return false;
            gkthForm->takeWholeSale(*read.sale, asNewReturn);
            return true;
        });
}

} // namespace wholesale
