#pragma once
// The business analysis prints: the summary sheet as the page shows it, and
// the tables by day and by month with their sums.

#include "app/reportform.h"

#include <QHash>
#include <QList>

namespace statistics {

// One value of the summary sheet: its section, its caption on the page and
// in the print (nullptr: the same; "": not printed) and its value label.
struct SheetEntry {
    const char* section;
    const char* caption;
    const char* printCaption;
    const char* label;
};
const QList<SheetEntry>& sheetEntries();

} // namespace statistics

class TyyfxreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TyyfxreportForm(QObject* parent = nullptr);
    // The sheet: its heading texts (Label5, Label6, Label7) and values by label, and the operator.
    TWolaPreview* printSheet(const QHash<QString, QString>& texts);
};

// The table by day or by month: the range label QRLabel2, the print time QRLabel3.
class TyyfxarreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TyyfxarreportForm(QObject* parent = nullptr);
    TWolaPreview* printTable(db::Dataset* table, const QString& range);

protected:
    TyyfxarreportForm(const QString& objectName, const QString& title, const QString& firstColumn, QObject* parent);
};

class TyyfxayreportForm : public TyyfxarreportForm {
    Q_OBJECT
public:
    explicit TyyfxayreportForm(QObject* parent = nullptr);
};

extern TyyfxreportForm* yyfxreportForm;
extern TyyfxarreportForm* yyfxarreportForm;
extern TyyfxayreportForm* yyfxayreportForm;
