/*
 * Builds a printed list in two passes inside the constructor. A ListLayout first names the label
 * items and describes seven columns, and buildList turns it into bands; the column header is then
 * rearranged into two rows. That second pass works on the items buildList left in the header, so
 * it has to follow it.
 */
#include "purchasing/ghscwreportform.h"

TghscwreportForm* ghscwreportForm = nullptr;

TghscwreportForm::TghscwreportForm(QObject* parent)
    : app::ReportForm("ghscwreportForm", QStringLiteral("供货商财务表"), parent)
{
    const QString money = QStringLiteral("0.00");
    constexpr double NameWidth = 40, AmountWidth = 25;
    report::ListLayout l;
    l.title = QStringLiteral("供货商财务表");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel13";
    // Two columns share the first text 相差金额 and differ only in the second, 合计金额 against 未付金额, so
    // the first text can't identify a column.
    l.columns = {{QStringLiteral("供货商名称"), QStringLiteral("供货商名称"), NameWidth},
                 {QStringLiteral("商品销售额"), QStringLiteral("商品进货额"), AmountWidth, money, Qt::AlignLeft, {}, true},
                 {QStringLiteral("商品退货额"), QStringLiteral("商品退货额"), AmountWidth, money, Qt::AlignLeft, {}, true},
                 {QStringLiteral("相差金额"), QStringLiteral("合计金额"), AmountWidth, money, Qt::AlignLeft, {}, true},
                 {QStringLiteral("我方应付金额"), QStringLiteral("我方应付金额"), AmountWidth, money, Qt::AlignLeft, {}, true},
                 {QStringLiteral("我方实付金额"), QStringLiteral("我方实付金额"), AmountWidth, money, Qt::AlignLeft, {}, true},
                 {QStringLiteral("相差金额"), QStringLiteral("未付金额"), AmountWidth, money, Qt::AlignLeft, {}, true}};
    buildList(l);
    // Two header rows: the supplier's name over both, the two groups' captions over their three columns.
    report::Band& header = QuickRep1->band(report::BandKind::ColumnHeader);
    constexpr double Row = 6.6;
    header.setHeight(2 * Row);
    int i = 0;
    // An item's position decides its place, so this runs before the captions are added. Item 4
    // starts at 40 + 3 × 25 = 115, exactly where the second caption begins.
    for (report::ReportItem& item : header.items()) {
        if (i == 0) item.geometry(0, 0, NameWidth, 2 * Row).align(Qt::AlignCenter);
        else item.geometry(NameWidth + (i - 1) * AmountWidth, Row, AmountWidth, Row);
        ++i;
    }
    header.text(QStringLiteral("供货商商品销售情况")).geometry(NameWidth, 0, 3 * AmountWidth, Row).boxed().align(Qt::AlignHCenter);
    header.text(QStringLiteral("供货商财务情况"))
        .geometry(NameWidth + 3 * AmountWidth, 0, 3 * AmountWidth, Row)
        .boxed()
        .align(Qt::AlignHCenter);
}
