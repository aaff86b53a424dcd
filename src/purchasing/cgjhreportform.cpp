#include "purchasing/cgjhreportform.h"

#include "app/checkright.h"
#include "platform/db/dataset.h"
#include "platform/report/capitals.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/guard.h"
#include "purchasing/cgjhform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include <iterator>

TcgjhreportForm* cgjhreportForm = nullptr;

namespace {

using report::Band;
using report::BandKind;

constexpr double RowHeight = 6.6;
constexpr double BlockBox = 10.6;   // the box with the party's word above 单位
// An unframed row's text is centred in it: the row starts this much above
// where its text is to stand.
constexpr double TextInRow = 1.5;

// The line columns: the caption, which is also the column of the buffer and of
// the document tables, and the width.
struct LineColumn {
    const char* caption;
    double width;
};
const LineColumn Columns[] = {{"商品编号", 21.2}, {"商品名称", 42.3}, {"单位", 18.5}, {"规格型号", 26.5},
                              {"颜色", 18.5},     {"单价", 18.5},     {"数量", 18.5}, {"总金额", 23.8}};

QString fieldName(int i) { return QStringLiteral("QRDBText%1").arg(i + 1); }

// A caption and the free label after it on one unframed row.
void captioned(Band& band, double x, double y, const QString& caption, const QString& name, double width)
{
    band.text(caption).at(x, y).size(0, RowHeight);
    band.label(name).geometry(x + report::textWidthMm({}, caption) + 0.5, y, width, RowHeight);
}

// A party block of two framed rows: the box with the party's word (a free
// label) above 单位, then 单位名称 | name | 联系电话 | phone and
// 联系地址 | address | 单据说明 | note.
void partyBlock(Band& band, double y, const QString& party, const QString& design, const QStringList& names)
{
    band.rect(0, y, BlockBox, 2 * RowHeight);
    band.label(party, design).geometry(0, y, BlockBox, RowHeight).align(Qt::AlignHCenter);
    band.text(QStringLiteral("单位")).geometry(0, y + RowHeight, BlockBox, RowHeight).align(Qt::AlignHCenter);
    const QStringList captions = {QStringLiteral("单位名称"), QStringLiteral("联系电话"), QStringLiteral("联系地址"),
                                  QStringLiteral("单据说明")};
    const double widths[] = {26.5, 71.4, 26.5, 52.9};
    for (int row = 0; row < 2; ++row) {
        double x = BlockBox;
        for (int cell = 0; cell < 4; ++cell) {
            const double top = y + row * RowHeight;
            if (cell % 2 == 0)
                band.text(captions[row * 2 + cell / 2]).geometry(x, top, widths[cell], RowHeight).boxed();
            else
                band.label(names[row * 2 + cell / 2]).geometry(x, top, widths[cell], RowHeight).boxed();
            x += widths[cell];
        }
    }
}

// The window's boxes as the print reads them; the return window reads its own the same way.
template <typename Window>
purchasing::PurchaseDocumentPrint enteredDocument(purchasing::PurchaseDocumentKind kind, Window* w,
                                                  const QString& supplier, const QLineEdit* remark)
{
    purchasing::PurchaseDocumentPrint d;
    d.kind = kind;
    d.shop = app::readShopInformation().value_or(app::ShopInformation{});
    // The label reads "单号：" and the twelve characters of the number.
    d.number = w->Label2->text().mid(QStringLiteral("单号：").size(), 12);
    d.warehouse = w->ComboBox1->currentText().trimmed();
    d.handler = w->ComboBox2->currentText().trimmed();
    d.date = w->DateEdit1->date().toString(QStringLiteral("yyyy-MM-dd"));
    d.supplier = supplier;
    d.contact = purchasing::FindSupplierContact(supplier);
    d.dueInCapitals = report::MoneyInCapitals(w->CurrencyEdit1->value());
    d.paidInCapitals = report::MoneyInCapitals(w->CurrencyEdit2->value());
    d.operatorName = app::currentOperator();
    d.remark = remark->text().trimmed();
    return d;
}

} // namespace

