#include "wholesale/spxsreportform.h"

#include "app/checkright.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/guard.h"
#include "wholesale/spxsform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>


TspxsreportForm* spxsreportForm = nullptr;

namespace {

using report::Band;
using report::BandKind;
using wholesale::SalesDocumentKind;

constexpr double RowHeight = 6.6;
constexpr double BlockBox = 10.6;   // the box with the party's word above 会员 or 单位
// An unframed row's text is centred in it: the row starts this much above
// where its text is to stand.
constexpr double TextInRow = 1.5;

// The line columns in the order printed: the caption, which is also the
// column of the buffer and of the document tables, the width and the data
// field (QRDBText9, the discount, stands between quantity and amount).
struct LineColumn {
    const char* caption;
    double width;
    int field;
};
const LineColumn Columns[] = {{"商品编号", 21.2, 1}, {"商品名称", 42.3, 2}, {"单位", 18.5, 3},
                              {"规格型号", 22.5, 4}, {"颜色", 15.9, 5},     {"单价", 15.9, 6},
                              {"数量", 15.9, 7},     {"折扣率", 15.9, 9},   {"总金额", 19.8, 8}};

QString fieldName(int field) { return QStringLiteral("QRDBText%1").arg(field); }

// A caption and the free label after it on one unframed row.
void captioned(Band& band, double x, double y, const QString& caption, const QString& name, double width)
{
    band.text(caption).at(x, y).size(0, RowHeight);
    band.label(name).geometry(x + report::textWidthMm({}, caption) + 0.5, y, width, RowHeight);
}

// One framed row of a party block: fixed captions and free labels in turn.
struct Cell {
    const char* text;   // a caption, or the free label's name when `label`
    double width;
    bool label;
};
void framedRow(Band& band, double y, std::initializer_list<Cell> cells)
{
    double x = BlockBox;
    for (const Cell& c : cells) {
        if (c.label) band.label(QString::fromLatin1(c.text)).geometry(x, y, c.width, RowHeight).boxed();
        else band.text(QString::fromUtf8(c.text)).geometry(x, y, c.width, RowHeight).boxed();
        x += c.width;
    }
}

// The box of a party block: the party's word (a free label) above a fixed word.
void partyBox(Band& band, double y, const QString& party, const QString& design, const QString& below)
{
    band.rect(0, y, BlockBox, 2 * RowHeight);
    band.label(party, design).geometry(0, y, BlockBox, RowHeight).align(Qt::AlignHCenter);
    band.text(below).geometry(0, y + RowHeight, BlockBox, RowHeight).align(Qt::AlignHCenter);
}

// The window's boxes as the print reads them; the return window reads its own the same way.
template <typename Window>
wholesale::SalesDocumentPrint enteredDocument(SalesDocumentKind kind, Window* w, const QString& customer,
                                              const QLineEdit* remark)
{
    wholesale::SalesDocumentPrint d;
    d.kind = kind;
    d.shop = app::readShopInformation().value_or(app::ShopInformation{});
    // The label reads "单号：" and the twelve characters of the number.
    d.number = w->Label2->text().mid(QStringLiteral("单号：").size(), 12);
    d.warehouse = w->ComboBox1->currentText().trimmed();
    d.handler = w->ComboBox2->currentText().trimmed();
    d.date = w->DateEdit1->date().toString(QStringLiteral("yyyy-MM-dd"));
    d.card = w->MemberCardNo;
    d.customer = customer;
    d.member = wholesale::ReadMemberFigures(w->MemberCardNo);
    d.due = wholesale::AmountText(w->CurrencyEdit1->value());
    d.paid = wholesale::AmountText(w->CurrencyEdit2->value());
    // The part not paid in cash.
    d.cardPaid = wholesale::AmountText(w->CurrencyEdit1->value() - w->CurrencyEdit2->value());
    d.operatorName = app::currentOperator();
    d.remark = remark->text().trimmed();
    return d;
}

} // namespace

