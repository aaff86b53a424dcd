#pragma once
// The OK/Cancel edit dialog: labelled rows of boxes over the buttons 确定
// and 取消. The flow is fixed here: Enter moves from box to box and in the
// last box presses 确定; each opening puts the focus in the first box; 确定
// runs the subclass's save(), which checks the input and writes it, and
// closes the dialog when save() accepts; a database error is shown and
// keeps the dialog open; 取消 and Esc close it without writing.
//
// A subclass adds its rows (or a layout of its own in body()) and says in
// save() what differs; refuse() shows a refusal and puts the focus back.

#include "platform/ui/form.h"
#include "platform/ui/messages.h"

#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ui {

class EditDialog : public Form {
    Q_OBJECT
public:
    // okCaption and cancelCaption replace 确定 and 取消 where a dialog names its buttons otherwise.
    explicit EditDialog(const QString& caption, QWidget* parent = nullptr);
    EditDialog(const QString& caption, const QString& okCaption, const QString& cancelCaption,
               QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // 确定
    QPushButton* BitBtn2;   // 取消

    // A button of the dialog's own before 确定 (a print beside the save).
    QPushButton* addButton(const QString& objectName, const QString& caption);

    enum class Echo { Plain, Password };
    // A row of the grid: "label" and a new edit named objectName.
    QLineEdit* addEdit(const QString& label, const QString& objectName, Echo echo = Echo::Plain);
    // A row of the grid: "label" and any box; span: box columns it covers.
    QWidget* addRow(const QString& label, QWidget* box, int span = 1);
    // A line of text under the rows (red for the dialogs' notes).
    QLabel* addNote(const QString& text, bool red = false);
    // The rows' grid (labels in even columns, boxes in odd ones) and the
    // dialog's body above the buttons, for dialogs with a layout of their own.
    QGridLayout* rows() const { return mRows; }
    QVBoxLayout* body() const { return mBody; }
    // Widens the edits of the rows to hold `characters` Chinese characters.
    void setBoxWidth(int characters);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    // The dialog's check and write; true closes it as accepted.
    virtual bool save() { return true; }
    // Shows the refusal with its icon, puts the focus into box (its text
    // selected) and returns false, so that save() can end with it.
    bool refuse(const QString& text, QWidget* box, Icon icon = Icon::Error);

private:
    QVBoxLayout* mBody;
    QGridLayout* mRows;
    QHBoxLayout* mButtons;
    int mRowCount = 0;
};

} // namespace ui
