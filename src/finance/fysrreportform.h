#pragma once
// The voucher of an expense or income entry: 付款单 or 收款单 under the
// shop's name, with the entry window's fields as they stand, saved or not.

#include "app/reportform.h"
#include "finance/incomeexpense.h"

class TfysrreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TfysrreportForm(QObject* parent = nullptr);

    TWolaPreview* printVoucher(finance::EntryKind kind, const finance::IncomeExpenseEntry& entry);
};

extern TfysrreportForm* fysrreportForm;
