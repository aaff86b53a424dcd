/*
 * Lays out a body that holds a grid of rows above a row of buttons, and runs the confirm and
 * cancel paths. Subclasses fill the grid through addEdit() and addRow(), which share one row
 * counter. A click on BitBtn1 calls the virtual save() under guarded() and accepts only on true;
 * BitBtn2 rejects at once. Both ways out end in Form::done(), so formClose() runs for each.
 */
#include "platform/ui/editdialog.h"

#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

EditDialog::EditDialog(const QString& caption, QWidget* parent)
    : EditDialog(caption, QStringLiteral("确定"), QStringLiteral("取消"), parent)
{
}

EditDialog::EditDialog(const QString& caption, const QString& okCaption, const QString& cancelCaption,
                       QWidget* parent)
    : Form(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    mBody = new QVBoxLayout;
    mRows = new QGridLayout;
    mRows->setColumnStretch(1, 1);
    mBody->addLayout(mRows);
    // The stretch of 1 gives spare height to the body, so the buttons stay at the bottom.
    layout->addLayout(mBody, 1);
    BitBtn1 = makeButton(this, "BitBtn1", okCaption);
    BitBtn2 = makeButton(this, "BitBtn2", cancelCaption);
    mButtons = buttonRow({BitBtn1, BitBtn2});
    layout->addLayout(mButtons);
    setEnterMovesFocus(true);
    setEnterButton(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &EditDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &EditDialog::BitBtn2Click);
}

QPushButton* EditDialog::addButton(const QString& objectName, const QString& caption)
{
    QPushButton* b = makeButton(this, objectName, caption);
    // Inserting at BitBtn1's present index keeps added buttons in call order. The row starts with
    // a stretch at 0 and BitBtn1 at 1: the first new button takes 1 and moves BitBtn1 to 2, and
    // the second takes 2.
    mButtons->insertWidget(mButtons->indexOf(BitBtn1), b);
    return b;
}

QLineEdit* EditDialog::addEdit(const QString& label, const QString& objectName, Echo echo)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    if (echo == Echo::Password) edit->setEchoMode(QLineEdit::Password);
    addRow(label, edit);
    return edit;
}

QWidget* EditDialog::addRow(const QString& label, QWidget* box, int span)
{
    // The counter knows only rows added here; widgets placed directly through rows() do not
    // advance it.
    const int row = mRowCount++;
    // With an empty label column 0 stays free, and the box still lines up with the others in
    // column 1.
    if (!label.isEmpty()) mRows->addWidget(new QLabel(label, this), row, 0);
    mRows->addWidget(box, row, 1, 1, span);
    return box;
}

QLabel* EditDialog::addNote(const QString& text, bool red)
{
    auto* note = new QLabel(text, this);
    if (red) note->setStyleSheet(QStringLiteral("color: red;"));
    mBody->addWidget(note);
    return note;
}

void EditDialog::setBoxWidth(int characters)
{
    // Reaches only edits already in the grid and placed there directly; one inside a holder
    // widget, such as a find box with a button beside it, keeps its width. Column 0 is skipped
    // because it holds the labels.
    for (int r = 0; r < mRows->rowCount(); ++r)
        for (int c = 1; c < mRows->columnCount(); ++c)
            if (QLayoutItem* item = mRows->itemAtPosition(r, c))
                if (auto* edit = qobject_cast<QLineEdit*>(item->widget()))
                    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(characters, QChar(0x4E2D))) + 12);
}

void EditDialog::BitBtn1Click()
{
    // Starts false so that an exception in save() counts as not accepted.
    bool close = false;
    guarded([&] { close = save(); });
    if (close) accept();
}

void EditDialog::BitBtn2Click()
{
    reject();
}

bool EditDialog::refuse(const QString& text, QWidget* box, Icon icon)
{
    messageBox(text, icon);
    if (box) {
        box->setFocus(Qt::OtherFocusReason);
        // What is typed next replaces the refused text rather than adding to it.
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
    }
    return false;
}

} // namespace ui
