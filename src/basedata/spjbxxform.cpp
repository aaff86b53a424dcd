/*
 * Edits one of the small value lists in a modal window and carries the chosen value to a combo
 * box. OpenListEditor binds the grid to the dataset of the kind, reloads it and resets the earlier
 * choice. A click stores PickedValue, 确定 copies it to Refill, and OpenListEditor returns that;
 * RefillPickList can then reload a box and select the value. The window is shared by the kinds, so
 * state left from one opening has to be cleared before the next.
 */
#include "basedata/spjbxxform.h"

#include "basedata/datasets.h"
#include "basedata/goods.h"
#include "basedata/spjbxxsform.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TspjbxxForm* spjbxxForm = nullptr;

TspjbxxForm::TspjbxxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("spjbxxForm");
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    SpeedButton1 = ui::makeButton(this, "SpeedButton1", QStringLiteral("增加"));
    SpeedButton2 = ui::makeButton(this, "SpeedButton2", QStringLiteral("删除"));
    SpeedButton3 = ui::makeButton(this, "SpeedButton3", QStringLiteral("确定"));
    SpeedButton4 = ui::makeButton(this, "SpeedButton4", QStringLiteral("退出"));
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) buttons->addWidget(b);
    layout->addLayout(buttons);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    layout->addWidget(DBGrid1, 1);
    setFixedSize(280, 320);

    connect(SpeedButton1, &QPushButton::clicked, this, &TspjbxxForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TspjbxxForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TspjbxxForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TspjbxxForm::SpeedButton4Click);
    connect(DBGrid1, &ui::DBGrid::cellClicked, this, &TspjbxxForm::DBGrid1CellClick);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TspjbxxForm::SpeedButton3Click);
    DBGrid1->installEventFilter(this);
}

bool TspjbxxForm::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard's way to pick: Enter on the row the cursor is on, as a click and 确定.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The row is picked first because 确定 hands on PickedValue, not the cursor's row.
            // Without a current cell row() is -1, which clears the pick.
            DBGrid1CellClick(DBGrid1->currentIndex().row());
            SpeedButton3Click();
            // true ends the handling here, so the grid does not act on Enter as well.
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TspjbxxForm::SpeedButton1Click()
{
    if (ListKind == basedata::ListKind::None) return;
    ui::guarded([this] { basedata::OpenListEntry(ListKind); });
}

void TspjbxxForm::SpeedButton2Click()
{
    db::Dataset* list = basedata::ListDataset(ListKind);
    if (!list || !list->isOpen() || list->isEmpty()) return;
    ui::guarded([list] { list->deleteCurrent(); });
}

void TspjbxxForm::DBGrid1CellClick(int row)
{
    // Cleared first, so a click that hits no row does not leave an earlier pick in place. The
    // value is read from column 1; column 0 is the one OpenListEditor gives width 0.
    PickedValue.clear();
    db::Dataset* list = basedata::ListDataset(ListKind);
    if (list && list->isOpen() && !list->isEmpty() && row >= 0) PickedValue = db::displayText(list->value(row, 1));
}

void TspjbxxForm::SpeedButton3Click()
{
    const bool done = ui::guarded([this] {
        if (db::Dataset* list = basedata::ListDataset(ListKind)) {
            // A row still being entered is posted before the list closes, so its text reaches the
            // table. If posting fails, the guard reports it, the window stays open and Refill
            // stays unset.
            if (list->state() != db::Dataset::State::Browse) list->post();
            list->close();
        }
    });
    if (!done) return;
    Refill = PickedValue;
    accept();
}

void TspjbxxForm::SpeedButton4Click()
{
    // An empty string is not the same as nullopt: the opener still refills its box, but with no
    // entry chosen.
    Refill = QString();
    reject();
}

void TspjbxxForm::formClose()
{
    // Covers the ways out that do not pass through 确定, which closes the list itself.
    if (db::Dataset* list = basedata::ListDataset(ListKind)) list->close();
}

namespace basedata {

std::optional<QString> OpenListEditor(ListKind kind)
{
    db::Dataset* list = ListDataset(kind);
    if (!list) return std::nullopt;
    TspjbxxForm* f = spjbxxForm;
    f->DBGrid1->setDataset(list);
    // Closing before opening reads the table afresh, even if the dataset was left open.
    list->close();
    list->open();
    f->DBGrid1->setColumnWidths({0, 216});
    f->ListKind = kind;
    // What was clicked in an earlier opening, maybe of another list, is not this opening's choice.
    f->PickedValue.clear();
    f->Refill.reset();
    f->setWindowTitle(ListTable(kind));
    f->showModal();
    return f->Refill;
}

void FillPickList(QComboBox* box, const QString& table)
{
    // 仓库 keeps its names in the column 仓库名称; for the other lists the column is named like the
    // table, so table 单位 is read from column 单位.
    const QString column = table == QStringLiteral("仓库") ? QStringLiteral("仓库名称") : table;
    // Saved before clear(), which also empties the text of an editable box.
    const QString text = box->currentText();
    box->clear();
    box->addItems(ListValues(table, column));
    // Adding items to an empty combo box makes Qt select the first one; -1 undoes that, so no
    // value is chosen unasked.
    box->setCurrentIndex(-1);
    if (box->isEditable()) box->setEditText(text);
}

void RefillPickList(QComboBox* box, ListKind kind, const QString& picked)
{
    FillPickList(box, ListTable(kind));
    // Only an exact match is selected. A value that was clicked and then deleted in the editor is
    // no longer found, and the box stays as FillPickList left it.
    const int at = picked.isEmpty() ? -1 : box->findText(picked, Qt::MatchExactly);
    if (at >= 0) box->setCurrentIndex(at);
}

} // namespace basedata
