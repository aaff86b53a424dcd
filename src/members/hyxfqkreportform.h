#pragma once
// The printed member purchases: the goods lines of customer-side
// documents as the purchase query shows them, with their amount summed.

#include "app/reportform.h"

class ThyxfqkreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit ThyxfqkreportForm(QObject* parent = nullptr);
};

extern ThyxfqkreportForm* hyxfqkreportForm;

namespace members {
// The range as the date boxes show it, the print time and the count; then the preview.
void PrintMemberPurchases(const QString& from, const QString& to);
}
