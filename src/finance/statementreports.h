#pragma once
// The list prints of the income and expense page and of the two statements:
// 费用及收入统计表 and 费用及收入明细表 with their sums and counts, 经营情况表
// and 资产负债表 one line per row without sums.

#include "app/reportform.h"

namespace db {
class Dataset;
}

class TfysrhzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TfysrhzreportForm(QObject* parent = nullptr);
    TWolaPreview* printSummary(db::Dataset* summary, const QString& from, const QString& to);
};

class TfysrmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TfysrmxreportForm(QObject* parent = nullptr);
    TWolaPreview* printEntries(db::Dataset* entries, const QString& item, const QString& from, const QString& to);
};

class TjyqkreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TjyqkreportForm(QObject* parent = nullptr);
    TWolaPreview* printStatement(db::Dataset* statement, const QString& from, const QString& to);
};

class TzcfzreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TzcfzreportForm(QObject* parent = nullptr);
    TWolaPreview* printSheet(db::Dataset* sheet, const QString& day);
};

extern TfysrhzreportForm* fysrhzreportForm;
extern TfysrmxreportForm* fysrmxreportForm;
extern TjyqkreportForm* jyqkreportForm;
extern TzcfzreportForm* zcfzreportForm;
