#pragma once
// The expiry-reminder editor: an event name and a due date for a member,
// written into the member entry dialog's reminders; it also keeps the
// list of event names.

#include "platform/ui/editdialog.h"

class QComboBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ui {
class DateEdit;
class DBGrid;
}

namespace members {
// Who opened the editor: the member entry dialog gets its reminder list shown again.
enum class ExpiryCaller { None = 0, MemberEntry = 1 };
}

class TdqtxszForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TdqtxszForm(QWidget* parent = nullptr);

    bool AddMode = false;   // true: 确定 adds a reminder; false: it changes the reminder EditKey
    qint64 EditKey = 0;
    members::ExpiryCaller CallerMode = members::ExpiryCaller::None;
    QString MemberCardNo;   // the card the reminder belongs to

    QComboBox* ComboBox1;        // 事件名称
    QToolButton* SpeedButton1;   // shows or hides the event names
    ui::DateEdit* DateEdit1;     // 到期时间
    QPlainTextEdit* Memo1;       // 备注
    QFrame* Panel2;              // the event names
    ui::DBGrid* DBGrid1;
    QLineEdit* Edit1;            // the name 增加 adds and 修改 gives the current row
    QPushButton* BitBtn3;        // 增加
    QPushButton* BitBtn4;        // 修改
    QPushButton* BitBtn5;        // 删除
    QPushButton* BitBtn6;        // 确定
    QPushButton* BitBtn7;        // 关闭

    // Refills the names from [事件名称] and selects `name` (none when it is not there).
    void fillEventNames(const QString& name = {});

public slots:
    void SpeedButton1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();

protected:
    bool save() override;
    void formClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeNames();
};

extern TdqtxszForm* dqtxszForm;
