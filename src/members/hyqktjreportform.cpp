/*
 * The layout and the dataset are bound once in the constructor; PrintMemberList then only
 * refreshes the count and opens the preview on the shared form.
 */
#include "members/hyqktjreportform.h"

#include "members/datasets.h"

ThyqktjreportForm* hyqktjreportForm = nullptr;

ThyqktjreportForm::ThyqktjreportForm(QObject* parent)
    : app::ReportForm("hyqktjreportForm", QStringLiteral("会员情况统计报表"), parent)
{
    report::ListLayout l;
    l.title = QStringLiteral("会员情况统计表");
    l.rightLabel.clear();
    l.countLabel = "QRLabel12";
    l.page = report::PageSetup::custom(210, 297, 10, 10, 9, 9);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Each entry starts with the printed heading and then the dataset field. They differ in one
    // column: the heading 卡内金额 prints the field 卡内余额.
    l.columns = {{QStringLiteral("会员卡号"), QStringLiteral("会员卡号"), 18},
                 {QStringLiteral("加入日期"), QStringLiteral("加入日期"), 20},
                 {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 17},
                 {QStringLiteral("会员卡级别"), QStringLiteral("会员卡级别"), 18},
                 {QStringLiteral("出生日期"), QStringLiteral("出生日期"), 20},
                 {QStringLiteral("卡内金额"), QStringLiteral("卡内余额"), 18, "0.00", right},
                 {QStringLiteral("累计消费"), QStringLiteral("累计消费"), 18, "0.00", right},
                 {QStringLiteral("会员积分"), QStringLiteral("会员积分"), 15, {}, right},
                 {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 23},
                 {QStringLiteral("联系地址"), QStringLiteral("联系地址")}};
    buildList(l);
    setDataset(members::ADODS_hyxx());
}

namespace members {

void PrintMemberList()
{
    ThyqktjreportForm* f = hyqktjreportForm;
    // The count is set at each printing, because the shared dataset can hold other rows than at
    // construction.
    f->setLabel("QRLabel12", report::recordCountText(ADODS_hyxx()));
    f->preview();
}

} // namespace members
