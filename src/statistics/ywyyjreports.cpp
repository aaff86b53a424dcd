/*
 * Lays out two printed lists, the totals of the salesmen and the customers of one salesman. Both
 * start from listLayout and pass their columns to buildList. The first then reworks the header
 * band that buildList made, so this step has to follow it: the column headings move to a lower row
 * and group captions go above them.
 */
#include "statistics/ywyyjreports.h"

TywyyjreportForm* ywyyjreportForm = nullptr;
TywyyjmxreportForm* ywyyjmxreportForm = nullptr;

namespace {

report::ListColumn summed(const char* title, const char* column, double width)
{
    return {QString::fromUtf8(title), QString::fromUtf8(column), width, QStringLiteral("0.00"), Qt::AlignRight, {}, true};
}

report::ListLayout listLayout(const char* caption, const char* title, double sides)
{
    report::ListLayout l;
    l.caption = QString::fromUtf8(caption);
    l.title = QString::fromUtf8(title);
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel4";
    l.page.leftMargin = l.page.rightMargin = sides;
    return l;
}

// Used by the columns and by the hand-placed header alike, so both stay aligned when a width
// changes. The name and six amounts take 34 + 6 × 26 = 190, and side margins of 10 bring that to
// 210.
constexpr double NameWidth = 34;
constexpr double AmountWidth = 26;

} // namespace

TywyyjreportForm::TywyyjreportForm(QObject* parent)
    : app::ReportForm("ywyyjreportForm", QStringLiteral("业务员业绩"), parent)
{
    report::ListLayout l = listLayout("业务员业绩", "业务员业绩统计", 10);
    l.columns = {{QStringLiteral("业务员名称"), QStringLiteral("业务员名称"), NameWidth},
                 summed("销售金额", "销售金额", AmountWidth), summed("退货金额", "退货金额", AmountWidth),
                 summed("合计金额", "合计金额", AmountWidth), summed("已回收金额", "已回收金额", AmountWidth),
                 summed("未回收金额", "未回收金额", AmountWidth), summed("提成金额", "提成金额", AmountWidth)};
    buildList(l);
    // Two header rows: the name over both, each group's caption over its columns.
    report::Band& header = QuickRep1->band(report::BandKind::ColumnHeader);
    constexpr double Row = 6.6;
    header.setHeight(2 * Row);
    int i = 0;
    // Relies on the items coming in column order with the name first. The group captions are added
    // after the loop, so i counts column headings only.
    for (report::ReportItem& item : header.items()) {
        // For i = 4, 已回收金额, the left edge is 34 + 3 × 26 = 112, in the lower row.
        if (i == 0) item.geometry(0, 0, NameWidth, 2 * Row).align(Qt::AlignCenter);
        else item.geometry(NameWidth + (i - 1) * AmountWidth, Row, AmountWidth, Row);
        ++i;
    }
    const struct {
        const char* caption;
        // first counts the amount columns from 0, leaving out the name. 结帐金额 with 3 and 2 starts
        // at 34 + 3 × 26 = 112 and is 52 wide, above 已回收金额 and 未回收金额. The spans must add up to the
        // six amount columns.
        int first, span;
    } groups[] = {{"销售商品往来金额", 0, 3}, {"结帐金额", 3, 2}, {"业务员提成", 5, 1}};
    for (const auto& g : groups)
        header.text(QString::fromUtf8(g.caption))
            .geometry(NameWidth + g.first * AmountWidth, 0, g.span * AmountWidth, Row)
            .boxed()
            .align(Qt::AlignHCenter);
}

TywyyjmxreportForm::TywyyjmxreportForm(QObject* parent)
    : app::ReportForm("ywyyjmxreportForm", QStringLiteral("业务员业绩明细"), parent)
{
    report::ListLayout l = listLayout("业务员业绩明细", "业务员业绩明细", 19);
    l.columns = {{QStringLiteral("客户名称"), QStringLiteral("客户名称"), 0},
                 summed("销售合计金额", "销售合计金额", 36), summed("已回收金额", "已回收金额", 36),
                 summed("未回收金额", "未回收金额", 36)};
    buildList(l);
}
