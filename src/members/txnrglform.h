#pragma once
// The reminder filter: rebuilds the event-reminders list with the reminders
// that fall in a date range, of a state and a kind.

#include "platform/ui/editdialog.h"

class QComboBox;

namespace ui {
class DateEdit;
}

class TtxnrglForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TtxnrglForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;   // 起始日期
    ui::DateEdit* DateEdit2;   // 截止日期
    QComboBox* ComboBox1;      // 提醒状态: 全部, 未联系, 已联系
    QComboBox* ComboBox2;      // 提醒方式: 全部, 一次性 … 生日提醒

    // 提醒内容过滤: both dates today, "全部" in both lists, then shown.
    void openFilter();

protected:
    bool save() override;
};

extern TtxnrglForm* txnrglForm;
