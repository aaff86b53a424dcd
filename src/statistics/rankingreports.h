#pragma once
// The sales ranking prints: the goods ranking of the list last queried, and
// the ranking per goods and customer, each with its count and sums.

#include "app/reportform.h"

class TxsspphreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TxsspphreportForm(QObject* parent = nullptr);
    // from, to: the range as the date boxes show it; warehouse: the box's trimmed text.
    TWolaPreview* printRanking(db::Dataset* ranking, const QString& from, const QString& to, const QString& warehouse);
};

class TxskhphreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TxskhphreportForm(QObject* parent = nullptr);
    TWolaPreview* printRanking(db::Dataset* ranking, const QString& from, const QString& to);
};

extern TxsspphreportForm* xsspphreportForm;
extern TxskhphreportForm* xskhphreportForm;
