/*
 * Builds the printed pages of the business analysis and puts the current figures into them. Each
 * constructor lays out its page once; printSheet or printTable then fills the labels by name
 * inside guardedPreview. The summary sheet is driven by one entry list, which the constructor
 * walks to place captions and labels and printSheet walks again to set the values. The tables by
 * day and by month share one list layout and differ in object name, title and first column.
 */
#include "statistics/analysisreports.h"

#include "app/checkright.h"
#include "platform/report/format.h"
#include "platform/report/listreport.h"

TyyfxreportForm* yyfxreportForm = nullptr;
TyyfxarreportForm* yyfxarreportForm = nullptr;
TyyfxayreportForm* yyfxayreportForm = nullptr;

namespace statistics {

// The order is the layout: a heading starts whenever the section differs from that of the entry
// printed before, so a section's entries have to stay adjacent or its heading prints twice.
const QList<SheetEntry>& sheetEntries()
{
    static const QList<SheetEntry> entries = {
        {"采购情况", "采购单数：", nullptr, "Label53"},
        {"采购情况", "退货单数：", nullptr, "Label54"},
        {"采购情况", "采购数量：", nullptr, "Label55"},
        {"采购情况", "采购金额：", nullptr, "Label56"},
        {"采购情况", "退货数量：", nullptr, "Label57"},
        {"采购情况", "退货金额：", nullptr, "Label58"},
        {"采购情况", "合计 总数量：", nullptr, "Label59"},
        {"采购情况", "合计 总金额：", nullptr, "Label60"},
        {"销售情况", "销售单数：", nullptr, "Label61"},
        {"销售情况", "退货单数：", nullptr, "Label62"},
        {"销售情况", "销售数量：", nullptr, "Label63"},
        {"销售情况", "销售金额：", nullptr, "Label64"},
        {"销售情况", "退货数量：", nullptr, "Label65"},
        {"销售情况", "退货金额：", nullptr, "Label66"},
        {"销售情况", "合计 总数量：", nullptr, "Label67"},
        {"销售情况", "合计 总金额：", nullptr, "Label68"},
        {"库存调拨情况", "单据总数：", "调拨单数：", "Label69"},
        {"库存调拨情况", "调出数量：", "调拨数量：", "Label70"},
        {"库存调拨情况", "调入数量：", "", "Label71"},
        {"报损报溢情况", "报损单数：", nullptr, "Label72"},
        {"报损报溢情况", "报溢单数：", nullptr, "Label73"},
        {"报损报溢情况", "报损数量：", nullptr, "Label74"},
        {"报损报溢情况", "报损金额：", nullptr, "Label75"},
        {"报损报溢情况", "报溢数量：", nullptr, "Label76"},
        {"报损报溢情况", "报溢金额：", nullptr, "Label77"},
        {"库存状况", "库存总量：", "库存总数：", "Label78"},
        {"库存状况", "库存总价：", nullptr, "Label79"},
        {"付款收款情况", "向供货商付款单数：", nullptr, "Label80"},
        {"付款收款情况", "向客户收款单数：", nullptr, "Label81"},
        {"付款收款情况", "充值收费：", "充值金额：", "Label86"},
        {"付款收款情况", "应付供货商：", nullptr, "Label82"},
        {"付款收款情况", "实付供货商：", nullptr, "Label83"},
        {"付款收款情况", "应收客户：", nullptr, "Label84"},
        {"付款收款情况", "实收客户：", nullptr, "Label85"},
        {"付款收款情况", "储值卡付款：", nullptr, "Label87"},
        {"付款收款情况", "信用卡付款：", nullptr, "Label88"},
        {"付款收款情况", "现金付款：", nullptr, "Label98"},
        {"付款收款情况", "合计金额：", nullptr, "Label99"},
    };
    return entries;
}

} // namespace statistics

