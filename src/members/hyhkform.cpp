/*
 * Gives a member a new card number and password. OpenCardChange checks the current row of the
 * member list, fills the one shared dialog and shows it; save then passes the typed values to
 * members::ChangeCard, which decides and does the change. The old card number travels through
 * Label7, so that label is input to the change and not only display.
 */
#include "members/hyhkform.h"

#include "members/cardoperations.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/memberlist.h"
#include "members/memberrecords.h"
#include "platform/dates.h"
#include "platform/ui/guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ThyhkForm* hyhkForm = nullptr;

namespace {

// Two pairs to a row: index 3 gives row 1, with the caption in column 2 and the value in column 3.
QLabel* valueLabel(QGridLayout* grid, int index, const char* caption, const char* name, QWidget* parent)
{
    auto* value = new QLabel(parent);
    value->setObjectName(QString::fromLatin1(name));
    value->setMinimumWidth(100);
    grid->addWidget(new QLabel(QString::fromUtf8(caption), parent), index / 2, (index % 2) * 2);
    grid->addWidget(value, index / 2, (index % 2) * 2 + 1);
    return value;
}

} // namespace

ThyhkForm::ThyhkForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("会员换卡"), parent)
{
    setObjectName("hyhkForm");
    auto* card = new QGroupBox(QStringLiteral("会员卡信息"), this);
    auto* grid = new QGridLayout(card);
    Label7 = valueLabel(grid, 0, "会员卡号：", "Label7", card);
    Label8 = valueLabel(grid, 1, "会员姓名：", "Label8", card);
    Label9 = valueLabel(grid, 2, "加入日期：", "Label9", card);
    Label10 = valueLabel(grid, 3, "卡的名称：", "Label10", card);
    Label11 = valueLabel(grid, 4, "卡内余额：", "Label11", card);
    Label12 = valueLabel(grid, 5, "累计消费：", "Label12", card);
    body()->insertWidget(0, card);
    Edit1 = addEdit(QStringLiteral("新的卡号："), "Edit1");
    Edit2 = addEdit(QStringLiteral("旧卡密码："), "Edit2", Echo::Password);
    Edit3 = addEdit(QStringLiteral("新卡密码："), "Edit3", Echo::Password);
    Edit4 = addEdit(QStringLiteral("确认密码："), "Edit4", Echo::Password);
    setBoxWidth(14);
}

bool ThyhkForm::save()
{
    bool changed = false;
    const auto refusal = members::ChangeCard(
        {Label7->text(), Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}, &changed);
    if (refusal) {
        // The refusal's box number is the index here, so its values must run 0 to 2 in the order
        // of Edit1 to Edit3.
        QLineEdit* boxes[] = {Edit1, Edit2, Edit3};
        return refuse(refusal->message, boxes[int(refusal->box)],
                      refusal->warning ? ui::Icon::Warning : ui::Icon::Error);
    }
    // Neither refused nor changed counts as not saved, so no success message appears.
    if (!changed) return false;
    ui::showWarning(QStringLiteral("会员换卡成功！"));
    return true;
}

namespace members {

void OpenCardChange()
{
    db::Dataset* list = ADODS_hyxx();
    const QString card = currentListCard();
    if (card.isEmpty()) return;
    if (card == WalkInCard) {
        ui::showWarning(QStringLiteral("卡号：0000是默认为会员，不能更换卡号！"));
        return;
    }
    std::optional<Member> m;
    // The state is judged on a fresh reading of the member, not on the list row, which may be
    // older. A failed read or a missing member ends here.
    if (!ui::guarded([&] { m = ReadMember(card); }) || !m) return;
    if (m->state != CardUsable) {
        ui::showWarning(QStringLiteral("该会员卡状态为不可用，不能换卡！"));
        return;
    }
    ThyhkForm* f = hyhkForm;
    f->Label7->setText(card);
    f->Label8->setText(list->field("会员姓名").asString());
    f->Label9->setText(dates::dbDate(list->field("加入日期").asDate()));
    f->Label10->setText(list->field("会员卡级别").asString());
    f->Label11->setText(list->field("卡内余额").asMoney().yuanText());
    f->Label12->setText(list->field("累计消费").asMoney().yuanText());
    // The dialog object is reused, so passwords typed for the last member have to go.
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4}) e->clear();
    f->showModal();
}

} // namespace members
