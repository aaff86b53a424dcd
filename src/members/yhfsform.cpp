/*
 * Edits one discount scheme, either a deposit multiplier or a pair of spend and cash amounts.
 * loadNew() or load() fills the boxes and sets AddMode, which tells save() whether to pass a key.
 * showKind() keeps SchemeKind, the list box and the visible inputs in step, whether the change
 * comes from the user or from loading. save() hands the boxes as typed to SaveScheme(), which does
 * the checking, and turns a refusal into a message at the box concerned.
 */
#include "members/yhfsform.h"

#include "members/numbers.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/keyfilters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TyhfsForm* yhfsForm = nullptr;

TyhfsForm::TyhfsForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("优惠方式设置"), parent)
{
    setObjectName("yhfsForm");
    Edit1 = addEdit(QStringLiteral("会员卡编号："), "Edit1");
    Edit2 = addEdit(QStringLiteral("会员卡名称："), "Edit2");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({QStringLiteral("1:存款优惠"), QStringLiteral("2:消费金额转现金")});
    addRow(QStringLiteral("优惠的种类："), ComboBox1);

    // Each kind's label and inputs sit in a widget of their own, so that showKind() can hide or
    // show them in one go.
    mDepositRow = new QWidget(this);
    auto* deposit = new QHBoxLayout(mDepositRow);
    deposit->setContentsMargins(0, 0, 0, 0);
    mDepositLabel = new QLabel(QStringLiteral("实际存款 = 所付金额 X"), mDepositRow);
    Edit3 = new QLineEdit(mDepositRow);
    Edit3->setObjectName("Edit3");
    deposit->addWidget(mDepositLabel);
    deposit->addWidget(Edit3, 1);

    mCashRow = new QWidget(this);
    auto* cash = new QHBoxLayout(mCashRow);
    cash->setContentsMargins(0, 0, 0, 0);
    CurrencyEdit1 = new ui::CurrencyEdit(mCashRow);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    CurrencyEdit2 = new ui::CurrencyEdit(mCashRow);
    CurrencyEdit2->setObjectName("CurrencyEdit2");
    cash->addWidget(new QLabel(QStringLiteral("累计消费"), mCashRow));
    cash->addWidget(CurrencyEdit1, 1);
    cash->addWidget(new QLabel(QStringLiteral("转换现金"), mCashRow));
    cash->addWidget(CurrencyEdit2, 1);

    // Both inputs share one line of the dialog; only the kind's own is shown.
    auto* line = new QWidget(this);
    auto* both = new QHBoxLayout(line);
    both->setContentsMargins(0, 0, 0, 0);
    both->addWidget(mDepositRow);
    both->addWidget(mCashRow);
    addRow(QString(), line);
    setBoxWidth(16);

    ui::DecimalKeyFilter(Edit3);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TyhfsForm::ComboBox1Change);
    // Without this first call both rows would show until a scheme is loaded.
    showKind(members::SchemeKind::Deposit);
}

void TyhfsForm::showKind(members::SchemeKind kind)
{
    SchemeKind = kind;
    // Setting the index would otherwise signal ComboBox1Change(), which calls back into this
    // method. The blocker holds until the method returns.
    const QSignalBlocker quiet(ComboBox1);
    // The position is the kind's number less one, so the kinds must be numbered from 1 in the
    // order of the list; ComboBox1Change() relies on the same order.
    ComboBox1->setCurrentIndex(int(kind) - 1);
    mDepositRow->setVisible(kind == members::SchemeKind::Deposit);
    mCashRow->setVisible(kind == members::SchemeKind::SpendToCash);
}

void TyhfsForm::ComboBox1Change()
{
    // Position 1 is the second entry. Anything else, even no selection (-1), counts as a deposit
    // scheme.
    showKind(ComboBox1->currentIndex() == 1 ? members::SchemeKind::SpendToCash : members::SchemeKind::Deposit);
}

void TyhfsForm::loadNew()
{
    Edit1->clear();
    Edit2->clear();
    Edit1->setEnabled(true);
    Edit2->setEnabled(true);
    // A multiplier of 1 gives no bonus: 100 paid is credited as 100.
    Edit3->setText(QStringLiteral("1"));
    CurrencyEdit1->setValue(Money());
    CurrencyEdit2->setValue(Money());
    showKind(members::SchemeKind::Deposit);
    // EditKey may still hold the key of a scheme loaded earlier; save() ignores it while AddMode
    // is true.
    AddMode = true;
}

void TyhfsForm::load(const members::Scheme& scheme)
{
    Edit1->setText(scheme.code);
    Edit2->setText(scheme.name);
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    // The inputs of both kinds are reset first, so that values of the scheme shown before do not
    // linger in the row this one leaves hidden.
    Edit3->setText(QStringLiteral("1"));
    CurrencyEdit1->setValue(Money());
    CurrencyEdit2->setValue(Money());
    // A kind the editor does not offer is shown as a deposit scheme with the default multiplier.
    if (scheme.kindText == members::schemeKindText(members::SchemeKind::SpendToCash)) {
        showKind(members::SchemeKind::SpendToCash);
        CurrencyEdit1->setValue(scheme.spend);
        CurrencyEdit2->setValue(scheme.cash);
    } else {
        showKind(members::SchemeKind::Deposit);
        if (scheme.kindText == members::schemeKindText(members::SchemeKind::Deposit))
            Edit3->setText(members::twoDecimals(scheme.rate));
    }
    EditKey = scheme.key;
    AddMode = false;
}

members::SchemeInput TyhfsForm::record() const
{
    // The hidden row's values go along too: a multiplier of 1.2 typed before switching to the
    // second kind is still passed, and SchemeKind tells which values count.
    return {Edit1->text(), Edit2->text(), SchemeKind, Edit3->text(), CurrencyEdit1->value(), CurrencyEdit2->value()};
}

bool TyhfsForm::save()
{
    const auto refusal = members::SaveScheme(record(), AddMode ? std::nullopt : std::optional<qint64>(EditKey));
    if (!refusal) return true;
    // Indexed by the number of refusal->box, so the order here must match that enumeration, from 0
    // for the code to 4 for the cash amount.
    QWidget* boxes[] = {Edit1, Edit2, Edit3, CurrencyEdit1, CurrencyEdit2};
    return refuse(refusal->message, boxes[int(refusal->box)], refusal->warning ? ui::Icon::Warning : ui::Icon::Error);
}
