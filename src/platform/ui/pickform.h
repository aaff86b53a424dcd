#pragma once
// Base of the pickers over one list: a search box above the list and a row
// of buttons below it. The list is read afresh at each opening and closed
// with the window; a subclass names its list and its buttons and says what
// the search and its 确定 do.

#include "platform/ui/form.h"

#include <initializer_list>

class QLineEdit;
class QPushButton;

namespace db {
class Dataset;
}

namespace ui {

class DBGrid;

class PickForm : public Form {
    Q_OBJECT
public:
    PickForm(const QString& caption, const QString& searchCaption, db::Dataset* list, QWidget* parent = nullptr);

    QLineEdit* Edit1;     // the search
    DBGrid* DBGrid1;      // the list

    // The whole list read afresh, the search emptied without searching.
    void openList();

protected:
    db::Dataset* list() const { return mList; }
    // The buttons under the list, to the right.
    void setButtons(std::initializer_list<QPushButton*> buttons);
    void formClose() override;

private:
    db::Dataset* mList;
};

} // namespace ui
