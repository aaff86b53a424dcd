#pragma once
// The printed cash book of one account: its lines as the hub shows them, their
// count and the sum of their amounts.

#include "app/reportform.h"

namespace db {
class Dataset;
}

class TxjyhmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TxjyhmxreportForm(QObject* parent = nullptr);

    // The lines as loaded and filtered; from and to as the range's boxes read.
    TWolaPreview* printLines(db::Dataset* lines, const QString& account, const QString& from, const QString& to);
};

extern TxjyhmxreportForm* xjyhmxreportForm;