TyyfxreportForm::TyyfxreportForm(QObject* parent)
    : app::ReportForm("yyfxreportForm", QStringLiteral("营业（综合）分析"), parent)
{
    QuickRep1->setCaption(QStringLiteral("营业（综合）分析"));
    QuickRep1->setPage(report::PageSetup::a4());
    const double width = QuickRep1->page().bandWidth();
    // A column of 95 holds a gap of 5, a caption of 45 and a value of 45: the second caption
    // starts at 100 and its value runs from 145 to 190.
    constexpr double Row = 6.5, Column = 95, CaptionWidth = 45;
    // Everything in the title band: the sections one under another, two values a row.
    report::Band& band = QuickRep1->title(260);
    band.text(QStringLiteral("营业（综合）分析")).geometry(0, 2, 0, 9).acrossBand().align(Qt::AlignHCenter).font(16, true);
    band.label("Label5").geometry(0, 14, 75, 5);
    band.label("Label6").geometry(80, 14, 70, 5);
    band.label("Label7").geometry(155, 14, 0, 5);
    double y = 22;
    QString section;
    int column = 0;
    for (const statistics::SheetEntry& e : statistics::sheetEntries()) {
        const QString caption = QString::fromUtf8(e.printCaption ? e.printCaption : e.caption);
        // Skipped before the section and column steps, so an entry that is not printed leaves no
        // gap: 库存调拨情况 has three entries but fills one row of two.
        if (caption.isEmpty()) continue;
        if (section != QString::fromUtf8(e.section)) {
            // An odd number of values leaves the last row half filled; y moves past it first, or
            // the new heading would overprint that row.
            if (column) y += Row;
            section = QString::fromUtf8(e.section);
            band.text(section).geometry(0, y + 1, 0, 6).font(11, true);
            band.hline(0, y + 7.5, width);
            y += Row + 3;
            column = 0;
        }
        const double x = column * Column;
        band.text(caption).geometry(x + 5, y, CaptionWidth, 5).align(Qt::AlignRight);
        band.label(QString::fromUtf8(e.label)).geometry(x + 5 + CaptionWidth, y, Column - CaptionWidth - 5, 5);
        if (++column == 2) {
            column = 0;
            y += Row;
        }
    }
    // The last section prints eleven values, so its sixth row holds one and column is still 1
    // here. y then comes to 202.5, and the operator line ends at 213.5, within the band's 260.
    if (column) y += Row;
    band.label("operator").geometry(0, y + 6, 0, 5).acrossBand().align(Qt::AlignRight);
}

TWolaPreview* TyyfxreportForm::printSheet(const QHash<QString, QString>& texts)
{
    return guardedPreview([&] {
        emptyLabels();
        // A name missing from texts gives an empty string, so its label is set blank instead of
        // failing.
        for (const QString name : {"Label5", "Label6", "Label7"}) setLabel(name, texts.value(name));
        for (const statistics::SheetEntry& e : statistics::sheetEntries())
            setLabel(QString::fromUtf8(e.label), texts.value(QString::fromUtf8(e.label)));
        setLabel("operator", QStringLiteral("操作员：") + app::currentOperator());
    });
}

TyyfxarreportForm::TyyfxarreportForm(QObject* parent)
    : TyyfxarreportForm("yyfxarreportForm", QStringLiteral("营业分析（按日）"), QStringLiteral("日期"), parent)
{
}

TyyfxarreportForm::TyyfxarreportForm(const QString& objectName, const QString& title, const QString& firstColumn,
                                     QObject* parent)
    : app::ReportForm(objectName, title, parent)
{
    const QString dashes = QStringLiteral("--------");
    report::ListLayout l;
    l.caption = title;
    l.title = title;
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel.clear();
    l.boxedSummary = true;
    l.summaryCaption = QStringLiteral("汇总合计");
    const auto figure = [](const char* name) {
        return report::ListColumn{QString::fromUtf8(name), QString::fromUtf8(name), 0, {}, Qt::AlignRight, {}, true};
    };
    // The margin column passes dashes and no true flag, unlike the figure columns: the percentages
    // of single rows do not add up to the margin of the whole.
    l.columns = {{firstColumn, firstColumn, 26},
                 figure("采购数量"), figure("采购金额"), figure("销售数量"), figure("销售金额"),
                 figure("销售成本"), figure("销售利润"),
                 {QStringLiteral("毛利率(%)"), QStringLiteral("毛利率(%)"), 0, {}, Qt::AlignRight, dashes}};
    buildList(l);
}

TWolaPreview* TyyfxarreportForm::printTable(db::Dataset* table, const QString& range)
{
    // The lambda holds table and range by reference, so it has to run before this call returns.
    // The label names must match leftLabel and rightLabel in the constructor.
    return guardedPreview([&] {
        setLabel("QRLabel2", range);
        setLabel("QRLabel3", report::printTimeText());
        setDataset(table);
    });
}

TyyfxayreportForm::TyyfxayreportForm(QObject* parent)
    : TyyfxarreportForm("yyfxayreportForm", QStringLiteral("营业分析（按月）"), QStringLiteral("统计月份"), parent)
{
}