TcgjhreportForm::TcgjhreportForm(QObject* parent)
    : app::ReportForm("cgjhreportForm", QStringLiteral("采购进货单"), parent)
{
    report::Report& r = *QuickRep1;
    r.setPage(report::PageSetup::a4());
    r.setPrintIfEmpty(true);
    const double width = r.page().bandWidth();

    Band& title = r.title(31.8);
    title.label("QRLabel1", QStringLiteral("采购进货单")).geometry(0, 0, 0, 7.5).acrossBand()
        .align(Qt::AlignHCenter).font(16, true);
    title.hline((width - 41.3) / 2, 7.6, 41.3);
    title.hline((width - 38.1) / 2, 8.4, 38.1);
    captioned(title, 143.9, 7.9 - TextInRow, QStringLiteral("单    号："), "QRLabel23", 30);
    captioned(title, 0, 13.2 - TextInRow, QStringLiteral("仓库名称："), "QRLabel24", 62);
    captioned(title, 80.4, 13.2 - TextInRow, QStringLiteral("经办人："), "QRLabel25", 50);
    captioned(title, 143.9, 13.2 - TextInRow, QStringLiteral("开单日期："), "QRLabel26", 30);
    partyBlock(title, 18.5, "QRLabel6", QStringLiteral("供货"), {"QRLabel27", "QRLabel28", "QRLabel29", "QRLabel30"});

    QList<report::TextCell> headers;
    QList<report::FieldCell> fields;
    double linesWidth = 0;
    for (int i = 0; i < int(std::size(Columns)); ++i) {
        linesWidth += Columns[i].width;
        const QString column = QString::fromUtf8(Columns[i].caption);
        headers.append({Columns[i].width, column});
        fields.append({fieldName(i), column, Columns[i].width});
    }
    r.columnHeader(RowHeight).textRow(0, RowHeight, headers);
    r.detail(RowHeight).fieldRow(0, RowHeight, fields);

    Band& summary = r.summary(34.9);
    const double sums = summary.textRow(0, RowHeight,
        {{Columns[0].width + Columns[1].width, QStringLiteral("汇总合计")}, {Columns[2].width, QStringLiteral("----")},
         {Columns[3].width, QStringLiteral("--------")}, {Columns[4].width, QStringLiteral("----")},
         {Columns[5].width, QStringLiteral("----")}});
    summary.sum("QRExpr1", QStringLiteral("数量")).geometry(sums, 0, Columns[6].width, RowHeight).boxed();
    summary.sum("QRExpr2", QStringLiteral("总金额")).geometry(sums + Columns[6].width, 0, Columns[7].width, RowHeight).boxed();
    const double remark = summary.textRow(RowHeight, RowHeight, {{Columns[0].width + Columns[1].width, QStringLiteral("备    注")}});
    summary.label("QRLabel40").geometry(remark, RowHeight, linesWidth - remark, RowHeight).boxed();
    partyBlock(summary, 2 * RowHeight, "QRLabel51", QStringLiteral("销货"), {"QRLabel41", "QRLabel42", "QRLabel43", "QRLabel44"});
    // The capitals of large amounts are long: each has room for about eighteen characters.
    summary.label("QRLabel20", QStringLiteral("应付金额：")).geometry(0, 28.3, 16.5, RowHeight);
    summary.label("QRLabel31").geometry(16.5, 28.3, 58, RowHeight);
    summary.label("QRLabel21", QStringLiteral("实付金额：")).geometry(76, 28.3, 16.5, RowHeight);
    summary.label("QRLabel32").geometry(92.5, 28.3, 58, RowHeight);
    captioned(summary, 152, 28.3, QStringLiteral("操作员："), "QRLabel33", 24);
}

void TcgjhreportForm::emptyLabels()
{
    for (BandKind kind : {BandKind::PageHeader, BandKind::Title, BandKind::ColumnHeader, BandKind::Detail,
                          BandKind::Summary, BandKind::PageFooter}) {
        if (!QuickRep1->hasBand(kind)) continue;
        for (report::ReportItem& item : QuickRep1->band(kind).items())
            if (item.kind() == report::ReportItem::Kind::Label) item.setText({});
    }
}

void TcgjhreportForm::fill(const purchasing::PurchaseDocumentPrint& d, db::Dataset* lines)
{
    emptyLabels();
    const bool isReturn = d.kind == purchasing::PurchaseDocumentKind::Return;
    setLabel("QRLabel1", isReturn ? QStringLiteral("采购退货单") : QStringLiteral("采购进货单"));
    setLabel("QRLabel6", QStringLiteral("购货"));
    setLabel("QRLabel51", QStringLiteral("销货"));
    // A return prints its amounts under the same captions.
    setLabel("QRLabel20", QStringLiteral("应付金额："));
    setLabel("QRLabel21", QStringLiteral("实付金额："));
    setLabel("QRLabel27", d.shop.name);
    setLabel("QRLabel28", d.shop.phone);
    setLabel("QRLabel29", d.shop.address);
    setLabel("QRLabel23", d.number);
    setLabel("QRLabel24", d.warehouse);
    setLabel("QRLabel25", d.handler);
    setLabel("QRLabel26", d.date);
    setLabel("QRLabel41", d.supplier);
    setLabel("QRLabel42", d.contact.phone);
    setLabel("QRLabel43", d.contact.address);
    setLabel("QRLabel44", d.note);
    setLabel("QRLabel31", d.dueInCapitals);
    setLabel("QRLabel32", d.paidInCapitals);
    setLabel("QRLabel33", d.operatorName);
    setLabel("QRLabel40", d.remark);

    // Other prints bind this layout to other datasets: the fields are bound afresh each time.
    for (int i = 0; i < int(std::size(Columns)); ++i)
        QuickRep1->setFieldColumn(fieldName(i), QString::fromUtf8(Columns[i].caption));
    setDataset(lines);
}

namespace purchasing {

TWolaPreview* PrintPurchaseDocument(const QString& number, PurchaseDocumentKind kind)
{
    TWolaPreview* shown = nullptr;
    ui::guarded([&] {
        cgjhreportForm->fill(ReadPurchaseDocument(number, kind), OpenPurchaseDocumentLines(number, kind));
        shown = cgjhreportForm->preview();
    });
    return shown;
}

TWolaPreview* PrintEnteredPurchaseDocument(TcgjhForm* window)
{
    TWolaPreview* shown = nullptr;
    ui::guarded([&] {
        const QString supplier = window->Edit1->text().trimmed();
        if (supplier.isEmpty()) {
            ui::showError(QStringLiteral("供货商名称不能为空！"));
            window->Edit1->setFocus();
            return;
        }
        cgjhreportForm->fill(enteredDocument(PurchaseDocumentKind::Receipt, window, supplier, window->Edit3),
                             window->lines().dataset());
        shown = cgjhreportForm->preview();
    });
    return shown;
}

} // namespace purchasing
