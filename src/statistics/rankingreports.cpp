/*
 * Lays out two ranking prints and fills them from a dataset handed in at print time. Each
 * constructor describes its columns and builds the list once; printRanking then only sets the
 * changing labels and asks for the preview. The layouts share their title labels through
 * rankingLayout but differ in columns and count label.
 */
#include "statistics/rankingreports.h"

#include "platform/report/listreport.h"

// Both start null, so a form must be created and assigned before either is used.
TxsspphreportForm* xsspphreportForm = nullptr;
TxskhphreportForm* xskhphreportForm = nullptr;

namespace {

// The title doubles as the dataset column's name, so rewording it would also change which column
// is read.
report::ListColumn text(const char* title, double width)
{
    return {QString::fromUtf8(title), QString::fromUtf8(title), width};
}

// Title and column are separate here because they can differ: "利润" is printed over the column
// "销售利润".
report::ListColumn summed(const char* title, const char* column)
{
    return {QString::fromUtf8(title), QString::fromUtf8(column), 0, {}, Qt::AlignRight, {}, true};
}

// The title's labels below it: the range at the left, the print time at the right.
report::ListLayout rankingLayout(const char* caption, const char* title)
{
    report::ListLayout l;
    l.caption = QString::fromUtf8(caption);
    l.title = QString::fromUtf8(title);
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    return l;
}

} // namespace

TxsspphreportForm::TxsspphreportForm(QObject* parent)
    : app::ReportForm("xsspphreportForm", QStringLiteral("销售商品排行"), parent)
{
    // The count label named here is named again in printRanking, so the two must change together.
    report::ListLayout l = rankingLayout("销售商品排行", "商品销售排行统计");
    l.countLabel = "QRLabel11";
    l.columns = {text("商品编号", 28), text("商品名称", 50), summed("销售数量", "销售数量"),
                 summed("总销售额", "总销售额"), summed("利润", "销售利润"), summed("当前库存量", "当前库存量")};
    buildList(l);
    // The warehouse under the range.
    QuickRep1->band(report::BandKind::Title).label("QRLabel4").geometry(0, 10.5, 0, 5).acrossBand().align(Qt::AlignHCenter);
}

TWolaPreview* TxsspphreportForm::printRanking(db::Dataset* ranking, const QString& from, const QString& to,
                                              const QString& warehouse)
{
    // The label is set before the preview is requested, and an empty warehouse leaves just the
    // prefix.
    setLabel("QRLabel4", QStringLiteral("仓库名称：") + warehouse);
    return previewList("QRLabel11", ranking, from, to);
}

TxskhphreportForm::TxskhphreportForm(QObject* parent)
    : app::ReportForm("xskhphreportForm", QStringLiteral("销售客户排行"), parent)
{
    report::ListLayout l = rankingLayout("销售客户排行", "商品销售客户排行统计");
    l.countLabel = "QRLabel12";
    l.columns = {text("商品编号", 26), text("商品名称", 42), text("客户名称", 34), summed("销售数量", "销售数量"),
                 summed("总销售额", "总销售额"), summed("利润", "销售利润")};
    buildList(l);
}

TWolaPreview* TxskhphreportForm::printRanking(db::Dataset* ranking, const QString& from, const QString& to)
{
    return previewList("QRLabel12", ranking, from, to);
}
