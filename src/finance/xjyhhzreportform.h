#pragma once
// The printed accounts: each account's balance and remark, the balances' sum.

#include "app/reportform.h"

namespace db {
class Dataset;
}

class TxjyhhzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TxjyhhzreportForm(QObject* parent = nullptr);

    // The accounts as listed, with the print time.
    TWolaPreview* printAccounts(db::Dataset* accounts);
};

extern TxjyhhzreportForm* xjyhhzreportForm;
