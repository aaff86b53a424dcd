/*
 * Lays out the warehouse sheet once, in the constructor; the warehouse list then fills QRLabel2
 * and sets the dataset again before each preview.
 */
#include "basedata/ckszreportform.h"

#include "basedata/datasets.h"

TckszreportForm* ckszreportForm = nullptr;

TckszreportForm::TckszreportForm(QObject* parent)
    : app::ReportForm("ckszreportForm", QStringLiteral("仓库信息"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("仓库信息");
    l.rightLabel = "QRLabel2";
    l.countLabel.clear();
    // The widths given add up to 35 + 25 + 30 + 50 = 140; the remark column states none.
    l.columns = {{QStringLiteral("仓库名称"), QStringLiteral("仓库名称"), 35},
                 {QStringLiteral("负责人"), QStringLiteral("负责人"), 25},
                 {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 30},
                 {QStringLiteral("仓库地址"), QStringLiteral("仓库地址"), 50},
                 {QStringLiteral("备注"), QStringLiteral("备注")}};
    buildList(l);
    setDataset(basedata::ADODS_ck());
}
