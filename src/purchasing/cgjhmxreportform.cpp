/*
 * Lays out the printed list of purchase lines, once, in the constructor. The label names chosen
 * here are the handles by which callers later change titles and name the count.
 */
#include "purchasing/cgjhmxreportform.h"

TcgjhmxreportForm* cgjhmxreportForm = nullptr;

TcgjhmxreportForm::TcgjhmxreportForm(QObject* parent)
    : app::ReportForm("cgjhmxreportForm", QStringLiteral("采购明细表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("商品采购进货明细表");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel13";
    // Built apart from the others because its title gets a name: the receipt query uses QRLabel5
    // to retitle this column 进货单号.
    report::ListColumn number{QStringLiteral("单据号"), QStringLiteral("单据号"), 26};
    number.titleName = "QRLabel5";
    // The widths add up to 190, so widening one column means narrowing another to keep the total.
    l.columns = {{QStringLiteral("开单日期"), QStringLiteral("进货日期"), 20},
                 number,
                 {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 38},
                 {QStringLiteral("规格型号"), QStringLiteral("规格型号"), 20, {}, Qt::AlignLeft,
                  QStringLiteral("-------------------------------")},
                 {QStringLiteral("颜色"), QStringLiteral("颜色"), 14},
                 {QStringLiteral("单位"), QStringLiteral("单位"), 12},
                 {QStringLiteral("单价"), QStringLiteral("单价"), 18, QStringLiteral("0.000"), Qt::AlignRight},
                 {QStringLiteral("数量"), QStringLiteral("数量"), 18, {}, Qt::AlignRight, {}, true},
                 {QStringLiteral("总金额"), QStringLiteral("总金额"), 24, QStringLiteral("0.00"), Qt::AlignRight, {}, true}};
    buildList(l);
}
