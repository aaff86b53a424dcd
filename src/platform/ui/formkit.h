#pragma once
// Small builders for the controls every window repeats: named buttons in a
// row at the bottom, labelled edits in a grid, and (in ui::kit) the named
// boxes, grids and rows of the hubs and query windows, with the layout of a
// grid after each open, a search box's filter and the check of query dates.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace db {
class Dataset;
class Filter;
}

namespace ui {

class DateEdit;
class DBGrid;

// A button with its control name; Enter does not press it unless it is made the default.
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption);
// The buttons right-aligned in one row.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);
// "label" then an edit named objectName on one row of the grid.
QLineEdit* addEditRow(QGridLayout* grid, int row, const QString& label, const QString& objectName,
                      QWidget* parent, bool password = false);

// Replaces a list's filter at the cost of one pass over its rows; an empty
// filter shows every row.
void applyFilter(db::Dataset* list, const db::Filter& filter);

namespace kit {


QPushButton* button(QWidget* parent, const char* name, const char* caption);
QRadioButton* radio(QWidget* parent, const char* name, const char* caption);
// The small "…" button beside a box that opens its picker.
QPushButton* pickerButton(QWidget* parent, const char* name);
QLineEdit* edit(QWidget* parent, const char* name, int width = 0);
// A date box 110 wide; width 0 leaves its width to the layout.
ui::DateEdit* dateBox(QWidget* parent, const char* name, int width = 110);
// A label set right, beside the box it names.
QLabel* caption(QWidget* parent, const char* text);
// A drop-down list to choose from, at least minWidth wide.
QComboBox* pickList(QWidget* parent, const char* name, int minWidth = 0);
// The list holds exactly these values, the first one chosen.
void fillList(QComboBox* box, const QStringList& values);
// The trimmed chosen value; empty when none is chosen.
QString chosen(const QComboBox* box);
// widths: the columns' widths from the first on, when given.
ui::DBGrid* grid(QWidget* parent, const char* name, db::Dataset* dataset, const QList<int>& widths = {});
// A memo in which Enter writes a new line and Tab leaves.
QPlainTextEdit* memo(QWidget* parent, const char* name);
// A label that shows a value: selectable, at least minWidth wide.
QLabel* valueLabel(QWidget* parent, const char* name, int minWidth = 0);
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

} // namespace kit

} // namespace ui
