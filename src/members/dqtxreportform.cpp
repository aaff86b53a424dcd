/*
 * Lays out a seven-column list over the shared expiry dataset and previews it with fresh labels.
 * The dataset is bound once, in the constructor, and is neither opened nor filtered here, so it
 * must already hold the wanted rows, and dqtxreportForm must exist, before PrintExpiryReminders
 * runs.
 */
#include "members/dqtxreportform.h"

#include "members/datasets.h"
#include "platform/dates.h"

#include <QDateTime>

TdqtxreportForm* dqtxreportForm = nullptr;

TdqtxreportForm::TdqtxreportForm(QObject* parent)
    : app::ReportForm("dqtxreportForm", QStringLiteral("到期提醒统计"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("到期提醒统计");
    // PrintExpiryReminders fills both labels by these names, so a rename has to be made in both
    // places.
    l.rightLabel = "QRLabel2";
    l.countLabel = "QRLabel3";
    l.columns = {{QStringLiteral("会员卡号"), QStringLiteral("会员卡号"), 20},
                 {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 20},
                 {QStringLiteral("提醒名称"), QStringLiteral("提醒名称"), 28},
                 {QStringLiteral("提醒时间"), QStringLiteral("提醒时间"), 22},
                 {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 26},
                 {QStringLiteral("联系地址"), QStringLiteral("联系地址"), 40},
                 {QStringLiteral("提醒备注"), QStringLiteral("提醒备注")}};
    buildList(l);
    setDataset(members::ADOQ_dqtx());
}

namespace members {

void PrintExpiryReminders()
{
    TdqtxreportForm* f = dqtxreportForm;
    f->setLabel("QRLabel2", QStringLiteral("打印时间：") + dates::dbDateTime(QDateTime::currentDateTime()) + "    ");
    f->setLabel("QRLabel3", report::recordCountText(ADOQ_dqtx()));
    f->preview();
}

} // namespace members
