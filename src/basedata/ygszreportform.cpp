/*
 * Lays out the printed employee list as a title, two labels and five columns over the employee
 * dataset. The list form fills QRLabel2 and QRLabel3 and sets the dataset again before each
 * preview.
 */
#include "basedata/ygszreportform.h"

#include "basedata/datasets.h"

TygszreportForm* ygszreportForm = nullptr;

TygszreportForm::TygszreportForm(QObject* parent)
    : app::ReportForm("ygszreportForm", QStringLiteral("员工信息"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("员工信息");
    l.rightLabel = "QRLabel2";
    l.countLabel = "QRLabel3";
    l.columns = {{QStringLiteral("员工姓名"), QStringLiteral("员工姓名"), 30},
                 {QStringLiteral("职务"), QStringLiteral("所任职务"), 25},
                 {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 30},
                 {QStringLiteral("联系地址"), QStringLiteral("联系地址"), 55},
                 {QStringLiteral("备    注"), QStringLiteral("备注")}};
    buildList(l);
    setDataset(basedata::ADODS_ygxx());
}
