/*
 * Runs the till's bill for a sale, a return or a parked sale taken up again. prepareSale resets
 * the one shared form for a member, the openers show it modally, and checkedOut() gives them the
 * result. Lines come in by scanned code, from the warehouse panel or from the goods list, and each
 * way ends in the kit's line update, which refreshes totals, charge and points. Checking out takes
 * a snapshot of the window, validates it, takes the payment, posts it and then lays out the
 * receipt. A step that fails or is refused before posting leaves the bill on screen.
 */
#include "retail/zjxfform.h"

#include "app/bcxwform.h"
#include "app/checkright.h"
#include "basedata/goods.h"
#include "basedata/goodsfacts.h"
#include "members/cardsettings.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/linedialog.h"
#include "platform/ui/messages.h"
#include "retail/datasets.h"
#include "retail/jzdreportform.h"
#include "retail/lhjzform.h"
#include "retail/pendingbills.h"
#include "retail/salegoods.h"
#include "retail/salepoints.h"
#include "retail/spxsxgspform.h"
#include "retail/spxszjspform.h"
#include "retail/till.h"
#include "retail/tillreceipt.h"
#include "retail/xjjzform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TzjxfForm* zjxfForm = nullptr;

namespace {

const QList<int> LineWidths = {40, 120, 60, 80, 60, 55, 55, 55, 60, 0};
const QList<int> WarehouseGoodsWidths = {70, 90, 50, 70, 50, 60, 60};

QLabel* shown(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(70);
    QPalette blue = l->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    l->setPalette(blue);
    return l;
}

QRadioButton* payment(QWidget* parent, const char* name, const char* text)
{
    auto* r = new QRadioButton(QString::fromUtf8(text), parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

} // namespace

using namespace ui::kit;

TzjxfForm::TzjxfForm(QWidget* parent)
    : ui::DocumentForm(QStringLiteral("增加消费"), parent), mLines(retail::SaleLines())
{
    setObjectName("zjxfForm");
    setEnterMovesFocus(true);
    QWidget* page = entryPage();
    // A till bill has no number or date of its own until it is checked out today;
    // the title stays centred.
    QSizePolicy keep = Label2->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Label2->setSizePolicy(keep);
    Label2->hide();
    DateEdit1->hide();
    // The kit's own save and exit buttons go on under new names. The DocumentForm:: prefix
    // matters, since this form has a BitBtn3 and BitBtn4 of its own for deleting a line and
    // browsing goods.
    BitBtn7 = DocumentForm::BitBtn3;
    BitBtn7->setObjectName("BitBtn7");
    BitBtn7->setText(QStringLiteral("收费确定"));
    BitBtn8 = DocumentForm::BitBtn4;
    BitBtn8->setObjectName("BitBtn8");
    BitBtn8->setText(QStringLiteral("关闭返回"));
    // The check-out has its own flow: the payment in place of the kit's confirmation.
    disconnect(BitBtn7, &QPushButton::clicked, this, &ui::DocumentForm::BitBtn3Click);
    disconnect(BitBtn8, &QPushButton::clicked, this, &ui::DocumentForm::BitBtn4Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TzjxfForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TzjxfForm::BitBtn8Click);
    BitBtn7->setShortcut(Qt::Key_F9);
    BitBtn7->setToolTip(QStringLiteral("F9"));
    ExitQuestion = QStringLiteral("消费商品还未保存，是否保存？");

    // Label19 and Label20 are more than display: bill() and BitBtn5Click read the card number and
    // the member's name back from them, so their text must stay free of any decoration.
    Label19 = shown(page, "Label19");
    Label20 = shown(page, "Label20");
    Label21 = shown(page, "Label21");
    Label22 = shown(page, "Label22");
    Label23 = shown(page, "Label23");
    Label24 = shown(page, "Label24");
    Label25 = shown(page, "Label25");
    Label26 = shown(page, "Label26");
    QGridLayout* header = headerGrid();
    const std::pair<const char*, QLabel*> facts[] = {
        {"会员卡号：", Label19}, {"会员姓名：", Label20}, {"优惠方式：", Label21}, {"会员等级：", Label22},
        {"会员积分：", Label23}, {"累计消费：", Label24}, {"卡内金额：", Label25}, {"会员折扣：", Label26}};
    // Four facts to a row, each taking a caption column and a value column. Index 5, 累计消费, gives
    // row 5 / 4 = 1 and column (5 % 4) * 2 = 2, with its value in column 3.
    for (int i = 0; i < 8; ++i) {
        header->addWidget(caption(page, facts[i].first), i / 4, (i % 4) * 2);
        header->addWidget(facts[i].second, i / 4, (i % 4) * 2 + 1);
    }
    for (int c = 1; c < 8; c += 2) header->setColumnStretch(c, 1);

    Edit1 = edit(page, "Edit1");
    Edit1->setToolTip(QStringLiteral("回车键确认商品编号或条码"));
    Edit1->setPlaceholderText(QStringLiteral("回车键确认商品编号或条码"));
    BitBtn1 = ui::makeButton(page, "BitBtn1", QStringLiteral("查询"));
    BitBtn2 = ui::makeButton(page, "BitBtn2", QStringLiteral("修改"));
    BitBtn3 = ui::makeButton(page, "BitBtn3", QStringLiteral("删除"));
    BitBtn4 = ui::makeButton(page, "BitBtn4", QStringLiteral("浏览"));
    BitBtn1->setShortcut(Qt::Key_F3);
    BitBtn4->setShortcut(Qt::Key_F2);
    BitBtn1->setToolTip(QStringLiteral("所选仓库的商品（F3）"));
    BitBtn4->setToolTip(QStringLiteral("从商品列表中选择商品（F2）"));
    QHBoxLayout* buttons = lineButtonRow();
    buttons->addWidget(new QLabel(QStringLiteral("输入商品编号或条码："), page));
    buttons->addWidget(Edit1, 1);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) buttons->addWidget(b);

    Label27 = shown(page, "Label27");
    Label28 = shown(page, "Label28");
    CurrencyEdit1 = new ui::CurrencyEdit(page);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    CurrencyEdit2 = new ui::CurrencyEdit(page);
    CurrencyEdit2->setObjectName("CurrencyEdit2");
    // The yuan per point come from the settings in prepareSale and are shown for information, but
    // the value is also read back for the points and for the bill.
    CurrencyEdit2->setReadOnly(true);
    CurrencyEdit2->setFocusPolicy(Qt::NoFocus);
    CurrencyEdit2->setMaximumWidth(60);
    Label14 = new QLabel(page);
    Label14->setObjectName("Label14");
    QPalette red = Label14->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label14->setPalette(red);
    QFont bold = Label14->font();
    bold.setBold(true);
    Label14->setFont(bold);
    ComboBox1 = pickList(page, "ComboBox1", 110);
    ComboBox2 = pickList(page, "ComboBox2", 110);
    Edit2 = edit(page, "Edit2");
    RadioButton1 = payment(page, "RadioButton1", "现金");
    RadioButton2 = payment(page, "RadioButton2", "储值卡");
    RadioButton3 = payment(page, "RadioButton3", "信用卡");
    RadioButton4 = payment(page, "RadioButton4", "代金券");
    RadioButton5 = payment(page, "RadioButton5", "联合结帐");
    RadioButton6 = payment(page, "RadioButton6", "微信");
    RadioButton7 = payment(page, "RadioButton7", "支付宝");

    QGridLayout* footer = footerGrid();
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(caption(page, "数量合计："));
    totals->addWidget(Label27);
    totals->addWidget(caption(page, "金额合计："));
    totals->addWidget(Label28);
    footer->addLayout(totals, 0, 0);
    auto* pay = new QGroupBox(QStringLiteral("结帐信息"), page);
    auto* payGrid = new QGridLayout(pay);
    payGrid->addWidget(caption(pay, "金额合计："), 0, 0);
    payGrid->addWidget(CurrencyEdit1, 0, 1);
    auto* perPoint = new QHBoxLayout;
    perPoint->addWidget(new QLabel(QStringLiteral("消费"), pay));
    perPoint->addWidget(CurrencyEdit2);
    perPoint->addWidget(new QLabel(QStringLiteral("元积一分"), pay));
    perPoint->addSpacing(12);
    perPoint->addWidget(Label14, 1);
    payGrid->addLayout(perPoint, 0, 2, 1, 4);
    payGrid->addWidget(caption(pay, "仓库名称："), 1, 0);
    payGrid->addWidget(ComboBox1, 1, 1);
    payGrid->addWidget(caption(pay, "经办人："), 1, 2);
    payGrid->addWidget(ComboBox2, 1, 3);
    payGrid->addWidget(caption(pay, "消费备注："), 1, 4);
    payGrid->addWidget(Edit2, 1, 5);
    payGrid->setColumnStretch(5, 1);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(new QLabel(QStringLiteral("结帐方式："), pay));
    // Shown in the order the shop takes them most.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton6, RadioButton7, RadioButton3, RadioButton4,
                            RadioButton5})
        kinds->addWidget(r);
    kinds->addStretch();
    // Adding the row to this grid makes the radio buttons children of the group box. They have to
    // share one parent, as that is what makes Qt uncheck the others when one is chosen.
    payGrid->addLayout(kinds, 2, 0, 1, 6);
    footer->addWidget(pay, 1, 0);

    BitBtn5 = ui::makeButton(page, "BitBtn5", QStringLiteral("会员挂单"));
    closingButtonRow()->insertWidget(1, BitBtn5);

    setLines(mLines.dataset(), LineWidths, QStringLiteral("总金额"), QStringLiteral("数量"));
    // The kit learns here which columns to sum and which box holds the charge; linesQuantity(),
    // linesAmount() and the charge that follows the lines depend on it.
    setAmountBoxes(nullptr, CurrencyEdit1);
    setRequiredLists(ComboBox1, ComboBox2);

    // The panel belongs to no layout on purpose: BitBtn1Click places it by hand over the grid of
    // lines.
    Panel3 = new QFrame(page);
    Panel3->setObjectName("Panel3");
    Panel3->setFrameShape(QFrame::StyledPanel);
    Panel3->setFrameShadow(QFrame::Raised);
    Panel3->setAutoFillBackground(true);
    DBGrid2 = new ui::DBGrid(Panel3);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setDataset(retail::ADOQ_xssp());
    Edit3 = edit(Panel3, "Edit3");
    Edit3->setMaximumWidth(80);
    Edit3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::DecimalKeyFilter(Edit3);
    ui::DefaultOnEmptyExit(Edit3);
    BitBtn9 = ui::makeButton(Panel3, "BitBtn9", QStringLiteral("确定"));
    BitBtn10 = ui::makeButton(Panel3, "BitBtn10", QStringLiteral("取消"));
    auto* panel = new QVBoxLayout(Panel3);
    panel->setContentsMargins(4, 4, 4, 4);
    panel->addWidget(DBGrid2, 1);
    auto* quantity = new QHBoxLayout;
    quantity->addWidget(new QLabel(QStringLiteral("消费数量："), Panel3));
    quantity->addWidget(Edit3);
    quantity->addStretch();
    quantity->addWidget(BitBtn9);
    quantity->addWidget(BitBtn10);
    panel->addLayout(quantity);
    Panel3->hide();

    // Enter and Tab go through the boxes in the order they are read.
    QWidget* order[] = {Edit1, BitBtn1, BitBtn2, BitBtn3, BitBtn4, DBGrid1, CurrencyEdit1, ComboBox1, ComboBox2,
                        Edit2, RadioButton1, BitBtn5, BitBtn7, BitBtn8};
    // Each call puts the second widget directly behind the first, so the pairs have to be set from
    // front to back for the chain to hold.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    setTabOrder(DBGrid2, Edit3);
    setTabOrder(Edit3, BitBtn9);
    setTabOrder(BitBtn9, BitBtn10);
    setFirstBox(Edit1);

    setFixedSize(720, 560);

    Edit1->installEventFilter(this);
    Edit3->installEventFilter(this);
    DBGrid1->installEventFilter(this);
    DBGrid2->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &TzjxfForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TzjxfForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TzjxfForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TzjxfForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TzjxfForm::BitBtn5Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TzjxfForm::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TzjxfForm::BitBtn10Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TzjxfForm::DBGrid1DblClick);
    connect(DBGrid2, &ui::DBGrid::cellDoubleClicked, this, &TzjxfForm::BitBtn9Click);
    // textChanged also fires when the program sets the text, so the points follow both a typed
    // discount and a charge written by the kit.
    connect(CurrencyEdit1, &QLineEdit::textChanged, this, &TzjxfForm::CurrencyEdit1Change);
}

