/*
 * The layout and the purchase dataset are bound once in the constructor. PrintMemberPurchases
 * fills the three labels named in the layout and opens the preview; it runs no query itself, so it
 * prints the rows the dataset holds at that moment.
 */
#include "members/hyxfqkreportform.h"

#include "members/datasets.h"
#include "platform/dates.h"

#include <QDateTime>

ThyxfqkreportForm* hyxfqkreportForm = nullptr;

ThyxfqkreportForm::ThyxfqkreportForm(QObject* parent)
    : app::ReportForm("hyxfqkreportForm", QStringLiteral("会员消费情况表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("会员消费情况表");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel14";
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The last column also carries the caption 金额合计： for its total; the unit price is formatted
    // the same way but is not summed.
    l.columns = {{QStringLiteral("消费日期"), QStringLiteral("消费日期"), 20},
                 {QStringLiteral("会员卡号"), QStringLiteral("会员卡号"), 16},
                 {QStringLiteral("会员名称"), QStringLiteral("会员名称"), 16},
                 {QStringLiteral("商品编号"), QStringLiteral("商品编号"), 20},
                 {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 40},
                 {QStringLiteral("单位"), QStringLiteral("单位"), 10},
                 {QStringLiteral("单价"), QStringLiteral("单价"), 15, "0.00", right},
                 {QStringLiteral("折扣率"), QStringLiteral("折扣率"), 13, {}, right},
                 {QStringLiteral("数量"), QStringLiteral("数量"), 13, {}, right},
                 {QStringLiteral("总金额"), QStringLiteral("总金额"), 0, "0.00", right, QStringLiteral("金额合计："), true}};
    buildList(l);
    setDataset(members::ADOQ_hyxf());
}

namespace members {

void PrintMemberPurchases(const QString& from, const QString& to)
{
    ThyxfqkreportForm* f = hyxfqkreportForm;
    // The range is only printed, not applied to the rows, so the caller must pass the dates the
    // query was run with.
    f->setLabel("QRLabel2", QStringLiteral("查询日期：") + from + QStringLiteral("至") + to);
    f->setLabel("QRLabel3", QStringLiteral("打印时间：") + dates::dbDateTime(QDateTime::currentDateTime()) + "    ");
    f->setLabel("QRLabel14", report::recordCountText(ADOQ_hyxf()));
    f->preview();
}

} // namespace members
