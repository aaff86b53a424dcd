#pragma once
// The printed documents of one party: dates, amounts and handlers, the
// amounts' sums under dashes in the other columns.

#include "app/reportform.h"

namespace db {
class Dataset;
}

class TysyfmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TysyfmxreportForm(QObject* parent = nullptr);

    TWolaPreview* printDocuments(db::Dataset* documents, const QString& party, const QString& from, const QString& to);
};

extern TysyfmxreportForm* ysyfmxreportForm;