// The title appears in the window, in the heading and on the tab; changing it here keeps the three
// alike when the form switches between sale, return and parked bill.
void TzjxfForm::setCaption(const QString& text)
{
    setWindowTitle(text);
    Label1->setText(text);
    PageControl1->setTabText(0, text);
}

// Returning true swallows the key. Otherwise Enter in these widgets would go on to the usual
// handling, where it moves the focus, instead of adding, editing or confirming.
bool TzjxfForm::eventFilter(QObject* watched, QEvent* event)
{
    if (ui::isEnterKey(event)) {
        // A scanner ends each code with Enter: it adds the line and the entry waits for the next.
        if (watched == Edit1) {
            Edit1KeyPress();
            return true;
        }
        if (watched == DBGrid2) {
            Edit3->setFocus();
            Edit3->selectAll();
            return true;
        }
        if (watched == Edit3) {
            BitBtn9Click();
            return true;
        }
        if (watched == DBGrid1) {
            BitBtn2Click();
            return true;
        }
    }
    // Delete removes a line only while the grid of lines has the focus; in the text boxes it keeps
    // its editing meaning.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        BitBtn3Click();
        return true;
    }
    return ui::DocumentForm::eventFilter(watched, event);
}

void TzjxfForm::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the warehouse's goods first; otherwise it is 关闭返回, as in every document.
    if (event->key() == Qt::Key_Escape && !event->modifiers() && Panel3->isVisible()) {
        BitBtn10Click();
        event->accept();
        return;
    }
    ui::DocumentForm::keyPressEvent(event);
}

