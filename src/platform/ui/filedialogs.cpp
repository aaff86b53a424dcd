/*
 * Runs Qt's file dialog through the program's own modal showing and turns the answer into one path
 * with native separators.
 */
#include "platform/ui/filedialogs.h"

#include "platform/ui/form.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    // isDir() is also false for an empty path or one that names a file, so those start in the home
    // folder too.
    QFileDialog dialog(parent, caption, QFileInfo(folder).isDir() ? folder : QDir::homePath(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (showModal(&dialog) != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

} // namespace ui
