#pragma once
// The reminder editor: one member's event reminder, new or changed, with
// its state, texts and the schedule of its kind. A birthday reminder keeps
// its kind and schedule; new ones cannot be made here.

#include "platform/ui/form.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace db {
class Dataset;
}
namespace ui {
class DateEdit;
class DBGrid;
}

namespace members {
// What the editor does after a save: nothing, or build the event-reminders window's list again.
enum class ReminderEditorCaller { None = 0, ReminderWindow = 1 };
}

class TtxnrForm : public ui::Form {
    Q_OBJECT
public:
    explicit TtxnrForm(QWidget* parent = nullptr);

    bool AddMode = true;       // true: 保存 inserts; false: it rewrites reminder EditKey
    qint64 EditKey = 0;
    members::ReminderEditorCaller CallerMode = members::ReminderEditorCaller::None;
    bool DueListMode = false;  // the window's: its list is rebuilt as due today or as all
    QString KeptFormat;        // a birthday reminder's [提醒格式] and [提醒时间], written back unchanged
    QString KeptTimeText;

    QLineEdit* Edit1;          // 请输入会员卡号或姓名
    QPushButton* BitBtn1;      // 查询
    QLabel* Label13;           // 会员卡号
    QLabel* Label14;           // 会员姓名
    QComboBox* ComboBox5;      // 提醒状态
    QLineEdit* Edit2;          // 提醒内容
    QLineEdit* Edit3;          // 联系结果
    QComboBox* ComboBox1;      // 提醒方式
    QGroupBox* GroupBox1;      // the schedule of the kind
    QStackedWidget* Schedules;
    ui::DateEdit* DateEdit1;
    QList<QCheckBox*> WeekDays;   // 星期一 … 星期日
    QComboBox* ComboBox2;      // day of the month
    QComboBox* ComboBox3;      // month of the year
    QComboBox* ComboBox4;      // day of that month
    QFrame* Panel1;            // the member picker
    ui::DBGrid* DBGrid1;
    QPushButton* BitBtn7;      // 确定
    QPushButton* BitBtn8;      // 取消
    QPushButton* BitBtn2;      // 保存
    QPushButton* BitBtn3;      // 退出

    // 添加提醒内容: a new one-time reminder, not contacted, with today's date.
    void prepareAdd(bool dueListMode);
    // 修改提醒内容: the current row of the working list.
    void prepareChange(const db::Dataset* row, bool dueListMode);

public slots:
    void ComboBox1Change(int index);
    void BitBtn1Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the refusal and puts the focus into box.
    void refuse(const QString& text, QWidget* box, bool warning = false);
    void showKind(int kind);
    void resetSchedules();
    void closePicker();
};

extern TtxnrForm* txnrForm;
