/*
 * Builds a window from a ListDeclaration and routes its buttons, the double click and Enter to the
 * virtuals a concrete list supplies. The slots do the shared work first: they check for an open
 * list or a current row where one is needed, ask before deleting, and run the virtual inside
 * guarded. The double click and Enter both end in SpeedButton2Click, so its row check covers all
 * three ways to change a record. The constructor does not open the dataset; openList does that,
 * and formClose ends it.
 */
#include "platform/ui/listform.h"

#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

ListForm::ListForm(const ListDeclaration& declaration, QWidget* parent)
    : Form(parent)
    , mList(declaration.list)
    , mWidths(declaration.widths)
    , mDeleteQuestion(declaration.deleteQuestion)
    , mReopener(new ListReopener(declaration.list, declaration.tables, this))
{
    setWindowTitle(declaration.caption);
    resize(800, 420);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // These three arrays run in parallel, indexed by the button's place less one:
    // ListButton::Delete is 3, so i is 2 and picks SpeedButton3, 删除 and SpeedButton3Click. A
    // change in the order of one must be made in all.
    QPushButton** members[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4,
                               &SpeedButton5, &SpeedButton6, &SpeedButton7};
    const char* captions[] = {"增加", "修改", "删除", "查找", "全部", "打印", "退出"};
    void (ListForm::*handlers[])() = {&ListForm::SpeedButton1Click, &ListForm::SpeedButton2Click,
                                      &ListForm::SpeedButton3Click, &ListForm::SpeedButton4Click,
                                      &ListForm::SpeedButton5Click, &ListForm::SpeedButton6Click,
                                      &ListForm::SpeedButton7Click};
    // The members have no initial value in the header, so they are cleared before the loop sets
    // only the declared ones.
    for (QPushButton** member : members) *member = nullptr;
    QList<ShownButton> shown = declaration.buttons;
    if (shown.isEmpty())
        for (int i = 1; i <= 7; ++i) shown.append({ListButton(i), QString()});
    for (const ShownButton& s : shown) {
        const int i = int(s.button) - 1;
        const QString caption = s.caption.isEmpty() ? QString::fromUtf8(captions[i]) : s.caption;
        auto* b = makeButton(this, QStringLiteral("SpeedButton%1").arg(i + 1), caption);
        buttons->addWidget(b);
        *members[i] = b;
        connect(b, &QPushButton::clicked, this, handlers[i]);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(mList);
    layout->addWidget(DBGrid1);
    connect(DBGrid1, &DBGrid::cellDoubleClicked, this, &ListForm::DBGrid1DblClick);
    DBGrid1->installEventFilter(this);
}

bool ListForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a row is 修改, as a double click.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGrid1DblClick();
            // True ends the event here, so the grid does not act on the key as well.
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void ListForm::openList()
{
    mList->open();
    // Comes after open, because the layout is skipped while the list is closed.
    applyGridLayout();
}

void ListForm::applyGridLayout()
{
    if (!mList->isOpen()) return;
    DBGrid1->setColumnWidths(mWidths);
}

bool ListForm::hasCurrentRow() const
{
    // Rows count from 0, so a recNo of 0 is the first row and a negative one means no row.
    return mList->isOpen() && mList->recordCount() > 0 && mList->recNo() >= 0;
}

void ListForm::SpeedButton1Click()
{
    guarded([this] { addRecord(); });
}

void ListForm::SpeedButton2Click()
{
    if (!hasCurrentRow()) return;
    guarded([this] { changeRecord(); });
}

void ListForm::SpeedButton3Click()
{
    if (!hasCurrentRow()) return;
    // The refusal may read the database: a failure there is shown and deletes nothing.
    QString refusal;
    if (!guarded([&] { refusal = deleteRefusal(); })) return;
    if (!refusal.isEmpty()) {
        showWarning(refusal);
        return;
    }
    if (!confirm(mDeleteQuestion)) return;
    // Deletion can be refused twice: by deleteRefusal before the question and by deleteRecord
    // after OK, for instance when a rule is only checked during the delete.
    guarded([this] {
        if (const QString refusal = deleteRecord(); !refusal.isEmpty()) showWarning(refusal);
    });
}

void ListForm::SpeedButton4Click()
{
    guarded([this] { findRecords(); });
}

void ListForm::SpeedButton5Click()
{
    mList->setFiltered(false);
}

void ListForm::SpeedButton6Click()
{
    // Only an open list is required, so an empty one still reaches printList.
    if (!mList->isOpen()) return;
    guarded([this] { printList(); });
}

void ListForm::SpeedButton7Click()
{
    close();
}

void ListForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

void ListForm::formClose()
{
    // The dataset was passed in by the declaration: the form closes it but does not delete it.
    mList->setFiltered(false);
    mList->close();
}

} // namespace ui
