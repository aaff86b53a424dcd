/*
 * Describes two printed lists as data: each constructor fills a ListLayout with its title, label
 * names and columns, then hands it to buildList. The two classes share no state and differ only in
 * that description. Everything must be in the layout before buildList is called, since nothing is
 * adjusted afterwards.
 */
#include "purchasing/ghsthreportforms.h"

// Both pointers start null, and the constructors below don't set them; whoever creates a report
// assigns its pointer.
TghsthhzreportForm* ghsthhzreportForm = nullptr;
TghsthmxreportForm* ghsthmxreportForm = nullptr;

TghsthhzreportForm::TghsthhzreportForm(QObject* parent)
    : app::ReportForm("ghsthhzreportForm", QStringLiteral("供货商退货汇总表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("供货商退货汇总表");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel12";
    // The widths add up to 190 (24 + 29 + 24 + 16 + 14 + 22 + 28 + 33). Widening one column means
    // narrowing another to keep that total.
    l.columns = {{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 24},
                 {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 29},
                 {QStringLiteral("规格型号"), QStringLiteral("规格型号"), 24, {}, Qt::AlignLeft, QStringLiteral("--------")},
                 {QStringLiteral("颜色"), QStringLiteral("颜色"), 16, {}, Qt::AlignLeft, QStringLiteral("----")},
                 {QStringLiteral("单位"), QStringLiteral("单位"), 14, {}, Qt::AlignLeft, QStringLiteral("----")},
                 {QStringLiteral("退货数量"), QStringLiteral("退货数量"), 22, {}, Qt::AlignLeft, {}, true},
                 {QStringLiteral("退货总金额"), QStringLiteral("退货总金额"), 28, QStringLiteral("0.00"), Qt::AlignLeft, {}, true},
                 {QStringLiteral("库存数量"), QStringLiteral("库存数量"), 33, {}, Qt::AlignLeft, {}, true}};
    buildList(l);
}

TghsthmxreportForm::TghsthmxreportForm(QObject* parent)
    : app::ReportForm("ghsthmxreportForm", QStringLiteral("供货商退货明细表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("供货商退货明细表");
    l.leftLabel = "QRLabel2";
    l.rightLabel = "QRLabel3";
    l.countLabel = "QRLabel13";
    // Built apart from the list because it also sets two item names, which the other columns leave
    // at their defaults.
    report::ListColumn supplier{QStringLiteral("供货商名称"), QStringLiteral("供货商名称"), 31, {}, Qt::AlignLeft,
                                QStringLiteral("----------")};
    // QRLabel12 is this column's title here, which is why the row count uses QRLabel13, unlike the
    // summary above.
    supplier.titleName = "QRLabel12";
    supplier.fieldName = "QRDBText9";
    // These widths also come to 190, the supplier's 31 included; the fractions 23.8 and 13.2 make
    // up a whole 37.
    l.columns = {{QStringLiteral("单据号"), QStringLiteral("单据号"), 26},
                 {QStringLiteral("退货日期"), QStringLiteral("退货日期"), 20},
                 {QStringLiteral("商品编号"), QStringLiteral("商品编号"), 20, {}, Qt::AlignLeft, QStringLiteral("--------")},
                 {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 23.8, {}, Qt::AlignLeft, QStringLiteral("--------")},
                 {QStringLiteral("退货单价"), QStringLiteral("退货单价"), 18, QStringLiteral("0.000"), Qt::AlignLeft,
                  QStringLiteral("----")},
                 {QStringLiteral("退货数量"), QStringLiteral("退货数量"), 18, {}, Qt::AlignLeft, {}, true},
                 {QStringLiteral("总金额"), QStringLiteral("总金额"), 20, QStringLiteral("0.00"), Qt::AlignLeft, {}, true},
                 {QStringLiteral("经办人"), QStringLiteral("经办人"), 13.2, {}, Qt::AlignLeft, QStringLiteral("------")},
                 supplier};
    buildList(l);
}