TspxsreportForm::TspxsreportForm(QObject* parent)
    : app::ReportForm("spxsreportForm", QStringLiteral("商品销售单"), parent)
{
    report::Report& r = *QuickRep1;
    r.setPage(report::PageSetup::a4());
    r.setPrintIfEmpty(true);
    const double width = r.page().bandWidth();

    Band& title = r.title(31.8);
    title.label("QRLabel1", QStringLiteral("商品销售单")).geometry(0, 0, 0, 7.5).acrossBand()
        .align(Qt::AlignHCenter).font(16, true);
    title.hline((width - 41.3) / 2, 7.6, 41.3);
    title.hline((width - 38.1) / 2, 8.4, 38.1);
    captioned(title, 143.9, 7.9 - TextInRow, QStringLiteral("单    号："), "QRLabel23", 30);
    captioned(title, 0, 13.2 - TextInRow, QStringLiteral("仓库名称："), "QRLabel24", 62);
    captioned(title, 80.4, 13.2 - TextInRow, QStringLiteral("经办人："), "QRLabel25", 50);
    captioned(title, 143.9, 13.2 - TextInRow, QStringLiteral("开单日期："), "QRLabel26", 30);
    partyBox(title, 18.5, "QRLabel6", QStringLiteral("要货"), QStringLiteral("会员"));
    framedRow(title, 18.5, {{"会员卡号", 21.2, false}, {"QRLabel43", 31.8, true}, {"累计消费", 18.5, false},
                            {"QRLabel44", 22.5, true}, {"卡内金额", 18.5, false}, {"QRLabel45", 22.5, true},
                            {"会员积分", 18.5, false}, {"QRLabel46", 23.8, true}});
    framedRow(title, 18.5 + RowHeight, {{"会员姓名", 21.2, false}, {"QRLabel47", 31.8, true}, {"联系电话", 18.5, false},
                                        {"QRLabel48", 41.0, true}, {"联系地址", 22.5, false}, {"QRLabel49", 42.3, true}});

    QList<report::TextCell> headers;
    QList<report::FieldCell> fields;
    double linesWidth = 0;
    for (const LineColumn& c : Columns) {
        linesWidth += c.width;
        const QString column = QString::fromUtf8(c.caption);
        headers.append({c.width, column});
        fields.append({fieldName(c.field), column, c.width});
    }
    r.columnHeader(RowHeight).textRow(0, RowHeight, headers);
    r.detail(RowHeight).fieldRow(0, RowHeight, fields);

    Band& summary = r.summary(34.9);
    double x = summary.textRow(0, RowHeight,
        {{Columns[0].width + Columns[1].width, QStringLiteral("汇总合计")}, {Columns[2].width, QStringLiteral("----")},
         {Columns[3].width, QStringLiteral("--------")}, {Columns[4].width, QStringLiteral("----")},
         {Columns[5].width, QStringLiteral("----")}});
    summary.sum("QRExpr1", QStringLiteral("数量")).geometry(x, 0, Columns[6].width, RowHeight).boxed();
    x = summary.textRow(0, RowHeight, {{Columns[7].width, QStringLiteral("------")}}, x + Columns[6].width);
    summary.sum("QRExpr2", QStringLiteral("总金额")).geometry(x, 0, Columns[8].width, RowHeight).boxed();
    const double remark = summary.textRow(RowHeight, RowHeight, {{Columns[0].width + Columns[1].width, QStringLiteral("备    注")}});
    summary.label("QRLabel40").geometry(remark, RowHeight, linesWidth - remark, RowHeight).boxed();
    const double seller = 2 * RowHeight;
    partyBox(summary, seller, "QRLabel51", QStringLiteral("销货"), QStringLiteral("单位"));
    framedRow(summary, seller, {{"单位名称", 26.5, false}, {"QRLabel55", 79.4, true}, {"联系电话", 26.5, false},
                                {"QRLabel56", 45.0, true}});
    framedRow(summary, seller + RowHeight, {{"联系地址", 26.5, false}, {"QRLabel57", 79.4, true},
                                            {"单据说明", 26.5, false}, {"", 45.0, false}});
    summary.label("QRLabel20", QStringLiteral("应收金额：")).geometry(0, 28.3, 16.5, RowHeight);
    summary.label("QRLabel31").geometry(16.5, 28.3, 30, RowHeight);
    captioned(summary, 50, 28.3, QStringLiteral("现金支付："), "QRLabel32", 30);
    captioned(summary, 98, 28.3, QStringLiteral("储值卡支付："), "QRLabel50", 30);
    captioned(summary, 152, 28.3, QStringLiteral("操作员："), "QRLabel33", 24);
}

