#pragma once
// Small builders for the controls every dialog repeats: named buttons in a
// row at the bottom, and labelled edits in a grid.

#include <QString>

#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// A button with its control name; Enter does not press it unless it is made the default.
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption);
// The buttons right-aligned in one row.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);
// "label" then an edit named objectName on one row of the grid.
QLineEdit* addEditRow(QGridLayout* grid, int row, const QString& label, const QString& objectName,
                      QWidget* parent, bool password = false);

} // namespace ui
