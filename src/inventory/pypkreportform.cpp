/*
 * Lays out the print of the uncounted goods at construction; fill then writes the labels for the
 * rows given and binds them.
 */
#include "inventory/pypkreportform.h"

#include "platform/db/dataset.h"

#include <QDate>

TpypkreportForm* pypkreportForm = nullptr;

TpypkreportForm::TpypkreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("pypkreportForm"), QStringLiteral("未盘商品信息"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("未盘商品信息");
    l.leftLabel = "QRLabel2";
    l.rightLabel.clear();
    l.countLabel = "QRLabel3";
    // Each entry gives the caption and then the field: the last column is headed 所在仓库 but reads
    // 仓库名称.
    l.columns = {{"商品编号", "商品编号", 24},
                 {"商品名称", "商品名称", 44},
                 {"单位", "单位", 14},
                 {"规格型号", "规格型号", 26},
                 {"颜色", "颜色", 16},
                 {"库存数量", "库存数量", 23, {}, Qt::AlignRight},
                 {"所在仓库", "仓库名称", 28}};
    buildList(l);
}

void TpypkreportForm::fill(db::Dataset* rows)
{
    emptyLabels();
    setLabel("QRLabel1", QStringLiteral("未盘商品信息"));
    setLabel("QRLabel2", QStringLiteral("打印日期：") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The count is taken from the same rows that are bound below, so the two agree.
    setLabel("QRLabel3", report::recordCountText(rows));
    setDataset(rows);
}