// Shows the sums and makes sure the points are computed once for each state of the lines. If the
// charge changed, textChanged has already run CurrencyEdit1Change and stored the revision. If the
// lines changed but the charge came out the same, no signal fired, the revisions differ and the
// points are computed here.
void TzjxfForm::totalsChanged()
{
    Label27->setText(money::fixedText(linesQuantity(), 2));
    Label28->setText(linesAmount().toString(2));
    // The charge box set to a new amount has already shown the points of these lines.
    if (mPointsRevision != totalsRevision()) CurrencyEdit1Change();
}

void TzjxfForm::CurrencyEdit1Change()
{
    if (!mLines.dataset()->isOpen()) return;
    // Stored before the computation, so that if it fails, totalsChanged does not run it again for
    // the same lines and report the same error twice.
    mPointsRevision = totalsRevision();
    std::optional<qint64> points;
    ui::guarded([&] {
        points = retail::ComputeSalePoints({PointsOnSale, CurrencyEdit2->value()}, mLines.shownLines(),
                                           CurrencyEdit1->value());
    });
    // After a failure there is no number to show, and the label keeps its earlier text.
    if (!points) return;
    Label14->setText((IsSale ? QStringLiteral("本次消费共积") : QStringLiteral("本次退货共退"))
                     + QString::number(*points) + QStringLiteral("分"));
}

