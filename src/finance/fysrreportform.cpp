/*
 * Prints one income or expense entry as an A4 voucher. The constructor lays out named, still empty
 * labels once; printVoucher then fills them by those names for each entry inside guardedPreview,
 * so a label renamed in one place must be renamed in the other.
 */
#include "finance/fysrreportform.h"

#include "app/shopinfo.h"
#include "platform/report/capitals.h"

TfysrreportForm* fysrreportForm = nullptr;

TfysrreportForm::TfysrreportForm(QObject* parent)
    : app::ReportForm("fysrreportForm", QStringLiteral("费用收入单据"), parent)
{
    QuickRep1->setPage(report::PageSetup::a4());
    report::Band& title = QuickRep1->title(80);
    title.label("title").at(0, 0).acrossBand().align(Qt::AlignHCenter).font(16, true);
    title.label("date").at(0, 14);
    title.label("item").at(0, 24);
    title.label("account").at(95, 24);
    title.label("words").at(0, 34);
    title.label("amount").at(95, 34);
    title.label("remark").at(0, 44);
    title.label("handler").at(0, 58);
    title.label("operator").at(95, 58);
}

TWolaPreview* TfysrreportForm::printVoucher(finance::EntryKind kind, const finance::IncomeExpenseEntry& e)
{
    return guardedPreview([&] {
        const bool expense = kind == finance::EntryKind::Expense;
        // When the shop information can't be read, a default one takes its place and the voucher
        // is still made.
        const app::ShopInformation shop = app::readShopInformation().value_or(app::ShopInformation{});
        QString words;
        // The words come from the amount as a double, the figure below from the Money itself; both
        // must keep using e.amount to agree.
        report::AmountInChineseCapitals(report::CapitalsMode::Money, words, e.amount.toDouble());
        setLabel("title", shop.name + (expense ? QStringLiteral("付款单") : QStringLiteral("收款单")));
        setLabel("date", QStringLiteral("开票日期：") + e.date.toString("yyyy-MM-dd"));
        // The kind changes only captions, here as in the title, account and amount; the values are
        // printed alike.
        setLabel("item", (expense ? QStringLiteral("费用名称：") : QStringLiteral("收入名称：")) + e.item);
        setLabel("account", (expense ? QStringLiteral("付款帐户：") : QStringLiteral("收款帐户：")) + e.account);
        setLabel("words", QStringLiteral("金额大写：") + words);
        setLabel("amount", (expense ? QStringLiteral("付款金额：") : QStringLiteral("收款金额：")) + e.amount.toString(2));
        setLabel("remark", QStringLiteral("附加说明：") + e.remark.trimmed());
        setLabel("handler", QStringLiteral("经办人：") + e.handler);
        setLabel("operator", QStringLiteral("操作员：") + e.operatorName);
    });
}
