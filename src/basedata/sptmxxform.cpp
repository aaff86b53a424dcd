/*
 * Collects barcodes one after another into the scratch dataset that the barcode window shows.
 * Enter and 确定 both lead to addTyped; on a blank box Enter is ignored, while 确定 is refused with a
 * message.
 */
#include "basedata/sptmxxform.h"

#include "basedata/datasets.h"
#include "basedata/goods.h"
#include "platform/ui/guard.h"

#include <QLineEdit>

TsptmxxForm* sptmxxForm = nullptr;

TsptmxxForm::TsptmxxForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("商品条码录入"), parent)
{
    setObjectName("sptmxxForm");
    Edit1 = addEdit(QStringLiteral("商品条码："), "Edit1");
    Edit1->setMinimumWidth(220);
    addNote(QStringLiteral("（刷码后自动保存，可连续刷码）"), true);
    // A scanner ends each barcode with Enter: it adds the barcode, never closes the dialog.
    setEnterMovesFocus(false);
    connect(Edit1, &QLineEdit::returnPressed, this, &TsptmxxForm::Edit1KeyPress);
}

void TsptmxxForm::addTyped()
{
    const QString barcode = Edit1->text().trimmed();
    // The box is emptied only after the append went through, so a barcode that failed stays there
    // to be corrected. The focus returns to the box either way, ready for the next scan.
    if (ui::guarded([&] { basedata::AppendBarcodeLine(basedata::ADODS_tmpsptm(), barcode); })) Edit1->clear();
    Edit1->setFocus();
}

void TsptmxxForm::Edit1KeyPress()
{
    if (Edit1->text().trimmed().isEmpty()) return;
    addTyped();
}

bool TsptmxxForm::save()
{
    if (Edit1->text().trimmed().isEmpty()) return refuse(QStringLiteral("商品条码不能为空！"), Edit1);
    addTyped();
    return false;
}

namespace basedata {

void ScanBarcodes()
{
    sptmxxForm->Edit1->clear();
    sptmxxForm->showModal();
}

} // namespace basedata
