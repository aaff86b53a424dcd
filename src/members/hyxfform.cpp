/*
 * One shared dialog takes a payment for a member card and books it through TopUp. Both
 * OpenMemberTopUp overloads bring their member into the form openTopUp expects; it checks card,
 * state and scheme, loads the dialog and runs it modally. Typing the amount paid recalculates the
 * credited amount from DepositRate, and save() sends both to TopUp. On success the till callback
 * is told the new points and balance, and the receipt is printed if ticked. The dialog keeps its
 * fields between showings, so openTopUp sets them each time.
 */
#include "members/hyxfform.h"

#include "app/checkright.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/hyczdjreportform.h"
#include "members/memberlist.h"
#include "members/memberrecords.h"
#include "members/numbers.h"
#include "members/topup.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

ThyxfForm* hyxfForm = nullptr;

ThyxfForm::ThyxfForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("会员续费"), parent)
{
    setObjectName("hyxfForm");
    auto* card = new QGroupBox(QStringLiteral("会员卡信息"), this);
    auto* grid = new QGridLayout(card);
    const char* captions[] = {"会员卡号：", "会员姓名：", "优惠方式：", "卡内余额："};
    // Addresses of the label members, so the loop can create each label and store it in its
    // member. For i = 3 it fills Label10, with the caption in row 1, column 2 and the value in
    // column 3.
    QLabel** values[] = {&Label7, &Label8, &Label9, &Label10};
    for (int i = 0; i < 4; ++i) {
        *values[i] = new QLabel(card);
        (*values[i])->setObjectName(QStringLiteral("Label%1").arg(7 + i));
        (*values[i])->setMinimumWidth(110);
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), card), i / 2, (i % 2) * 2);
        grid->addWidget(*values[i], i / 2, (i % 2) * 2 + 1);
    }
    body()->insertWidget(0, card);
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    addRow(QStringLiteral("续费金额："), CurrencyEdit1);
    CurrencyEdit2 = new ui::CurrencyEdit(this);
    CurrencyEdit2->setObjectName("CurrencyEdit2");
    addRow(QStringLiteral("实际续费："), CurrencyEdit2);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({QStringLiteral("现金"), QStringLiteral("微信"), QStringLiteral("支付宝"), QStringLiteral("其它")});
    addRow(QStringLiteral("支付方式："), ComboBox1);
    CheckBox1 = new QCheckBox(QStringLiteral("打印小票"), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    addRow(QString(), CheckBox1);
    connect(CurrencyEdit1, &QLineEdit::textChanged, this, &ThyxfForm::CurrencyEdit1Change);
}

void ThyxfForm::CurrencyEdit1Change()
{
    // Each edit of the amount paid overwrites the credited amount, including one typed by hand; a
    // hand-typed value lasts only if it is entered after the amount paid.
    CurrencyEdit2->setValue(members::CreditedAmount(CurrencyEdit1->value(), DepositRate));
}

bool ThyxfForm::save()
{
    // The time is taken once here, so TopUp and the receipt work with the same moment.
    const members::TopUpInput input{Label7->text(),         Label8->text(),          MemberLevel,
                                    CurrencyEdit1->value(),  CurrencyEdit2->value(), ComboBox1->currentText(),
                                    app::currentOperator(), QDateTime::currentDateTime()};
    members::TopUpResult result;
    if (const auto refusal = members::TopUp(input, &result)) {
        // The refusal names the box at fault; everything other than Credited leads back to the
        // amount paid.
        return refuse(refusal->message,
                      refusal->box == members::TopUpBox::Credited ? CurrencyEdit2 : CurrencyEdit1,
                      refusal->warning ? ui::Icon::Warning : ui::Icon::Error);
    }
    // result is read only past the refusal check. The callback runs before the receipt is printed.
    if (CallerMode == members::TopUpCaller::Till && TillShown) TillShown(result.points, result.balance);
    if (CheckBox1->isChecked())
        members::PrintTopUpReceipt({input.card, input.name, MemberLevel, input.paid, input.credited, result.balance,
                                    input.payKind.trimmed(), input.now, input.operatorName});
    return true;
}

namespace members {

namespace {

struct TopUpMember {
    QString card, name, state, scheme, level;
    Money balance;
};

void openTopUp(const TopUpMember& m, TopUpCaller caller, std::function<void(qint64, Money)> shown)
{
    if (m.card == WalkInCard) {
        ui::showWarning(QStringLiteral("0000会员是公共帐号，不能续费！"));
        return;
    }
    if (m.state != CardUsable) {
        ui::showWarning(QStringLiteral("该会员的状态为不可用，不能续费！"));
        return;
    }
    std::optional<Scheme> scheme;
    // A failed lookup and a scheme name that is not found both end here, before the dialog is
    // touched.
    if (!ui::guarded([&] { scheme = FindSchemeByName(m.scheme); }) || !scheme) return;

    ThyxfForm* f = hyxfForm;
    // Reset first, because only kind 1 sets a rate; otherwise the rate of the member before would
    // carry over to a member of another kind.
    f->DepositRate = 1.0;
    f->SchemeKind = scheme->kindNumber;
    f->ServiceAmount = scheme->service;
    if (scheme->kindNumber == 1) {
        f->DepositRate = scheme->rate;
        f->Label9->setText(scheme->rate == 1.0 ? QStringLiteral("实际款=所付存款")
                                               : QStringLiteral("实际款=所付存款*") + twoDecimals(scheme->rate));
    } else if (scheme->kindNumber == 2) {
        f->Label9->setText(QStringLiteral("累计消费") + scheme->spend.toString(2) + QStringLiteral("元 转换现金")
                           + scheme->cash.yuanText());
    } else {
        f->Label9->clear();
    }
    f->Label7->setText(m.card);
    f->Label8->setText(m.name);
    f->Label10->setText(m.balance.yuanText());
    f->MemberLevel = m.level;
    f->SchemeName = m.scheme;
    f->CurrencyEdit1->setValue(Money());
    // Needed besides the line above: textChanged fires only when the text really changes, so a
    // paid box already at zero would leave an old credited amount standing.
    f->CurrencyEdit2->setValue(Money());
    f->ComboBox1->setCurrentIndex(0);
    f->CallerMode = caller;
    f->TillShown = std::move(shown);
    f->showModal();
    // Drops the callback together with whatever it captured, so it does not outlive this showing.
    f->TillShown = nullptr;
}

} // namespace

void OpenMemberTopUp(TopUpCaller caller)
{
    db::Dataset* list = ADODS_hyxx();
    const QString card = currentListCard();
    if (card.isEmpty()) return;
    // Tested here to answer before the record is read; openTopUp tests it again for members coming
    // from the till.
    if (card == WalkInCard) {
        ui::showWarning(QStringLiteral("0000会员是公共帐号，不能续费！"));
        return;
    }
    std::optional<Member> m;
    if (!ui::guarded([&] { m = ReadMember(card); }) || !m) return;
    // State and scheme come from the record just read, while name, level and balance are those of
    // the list's current row.
    openTopUp({card, list->field("会员姓名").asString(), m->state, m->scheme, list->field("会员卡级别").asString(),
               list->field("卡内余额").asMoney()},
              caller, nullptr);
}

void OpenMemberTopUp(const TillMember& member, std::function<void(qint64 points, Money balance)> shown)
{
    openTopUp({member.card, member.name, member.state, member.scheme, member.level, member.balance},
              TopUpCaller::Till, std::move(shown));
}

} // namespace members
