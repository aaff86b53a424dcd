/*
 * Lays out the goods list report once in the constructor and prints whatever dataset
 * PrintGoodsList is given, through the shared preview.
 */
#include "basedata/spxxszreportform.h"

#include "app/wolapreview.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"

TspxxszreportForm* spxxszreportForm = nullptr;

TspxxszreportForm::TspxxszreportForm()
    : app::ReportForm("spxxszreportForm", QStringLiteral("商品基本信息"))
{
    report::ListLayout l;
    l.title = QStringLiteral("商品基本信息");
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel12";
    // Each entry names the heading first and the field second: the column headed 进价 prints 预设进价.
    l.columns = {{"商品编号", "商品编号", 20},
                 {"商品名称", "商品名称", 36},
                 {"单位", "单位", 12},
                 {"进价", "预设进价", 18, "0.00", Qt::AlignRight},
                 {"售价", "预设售价", 18, "0.00", Qt::AlignRight},
                 {"库存数量", "库存数量", 20, {}, Qt::AlignRight, "库存合计：", true},
                 {"规格型号", "规格型号", 20},
                 {"颜色", "颜色", 12},
                 {"生产厂商", "生产厂商", 34}};
    buildList(l);
}

namespace basedata {

void PrintGoodsList(db::Dataset* list)
{
    TspxxszreportForm* r = spxxszreportForm;
    r->setDataset(list);
    // The time and the record count hold for one printing only, so they are set before each
    // preview.
    r->setLabel("QRLabel3", report::printTimeText());
    r->setLabel("QRLabel12", report::recordCountText(list));
    r->preview();
}

} // namespace basedata
