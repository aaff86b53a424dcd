/*
 * Builds a read-only box of eight captioned values and fills it from the current row of the member
 * list. The constructor makes the labels once; ShowCardInformation rewrites them before it runs
 * the shared hykxxForm modally, so that form must already exist. The member record is read just to
 * decide whether the box may appear; the values shown come from the list row.
 */
#include "members/hykxxform.h"

#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/memberlist.h"
#include "members/memberrecords.h"
#include "members/numbers.h"
#include "platform/dates.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ThykxxForm* hykxxForm = nullptr;

ThykxxForm::ThykxxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("hykxxForm");
    setWindowTitle(QStringLiteral("会员卡信息"));
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    const char* captions[] = {"会员卡号：", "会员姓名：", "会员等级：", "加入日期：",
                              "卡内余额：", "累计消费：", "会员积分：", "联系电话："};
    // Runs parallel to captions: index 0 pairs Label9 with 会员卡号, index 7 pairs Label16 with 联系电话.
    // A new row needs an entry in both arrays and a higher loop bound.
    QLabel** values[] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16};
    for (int i = 0; i < 8; ++i) {
        *values[i] = new QLabel(group);
        (*values[i])->setObjectName(QStringLiteral("Label%1").arg(9 + i));
        (*values[i])->setMinimumWidth(160);
        (*values[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), group), i, 0);
        grid->addWidget(*values[i], i, 1);
    }
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("退出返回"));
    BitBtn1->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(ui::buttonRow({BitBtn1}));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

namespace members {

void ShowCardInformation()
{
    db::Dataset* list = ADODS_hyxx();
    if (currentListCard().isEmpty()) return;
    ThykxxForm* f = hykxxForm;
    const QString card = list->field("会员卡号").asString();
    bool show = false;
    // A return inside the lambda leaves only the lambda, so show carries the verdict out. It stays
    // false when the read throws or the scheme is gone, and becomes true for a card that names no
    // scheme.
    ui::guarded([&] {
        const std::optional<Member> m = ReadMember(card);
        // A scheme named but no longer stored: the card is left unshown.
        if (m && !m->scheme.isEmpty() && !FindSchemeByName(m->scheme)) return;
        show = true;
    });
    if (!show) return;
    f->Label9->setText(card);
    f->Label10->setText(list->field("会员姓名").asString());
    f->Label11->setText(list->field("会员卡级别").asString());
    f->Label12->setText(dates::dbDate(list->field("加入日期").asDate()));
    f->Label13->setText(shortest(list->field("卡内余额").asFloat()) + QStringLiteral("元"));
    f->Label14->setText(shortest(list->field("累计消费").asFloat()) + QStringLiteral("元"));
    f->Label15->setText(QString::number(list->field("会员积分").asInteger()) + QStringLiteral("分"));
    f->Label16->setText(list->field("联系电话").asString());
    f->showModal();
}

} // namespace members
