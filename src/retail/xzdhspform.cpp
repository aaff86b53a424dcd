/*
 * Lets a member choose gifts and redeems them against the member's points. One form instance is
 * reused: OpenGiftPicker calls prepare to reset lists, basket and counters, shows the window
 * modally and then reads Saved and MemberPoints as the result. Adding or deleting a gift changes
 * the stored basket first, then SelectedPoints, then the label, so the running total follows what
 * was really stored. Saving passes that total to the redemption together with the member's card.
 * The two datasets behind the grids are shared ones, opened in prepare and closed in formClose.
 */
#include "retail/xzdhspform.h"

#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/messages.h"
#include "retail/datasets.h"
#include "retail/gifts.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TxzdhspForm* xzdhspForm = nullptr;

namespace {

const QList<int> GiftWidths = {60, 80, 50, 60};
const QList<int> BasketWidths = {60, 80, 50, 60, 0};

// The event type is tested before the cast because eventFilter passes in events of other kinds
// too, and only a key press may be read as a QKeyEvent.
bool isKey(QEvent* event, std::initializer_list<int> keys)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (int k : keys)
        if (key == k) return true;
    return false;
}

} // namespace

TxzdhspForm::TxzdhspForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("xzdhspForm");
    setWindowTitle(QStringLiteral("选择兑换商品"));

    auto* gifts = new QGroupBox(QStringLiteral("兑换商品清单"), this);
    auto* giftsLayout = new QVBoxLayout(gifts);
    DBGrid1 = ui::kit::grid(gifts, "DBGrid1", retail::ADODS_dhspqd(), GiftWidths);
    giftsLayout->addWidget(DBGrid1, 1);
    auto* add = new QHBoxLayout;
    add->addWidget(new QLabel(QStringLiteral("兑换数量："), gifts));
    Edit1 = new QLineEdit(gifts);
    Edit1->setObjectName("Edit1");
    Edit1->setMaximumWidth(70);
    // A quantity whose points a card could ever hold.
    Edit1->setMaxLength(6);
    ui::DigitKeyFilter(Edit1);
    ui::DefaultOnEmptyExit(Edit1);
    add->addWidget(Edit1);
    BitBtn1 = ui::makeButton(gifts, "BitBtn1", QStringLiteral("增加"));
    add->addWidget(BitBtn1);
    add->addStretch();
    giftsLayout->addLayout(add);

    auto* basket = new QGroupBox(QStringLiteral("已选商品"), this);
    auto* basketLayout = new QVBoxLayout(basket);
    DBGrid2 = ui::kit::grid(basket, "DBGrid2", retail::ADODS_tmpdhsp(), BasketWidths);
    basketLayout->addWidget(DBGrid2, 1);
    Label1 = new QLabel(basket);
    Label1->setObjectName("Label1");
    basketLayout->addWidget(Label1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(gifts, 1);
    lists->addWidget(basket, 1);
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("删除"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("保存"));
    BitBtn4 = ui::makeButton(this, "BitBtn4", QStringLiteral("取消"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(ui::buttonRow({BitBtn2, BitBtn3, BitBtn4}));
    DBGrid1->setToolTip(QStringLiteral("回车键输入兑换数量，双击增加"));
    DBGrid2->setToolTip(QStringLiteral("Delete键删除"));
    setFirstBox(DBGrid1);
    resize(640, 380);

    // The form sees the keys of these three widgets first, so Enter and Delete can be given their
    // own meaning in eventFilter before the widgets handle them.
    DBGrid1->installEventFilter(this);
    DBGrid2->installEventFilter(this);
    Edit1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &TxzdhspForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TxzdhspForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TxzdhspForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TxzdhspForm::BitBtn4Click);
    // A double-click adds the current gift with whatever quantity stands in Edit1, which is 1
    // after prepare and after each successful add.
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TxzdhspForm::BitBtn1Click);
}

// Must run before the window is shown, since the previous member's basket, counters and Saved flag
// would otherwise carry over into this one.
void TxzdhspForm::prepare(const QString& card, const QString& name, qint64 points)
{
    db::Dataset* gifts = retail::ADODS_dhspqd();
    gifts->close();
    gifts->open();
    DBGrid1->setColumnWidths(GiftWidths);
    // The basket is emptied before its dataset is reopened, so the grid loads no rows of an
    // earlier visit and SelectedPoints can start at 0.
    retail::ClearGiftBasket();
    db::Dataset* basket = retail::ADODS_tmpdhsp();
    basket->close();
    basket->open();
    DBGrid2->setColumnWidths(BasketWidths);
    Edit1->setText(QStringLiteral("1"));
    MemberPoints = points;
    SelectedPoints = 0;
    MemberCardNo = card;
    MemberName = name;
    Saved = false;
    showPoints();
}

// The label is not bound to the two counters, so whatever changes one of them has to call this
// afterwards.
void TxzdhspForm::showPoints()
{
    Label1->setText(QStringLiteral("会员积分：%1分    已选积分：%2分").arg(MemberPoints).arg(SelectedPoints));
}

