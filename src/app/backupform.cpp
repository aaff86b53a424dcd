/*
 * Lets the user choose a folder and runs the database backup into it. The path in Edit1 is the one
 * piece of state: OpenBackup fills it, the folder dialog may replace it, and BitBtn1Click hands it
 * to app::BackupDatabase. Both backupForm and selctdirectoryForm are used without a null check, so
 * they must be created before the dialog is opened.
 */
#include "app/backupform.h"

#include "app/maintenance.h"
#include "app/selctdirectoryform.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TbackupForm* backupForm = nullptr;

TbackupForm::TbackupForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("backupForm");
    setWindowTitle(QStringLiteral("数据备份"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QGridLayout;
    row->addWidget(new QLabel(QStringLiteral("备份路径"), this), 0, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    row->addWidget(Edit1, 0, 1);
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("选择路径"));
    row->addWidget(BitBtn2, 0, 2);
    row->setColumnStretch(1, 1);
    layout->addLayout(row);
    layout->addStretch();
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("备份"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn3}));
    setEnterButton(BitBtn1);
    resize(480, 130);
    connect(BitBtn1, &QPushButton::clicked, this, &TbackupForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TbackupForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TbackupForm::BitBtn3Click);
}

void TbackupForm::BitBtn1Click()
{
    // An empty Refusal means success. Otherwise it holds the text to show, and the dialog stays
    // open with the path selected, ready to be typed over.
    if (const app::Refusal refusal = app::BackupDatabase(Edit1->text())) {
        ui::showError(*refusal);
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    ui::showWarning(QStringLiteral("恭喜，您已经备份数据成功！"));
    accept();
}

void TbackupForm::BitBtn2Click()
{
    selctdirectoryForm->startAt(Edit1->text().trimmed());
    // Cancelling the folder dialog leaves the typed path as it was.
    if (selctdirectoryForm->showModal() == QDialog::Accepted) Edit1->setText(selctdirectoryForm->SelectedFolder);
    Edit1->setFocus();
}

void TbackupForm::BitBtn3Click()
{
    reject();
}

namespace app {

void OpenBackup()
{
    // Each opening starts again from the default folder, so a path left from the last time is
    // dropped.
    backupForm->Edit1->setText(QDir::toNativeSeparators(defaultBackupFolder()));
    backupForm->showModal();
}

} // namespace app
