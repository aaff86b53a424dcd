/*
 * Warns the user, then clears the business documents when the button is pressed. The click runs
 * app::ClearBusinessData inside ui::guarded under a busy window, and closes the dialog only when
 * that succeeded. OpenClearing shows the one shared window, which must have been created before.
 */
#include "app/sjqlform.h"

#include "app/maintenance.h"
#include "app/ysgcform.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TsjqlForm* sjqlForm = nullptr;

TsjqlForm::TsjqlForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("sjqlForm");
    setWindowTitle(QStringLiteral("数据清理"));
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    // The note takes no keyboard focus, which leaves the button as the control the keys reach.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(QStringLiteral(
        "警告：数据清理一般只在系统正式使用前做一次，请慎重使用！\n\n"
        "清理将删除所有的采购进货、采购退货、商品销售、销售退货、报损报溢、拆分捆绑、调拨、盘点单据"
        "和全部财务单据，删除后不能恢复。\n\n"
        "商品、类别、仓库、供货商、员工、会员、操作员等基本资料和商品库存将保留。"));
    layout->addWidget(Memo1, 1);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("开始清理"));
    layout->addLayout(ui::buttonRow({BitBtn1}));
    resize(420, 260);
    connect(BitBtn1, &QPushButton::clicked, this, &TsjqlForm::BitBtn1Click);
}

void TsjqlForm::BitBtn1Click()
{
    // The busy window goes before an error is shown.
    const bool done = ui::guarded([] {
        // Lives inside the lambda, so it is destroyed when the work ends, by return or by
        // exception.
        app::BusyWindow busy(QStringLiteral("清理数据"), QStringLiteral("正在清理，请稍候......"));
        app::ClearBusinessData();
    });
    // After a failure the dialog stays open, without the message of success, and the button can be
    // pressed again.
    if (!done) return;
    ui::showWarning(QStringLiteral("数据清理完毕！"));
    accept();
}

namespace app {

void OpenClearing()
{
    sjqlForm->showModal();
}

} // namespace app
