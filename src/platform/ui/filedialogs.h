#pragma once
// The open-file dialog of the program: Qt's own dialog (so that it looks the
// same everywhere and tests can answer it), shown through ui::showModal.

#include <QString>

class QWidget;

namespace ui {

// The chosen file's full path, or empty when the dialog was cancelled.
// `filter` as Qt writes it: "备份文件 (*.wob)". A folder that does not
// exist starts the dialog in the user's home.
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

} // namespace ui
