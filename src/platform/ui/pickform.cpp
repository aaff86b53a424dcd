/*
 * Runs one dataset through a picker: loaded by openList, narrowed by the search box, read by
 * takeRow, closed by formClose. A subclass calls setButtons once and only then enterChooses,
 * because enterChooses uses the 确定 button that setButtons creates. The button and a double click
 * on the grid both go through chooseRow.
 */
#include "platform/ui/pickform.h"

#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/listform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ui {

PickForm::PickForm(const QString& caption, const QString& searchCaption, db::Dataset* list, QWidget* parent)
    : Form(parent)
    , mList(list)
{
    setWindowTitle(caption);
    Edit1 = kit::edit(this, "Edit1");
    DBGrid1 = kit::grid(this, "DBGrid1", list);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(searchCaption, this));
    search->addWidget(Edit1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    connect(DBGrid1, &DBGrid::cellDoubleClicked, this, &PickForm::chooseRow);
}

void PickForm::setButtons(std::initializer_list<QPushButton*> buttons)
{
    const int n = int(buttons.size());
    mChoose = makeButton(this, QStringLiteral("BitBtn%1").arg(n + 1), QStringLiteral("确定"));
    mCancel = makeButton(this, QStringLiteral("BitBtn%1").arg(n + 2), QStringLiteral("取消"));
    QHBoxLayout* row = buttonRow(buttons);
    row->addWidget(mChoose);
    row->addWidget(mCancel);
    // The cast relies on the QVBoxLayout installed by the constructor; with another kind of layout
    // on the form it would be invalid.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(mChoose, &QPushButton::clicked, this, &PickForm::chooseRow);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PickForm::enterChooses()
{
    mChoose->setDefault(true);
    setEnterMovesFocus(true);
    setEnterButton(mChoose);
}

void PickForm::searchAsTyped(const QStringList& columns)
{
    connect(Edit1, &QLineEdit::textChanged, this, [this, columns](const QString& typed) {
        // Typing while the list is closed filters nothing.
        if (mList->isOpen()) applyFilter(mList, db::Filter::search(columns, typed));
    });
}

void PickForm::openList()
{
    mList->setFiltered(false);
    mList->close();
    mList->open();
    // Without the blocker, clearing the box would emit textChanged and run the subclass's search
    // on the list just opened.
    const QSignalBlocker quiet(Edit1);
    Edit1->clear();
    listOpened();
}

void PickForm::chooseRow()
{
    // An empty list has no current row, so the picker then stays open.
    if (mList->hasCurrentRow()) takeRow();
}

void PickForm::formClose()
{
    mList->setFiltered(false);
    mList->close();
}

} // namespace ui
