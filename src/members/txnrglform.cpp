/*
 * Lets the user narrow the event-reminders list by date range, state and kind. The constructor
 * builds the boxes once, and openFilter() resets them before showing the dialog. save() refuses a
 * bad range with the focus on the box at fault; otherwise it rebuilds the working list from the
 * choices and then opens the dataset on it.
 */
#include "members/txnrglform.h"

#include "members/datasets.h"
#include "members/eventreminders.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

TtxnrglForm* txnrglForm = nullptr;

TtxnrglForm::TtxnrglForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("提醒内容过滤"), parent)
{
    setObjectName("txnrglForm");
    auto* heading = new QLabel(QStringLiteral("请选择要查询的条件"), this);
    body()->insertWidget(0, heading);
    DateEdit1 = ui::kit::dateBox(this, "DateEdit1");
    addRow(QStringLiteral("起始日期："), DateEdit1);
    DateEdit2 = ui::kit::dateBox(this, "DateEdit2");
    addRow(QStringLiteral("截止日期："), DateEdit2);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({QStringLiteral("全部"), QStringLiteral("未联系"), QStringLiteral("已联系")});
    addRow(QStringLiteral("提醒状态："), ComboBox1);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    // The order carries meaning, since save() passes on the bare position: 每月 is sent as 3. A kind
    // inserted in the middle would shift those after it.
    ComboBox2->addItems({QStringLiteral("全部"), QStringLiteral("一次性"), QStringLiteral("每周"), QStringLiteral("每月"),
                         QStringLiteral("每年"), QStringLiteral("生日提醒")});
    addRow(QStringLiteral("提醒方式："), ComboBox2);
}

void TtxnrglForm::openFilter()
{
    const QDate today = QDate::currentDate();
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    showModal();
}

bool TtxnrglForm::save()
{
    const QDate start = DateEdit1->date(), end = DateEdit2->date();
    // Both dates are checked before they are compared, because an invalid QDate sorts before every
    // valid one: an invalid end would otherwise be reported as a start that is too late.
    if (!start.isValid()) return refuse(QStringLiteral("起始日期不是有效的日期！"), DateEdit1);
    if (!end.isValid()) return refuse(QStringLiteral("截止日期不是有效的日期！"), DateEdit2);
    // Equal dates pass and mean a single day, as openFilter() presets them.
    if (end < start) return refuse(QStringLiteral("起始日期不能大于截止日期！"), DateEdit1, ui::Icon::Warning);
    // The positions of the lists are the numbers the reminders begin with; 0 is "全部".
    const members::ReminderRange range{start, end, ComboBox1->currentIndex(), ComboBox2->currentIndex()};
    return ui::guarded([&] {
        members::RebuildReminderList(members::ReminderListMode::Range, QDate::currentDate(), range);
        members::ADODS_tmpsjtx()->open();
    });
}
