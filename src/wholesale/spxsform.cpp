/*
 * Takes in a wholesale sale on top of basedata::PartyDocumentWindow, adding the member's card and
 * discount to the common boxes and lines. One window is reused, so OpenWholesaleSale puts the
 * customer back to the walk-in one before showing it. Saving works on a single copy, mSaving:
 * checkSave fills it from the window, settleBeforeConfirm adds how the unpaid part is covered, and
 * post writes it. The three depend on that order, as each uses what the one before left in the
 * copy.
 */
#include "wholesale/spxsform.h"

#include "app/checkright.h"
#include "basedata/goods.h"
#include "members/cardbooking.h"
#include "members/xzhyform.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "retail/datasets.h"
#include "retail/spxsxgspform.h"
#include "retail/spxszjspform.h"
#include "wholesale/spxsreportform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TspxsForm* spxsForm = nullptr;

namespace {

const QList<int> LineWidths = {40, 120, 60, 80, 60, 55, 55, 55, 70, 0};
const QString WalkInName = QStringLiteral("无卡客户");

// Enter on the number pad arrives with KeypadModifier set, so that modifier is let through. With
// another one, such as Ctrl+Delete, the key does not count and goes its usual way.
bool isKey(QEvent* event, std::initializer_list<int> keys)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    return std::find(keys.begin(), keys.end(), k->key()) != keys.end();
}

} // namespace

using namespace ui::kit;

// The report form is handed over as a function and not as a pointer, so spxsreportForm is read
// when a print is wanted and may be created after this window.
TspxsForm::TspxsForm(QWidget* parent)
    : basedata::PartyDocumentWindow(QStringLiteral("商品销售"),
                                    {"会员名称：", "出货仓库：", "销售日期：", "应收金额：", "实收金额：",
                                     "商品销售的实收金额小于应收金额，", "该单据储值卡付款%1元", "该单据对会员优惠%1元"},
                                    basedata::DocumentKind::Sale, basedata::ImportKind::Sale, retail::SaleLines(),
                                    []() -> app::DocumentReportForm* { return spxsreportForm; }, parent)
    , MemberCardNo(members::WalkInCard)
{
    setObjectName("spxsForm");
    QWidget* page = entryPage();

    Edit1->setReadOnly(true);
    Edit1->setText(WalkInName);
    Edit1->setToolTip(QStringLiteral("请点击后面按钮进行查询"));
    SpeedButton1->setToolTip(QStringLiteral("选择会员（F3）"));
    SpeedButton1->setShortcut(Qt::Key_F3);

    BitBtn1 = ui::makeButton(page, "BitBtn1", QStringLiteral("添加商品"));
    BitBtn1->setShortcut(Qt::Key_F2);
    BitBtn1->setToolTip(QStringLiteral("从商品列表中选择商品（F2）"));
    BitBtn2 = ui::makeButton(page, "BitBtn2", QStringLiteral("数据导入"));
    setLineButtons({BitBtn1, BitBtn2});

    setLines(mLines.dataset(), LineWidths, QStringLiteral("总金额"));
    // The customer is picked by the button or F3; typing starts at the warehouse.
    setFirstBox(ComboBox1);

    DBGrid1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &TspxsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TspxsForm::BitBtn2Click);
}

// The card travels as partyNumber; TspxsreportForm::fillEntered reads it from there to look up the
// member's figures.
DocumentHeader TspxsForm::header() const
{
    DocumentHeader h = basedata::PartyDocumentWindow::header();
    h.partyNumber = MemberCardNo;
    return h;
}

// The cast assigns just the header part of the sale and leaves its other members alone. cardPaid
// and discount are not set here; settleBeforeConfirm settles them.
wholesale::WholesaleSale TspxsForm::sale() const
{
    wholesale::WholesaleSale s;
    static_cast<DocumentHeader&>(s) = header();
    s.operatorName = app::currentOperator();
    s.lines = mLines.lines();
    return s;
}

// A member without a discount of his own gets 1.0, the full price. The lines already entered are
// not recalculated here; the multiplier is passed on at the next pick of goods.
void TspxsForm::setMember(const members::PickedMember& member)
{
    Edit1->setText(member.name);
    MemberCardNo = member.card;
    MemberDiscount = member.discount.value_or(1.0);
}

// Takes a fresh copy at each try, so a card part or discount settled in an earlier, abandoned save
// does not carry over.
bool TspxsForm::checkSave()
{
    mSaving = sale();
    return passes(wholesale::CheckWholesaleSale(mSaving));
}

// With 100.00 due and 80.00 paid, 20.00 is left to split between cardPaid and discount. The card
// check must come second, since it looks at the cardPaid just settled; && skips it when the
// settling is refused.
bool TspxsForm::settleBeforeConfirm()
{
    // What cash leaves unpaid comes off the card or is let off; the card must hold it.
    return settleDifference(mSaving.due - mSaving.paid, mSaving.cardPaid, mSaving.discount) &&
           passes(wholesale::CheckCardPayment(mSaving));
}

// Posts the checked and settled copy; reading the boxes again here would lose cardPaid and
// discount.
void TspxsForm::post()
{
    wholesale::PostWholesaleSale(mSaving);
}

void TspxsForm::pickParty()
{
    const std::optional<members::PickedMember> picked =
        members::OpenMemberPicker(members::MemberPickerCaller::WholesaleSale);
    // Leaving the picker without a choice keeps the present customer, his discount and the focus.
    if (!picked) return;
    setMember(*picked);
    // The customer is chosen: the warehouse is next.
    ComboBox1->setFocus(Qt::TabFocusReason);
}

void TspxsForm::BitBtn1Click()
{
    // Stays false when the pick fails before it returns, so linesChanged() runs only after goods
    // were really added.
    bool added = false;
    ui::guarded([&] {
        added = retail::PickSaleGoods(TspxszjspForm::Caller::Wholesale, mLines, chosen(ComboBox1), MemberDiscount);
    });
    if (added) linesChanged();
}

void TspxsForm::BitBtn2Click()
{
    importLines();
}

bool TspxsForm::openLine(const basedata::GoodsFacts& goods, const basedata::DocumentLine& line)
{
    return retail::OpenSaleLine(TspxsxgspForm::Caller::WholesaleLine, false, goods, db::displayText(goods.stock),
                                line);
}

// Returning true ends the key's handling here, so the grid does not act on the same press as well.
bool TspxsForm::eventFilter(QObject* watched, QEvent* event)
{
    // On the lines Enter changes the current line and Delete removes it; an
    // empty grid lets Enter go on to the next box.
    if (watched == DBGrid1 && hasLines()) {
        if (isKey(event, {Qt::Key_Return, Qt::Key_Enter})) {
            SpeedButton8Click();
            return true;
        }
        if (isKey(event, {Qt::Key_Delete})) {
            SpeedButton9Click();
            return true;
        }
    }
    return basedata::PartyDocumentWindow::eventFilter(watched, event);
}

namespace wholesale {

// All three customer values are reset together: a discount left from the last member would
// otherwise be proposed for the walk-in customer's lines.
void OpenWholesaleSale()
{
    TspxsForm* f = spxsForm;
    f->Edit1->setText(WalkInName);
    f->MemberCardNo = members::WalkInCard;
    f->MemberDiscount = 1.0;
    f->startEmpty();
    f->showModal();
}

} // namespace wholesale
