#pragma once
// The event-reminders window: the members' event reminders due today, all
// of them or those of a date range, added, changed and deleted here; and
// the expiry reminders due within a number of days, with their print.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {
class DBGrid;
class ListReopener;
}

class TsjtxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TsjtxForm(QWidget* parent = nullptr);

    // True when the list was last built by 查询 (due today), false after 全部
    // and until 查询 is first pressed; the editor rebuilds the list the same way.
    bool DueListMode = false;

    QTabWidget* PageControl1;
    // 事件提醒
    QLineEdit* Edit1;
    QPushButton* BitBtn1;   // 查询
    QPushButton* BitBtn2;   // 全部
    QPushButton* BitBtn3;   // 添加提醒内容
    QPushButton* BitBtn4;   // 修改提醒内容
    QPushButton* BitBtn5;   // 删除提醒内容
    QPushButton* BitBtn6;   // 提醒内容过滤
    ui::DBGrid* DBGrid1;
    // 到期提醒
    QRadioButton* RadioButton1;   // 当天到期提醒
    QRadioButton* RadioButton2;   // 查询
    QLineEdit* Edit2;             // days ahead
    QLineEdit* Edit3;
    QPushButton* BitBtn7;   // 查询
    QPushButton* BitBtn8;   // 打印
    ui::DBGrid* DBGrid2;

    // Titles centred; [编号] and [提醒格式] hidden.
    void ReminderListLayout();
    // The opening: the due list and today's expiry reminders, page 1 first.
    void prepare();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void BitBtn7Click();
    void BitBtn8Click();

protected:
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openExpiryList(int days);

    ui::ListReopener* mReopener;
};

extern TsjtxForm* sjtxForm;

namespace members {
// Command 事件提醒: the right check, then the window prepared and shown.
void OpenEventReminders();
}
