/*
 * Lays out the list of member top-ups and prints it from the dataset ADOQ_hycz. The constructor
 * sets the columns and ties the report to the dataset; PrintMemberTopUps writes two labels and
 * opens the preview. The dataset must already hold the wanted rows, since from and to are only
 * printed and select nothing.
 */
#include "members/hycztjreportform.h"

#include "members/datasets.h"

ThycztjreportForm* hycztjreportForm = nullptr;

ThycztjreportForm::ThycztjreportForm(QObject* parent)
    : app::ReportForm("hycztjreportForm", QStringLiteral("会员充值统计表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("会员充值统计表");
    // This name and countLabel have to match the setLabel calls in PrintMemberTopUps.
    l.leftLabel = "QRLabel2";
    l.rightLabel.clear();
    l.countLabel = "QRLabel5";
    l.boxedSummary = true;
    l.page = report::PageSetup::custom(210, 297, 10, 10, 13, 13);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString dashes = QStringLiteral("----");
    l.columns = {{QStringLiteral("会员卡号"), QStringLiteral("会员卡号"), 22, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 22, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("会员卡级别"), QStringLiteral("会员卡级别"), 22, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("交费日期"), QStringLiteral("交费日期"), 38, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("交费金额"), QStringLiteral("交费金额"), 22, "0.00", right, {}, true},
                 {QStringLiteral("优惠金额"), QStringLiteral("优惠金额"), 22, "0.00", right, {}, true},
                 {QStringLiteral("支付方式"), QStringLiteral("支付方式"), 18, {}, Qt::AlignLeft, dashes},
                 {QStringLiteral("操作员"), QStringLiteral("操作员"), 0, {}, Qt::AlignLeft, dashes}};
    buildList(l);
    setDataset(members::ADOQ_hycz());
}

namespace members {

void PrintMemberTopUps(const QString& from, const QString& to)
{
    ThycztjreportForm* f = hycztjreportForm;
    f->setLabel("QRLabel2", QStringLiteral("充值时间：") + from + QStringLiteral(" 至 ") + to);
    // Counted at this moment from the same dataset the list prints, so the number fits the rows.
    f->setLabel("QRLabel5", report::recordCountText(ADOQ_hycz()));
    f->preview();
}

} // namespace members
