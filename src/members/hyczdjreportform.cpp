/*
 * Lays out the top-up slip once, in the constructor, and fills its labels for each receipt.
 * PrintTopUpReceipt works on the one shared form, so hyczdjreportForm must exist first, and it
 * sets all eleven labels so that nothing of the last receipt is left.
 */
#include "members/hyczdjreportform.h"

#include "app/shopinfo.h"

ThyczdjreportForm* hyczdjreportForm = nullptr;

ThyczdjreportForm::ThyczdjreportForm(QObject* parent)
    : app::ReportForm("hyczdjreportForm", QStringLiteral("会员交费单据"), parent)
{
    QuickRep1->setPage(report::PageSetup::custom(58, 76, 5, 3, 3, 5));
    report::Band& title = QuickRep1->title(62);
    title.label("QRLabel1").at(0, 0).acrossBand().align(Qt::AlignHCenter).font(12, true);
    // Lines are 5.4 apart: QRLabel2 stands at 8 and QRLabel11 at 8 + 9 × 5.4 = 56.6, inside the
    // band's 62.
    for (int line = 2; line <= 11; ++line)
        title.label(QStringLiteral("QRLabel%1").arg(line)).at(0, 8 + (line - 2) * 5.4).font(9);
}

namespace members {

void PrintTopUpReceipt(const TopUpReceipt& r)
{
    // Without shop information an empty record stands in and the receipt is still shown.
    const app::ShopInformation shop = app::readShopInformation().value_or(app::ShopInformation{});
    ThyczdjreportForm* f = hyczdjreportForm;
    f->setLabel("QRLabel1", shop.name);
    f->setLabel("QRLabel2", QStringLiteral("会员卡号：") + r.card);
    f->setLabel("QRLabel3", QStringLiteral("会员姓名：") + r.name);
    f->setLabel("QRLabel4", QStringLiteral("会员级别：") + r.level);
    f->setLabel("QRLabel5", QStringLiteral("交费金额：￥") + r.paid.toString(2) + "(" + r.payKind + ")");
    // The bonus is worked out here: 100 paid and 120 credited print 20.00.
    f->setLabel("QRLabel6", QStringLiteral("优惠金额：￥") + (r.credited - r.paid).toString(2));
    f->setLabel("QRLabel7", QStringLiteral("卡内余额：￥") + r.balance.toString(2));
    f->setLabel("QRLabel8", QStringLiteral("续费时间：") + r.when.toString("yy-MM-dd hh:mm"));
    f->setLabel("QRLabel9", QStringLiteral("收 款 人：") + r.cashier);
    f->setLabel("QRLabel10", QStringLiteral("地址：") + shop.address);
    f->setLabel("QRLabel11", QStringLiteral("电话：") + shop.phone);
    f->preview();
}

} // namespace members
