/*
 * Builds a list window on a dataset it is given and keeps the handling common to such lists:
 * opening with the column widths, showing all rows again, and closing. The constructor does not
 * open the dataset; openList does. Buttons 5 and 7 are wired here, while the other five are left
 * for the particular list to connect.
 */
#include "basedata/listform.h"

#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace basedata {

ListForm::ListForm(const QString& caption, db::Dataset* list, const QList<int>& widths, QWidget* parent)
    : ui::Form(parent), mList(list), mWidths(widths)
{
    setWindowTitle(caption);
    resize(780, 420);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // Same order as the captions below, so index 4 is SpeedButton5 with 全部.
    QPushButton** members[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4,
                               &SpeedButton5, &SpeedButton6, &SpeedButton7};
    const char* captions[] = {"增加", "修改", "删除", "查找", "全部", "打印", "退出"};
    for (int i = 0; i < 7; ++i) {
        auto* b = ui::makeButton(this, QStringLiteral("SpeedButton%1").arg(i + 1), QString::fromUtf8(captions[i]));
        b->setFlat(true);
        buttons->addWidget(b);
        *members[i] = b;
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(mList);
    layout->addWidget(DBGrid1);
    connect(SpeedButton5, &QPushButton::clicked, this, &ListForm::SpeedButton5Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &ListForm::SpeedButton7Click);
}

void ListForm::openList()
{
    mList->open();
    applyGridLayout();
}

void ListForm::applyGridLayout()
{
    // The widths are applied only to an open list, which is why openList opens first.
    if (!mList->isOpen()) return;
    DBGrid1->setColumnWidths(mWidths);
}

bool ListForm::hasCurrentRow() const
{
    return mList->isOpen() && mList->recordCount() > 0 && mList->recNo() >= 0;
}

void ListForm::SpeedButton5Click()
{
    mList->setFiltered(false);
}

void ListForm::SpeedButton7Click()
{
    close();
}

void ListForm::formClose()
{
    // Takes the filter off, so a search does not outlast the window on the dataset.
    mList->setFiltered(false);
    mList->close();
}

} // namespace basedata