bool TxzdhspForm::eventFilter(QObject* watched, QEvent* event)
{
    if (isKey(event, {Qt::Key_Return, Qt::Key_Enter})) {
        // The gift, then its quantity, then into the basket: the next gift is chosen from the list again.
        if (watched == DBGrid1) {
            Edit1->setFocus();
            Edit1->selectAll();
            return true;
        }
        if (watched == Edit1) {
            BitBtn1Click();
            return true;
        }
    }
    if (watched == DBGrid2 && isKey(event, {Qt::Key_Delete})) {
        BitBtn2Click();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TxzdhspForm::BitBtn1Click()
{
    db::Dataset* gifts = retail::ADODS_dhspqd();
    if (!gifts->isOpen() || gifts->isEmpty()) return;
    // "00" is as much nothing as "0".
    const qint64 quantity = Edit1->text().trimmed().toLongLong();
    // toLongLong gives 0 for empty or unreadable text, so this one test covers an empty box as
    // well as a zero.
    if (quantity <= 0) {
        ui::showWarning(QStringLiteral("兑换商品数量不能为空或零！"));
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    retail::BasketGift g;
    g.goodsNumber = gifts->field("商品编号").asString();
    g.name = gifts->field("商品名称").asString();
    g.quantity = quantity;
    // The whole line's cost, not the price of one piece: 3 pieces at 150 points make 450.
    // BitBtn2Click later takes the same amount off again from the basket row.
    g.points = double(quantity) * gifts->field("所需积分").asFloat();
    g.warehouse = gifts->field("出货仓库").asString();
    bool added = false;
    // Two different failures: a false from guarded ends the add at once, while added staying false
    // means the goods are already in the basket and only needs a warning.
    if (!ui::guarded([&] { added = retail::AddToGiftBasket(g); })) return;
    if (!added) {
        ui::showWarning(QStringLiteral("该商品已存在已选商品列表中！"));
        return;
    }
    // Counted only once the row is stored, so a failed or refused add leaves the total alone.
    SelectedPoints = retail::RunningPoints(SelectedPoints, g.points);
    ui::guarded([] { retail::ADODS_tmpdhsp()->reopen(); });
    retail::ADODS_tmpdhsp()->last();
    showPoints();
    Edit1->setText(QStringLiteral("1"));
    DBGrid1->setFocus();
}

void TxzdhspForm::BitBtn2Click()
{
    db::Dataset* basket = retail::ADODS_tmpdhsp();
    if (!basket->isOpen() || basket->isEmpty()) return;
    // Goods number, points and row are copied out first, because after the removal and the reopen
    // the current record is a different one or none.
    const QString goods = basket->field("商品编号").asString();
    const double points = basket->field("兑换积分").asFloat();
    const int row = basket->recNo();
    if (!ui::guarded([&] { retail::RemoveFromGiftBasket(goods); })) return;
    SelectedPoints = retail::RunningPoints(SelectedPoints, -points);
    ui::guarded([&] {
        basket->reopen();
        // Keeps the cursor near the deleted row. Deleting row 2 of rows 0 to 2 leaves two records,
        // so min(2, 1) selects row 1; deleting row 0 stays on 0, now the next gift. An empty
        // basket has no row to move to.
        if (!basket->isEmpty()) basket->moveTo(std::min(row, basket->recordCount() - 1));
    });
    showPoints();
}

// An error or a refusal leaves the window open and Saved false, so the basket can be changed and
// saved again; only a completed redemption closes it.
void TxzdhspForm::BitBtn3Click()
{
    retail::Redemption r;
    if (!ui::guarded([&] { r = retail::RedeemGiftBasket(MemberCardNo, MemberName, QDate::currentDate(), SelectedPoints); }))
        return;
    if (!r.refusal.isEmpty()) {
        ui::showWarning(r.refusal);
        return;
    }
    // The balance returned by the redemption replaces the old one here because OpenGiftPicker
    // hands MemberPoints to its caller after the window closes.
    MemberPoints = r.points;
    Saved = true;
    close();
}

void TxzdhspForm::BitBtn4Click()
{
    close();
}

// Only the datasets are closed; rows left in the basket after a cancel are removed by the next
// prepare.
void TxzdhspForm::formClose()
{
    retail::ADODS_dhspqd()->close();
    retail::ADODS_tmpdhsp()->close();
}

namespace retail {

// Needs xzdhspForm to have been created. The optional keeps two outcomes apart: a member who spent
// everything yields 0, a cancelled window yields nothing.
std::optional<qint64> OpenGiftPicker(const QString& card, const QString& name, qint64 points)
{
    xzdhspForm->prepare(card, name, points);
    xzdhspForm->showModal();
    if (!xzdhspForm->Saved) return std::nullopt;
    return xzdhspForm->MemberPoints;
}

} // namespace retail
