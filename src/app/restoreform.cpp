/*
 * Lets the operator name a backup file and restores the database from it. OpenRestore fills the
 * path box with the default backup folder and runs the one shared window modally; the choose
 * button may replace that path. The restore itself is left to app::RestoreDatabase, and the window
 * closes as accepted only when that gives no refusal.
 */
#include "app/restoreform.h"

#include "app/maintenance.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Must be set before OpenRestore runs, which uses it without a test.
TrestoreForm* restoreForm = nullptr;

TrestoreForm::TrestoreForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("restoreForm");
    setWindowTitle(QStringLiteral("数据恢复"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QGridLayout;
    row->addWidget(new QLabel(QStringLiteral("恢复文件"), this), 0, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    row->addWidget(Edit1, 0, 1);
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("选择文件"));
    row->addWidget(BitBtn2, 0, 2);
    row->setColumnStretch(1, 1);
    layout->addLayout(row);
    layout->addStretch();
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("恢复"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn3}));
    setEnterButton(BitBtn1);
    resize(480, 130);
    connect(BitBtn1, &QPushButton::clicked, this, &TrestoreForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TrestoreForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TrestoreForm::BitBtn3Click);
}

void TrestoreForm::BitBtn1Click()
{
    // A refusal converts to true and carries its message. The window then stays open with the path
    // selected, so that typing replaces it at once.
    if (const app::Refusal refusal = app::RestoreDatabase(Edit1->text())) {
        ui::showError(*refusal);
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    ui::showWarning(QStringLiteral("恭喜，您已经恢复数据成功！"));
    accept();
}

void TrestoreForm::BitBtn2Click()
{
    const QString file = ui::chooseOpenFile(this, QStringLiteral("选择恢复文件"), app::defaultBackupFolder(),
                                            QStringLiteral("备份文件 (*.wob)"));
    // A cancelled file dialog gives an empty name, and the path already in the box is kept.
    if (!file.isEmpty()) Edit1->setText(file);
    Edit1->setFocus();
}

void TrestoreForm::BitBtn3Click()
{
    reject();
}

namespace app {

void OpenRestore()
{
    // This is a folder, not yet a file: the operator still has to pick or type one.
    restoreForm->Edit1->setText(QDir::toNativeSeparators(defaultBackupFolder()));
    restoreForm->showModal();
}

} // namespace app