// The kit is told about new lines only if the append went through; without linesChanged() the
// totals and the charge would still be those of the old lines.
void TzjxfForm::appendLine(const basedata::DocumentLine& line)
{
    if (ui::guarded([&] { mLines.append(line); })) linesChanged();
}

// Looks the code up and adds one line at the member's discount. An unknown code gets the warning
// below, while a failed lookup skips it, since nothing is then known about the code.
void TzjxfForm::Edit1KeyPress()
{
    const QString code = Edit1->text().trimmed();
    if (code.isEmpty()) return;
    std::optional<retail::SaleGoods> goods;
    if (ui::guarded([&] { goods = retail::FindSaleGoods(code); })) {
        if (goods) appendLine(retail::SaleLine(*goods, MemberDiscount));
        else ui::showWarning(QStringLiteral("没有找到与该条码相匹配的商品，请检查！"));
    }
    // Cleared whatever the outcome, so that the next scan does not run on behind the old code.
    Edit1->clear();
    Edit1->setFocus();
}

// Opens the panel with the goods of the chosen warehouse, or closes it when it is already open.
// The warehouse comes first because the query is limited to it.
void TzjxfForm::BitBtn1Click()
{
    const QString warehouse = chosen(ComboBox1);
    if (warehouse.isEmpty()) {
        ui::showError(QStringLiteral("仓库名称不能为空！"));
        ComboBox1->setFocus();
        return;
    }
    if (Panel3->isVisible()) {
        hidePanel3();
        return;
    }
    Edit3->setText(QStringLiteral("1"));
    db::Dataset* goods = retail::ADOQ_xssp();
    const bool opened = ui::guarded([&] {
        // Closed before the parameter is set, so that open() runs the query for the new warehouse
        // and does not leave the rows of the last one.
        goods->close();
        goods->setParam("shck", warehouse);
        goods->open();
    });
    if (!opened) return;
    DBGrid2->setColumnWidths(WarehouseGoodsWidths);
    // Over the lines, so that the window keeps its size.
    Panel3->setGeometry(DBGrid1->geometry());
    // Panel and grid now cover the same area, and raising the panel is what puts it in front.
    Panel3->raise();
    Panel3->show();
    DBGrid2->setFocus();
}

