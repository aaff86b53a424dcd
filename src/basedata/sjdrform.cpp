/*
 * Imports the lines of a workbook into the buffer of a purchase, a sale or a transfer.
 * OpenLineImport loads the one shared window with the kind, the next line number and the running
 * total, then shows it. 导入 passes these to ImportLines; on success it stores the new number and
 * total, refreshes the buffer dataset and accepts. On a refusal or a problem the window stays open
 * for another try, with the stored number and total left as they were.
 */
#include "basedata/sjdrform.h"

#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "app/ysgcform.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TsjdrForm* sjdrForm = nullptr;

namespace {

// Transfer breaks out to the return after the switch, so each path yields a dataset and the
// compiler can still warn about a kind missing from the cases.
db::Dataset* bufferDataset(basedata::ImportKind kind)
{
    switch (kind) {
    case basedata::ImportKind::Purchase: return vekoralDMForm->ADODS_tmpdj;
    case basedata::ImportKind::Sale: return vekoralDMForm->ADODS_tmpxsd;
    case basedata::ImportKind::Transfer: break;
    }
    return vekoralDMForm->ADODS_tmpjhd;
}

QString captionOf(basedata::ImportKind kind)
{
    switch (kind) {
    case basedata::ImportKind::Purchase: return QStringLiteral("进货单导入");
    case basedata::ImportKind::Sale: return QStringLiteral("销售单导入");
    case basedata::ImportKind::Transfer: break;
    }
    return QStringLiteral("调拨单导入");
}

} // namespace

TsjdrForm::TsjdrForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("sjdrForm");
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("数据导入"), this);
    QFont f = heading->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    heading->setFont(f);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("导入文件"), this), 0, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    grid->addWidget(Edit1, 0, 1);
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("选择文件"));
    grid->addWidget(BitBtn2, 0, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("导入"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn3}));
    setEnterButton(BitBtn1);
    resize(480, 160);
    connect(BitBtn2, &QPushButton::clicked, this, &TsjdrForm::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TsjdrForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TsjdrForm::BitBtn3Click);
}

void TsjdrForm::BitBtn2Click()
{
    const QString file = ui::chooseOpenFile(this, QStringLiteral("选择导入文件"), app::programFolder() + "/模板文件",
                                            QStringLiteral("Excel文件 (*.xls)"));
    // An empty result keeps the path that is already in the box.
    if (!file.isEmpty()) Edit1->setText(file);
    Edit1->setFocus();
}

void TsjdrForm::BitBtn1Click()
{
    const QString file = Edit1->text().trimmed();
    if (file.isEmpty()) {
        ui::showWarning(QStringLiteral("请选择导入文件！"));
        Edit1->setFocus();
        return;
    }
    basedata::LineImportResult result;
    // The busy window lives only inside the lambda, so it is gone before an error message appears.
    // The result is declared outside because it is needed after the guard.
    const bool ran = ui::guarded([&] {
        app::BusyWindow busy(QStringLiteral("导入数据"), QStringLiteral("正在导入，请稍候......"));
        result = basedata::ImportLines(file, ImportKind, NextLineNo, ImportTotal);
    });
    if (!ran) return;
    if (!result.ok()) {
        // A refusal concerns the import as a whole and is shown alone; the list of problems is
        // shown only when there is no refusal.
        ui::showError(result.refusal.isEmpty() ? basedata::ImportProblemsText(result.problems) : result.refusal);
        Edit1->setFocus();
        return;
    }
    // Stored only after result.ok(), so a second try after a failure starts from the same line
    // number and total.
    NextLineNo = result.nextLineNo;
    ImportTotal = result.total;
    // The lines are already imported at this point, so the guard's result is not checked and the
    // window accepts even if the refresh fails. An open buffer is reloaded and moved to its last
    // row, where appended lines show; a closed one stays closed.
    ui::guarded([this] {
        db::Dataset* buffer = bufferDataset(ImportKind);
        if (buffer->isOpen()) {
            buffer->reopen();
            buffer->last();
        }
    });
    accept();
}

void TsjdrForm::BitBtn3Click()
{
    reject();
}

namespace basedata {

std::optional<Money> OpenLineImport(ImportKind kind, int nextLineNo, Money total)
{
    // The window is reused between calls, so the file, kind, number and total are set each time;
    // otherwise the values of the previous document would carry over.
    TsjdrForm* f = sjdrForm;
    f->setWindowTitle(captionOf(kind));
    f->Edit1->clear();
    f->ImportKind = kind;
    f->NextLineNo = nextLineNo;
    f->ImportTotal = total;
    // nullopt means either that the operator cancelled or that the kind is a transfer, whose lines
    // may well have been imported. A caller must not read it as "nothing happened" for a transfer.
    if (f->showModal() != QDialog::Accepted || kind == ImportKind::Transfer) return std::nullopt;
    return f->ImportTotal;
}

} // namespace basedata
