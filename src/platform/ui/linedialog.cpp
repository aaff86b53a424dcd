/*
 * Builds a dialog for one line of goods from a Boxes description and turns the typed texts into an
 * Entry. Boxes without a caption are not created, so several control pointers may stay null and
 * the methods test them or mBoxes before use. open reads the history for a new line, has prepare
 * fill the controls and runs the dialog; edits of the figures meanwhile recompute the amount.
 * BitBtn1Click fills blanks, calls isComplete, stores the Entry and then calls takeLine, closing
 * the dialog only if that succeeds.
 */
#include "platform/ui/linedialog.h"

#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ui {
namespace {

constexpr int DialogWidth = 560;
constexpr int TallHeight = 397;
constexpr int ShortHeight = 252;
const QList<int> HistoryWidths = {80, 80, 70, 70, 70};
// Amounts stay well inside what a money value holds.
constexpr double LargestAmount = 1e12;

QLabel* fact(QGroupBox* group, QGridLayout* grid, int row, int column, const QString& caption, const char* name)
{
    // A fact takes two grid columns, caption then value: fact column 1 uses grid columns 2 and 3.
    grid->addWidget(new QLabel(caption, group), row, column * 2);
    auto* value = new QLabel(group);
    value->setObjectName(QString::fromLatin1(name));
    value->setMinimumWidth(150);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(value, row, column * 2 + 1);
    return value;
}

QLineEdit* numberBox(QWidget* parent, const char* name, const QString& emptyText, bool withSign = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The key filter has to agree with the reader: a box that takes "-" is read by
    // readSignedNumber, as readQuantity chooses.
    if (withSign) SignedDecimalKeyFilter(e);
    else DecimalKeyFilter(e);
    DefaultOnEmptyExit(e, emptyText);
    return e;
}

QString numberText(double value) { return db::displayText(QVariant(value)); }

} // namespace