// Adds the panel's current goods with the typed quantity. The line is built from the fields of the
// query row, and a bad quantity keeps the panel open with the text selected for retyping.
void TzjxfForm::BitBtn9Click()
{
    db::Dataset* goods = retail::ADOQ_xssp();
    if (!goods->isOpen() || goods->isEmpty()) return;
    // An emptied box counts as a quantity of zero and is not reported as an unreadable number.
    if (Edit3->text().trimmed().isEmpty()) Edit3->setText(QStringLiteral("0"));
    // Refused before any line is written: the key filter lets "1.2.3" and "." through.
    const std::optional<double> quantity = ui::LineDialog::readNumber(Edit3->text());
    retail::SaleGoods g;
    g.number = goods->field("商品编号").asString();
    g.name = goods->field("商品名称").asString();
    g.unit = goods->field("单位").asString();
    g.model = goods->field("规格型号").asString();
    g.colour = goods->field("颜色").asString();
    g.price = goods->field("单价").asMoney();
    // The missing number is tested first, because the range check dereferences it. The range is
    // checked with price and discount too, since a valid quantity can still give too large an
    // amount.
    if (!quantity || !ui::LineDialog::amountInRange(*quantity, g.price, MemberDiscount)) {
        ui::showError(quantity ? QStringLiteral("金额超出范围，请检查数量和单价！")
                               : QStringLiteral("数量不是有效的数字！"));
        Edit3->setFocus();
        Edit3->selectAll();
        return;
    }
    appendLine(retail::SaleLine(g, MemberDiscount, *quantity));
    hidePanel3();
}

void TzjxfForm::BitBtn10Click()
{
    hidePanel3();
}

// Gives the focus back to the code box, ready for the next scan. The query stays open behind the
// hidden panel until it is reopened or the window closes.
void TzjxfForm::hidePanel3()
{
    Panel3->hide();
    Edit1->setFocus();
}

// Opens the current line for editing, together with its stock in the chosen warehouse, which is
// why a warehouse is required here although scanning a code does not ask for one.
void TzjxfForm::BitBtn2Click()
{
    if (!hasLines()) return;
    const QString warehouse = chosen(ComboBox1);
    if (warehouse.isEmpty()) {
        ui::showWarning(QStringLiteral("请选择出货仓库！"));
        ComboBox1->setFocus();
        return;
    }
    bool changed = false;
    ui::guarded([&] {
        const basedata::DocumentLine line = mLines.line();
        const double stock = retail::WarehouseStock(line.goodsNumber, warehouse);
        const std::optional<basedata::GoodsFacts> goods = basedata::FindGoods(line.goodsNumber);
        // This leaves only the lambda. changed is still false, so a line whose goods no longer
        // exist is left as it is and the totals are not touched.
        if (!goods) return;
        changed = retail::OpenSaleLine(TspxsxgspForm::Caller::TillLine, false, *goods,
                                       db::displayText(QVariant(stock)), line);
    });
    if (changed) linesChanged();
}

void TzjxfForm::DBGrid1DblClick()
{
    BitBtn2Click();
}

