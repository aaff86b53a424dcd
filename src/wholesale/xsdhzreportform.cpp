/*
 * Describes the printed summary per goods as a table of columns and has the report base build it;
 * the sales query supplies the rows when it prints its summary view.
 */
#include "wholesale/xsdhzreportform.h"

TxsdhzreportForm* xsdhzreportForm = nullptr;

TxsdhzreportForm::TxsdhzreportForm(QObject* parent)
    : app::ReportForm("xsdhzreportForm", QStringLiteral("商品销售汇总表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("商品销售汇总表");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.page.leftMargin = l.page.rightMargin = 12;
    // The count's label name is repeated in SalesQueryPage::printList and must match it.
    l.countLabel = "QRLabel12";
    // Only the amount has the two-decimal format; quantity and stock are given none. The widths
    // add up to 186, and the two margins of 12 bring that to 210.
    l.columns = {{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 24},
                 {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 40},
                 {QStringLiteral("规格型号"), QStringLiteral("规格型号"), 22, {}, Qt::AlignLeft, QStringLiteral("--------")},
                 {QStringLiteral("颜色"), QStringLiteral("颜色"), 16, {}, Qt::AlignLeft, QStringLiteral("----")},
                 {QStringLiteral("单位"), QStringLiteral("单位"), 14, {}, Qt::AlignLeft, QStringLiteral("----")},
                 {QStringLiteral("销售数量"), QStringLiteral("销售数量"), 22, {}, Qt::AlignRight, {}, true},
                 {QStringLiteral("销售总金额"), QStringLiteral("销售总金额"), 26, QStringLiteral("0.00"), Qt::AlignRight, {}, true},
                 {QStringLiteral("库存数量"), QStringLiteral("库存数量"), 22, {}, Qt::AlignRight, {}, true}};
    buildList(l);
}
