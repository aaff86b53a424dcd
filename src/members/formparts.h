#pragma once
// The parts the member windows are built from: named buttons, boxes and
// grids, a row of controls, the layout of a grid after each open, the
// search boxes' filters and the check of a query's dates.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace db {
class Dataset;
}
namespace ui {
class DateEdit;
class DBGrid;
}

namespace members::kit {

QPushButton* button(QWidget* parent, const char* name, const char* caption);
QLineEdit* edit(QWidget* parent, const char* name, int width = 0);
ui::DateEdit* dateBox(QWidget* parent, const char* name);
ui::DBGrid* grid(QWidget* parent, const char* name, db::Dataset* dataset);
// The controls left to right, the rest of the row empty.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets);

// Titles centred and the widths from the first column on (0 hides one);
// then fitDatesAndPhones.
void layOutGrid(ui::DBGrid* grid, const QList<int>& widths);
// Widens the shown date, time and telephone columns that are too narrow
// for a whole date, date and time or mobile number in the grid's font.
void fitDatesAndPhones(ui::DBGrid* grid);

// A search box's filter on the list: the trimmed text anywhere in one of
// the columns, taken literally; an empty box shows every row.
void searchList(db::Dataset* list, const QStringList& columns, const QString& typed);

// Both boxes hold dates; otherwise "查询日期不是有效的日期！" and the focus in the wrong one.
bool queryDatesValid(ui::DateEdit* from, ui::DateEdit* to);

} // namespace members::kit
