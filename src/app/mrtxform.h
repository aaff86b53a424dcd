#pragma once
// The daily reminder window: the expiry reminders due today and the event
// and low-balance reminders collected at login.

#include "app/reminders.h"
#include "platform/ui/form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace ui {
class DBGrid;
}

class TmrtxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TmrtxForm(QWidget* parent = nullptr);

    // Rebuilds the list and shows the window when anything is due; false when nothing was.
    bool ShowDueReminders(const app::ReminderSettings& settings, const QDate& today);

    QLabel* Image1;
    QTimer* Timer1;
    QTabWidget* PageControl1;
    ui::DBGrid* DBGrid1;
    ui::DBGrid* DBGrid2;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;

public slots:
    void Timer1Timer();
    void BitBtn1Click();

protected:
    void formClose() override;
};

extern TmrtxForm* mrtxForm;
