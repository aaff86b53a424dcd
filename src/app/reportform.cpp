#include "app/reportform.h"

#include "app/wolapreview.h"

namespace app {

ReportForm::ReportForm(const QString& objectName, const QString& caption, QObject* parent)
    : QObject(parent)
    , QuickRep1(&mReport)
{
    setObjectName(objectName);
    mReport.setCaption(caption);
}

TWolaPreview* ReportForm::preview()
{
    return ShowReportPreview(*QuickRep1);
}

void ReportForm::buildList(report::ListLayout layout)
{
    if (layout.caption.isEmpty()) layout.caption = mReport.caption();
    report::buildList(mReport, layout);
}

} // namespace app
