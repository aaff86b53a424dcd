#include "platform/ui/pickform.h"

#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
}

void PickForm::setButtons(std::initializer_list<QPushButton*> buttons)
{
    static_cast<QVBoxLayout*>(layout())->addLayout(buttonRow(buttons));
}

void PickForm::openList()
{
    mList->setFiltered(false);
    mList->close();
    mList->open();
    const QSignalBlocker quiet(Edit1);
    Edit1->clear();
}

void PickForm::formClose()
{
    mList->setFiltered(false);
    mList->close();
}

} // namespace ui
