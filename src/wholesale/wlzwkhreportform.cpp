/*
 * Describes the printed list of sales documents as a table of columns and has the report base
 * build it. The data comes later, when the sales query passes its documents list to previewList.
 */
#include "wholesale/wlzwkhreportform.h"

TwlzwkhreportForm* wlzwkhreportForm = nullptr;

TwlzwkhreportForm::TwlzwkhreportForm(QObject* parent)
    : app::ReportForm("wlzwkhreportForm", QStringLiteral("商品销售单据汇总表"), parent)
{
    const QString money = QStringLiteral("0.00");
    const QString dash = QStringLiteral("------");
    report::ListLayout l;
    l.title = QStringLiteral("商品销售单据汇总表");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.page.leftMargin = l.page.rightMargin = 9;
    // SalesQueryPage::printList passes this same label name for the count, so the two must be
    // changed together.
    l.countLabel = "QRLabel14";
    // The second text of each column is the data field: the customer is read from 会员名称, as [销售单据]
    // names it, though the heading says 客户名称. A closing true asks for a sum below the column. 信用卡
    // and 代金券 have no column here, so the payment columns need not add up to 实收金额.
    l.columns = {{QStringLiteral("日期"), QStringLiteral("开单日期"), 18},
                 {QStringLiteral("客户名称"), QStringLiteral("会员名称"), 20},
                 {QStringLiteral("单号"), QStringLiteral("单号"), 24, {}, Qt::AlignLeft, dash},
                 {QStringLiteral("应收金额"), QStringLiteral("应收金额"), 17, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("实收金额"), QStringLiteral("实收金额"), 17, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("现金"), QStringLiteral("现金"), 15, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("储值卡"), QStringLiteral("储值卡"), 15, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("微信"), QStringLiteral("微信"), 15, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("支付宝"), QStringLiteral("支付宝"), 15, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("经办人"), QStringLiteral("经办人"), 14, {}, Qt::AlignLeft, dash},
                 {QStringLiteral("操作员"), QStringLiteral("操作员"), 14, {}, Qt::AlignLeft, dash}};
    buildList(l);
}
