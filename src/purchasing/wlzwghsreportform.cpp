/*
 * Lays out the supplier list in the constructor, once per form object. The columns go into a
 * ListLayout that buildList turns into the report, and the header's setters can afterwards point
 * its fields at other column names.
 */
#include "purchasing/wlzwghsreportform.h"

TwlzwghsreportForm* wlzwghsreportForm = nullptr;

TwlzwghsreportForm::TwlzwghsreportForm(QObject* parent)
    : app::ReportForm("wlzwghsreportForm", QStringLiteral("往来帐务（供货商）"), parent)
{
    const QString money = QStringLiteral("0.00");
    const QString dash = QStringLiteral("--------");
    report::ListLayout l;
    l.title = QStringLiteral("（供货商）往来帐务");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel14";
    // Each entry starts with the printed heading and the dataset column it reads. Keep date,
    // supplier, number and kind as the first four: pointAt addresses them as QRDBText1 to
    // QRDBText4 in that order.
    l.columns = {{QStringLiteral("日期"), QStringLiteral("开单日期"), 20},
                 {QStringLiteral("供货商名称"), QStringLiteral("供货商"), 30},
                 {QStringLiteral("单号"), QStringLiteral("单据号"), 26, {}, Qt::AlignLeft, dash},
                 {QStringLiteral("类型"), QStringLiteral("单据类型"), 16, {}, Qt::AlignLeft, dash},
                 {QStringLiteral("应付金额"), QStringLiteral("应付金额"), 18, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("实付金额"), QStringLiteral("实付金额"), 18, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("欠款金额"), QStringLiteral("欠款金额"), 18, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("优惠金额"), QStringLiteral("优惠金额"), 18, money, Qt::AlignRight, {}, true},
                 {QStringLiteral("经办人"), QStringLiteral("经办人"), 13, {}, Qt::AlignLeft, dash},
                 {QStringLiteral("操作员"), QStringLiteral("操作员"), 13, {}, Qt::AlignLeft, dash}};
    buildList(l);
}
