#pragma once
// The printed fixed-asset rows of a range, under the assets' total and opening value.

#include "app/reportform.h"

namespace db {
class Dataset;
}

class TgdzcmxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TgdzcmxreportForm(QObject* parent = nullptr);

    // The rows as listed; figures: the hub's label of the total and the opening.
    TWolaPreview* printAssets(db::Dataset* assets, const QString& from, const QString& to, const QString& figures);
};

extern TgdzcmxreportForm* gdzcmxreportForm;
