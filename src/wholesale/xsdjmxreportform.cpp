/*
 * Builds the printed list of sale lines from one filled-in layout, whose captions and columns go
 * to buildList in a single call.
 */
#include "wholesale/xsdjmxreportform.h"

TxsdjmxreportForm* xsdjmxreportForm = nullptr;

TxsdjmxreportForm::TxsdjmxreportForm(QObject* parent)
    : app::ReportForm("xsdjmxreportForm", QStringLiteral("商品销售明细表"), parent)
{
    const QString money = QStringLiteral("0.00");
    report::ListLayout l;
    l.title = QStringLiteral("商品销售明细表");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel13";
    // Column widths here add up to 190, so widening one column changes the total unless another
    // gives way. The trailing true marks quantity, amount and profit, the three summed columns;
    // unit price goes without it because adding up prices of different goods means nothing.
    l.columns = {{QStringLiteral("开单日期"), QStringLiteral("销售日期"), 18},
                 {QStringLiteral("销售单号"), QStringLiteral("单据号"), 24},
                 {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 32},
                 {QStringLiteral("规格型号"), QStringLiteral("规格型号"), 18, {}, Qt::AlignLeft,
                  QStringLiteral("--------------------------")},
                 {QStringLiteral("颜色"), QStringLiteral("颜色"), 12},
                 {QStringLiteral("单位"), QStringLiteral("单位"), 10},
                 {QStringLiteral("单价"), QStringLiteral("单价"), 16, money, Qt::AlignRight},
                 {QStringLiteral("数量"), QStringLiteral("数量"), 16, {}, Qt::AlignRight, {}, true},
                 {QStringLiteral("总金额"), QStringLiteral("总金额"), 22, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("利润"), QStringLiteral("利润"), 22, money, Qt::AlignRight, {}, true}};
    buildList(l);
}
