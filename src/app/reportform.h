#pragma once
// Base of the report layouts: one banded report, QuickRep1, made once at
// start-up; callers fill its free labels, bind its dataset and preview it.

#include "platform/report/listreport.h"
#include "platform/report/report.h"

#include <QObject>

class TWolaPreview;

namespace app {

class ReportForm : public QObject {
    Q_OBJECT
public:
    // objectName: the global instance's name, e.g. "spxxszreportForm".
    ReportForm(const QString& objectName, const QString& caption, QObject* parent = nullptr);

    report::Report* const QuickRep1;

    void setLabel(const QString& name, const QString& text) { QuickRep1->setLabel(name, text); }
    QString label(const QString& name) const { return QuickRep1->label(name); }
    void setDataset(db::Dataset* dataset) { QuickRep1->setDataset(dataset); }
    report::Document layout() const { return QuickRep1->layout(); }

    // The report's preview event: the shared preview with the report as it stands now.
    TWolaPreview* preview();

protected:
    // The common list print on QuickRep1 (caption and page from the layout).
    void buildList(report::ListLayout layout);

private:
    report::Report mReport;
};

} // namespace app
