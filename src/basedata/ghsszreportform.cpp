/*
 * Lays out the printed supplier list: a title, two labels and six columns, each pairing a heading
 * with a dataset field. The label names given here must match those TghsszForm::printList fills
 * before it previews the report.
 */
#include "basedata/ghsszreportform.h"

#include "app/vekoraldmform.h"

TghsszreportForm* ghsszreportForm = nullptr;

TghsszreportForm::TghsszreportForm(QObject* parent)
    : app::ReportForm("ghsszreportForm", QStringLiteral("供货商信息"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("供货商信息");
    l.rightLabel = "QRLabel2";
    l.countLabel = "QRLabel3";
    l.columns = {{QStringLiteral("供货商名称"), QStringLiteral("供货商名称"), 36},
                 {QStringLiteral("联系人"), QStringLiteral("联系人"), 20},
                 {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 28},
                 {QStringLiteral("应付金额"), QStringLiteral("我方应付金额"), 24, QStringLiteral("0.00"), Qt::AlignRight},
                 {QStringLiteral("联系地址"), QStringLiteral("联系地址"), 42},
                 {QStringLiteral("备注"), QStringLiteral("备注")}};
    buildList(l);
    setDataset(vekoralDMForm->ADODS_ghs);
}
