#pragma once
// The list window of warehouses, employees and the lists like them: a grid
// on one dataset under the buttons 增加 修改 删除 查找 全部 打印 退出, or
// those of them its declaration names, with captions of its own. The
// flow is fixed here: 修改 and 删除 need a current row, 删除 may be refused
// and is asked first, 全部 drops the query's filter, closing drops it and
// closes the list, and a committed change to a table the list shows
// reopens it. A list is its declaration and what its buttons open.

#include "platform/ui/form.h"

#include <QList>
#include <QSet>
#include <QString>

class QPushButton;

namespace db {
class Dataset;
}

namespace ui {

class DBGrid;
class ListReopener;

// The buttons of a list, by their place among the seven (SpeedButton1..7).
enum class ListButton { Add = 1, Change = 2, Delete = 3, Find = 4, All = 5, Print = 6, Exit = 7 };

struct ShownButton {
    ListButton button;
    QString caption;   // empty: the button's own (增加, 修改, ...)
};

struct ListDeclaration {
    QString caption;
    db::Dataset* list = nullptr;
    QList<int> widths;            // every column from column 0 on; 0 hides it
    QSet<QString> tables;         // the tables the list shows
    QString deleteQuestion;       // asked before 删除, OK and Cancel
    QList<ShownButton> buttons;   // left to right; empty: all seven
};

class ListForm : public Form {
    Q_OBJECT
public:
    explicit ListForm(const ListDeclaration& declaration, QWidget* parent = nullptr);

    ui::DBGrid* DBGrid1;
    // A button the declaration leaves out is null.
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton4;
    QPushButton* SpeedButton5;
    QPushButton* SpeedButton6;
    QPushButton* SpeedButton7;

    db::Dataset* list() const { return mList; }
    ListReopener* reopener() const { return mReopener; }
    // Opens the list (when closed) and lays out its grid.
    void openList();
    void applyGridLayout();
    // The list is open and has a current row.
    bool hasCurrentRow() const;

public slots:
    void SpeedButton1Click();   // 增加
    void SpeedButton2Click();   // 修改
    void SpeedButton3Click();   // 删除
    void SpeedButton4Click();   // 查找
    void SpeedButton5Click();   // 全部
    void SpeedButton6Click();   // 打印
    void SpeedButton7Click();   // 退出
    void DBGrid1DblClick();

protected:
    // What each list does differently.
    virtual void addRecord() = 0;
    virtual void changeRecord() = 0;             // the current row
    // A warning that keeps the current row from being deleted; empty lets the question come.
    virtual QString deleteRefusal() const { return {}; }
    // Deletes the current row after OK; returns a refusal of the rules, or empty.
    virtual QString deleteRecord() = 0;
    // A list without 查找 or 打印 need not say what they do.
    virtual void findRecords() {}
    virtual void printList() {}

    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::Dataset* mList;
    QList<int> mWidths;
    QString mDeleteQuestion;
    ListReopener* mReopener;
};

} // namespace ui
