#pragma once
// The printed expiry reminders: the expiry list as the event-reminders
// window shows it, under the title "到期提醒统计" and the print time.

#include "app/reportform.h"

class TdqtxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TdqtxreportForm(QObject* parent = nullptr);
};

extern TdqtxreportForm* dqtxreportForm;

namespace members {
// The print time and the count of the list as filtered; then the preview.
void PrintExpiryReminders();
}
