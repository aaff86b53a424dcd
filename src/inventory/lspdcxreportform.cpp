/*
 * Lays out the stocktaking history print once, at construction, as a nine-column list; every later
 * print only goes through fill, which writes the labels and binds the lines. The label names
 * handed to the layout are the ones fill writes by, so a name changed in one place has to change
 * in the other.
 */
#include "inventory/lspdcxreportform.h"

#include "platform/db/dataset.h"

TlspdcxreportForm* lspdcxreportForm = nullptr;

TlspdcxreportForm::TlspdcxreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("lspdcxreportForm"), QStringLiteral("历史盘点查询"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("历史盘点查询");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel4";
    l.boxedSummary = true;
    const QString dashes = QStringLiteral("----");
    // The widths add up to 190 (26+20+20+32+10+18+18+18+28), so a column made wider takes its room
    // from another if the list is to keep its width.
    l.columns = {{"盘点单号", "盘点单号", 26, {}, Qt::AlignLeft, dashes},
                 {"日期", "盘点时间", 20, {}, Qt::AlignLeft, dashes},
                 {"商品编号", "商品编号", 20, {}, Qt::AlignLeft, dashes},
                 {"商品名称", "商品名称", 32, {}, Qt::AlignLeft, dashes},
                 {"单位", "单位", 10, {}, Qt::AlignLeft, dashes},
                 {"规格型号", "规格型号", 18, {}, Qt::AlignLeft, dashes},
                 {"库存数量", "库存数量", 18, {}, Qt::AlignRight, {}, true},
                 {"盘点数量", "盘点数量", 18, {}, Qt::AlignRight, {}, true},
                 {"仓库名称", "仓库名称", 28, {}, Qt::AlignLeft, dashes}};
    buildList(l);
}

void TlspdcxreportForm::fill(const QString& range, const QString& warehouse, db::Dataset* lines)
{
    // Has to come before the setLabel calls, whose texts it would otherwise wipe out.
    emptyLabels();
    setLabel("QRLabel1", QStringLiteral("历史盘点查询"));
    setLabel("QRLabel2", range);
    setLabel("QRLabel3", warehouse);
    setLabel("QRLabel4", report::recordCountText(lines));
    setDataset(lines);
}