void TspxsreportForm::emptyLabels()
{
    for (BandKind kind : {BandKind::PageHeader, BandKind::Title, BandKind::ColumnHeader, BandKind::Detail,
                          BandKind::Summary, BandKind::PageFooter}) {
        if (!QuickRep1->hasBand(kind)) continue;
        for (report::ReportItem& item : QuickRep1->band(kind).items())
            if (item.kind() == report::ReportItem::Kind::Label) item.setText({});
    }
}

void TspxsreportForm::fill(const wholesale::SalesDocumentPrint& d, db::Dataset* lines)
{
    emptyLabels();
    const bool isReturn = d.kind == SalesDocumentKind::Return;
    setLabel("QRLabel1", isReturn ? QStringLiteral("顾客退货单") : QStringLiteral("商品销售单"));
    setLabel("QRLabel6", isReturn ? QStringLiteral("退货") : QStringLiteral("要货"));
    setLabel("QRLabel20", isReturn ? QStringLiteral("应退金额：") : QStringLiteral("应收金额："));
    setLabel("QRLabel51", QStringLiteral("销货"));
    setLabel("QRLabel23", d.number);
    setLabel("QRLabel24", d.warehouse);
    setLabel("QRLabel25", d.handler);
    setLabel("QRLabel26", d.date);
    setLabel("QRLabel43", d.card);
    setLabel("QRLabel47", d.customer);
    setLabel("QRLabel44", d.member.spend);
    setLabel("QRLabel45", d.member.balance);
    setLabel("QRLabel46", d.member.points);
    setLabel("QRLabel48", d.member.phone);
    setLabel("QRLabel49", d.member.address);
    setLabel("QRLabel31", d.due);
    setLabel("QRLabel32", d.paid);
    setLabel("QRLabel50", d.cardPaid);
    setLabel("QRLabel33", d.operatorName);
    setLabel("QRLabel40", d.remark);
    setLabel("QRLabel55", d.shop.name);
    setLabel("QRLabel56", d.shop.phone);
    setLabel("QRLabel57", d.shop.address);

    // Other prints bind this layout's dataset elsewhere: the fields are bound afresh each time.
    for (const LineColumn& c : Columns) QuickRep1->setFieldColumn(fieldName(c.field), QString::fromUtf8(c.caption));
    setDataset(lines);
}

namespace wholesale {

TWolaPreview* PrintSalesDocument(const QString& number, SalesDocumentKind kind)
{
    TWolaPreview* shown = nullptr;
    ui::guarded([&] {
        spxsreportForm->fill(ReadSalesDocument(number, kind), OpenSalesDocumentLines(number, kind));
        shown = spxsreportForm->preview();
    });
    return shown;
}

TWolaPreview* PrintEnteredSalesDocument(TspxsForm* window)
{
    TWolaPreview* shown = nullptr;
    ui::guarded([&] {
        const QString customer = window->Edit1->text().trimmed();
        if (customer.isEmpty()) {
            ui::showError(QStringLiteral("会员名称不能为空！"));
            window->Edit1->setFocus();
            return;
        }
        spxsreportForm->fill(enteredDocument(SalesDocumentKind::Sale, window, customer, window->Edit3),
                             window->lines().dataset());
        shown = spxsreportForm->preview();
    });
    return shown;
}

} // namespace wholesale
