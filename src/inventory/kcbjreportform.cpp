/*
 * Prints the stock alarm list, with a framed count of its rows underneath. The constructor builds
 * the layout and binds it to the shared alarm dataset; for each print, PrintStockAlarms calls fill
 * within the guarded preview to renew the time and count and bind the dataset again. Nothing here
 * opens or filters the list, so it must already stand as it is to be printed.
 */
#include "inventory/kcbjreportform.h"

#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"
#include "platform/report/listreport.h"

TkcbjreportForm* kcbjreportForm = nullptr;

TkcbjreportForm::TkcbjreportForm(QObject* parent)
    : app::ReportForm(QStringLiteral("kcbjreportForm"), QStringLiteral("库存报警商品"), parent)
{
    report::ListLayout l;
    l.caption = QStringLiteral("库存报警商品");
    l.title = QStringLiteral("库存报警商品");
    l.rightLabel = QStringLiteral("QRLabel2");
    l.countLabel = QStringLiteral("QRLabel11");
    // Each column names its heading first and its dataset field second; they differ once, where
    // the heading 库存下限 prints the field 最低库存.
    l.columns = {{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 22},
                 {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 40},
                 {QStringLiteral("单位"), QStringLiteral("单位"), 12},
                 {QStringLiteral("规格型号"), QStringLiteral("规格型号"), 24},
                 {QStringLiteral("颜色"), QStringLiteral("颜色"), 14},
                 {QStringLiteral("当前库存"), QStringLiteral("当前库存"), 20, {}, Qt::AlignRight},
                 {QStringLiteral("库存下限"), QStringLiteral("最低库存"), 20, {}, Qt::AlignRight},
                 {QStringLiteral("仓库名称"), QStringLiteral("仓库名称")}};
    buildList(l);
    // The count stands in one frame over the whole width.
    report::Band& summary = QuickRep1->band(report::BandKind::Summary);
    // Uses the band's own height, so it has to follow buildList.
    summary.rect(0, 0, QuickRep1->page().bandWidth(), summary.height());
    setDataset(inventory::ADODS_kcbj());
}

void TkcbjreportForm::fill(db::Dataset* alarms)
{
    setLabel("QRLabel2", report::printTimeText());
    setLabel("QRLabel11", report::recordCountText(alarms));
    setDataset(alarms);
}

namespace inventory {

TWolaPreview* PrintStockAlarms()
{
    return kcbjreportForm->guardedPreview([] { kcbjreportForm->fill(ADODS_kcbj()); });
}

} // namespace inventory