void TzjxfForm::BitBtn3Click()
{
    deleteCurrentLine();
}

// Unlike the warehouse panel, this does not insist on a chosen warehouse; the box's current text
// is passed along as it stands.
void TzjxfForm::BitBtn4Click()
{
    bool added = false;
    ui::guarded([&] {
        added = retail::PickSaleGoods(TspxszjspForm::Caller::Till, mLines, ComboBox1->currentText(), MemberDiscount);
    });
    // The picked lines' sum is added to the charge, keeping a discount given before.
    if (added) linesAppended();
}

// Parks the bill for later. Only card, name, operator, time and lines are stored; the charge,
// remark and kind of payment are not, and OpenPendingSale derives the charge from the lines again.
void TzjxfForm::BitBtn5Click()
{
    if (!hasLines()) {
        ui::showWarning(QStringLiteral("没有商品信息不能挂单！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("是否要对该会员的销售挂单？"))) return;
    const bool parked = ui::guarded([this] {
        retail::ParkSale({Label19->text(), Label20->text(), app::currentOperator(), QDateTime::currentDateTime(),
                          mLines.lines()});
    });
    if (!parked) return;
    ui::showWarning(QStringLiteral("会员挂单成功！"));
    // No check-out was recorded, so the opener gets an empty result, just as after leaving without
    // saving.
    close();
}

// The answer is read in BitBtn8Click: 1 checks the bill out, 2 leaves without it, anything else
// stays in the window.
int TzjxfForm::askSaveChoice(const QString& question)
{
    return app::AskSaveChoice(question);
}

void TzjxfForm::removeLine(int row)
{
    mLines.remove(row);
}

bool TzjxfForm::checkSave()
{
    // Not reached: 收费确定 and 关闭返回 run checkOut() instead of the kit's save.
    return false;
}

// Collects everything the check-out needs from the window into one value, so checking, payment and
// posting work on the same figures. The payment parts are not set here; takePayment fills them in.
retail::TillCheckout TzjxfForm::bill() const
{
    retail::TillCheckout b;
    b.sale = IsSale;
    b.card = Label19->text();
    b.memberName = Label20->text();
    b.warehouse = chosen(ComboBox1);
    b.handler = chosen(ComboBox2);
    b.remark = Edit2->text().trimmed();
    b.operatorName = app::currentOperator();
    b.date = QDate::currentDate();
    b.charged = CurrencyEdit1->value();
    b.points = {PointsOnSale, CurrencyEdit2->value()};
    b.lines = mLines.lines();
    // Set only for a bill taken up by OpenPendingSale, so that an ordinary sale carries no parked
    // number.
    if (FromPendingBill) b.pendingBillNo = PendingBillNo;
    return b;
}

void TzjxfForm::BitBtn7Click()
{
    checkOut(false);
}

// A window without lines closes without a question, as there is nothing to lose. Choosing to save
// runs the full check-out including payment, and the window stays open if that does not complete.
void TzjxfForm::BitBtn8Click()
{
    if (!hasLines()) {
        close();
        return;
    }
    switch (askSaveChoice(ExitQuestion)) {
    case 1: checkOut(true); break;
    case 2: close(); break;
    default: break;
    }
}

// Divides the charge among the kinds of payment in b.parts. False means the cashier cancelled a
// dialog or the choice was refused; checkOut then stops before anything is posted.
bool TzjxfForm::takePayment(retail::TillCheckout& b)
{
    retail::PaymentParts& p = b.parts;
    // p refers to the parts inside b, so what is assigned below reaches the posting. They start
    // empty so that only the chosen kind carries an amount.
    p = {};
    const bool walkIn = b.card == members::WalkInCard;
    if (!b.sale) {
        // A return pays back in cash or onto the card, without a dialog.
        if (RadioButton1->isChecked()) {
            p.cash = b.charged;
            return true;
        }
        if (walkIn) {
            ui::showWarning(retail::WalkInStoredValueRefusal());
            return false;
        }
        // prepareSale enables only cash and stored value for a return, so whatever is not cash
        // goes back onto the card.
        p.storedValue = b.charged;
        return true;
    }
    // The balance is asked for again at payment time, since Label25 still shows the text from when
    // the window was opened.
    const Money balance = retail::CardBalance(b.card);
    if (RadioButton1->isChecked()) {
        // The charge is booked, not what was handed over: for 87.50 due and 100.00 tendered, the
        // cash part is 87.50 and the change appears only in the dialog.
        if (!retail::AskCashPayment(b.charged)) return false;
        p.cash = b.charged;
    } else if (RadioButton2->isChecked()) {
        if (walkIn) {
            ui::showWarning(retail::WalkInStoredValueRefusal());
            return false;
        }
        // Paying with the exact balance is allowed: 50.00 on the card covers a charge of 50.00,
        // while 50.01 is refused.
        if (b.charged > balance) {
            ui::showWarning(QStringLiteral("卡内余额不足，不能使用储值卡结帐！请用联系结帐或其它结帐方法。"));
            return false;
        }
        p.storedValue = b.charged;
    } else if (RadioButton3->isChecked()) {
        p.creditCard = b.charged;
    } else if (RadioButton4->isChecked()) {
        p.voucher = b.charged;
    } else if (RadioButton6->isChecked()) {
        p.weChat = b.charged;
    } else if (RadioButton7->isChecked()) {
        p.alipay = b.charged;
    } else if (RadioButton5->isChecked()) {
        // The joint dialog receives the parts themselves, because here the charge may be spread
        // over several of them.
        if (!retail::AskJointPayment(b.charged, b.card, balance, p)) return false;
    }
    return true;
}

// The order matters: the bill is checked before the customer is asked to pay, and posted only
// after the payment was accepted. Each early return leaves the window and its lines in place for
// another try.
void TzjxfForm::checkOut(bool fromExit)
{
    retail::TillCheckout b;
    if (!ui::guarded([&] { b = bill(); })) return;
    // Both buttons share this path; fromExit only changes the flag passed to the check. A reported
    // problem moves the focus to the box it concerns.
    if (const std::optional<retail::CheckoutProblem> problem = retail::CheckTillCheckout(b, !fromExit)) {
        ui::messageBox(problem->message, problem->warning ? ui::Icon::Warning : ui::Icon::Error);
        using Box = retail::CheckoutProblem::Box;
        switch (problem->box) {
        case Box::Warehouse: ComboBox1->setFocus(); break;
        case Box::Handler: ComboBox2->setFocus(); break;
        case Box::Charged: CurrencyEdit1->setFocus(); break;
        case Box::None: break;
        }
        return;
    }
    bool paid = false;
    // Stops both when the payment raised an error, which guarded reports as false, and when it was
    // cancelled or refused, which leaves paid false.
    if (!ui::guarded([&] { paid = takePayment(b); }) || !paid) return;
    // A failure rolls the whole posting back: the bill stays here to be checked out again.
    std::optional<retail::CheckedOut> posted;
    if (!ui::guarded([&] { posted = retail::PostTillCheckout(b); })) return;
    // Recorded before the receipt is laid out. The sale is already posted, so if the layout fails
    // the opener still learns of it, only with an empty receipt.
    mCheckedOut = retail::CheckedOutSale{*posted, {}};
    ui::guarded([&] {
        // The receipt shows the bill as entered here, a return's lines positive too.
        const QString balance =
            posted->card.found ? posted->card.balance.yuanText() : Label25->text();
        retail::TillReceipt r = retail::NewTillReceipt(posted->number, retail::ReceiptGuest(b.card, b.memberName),
                                                       b.operatorName, balance, QDateTime::currentDateTime());
        r.total = posted->total;
        // The discount is what the charge leaves off the sum of the lines: a total of 120.00
        // charged at 100.00 prints a discount of 20.00.
        r.discount = posted->total - b.charged;
        r.paid = b.charged;
        // Has to happen before close(), while the dataset still holds the lines of this bill.
        mCheckedOut->receipt = retail::LayOutTillReceipt(r, mLines.dataset());
    });
    close();
}

// Besides the kit's own closing work, the warehouse panel is hidden and its query closed, so the
// next bill does not start with the panel open.
void TzjxfForm::formClose()
{
    ui::DocumentForm::formClose();
    Panel3->hide();
    retail::ADOQ_xssp()->close();
}

namespace retail {

namespace {

// What 添加消费, 会员退货 and 取单 set alike before the window is shown.
void prepareSale(TzjxfForm* f, bool sale, const SaleMember& member, Money balance)
{
    fillList(f->ComboBox1, basedata::ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称")));
    fillList(f->ComboBox2, basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    const double discount = LevelDiscount(member.level);
    const SalePointsRule points = ReadSalePointsRule();
    f->CurrencyEdit2->setValue(points.yuanPerPoint);
    f->PointsOnSale = points.onSale;
    // Replaces the last bill's points text, in the wording for a sale or a return, until the
    // points are computed for the new lines.
    f->Label14->setText(sale ? QStringLiteral("本次消费共积0分") : QStringLiteral("本次退货共退0分"));
    f->Label19->setText(member.card);
    f->Label20->setText(member.name);
    f->Label21->setText(member.scheme);
    f->Label22->setText(member.level);
    f->Label23->setText(member.points);
    f->Label24->setText(member.spent);
    f->Label25->setText(member.balanceText);
    f->Label26->setText(db::displayText(QVariant(discount)) + QStringLiteral("折"));
    f->Edit1->clear();
    f->Edit2->clear();

    // Cash is selected before the others are enabled or disabled, so the choice of an earlier bill
    // cannot remain on a button that is now disabled.
    f->RadioButton1->setChecked(true);
    // A sale needs money on the card, so a balance of 0.00 disables stored value. A return puts
    // money onto the card, so there the balance is ignored and only the walk-in card is excluded.
    f->RadioButton2->setEnabled(sale ? balance > Money() : member.card != members::WalkInCard);
    for (QRadioButton* r : {f->RadioButton3, f->RadioButton4, f->RadioButton5, f->RadioButton6, f->RadioButton7})
        r->setEnabled(sale);

    f->MemberDiscount = discount;
    f->IsSale = sale;
    // Each bill starts as a new one. OpenPendingSale sets its flag and number after this function,
    // and calling them the other way round would lose both.
    f->FromPendingBill = false;
    f->PendingBillNo.clear();
    f->Panel3->hide();
    f->BitBtn5->setEnabled(sale);
    f->setCaption(sale ? QStringLiteral("增加消费") : QStringLiteral("会员退货"));
    // Drops the result of the previous bill; otherwise closing this window without a check-out
    // would hand that old sale to the opener again.
    f->forgetCheckOut();
    // Only the lines are emptied here. The callers run linesChanged() afterwards, which brings the
    // totals and the charge into step.
    f->lines().clear();
}

} // namespace

// Opens an empty bill for a sale or a return and blocks until the window closes. The result is
// empty unless a check-out was posted. For a return the balance passed on is zero, as prepareSale
// does not use it in that case.
std::optional<CheckedOutSale> OpenSale(SaleKind kind, const SaleMember& member)
{
    TzjxfForm* f = zjxfForm;
    const bool sale = kind == SaleKind::Sale;
    prepareSale(f, sale, member, sale ? member.balance : Money());
    f->linesChanged();
    f->PageControl1->setCurrentIndex(0);
    f->showModal();
    return f->checkedOut();
}

// Takes a parked bill up again as a sale. The settings after prepareSale override its defaults, so
// they must stay behind that call, and the parked lines must come after it too, because it clears
// the lines.
std::optional<CheckedOutSale> OpenPendingSale(const SaleMember& member, const QString& billNo)
{
    TzjxfForm* f = zjxfForm;
    // The card's balance is looked up here, whereas OpenSale relies on the one in member; it
    // decides whether stored value can be chosen.
    prepareSale(f, true, member, CardBalance(member.card));
    f->FromPendingBill = true;
    f->PendingBillNo = billNo;
    // A bill that is already parked cannot be parked a second time from this window.
    f->BitBtn5->setEnabled(false);
    f->setCaption(QStringLiteral("会员取单"));
    // The lines keep the prices and discounts they were parked with; the
    // totals, the charge and the points follow from them at once.
    f->lines().appendAll(PendingBillLines(billNo), 0);
    f->linesChanged();
    f->PageControl1->setCurrentIndex(0);
    f->showModal();
    return f->checkedOut();
}

} // namespace retail
