#pragma once
// The printed member top-ups: the top-ups as the top-up query shows them,
// with the amounts paid and the bonuses summed.

#include "app/reportform.h"

class ThycztjreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit ThycztjreportForm(QObject* parent = nullptr);
};

extern ThycztjreportForm* hycztjreportForm;

namespace members {
// The range as the date boxes show it and the count; then the preview.
void PrintMemberTopUps(const QString& from, const QString& to);
}
