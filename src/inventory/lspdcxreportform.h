#pragma once
// The print of the stocktaking history: the lines of applied counts with
// the range and the warehouse above them, the record count and the sums of
// the book and counted quantities.

#include "app/reportform.h"

namespace db {
class Dataset;
}

class TlspdcxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TlspdcxreportForm(QObject* parent = nullptr);

    // range: "查询日期：…"; warehouse: "仓库名称：…"; the report bound to the lines as filtered.
    void fill(const QString& range, const QString& warehouse, db::Dataset* lines);
};

extern TlspdcxreportForm* lspdcxreportForm;
