/*
 * Runs the modal window in which the items of one kind, expense or income, are added and deleted.
 * The kind is fixed at construction and decides the dataset shown and the table changed.
 * OpenItemList builds the form, prepares it, shows it and reports how it was left.
 */
#include "finance/fyxmform.h"

#include "finance/dialogs.h"
#include "finance/financedatasets.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The base is built before the ListKind member, so its arguments must test the parameter listKind;
// kind() would read a member not yet set.
TfyxmForm::TfyxmForm(int listKind, QWidget* parent)
    : ui::ListForm({QStringLiteral("类型"), listKind == 1 ? finance::ADODS_fyxm() : finance::ADODS_srxm(), {0, 100, 150},
                    {finance::ItemTable(listKind == 1 ? finance::EntryKind::Expense : finance::EntryKind::Income)},
                    QStringLiteral("是否要删除该类型信息？"),
                    {{ui::ListButton::Add, {}}, {ui::ListButton::Delete, {}}, {ui::ListButton::Exit, {}}}},
                   parent)
    , ListKind(listKind)
{
    setObjectName("fyxmForm");
    Edit1 = ui::kit::edit(this, "Edit1", 120);
    Edit2 = ui::kit::edit(this, "Edit2", 160);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(new QLabel(QStringLiteral("类型名称："), this));
    boxes->addWidget(Edit1);
    boxes->addWidget(new QLabel(QStringLiteral("附加说明："), this));
    boxes->addWidget(Edit2, 1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, boxes);
    // 退出 refills the entry window's items; the title bar leaves them.
    disconnect(SpeedButton7, nullptr, this, nullptr);
    // With earlier links to this form cut, a click runs SpeedButton7Click once, after the flag is
    // set.
    connect(SpeedButton7, &QPushButton::clicked, this, [this] {
        mExited = true;
        SpeedButton7Click();
    });
}

finance::EntryKind TfyxmForm::kind() const
{
    return ListKind == 1 ? finance::EntryKind::Expense : finance::EntryKind::Income;
}

void TfyxmForm::prepare()
{
    mExited = false;
    Edit1->clear();
    Edit2->clear();
    // Closed first so that openList reads the rows afresh.
    list()->close();
    openList();
}

void TfyxmForm::addRecord()
{
    // AddItem answers with the reason for a refusal; the boxes then keep their text for
    // correction.
    const QString refusal = finance::AddItem(kind(), Edit1->text(), Edit2->text());
    if (!refusal.isEmpty()) {
        ui::showError(refusal);
        Edit1->setFocus();
        return;
    }
    list()->reopen();
    applyGridLayout();
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}

QString TfyxmForm::deleteRecord()
{
    // The row is found by the 编号 of the list's current row, not by its name.
    finance::DeleteItem(kind(), list()->field("编号").asInteger());
    return QString();
}

namespace finance {

bool OpenItemList(EntryKind kind)
{
    TfyxmForm list(kind == EntryKind::Expense ? 1 : 2);
    list.prepare();
    list.showModal();
    return list.exited();
}

} // namespace finance
