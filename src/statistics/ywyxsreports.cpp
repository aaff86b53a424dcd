/*
 * Describes the columns of two printed lists, the sales documents and the summary per goods. Each
 * constructor starts from listLayout, fills the columns through text and summed, and hands the
 * result to buildList. That call comes last, so the layout has to be complete by then.
 */
#include "statistics/ywyxsreports.h"

TywyxsdjreportForm* ywyxsdjreportForm = nullptr;
TywyxshzreportForm* ywyxshzreportForm = nullptr;

namespace {

const QString Dashes = QStringLiteral("----------");

// The title doubles as the name of the dataset column, so rewording a heading also changes which
// column is read. The summary defaults to dashes; passing {} leaves it empty.
report::ListColumn text(const char* title, double width, const QString& summary = Dashes)
{
    return {QString::fromUtf8(title), QString::fromUtf8(title), width, {}, Qt::AlignLeft, summary};
}

// Takes heading and column separately because they can differ: the heading 销售金额 in the summary
// reads the column 销售总金额.
report::ListColumn summed(const char* title, const char* column, double width, const char* mask = "0.00")
{
    return {QString::fromUtf8(title), QString::fromUtf8(column), width, QString::fromUtf8(mask), Qt::AlignRight, {}, true};
}

report::ListLayout listLayout(const char* caption, double sides)
{
    report::ListLayout l;
    l.caption = QString::fromUtf8(caption);
    l.title = QString::fromUtf8(caption);
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel4";
    l.page.leftMargin = l.page.rightMargin = sides;
    return l;
}

} // namespace

TywyxsdjreportForm::TywyxsdjreportForm(QObject* parent)
    : app::ReportForm("ywyxsdjreportForm", QStringLiteral("销售明细单据表"), parent)
{
    report::ListLayout l = listLayout("销售明细单据表", 20);
    l.columns = {text("单据号", 22), text("开单日期", 20), text("仓库名称", 18), text("单据说明", 18),
                 summed("应收金额", "应收金额", 20), summed("实收金额", "实收金额", 20), text("业务员", 16),
                 text("客户名称", 0)};
    buildList(l);
}

TywyxshzreportForm::TywyxshzreportForm(QObject* parent)
    : app::ReportForm("ywyxshzreportForm", QStringLiteral("业务员销售汇总表"), parent)
{
    report::ListLayout l = listLayout("业务员销售汇总表", 12);
    // Quantities take an empty mask in place of the two decimals used for amounts.
    report::ListColumn quantity = summed("销售数量", "销售数量", 18, "");
    report::ListColumn stock = summed("库存数量", "库存数量", 18, "");
    l.columns = {text("商品编号", 22, {}), text("商品名称", 0, {}), text("规格型号", 18), text("颜色", 12),
                 text("单位", 12), quantity, summed("销售金额", "销售总金额", 22), summed("利润", "利润", 20), stock};
    buildList(l);
}