LineDialog::LineDialog(const QString& caption, const Boxes& boxes, QWidget* parent)
    : Form(parent), mBoxes(boxes)
{
    setWindowTitle(caption);

    GroupBox1 = new QGroupBox(QStringLiteral("商品信息"), this);
    GroupBox1->setObjectName("GroupBox1");
    auto* facts = new QGridLayout(GroupBox1);
    Label11 = fact(GroupBox1, facts, 0, 0, QStringLiteral("商品编号："), "Label11");
    Label12 = fact(GroupBox1, facts, 0, 1, QStringLiteral("商品名称："), "Label12");
    Label13 = fact(GroupBox1, facts, 1, 0, QStringLiteral("规格型号："), "Label13");
    Label14 = fact(GroupBox1, facts, 1, 1, QStringLiteral("单    位："), "Label14");
    Label15 = fact(GroupBox1, facts, 2, 0, QStringLiteral("生产厂商："), "Label15");
    Label16 = fact(GroupBox1, facts, 2, 1, QStringLiteral("颜    色："), "Label16");
    Label17 = fact(GroupBox1, facts, 3, 0, QStringLiteral("当前库存："), "Label17");
    Label18 = fact(GroupBox1, facts, 3, 1, QStringLiteral("备    注："), "Label18");

    auto* entry = new QHBoxLayout;
    if (!boxes.price.isEmpty()) {
        entry->addWidget(new QLabel(boxes.price, this));
        CurrencyEdit1 = new CurrencyEdit(this);
        CurrencyEdit1->setObjectName("CurrencyEdit1");
        CurrencyEdit1->setDecimals(3);   // a line's price is taken to three places
        entry->addWidget(CurrencyEdit1, 1);
    }
    entry->addWidget(new QLabel(boxes.quantity, this));
    Edit1 = numberBox(this, "Edit1", boxes.emptyQuantity, boxes.signedQuantity);
    entry->addWidget(Edit1, 1);
    // Both captions compete for Edit2 and the discount wins: if both are given, no remark box is
    // made and the entry's remark stays empty.
    if (!boxes.discount.isEmpty()) {
        entry->addWidget(new QLabel(boxes.discount, this));
        Edit2 = numberBox(this, "Edit2", QStringLiteral("1"));
        entry->addWidget(Edit2, 1);
    } else if (!boxes.remark.isEmpty()) {
        entry->addWidget(new QLabel(boxes.remark, this));
        Edit2 = new QLineEdit(this);
        Edit2->setObjectName("Edit2");
        entry->addWidget(Edit2, 2);
    }
    // amountBox exists exactly when the price box does, which showAmount relies on.
    if (CurrencyEdit1) {
        entry->addWidget(new QLabel(QStringLiteral("金额："), this));
        amountBox = new QLineEdit(this);
        amountBox->setObjectName("amountBox");
        amountBox->setReadOnly(true);
        // Keeps the computed box out of the Tab order and away from clicks.
        amountBox->setFocusPolicy(Qt::NoFocus);
        amountBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        entry->addWidget(amountBox, 1);
        connect(CurrencyEdit1, &QLineEdit::textChanged, this, &LineDialog::showAmount);
        connect(Edit1, &QLineEdit::textChanged, this, &LineDialog::showAmount);
        if (!boxes.discount.isEmpty()) connect(Edit2, &QLineEdit::textChanged, this, &LineDialog::showAmount);
    }

    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn1->setDefault(true);
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("取消"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(entry);
    layout->addLayout(buttonRow({BitBtn1, BitBtn2}));
    if (!boxes.history.isEmpty()) {
        PageControl1 = new QTabWidget(this);
        PageControl1->setObjectName("PageControl1");
        DBGrid1 = new DBGrid(PageControl1);
        DBGrid1->setObjectName("DBGrid1");
        if (boxes.historyList) DBGrid1->setDataset(boxes.historyList);
        PageControl1->addTab(DBGrid1, boxes.history);
        layout->addWidget(PageControl1, 1);
    }
    layout->addStretch();

    connect(BitBtn1, &QPushButton::clicked, this, &LineDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &LineDialog::BitBtn2Click);
    setFixedSize(DialogWidth, ShortHeight);
    // Enter walks the line's boxes and then presses 确定. The history stands
    // before them in the tab order, so that the walk ends at 确定 and Tab still reaches it.
    setEnterMovesFocus(true);
    setEnterButton(BitBtn1);
    if (DBGrid1) {
        QWidget* order[] = {PageControl1, DBGrid1, CurrencyEdit1, Edit1, Edit2, BitBtn1, BitBtn2};
        QWidget* previous = nullptr;
        for (QWidget* w : order) {
            // Boxes that were left out are null and skipped. Without a price box the chain runs
            // from DBGrid1 straight to Edit1.
            if (!w) continue;
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
    }
    // Each opening comes into the quantity, the figure changed most; the price box is the first one.
    setFirstBox(Edit1);
}

void LineDialog::prepare(const Goods& goods, const Entry& start, bool withHistory)
{
    mGoods = goods;
    Label11->setText(goods.number);
    Label12->setText(goods.name);
    Label13->setText(goods.model);
    Label14->setText(goods.unit);
    Label15->setText(goods.maker);
    Label16->setText(goods.colour);
    Label17->setText(goods.stock);
    Label18->setText(goods.remark);
    if (CurrencyEdit1) CurrencyEdit1->setValue(start.price);
    Edit1->setText(numberText(start.quantity));
    // The discount is written with two places, 0.9 as "0.90", and this text is what 确定 reads
    // later.
    if (Edit2) Edit2->setText(mBoxes.discount.isEmpty() ? start.remark : QString::number(start.discount, 'f', 2));
    // A request for the history has no effect in a dialog built without the history page.
    const bool tall = withHistory && PageControl1;
    if (PageControl1) PageControl1->setVisible(tall);
    // Set at each call, because one dialog object can serve both layouts in turn.
    setFixedSize(DialogWidth, tall ? TallHeight : ShortHeight);
    // The setters above may have triggered the amount with old and new figures mixed; this call
    // sees the finished set.
    showAmount();
}

bool LineDialog::open(const Goods& goods, Entry start, bool add)
{
    if (add) {
        // A historyList requires a history caption as well, since DBGrid1, used below, is made
        // only with the page.
        if (mBoxes.historyList) {
            db::Dataset* history = mBoxes.historyList;
            // Closed before the parameter changes, so that the open below reads the rows of this
            // goods and not those of the last one.
            history->close();
            history->setParam("spbh", goods.number);
            history->open();
            DBGrid1->setColumnWidths(HistoryWidths);
        }
        // start is a copy, so the caller's entry keeps its own quantity.
        start.quantity = 1;
    }
    prepare(goods, start, add);
    // Must be set before showModal, because takeLine runs while the dialog is up and a subclass
    // may ask for the mode there.
    AddMode = add;
    return showModal() == QDialog::Accepted;
}

std::optional<double> LineDialog::readNumber(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral(R"(^(\d{1,9}(\.\d*)?|\.\d+)$)"));
    const QString t = text.trimmed();
    if (!decimal.match(t).hasMatch()) return std::nullopt;
    return t.toDouble();
}

std::optional<double> LineDialog::readSignedNumber(const QString& text)
{
    // "-.5" gives -0.5, while "-" alone and "+5" give nothing.
    static const QRegularExpression figure(QStringLiteral(R"(^-?(\d{1,9}(\.\d*)?|\.\d+)$)"));
    const QString t = text.trimmed();
    if (!figure.match(t).hasMatch()) return std::nullopt;
    // + 0.0 turns "-0" into a plain 0, which lists and tables show as "0".
    return t.toDouble() + 0.0;
}

std::optional<double> LineDialog::readQuantity(const QString& text) const
{
    // The check, the shown amount and the accepted line all read the quantity here, so they cannot
    // disagree on a text.
    return mBoxes.signedQuantity ? readSignedNumber(text) : readNumber(text);
}

bool LineDialog::amountInRange(double quantity, Money price, double discount)
{
    // Worked out in double before any amount is made. 999999999 at a price of 1000 is just under
    // the limit and passes; at 1001 it is over and fails. fabs applies the same limit to negative
    // quantities.
    return std::fabs(quantity * price.toDouble() * discount) < LargestAmount;
}

// Stops at the first fault found, and sets reason and box only then. An override that returns true
// must have made these number checks too, for instance by calling this one, because BitBtn1Click
// dereferences the readings without testing them.
bool LineDialog::isComplete(QString& reason, QWidget*& box) const
{
    const std::optional<double> quantity = readQuantity(Edit1->text());
    if (!quantity) {
        reason = QStringLiteral("数量不是有效的数字！");
        box = Edit1;
        return false;
    }
    // Stays 1 in a dialog without a discount, leaving the range check to quantity times price.
    double discount = 1;
    if (!mBoxes.discount.isEmpty()) {
        const std::optional<double> d = readNumber(Edit2->text());
        if (!d) {
            reason = QStringLiteral("打折率不是有效的数字！");
            box = Edit2;
            return false;
        }
        discount = *d;
    }
    if (CurrencyEdit1 && !amountInRange(*quantity, CurrencyEdit1->value(), discount)) {
        reason = QStringLiteral("金额超出范围，请检查数量和单价！");
        box = Edit1;
        return false;
    }
    return true;
}

void LineDialog::showAmount()
{
    if (!amountBox) return;
    // An emptied box counts as the value it will get when left, so the amount does not vanish
    // while a figure is being retyped. A box of spaces is not empty and clears the amount.
    const std::optional<double> q = readQuantity(Edit1->text().isEmpty() ? mBoxes.emptyQuantity : Edit1->text());
    std::optional<double> d = 1.0;
    if (!mBoxes.discount.isEmpty()) d = readNumber(Edit2->text().isEmpty() ? QStringLiteral("1") : Edit2->text());
    const Money price = CurrencyEdit1->value();
    // Half-typed figures such as "." pass through here; the amount goes blank and no message
    // interrupts the typing.
    if (!q || !d || !amountInRange(*q, price, *d)) {
        amountBox->clear();
        return;
    }
    amountBox->setText(lineAmount(*q, price, *d).toString(2));
}

void LineDialog::BitBtn1Click()
{
    // 确定 can be pressed from inside an emptied box, before leaving it has filled in the default.
    // Spaces count as blank here too. The text is written back so that isComplete reads the value
    // the user sees.
    if (Edit1->text().trimmed().isEmpty()) Edit1->setText(mBoxes.emptyQuantity);
    if (!mBoxes.discount.isEmpty() && Edit2->text().trimmed().isEmpty()) Edit2->setText(QStringLiteral("1"));
    QString reason;
    QWidget* box = nullptr;
    if (!isComplete(reason, box)) {
        showError(reason);
        if (box) box->setFocus();
        return;
    }
    Entry e;
    e.price = CurrencyEdit1 ? CurrencyEdit1->value() : Money();
    // The dereference relies on isComplete having just accepted the same text.
    e.quantity = *readQuantity(Edit1->text());
    if (!mBoxes.discount.isEmpty()) e.discount = *readNumber(Edit2->text());
    else if (Edit2) e.remark = Edit2->text().trimmed();
    e.amount = lineAmount(e.quantity, e.price, e.discount);
    // Stored before takeLine, which reads it through entry(). If takeLine throws, the refused line
    // stays here, so entry() counts only once open has returned true.
    mEntry = e;
    // On a failure guarded shows the error and returns false; the boxes keep their texts for
    // another try.
    if (guarded([this] { takeLine(); })) accept();
}

void LineDialog::BitBtn2Click()
{
    reject();
}

void LineDialog::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // After the window has taken the focus, which may have moved the caret.
    QMetaObject::invokeMethod(Edit1, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void LineDialog::formClose()
{
    // Runs after a change as well, when open did not open the history.
    if (DBGrid1 && DBGrid1->dataset()) DBGrid1->dataset()->close();
}

} // namespace ui
