/*
 * Explains what compacting is for and runs it when the button is pressed. The click calls
 * app::CompactDatabase under a busy window and then shows either the refusal it returned or a
 * message of success. OpenCompact shows the one shared window, which must have been created
 * before.
 */
#include "app/sjysform.h"

#include "app/maintenance.h"
#include "app/ysgcform.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TsjysForm* sjysForm = nullptr;

TsjysForm::TsjysForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("sjysForm");
    setWindowTitle(QStringLiteral("数据压缩"));
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(QStringLiteral(
        "随着系统的使用，数据库文件会越来越大，其中有许多已经删除的数据所占的空间。\n\n"
        "压缩数据可以收回这些空间，使数据库文件变小，查询速度更快。\n\n"
        "压缩前请关闭除主窗口以外的所有窗口。"));
    layout->addWidget(Memo1, 1);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("开始压缩"));
    BitBtn1->setDefault(true);
    layout->addLayout(ui::buttonRow({BitBtn1}));
    resize(420, 260);
    connect(BitBtn1, &QPushButton::clicked, this, &TsjysForm::BitBtn1Click);
}

void TsjysForm::BitBtn1Click()
{
    // Declared outside the block so that the answer outlives the busy window.
    app::Refusal refusal;
    {
        // The inner block ends the busy window before a message is shown, so the two never stand
        // on the screen together.
        app::BusyWindow busy(QStringLiteral("压缩数据"), QStringLiteral("正在压缩，请稍候......"));
        refusal = app::CompactDatabase();
    }
    // A refusal carries the text to show; the dialog then stays open for another try.
    if (refusal) {
        ui::showWarning(*refusal);
        return;
    }
    ui::showWarning(QStringLiteral("恭喜，您已经压缩数据成功！"));
    accept();
}

namespace app {

void OpenCompact()
{
    sjysForm->showModal();
}

} // namespace app
