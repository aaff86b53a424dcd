/*
 * Lays out a list of accounts with a total under the balance column, once in the constructor. Each
 * print then fills the time label before handing over the caller's dataset, so one form serves
 * repeated prints.
 */
#include "finance/xjyhhzreportform.h"

#include "platform/report/format.h"

TxjyhhzreportForm* xjyhhzreportForm = nullptr;

TxjyhhzreportForm::TxjyhhzreportForm(QObject* parent)
    : app::ReportForm("xjyhhzreportForm", QStringLiteral("现金银行统计表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("现金银行统计表");
    // With the count label's name cleared, printAccounts has just the time to set.
    l.countLabel.clear();
    l.columns = {{QStringLiteral("科目名称"), QStringLiteral("科目名称"), 60},
                 {QStringLiteral("累计余额"), QStringLiteral("累计余额"), 45, {}, Qt::AlignRight,
                  QStringLiteral("余额合计："), true},
                 {QStringLiteral("附加说明"), QStringLiteral("附加说明")}};
    buildList(l);
}

TWolaPreview* TxjyhhzreportForm::printAccounts(db::Dataset* accounts)
{
    return guardedPreview([&] {
        setLabel("time", report::printTimeText());
        setDataset(accounts);
    });
}
