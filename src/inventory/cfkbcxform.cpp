/*
 * Narrows the open list of splits or bundles by warehouse and handler, then opens the lines of the
 * first document left. FindSplitBundleDocuments() prepares the dialog, shows it and returns the
 * number that save() stored in mShown. DocKind, set by prepare(), decides which list, number
 * column and line query save() uses.
 */
#include "inventory/cfkbcxform.h"

#include "basedata/goods.h"
#include "inventory/datasets.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TcfkbcxForm* cfkbcxForm = nullptr;

TcfkbcxForm::TcfkbcxForm(QWidget* parent)
    : ui::FindForm(QStringLiteral("拆分/捆绑查询"), parent)
{
    setObjectName("cfkbcxForm");
    ComboBox1 = addChoice(QStringLiteral("拆分仓库："), "ComboBox1", QStringLiteral("仓库名称"));
    // The caption is fetched from the first grid row so that prepare() can reword it; the
    // warehouse choice must therefore stay the first one added.
    Label1 = qobject_cast<QLabel*>(rows()->itemAtPosition(0, 0)->widget());
    Label1->setObjectName("Label1");
    ComboBox2 = addChoice(QStringLiteral("经 办 人："), "ComboBox2", QStringLiteral("经办人"));
    // The size is fixed only after both choices are in place, since the hint depends on them.
    setFixedSize(sizeHint());
}

void TcfkbcxForm::prepare(Kind kind)
{
    fillChoice(ComboBox1, QStringLiteral("所有仓库"), basedata::ListValues("仓库", "仓库名称"));
    fillChoice(ComboBox2, QStringLiteral("所有经办人"), basedata::ListValues("员工信息", "员工姓名"));
    clearCriteria();
    DocKind = kind;
    Label1->setText(kind == Kind::Bundle ? QStringLiteral("捆绑仓库：") : QStringLiteral("拆分仓库："));
    // Forgets the previous run's number, so that a cancelled dialog cannot return it.
    mShown.reset();
}

bool TcfkbcxForm::save()
{
    const bool split = DocKind == Kind::Split;
    // With Kind::None there is no list to filter, so it returns true and leaves mShown unset.
    if (!split && DocKind != Kind::Bundle) return true;
    db::Dataset* list = split ? inventory::ADOQ_cfd() : inventory::ADOQ_kbd();
    // Before the tab's first 查询 there is nothing to narrow.
    if (!list->isOpen()) return true;
    ui::applyFilter(list, findFilter());
    // The number is read from the current row, so the list has to stand on its first one. If the
    // filter leaves nothing, the number is empty and the lines are opened with that.
    list->first();
    const QString number =
        list->isEmpty() ? QString() : list->field(split ? QStringLiteral("拆分单号") : QStringLiteral("捆绑单号")).asString();
    inventory::OpenSplitBundleLines(split ? basedata::DocumentKind::Split : basedata::DocumentKind::Bundle, number);
    // Set only once the lines are open, so a number here means that list and lines belong
    // together.
    mShown = number;
    return true;
}

namespace inventory {

std::optional<QString> FindSplitBundleDocuments(basedata::DocumentKind kind)
{
    const bool prepared = ui::guarded([kind] {
        cfkbcxForm->prepare(kind == basedata::DocumentKind::Bundle ? TcfkbcxForm::Kind::Bundle
                                                                    : TcfkbcxForm::Kind::Split);
    });
    if (!prepared) return std::nullopt;
    if (cfkbcxForm->showModal() != QDialog::Accepted) return std::nullopt;
    // Even an accepted dialog may return nothing, namely when save() found the list closed.
    return cfkbcxForm->shownNumber();
}

} // namespace inventory
