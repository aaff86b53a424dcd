#pragma once
// Base of the pickers over one list: a search box above the list and a row
// of buttons below it, 确定 and 取消 last. The list is read afresh at each
// opening and closed with the window; 确定 or a double click turns the
// current row into the picker's record and closes the picker on it. A
// subclass names its list, its record and its own buttons and says what
// the search does.

#include "platform/ui/form.h"

#include <QStringList>

#include <initializer_list>
#include <optional>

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

public slots:
    // 确定: the current row taken; nothing without one.
    void chooseRow();

protected:
    db::Dataset* list() const { return mList; }
    // Lays the buttons under the list, to the right: those given, then 确定
    // and 取消, named on from them (BitBtn3 and BitBtn4 after two).
    void setButtons(std::initializer_list<QPushButton*> buttons = {});
    QPushButton* chooseButton() const { return mChoose; }
    QPushButton* cancelButton() const { return mCancel; }
    // 确定 is the default, and Enter walks from the search to the list and then chooses.
    void enterChooses();
    // The search: the rows holding the typed text, as typed, in any of these columns.
    void searchAsTyped(const QStringList& columns);
    // After each opening of the list, for its widths and what depends on its rows.
    virtual void listOpened() {}
    // Turns the current row into the picker's record and closes on it.
    virtual void takeRow() = 0;
    void formClose() override;

private:
    db::Dataset* mList;
    QPushButton* mChoose = nullptr;
    QPushButton* mCancel = nullptr;
};

// A picker whose choice is a Record made of the chosen row.
template <class Record>
class RecordPickForm : public PickForm {
public:
    using PickForm::PickForm;

    // The record chosen since the picker was opened; nothing after 取消.
    const std::optional<Record>& chosen() const { return mChosen; }
    // Opens the picker modal on its list read afresh; the record chosen, or nothing.
    std::optional<Record> pick()
    {
        mChosen.reset();
        openList();
        if (showModal() != QDialog::Accepted) return std::nullopt;
        return mChosen;
    }

protected:
    // The record of the list's current row; nothing closes the picker on no record.
    virtual std::optional<Record> recordOf(const db::Dataset& row) const = 0;
    // Where a record goes once the picker has closed on it, besides to its opener.
    virtual void handOn(const Record&) {}
    // Closes the picker on a record: one of the list's, or one from elsewhere.
    void choose(const Record& record)
    {
        mChosen = record;
        accept();
        handOn(record);
    }

private:
    void takeRow() final
    {
        if (std::optional<Record> r = recordOf(*list())) choose(*r);
        else accept();
    }

    std::optional<Record> mChosen;
};

} // namespace ui
