/*
 * Builds a dialog with a heading, a fixed read-only text and a closing button, and shows it
 * modally on request. ShowIntroductionBox uses the one global instance, which must have been
 * created before the call.
 */
#include "app/xtjsform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TxtjsForm* xtjsForm = nullptr;

TxtjsForm::TxtjsForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("xtjsForm");
    setWindowTitle(QStringLiteral("软件简介"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("沃岚母婴用品店系统介绍"), this);
    QFont f = heading->font();
    // Sized from the label's own font, so the heading follows the application's font: 9 points
    // become 13.
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    heading->setFont(f);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "本系统为母婴用品店设计，帮助店铺管好商品、顾客、库存和钱款。\n\n"
        "销售：前台零售收银，会员与散客均可，支持现金、储值卡、信用卡、代金券、微信、支付宝及组合付款，"
        "可挂单、取单并打印小票；另有批发销售与顾客退货。\n\n"
        "会员：会员卡级别、折扣、积分、储值与充值，积分兑换礼品，生日与到期提醒，短信群发。\n\n"
        "库存：采购进货与退货，多仓库库存，调拨、拆分捆绑、报损报溢、盘点与库存报警。\n\n"
        "统计：采购、销售、业务员业绩、商品与顾客排行、营业分析图表。\n\n"
        "财务：现金与银行帐户、收入与费用、固定资产、经营情况表与资产负债表。"));
    layout->addWidget(Memo1);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn1->setObjectName("BitBtn1");
    // The stretch takes the free width and pushes the button to the right edge.
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);
    resize(460, 380);
    // accept ends the modal run and hides the box.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

namespace app {

void ShowIntroductionBox()
{
    xtjsForm->showModal();
}

} // namespace app
