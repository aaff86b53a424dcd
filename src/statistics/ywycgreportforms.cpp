/*
 * Describes three purchase prints as tables of columns and hands each one to buildList while its
 * form is constructed. The helpers build the text columns, the number columns and the common
 * frame; each constructor then adds its own columns, and the line list its page format. Rows are
 * not touched here, the columns just name the fields they will be read from.
 */
#include "statistics/ywycgreportforms.h"

#include "platform/report/format.h"

TywycgdjreportForm* ywycgdjreportForm = nullptr;
TywycghzreportForm* ywycghzreportForm = nullptr;
TywycgmxreportForm* ywycgmxreportForm = nullptr;

namespace {

report::ListColumn text(const char* title, const char* column, double width)
{
    return {QString::fromUtf8(title), QString::fromUtf8(column), width};
}

// The values go in by position, so the empty braces must stay: they fill the place between the
// alignment and sum.
report::ListColumn figure(const char* title, const char* column, double width, const char* mask, bool sum)
{
    return {QString::fromUtf8(title), QString::fromUtf8(column), width, QString::fromLatin1(mask), Qt::AlignRight,
            {}, sum};
}

// The count label differs between layouts, and the name given here must be the one the caller
// later passes to previewList.
report::ListLayout listOf(const char* title, const char* countLabel)
{
    report::ListLayout l;
    l.title = QString::fromUtf8(title);
    l.leftLabel = QStringLiteral("QRLabel2");
    l.rightLabel = QStringLiteral("QRLabel3");
    l.countLabel = QString::fromLatin1(countLabel);
    return l;
}

} // namespace

TywycgdjreportForm::TywycgdjreportForm(QObject* parent)
    : app::ReportForm("ywycgdjreportForm", QStringLiteral("业务采购单据表"), parent)
{
    report::ListLayout l = listOf("业务员采购单据表", "QRLabel12");
    // In each column the first text is the printed heading and the second the dataset field: 单据号
    // is printed over the values of 单号. A heading can be reworded freely, a field name can't.
    l.columns = {text("开单日期", "开单日期", 20), text("业务员", "业务员", 18), text("业务类型", "业务类型", 20),
                 text("单据号", "单号", 28), figure("应付金额", "应付金额", 24, "0.00", true),
                 figure("实付金额", "实付金额", 24, "0.00", true), text("仓库名称", "仓库", 22),
                 text("供货商", "供货商", 34)};
    buildList(l);
}

TywycghzreportForm::TywycghzreportForm(QObject* parent)
    : app::ReportForm("ywycghzreportForm", QStringLiteral("业务员采购汇总"), parent)
{
    report::ListLayout l = listOf("业务员采购汇总表", "QRLabel12");
    l.columns = {text("商品编号", "商品编号", 22), text("商品名称", "商品名称", 38), text("规格型号", "规格型号", 20),
                 text("颜色", "颜色", 14), text("单位", "单位", 12), figure("数量", "数量", 20, "", true),
                 figure("总金额", "总金额", 26, "0.00", true), text("供货商名称", "供货商名称", 38)};
    buildList(l);
}

TywycgmxreportForm::TywycgmxreportForm(QObject* parent)
    : app::ReportForm("ywycgmxreportForm", QStringLiteral("业务员采购明细表"), parent)
{
    report::ListLayout l = listOf("业务员采购商品明细表", "QRLabel17");
    // The widths below add up to 276, against 190 in each of the other two lists, hence the wider
    // page.
    l.page = report::PageSetup::a4(report::Orientation::Landscape);
    // 单价 is the one figure left out of the sums, since a total of unit prices has no meaning; it
    // also keeps three decimals where 总金额 has two.
    l.columns = {text("单据号", "单号", 26), text("日期", "日期", 20), text("供货商", "供货商", 30),
                 text("商品编号", "商品编号", 22), text("商品名称", "商品名称", 34), text("仓库名称", "仓库", 20),
                 text("单位", "单位", 12), text("规格型号", "规格", 20), text("颜色", "颜色", 14),
                 figure("单价", "单价", 18, "0.000", false), figure("数量", "数量", 18, "", true),
                 figure("总金额", "总金额", 24, "0.00", true), text("经办人", "经办人", 18)};
    buildList(l);
}
