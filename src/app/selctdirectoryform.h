#pragma once
// The folder picker of the backup: the folders of the computer in a tree;
// 确定 hands the selected folder to its opener.

#include "platform/ui/editdialog.h"

class QFileSystemModel;
class QGroupBox;
class QTreeView;

class TselctdirectoryForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TselctdirectoryForm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QTreeView* ShellTreeView1;

    // Opens the tree on `folder` (or the home folder when it does not exist), selected.
    void startAt(const QString& folder);
    // The folder 确定 took, in the system's form.
    QString SelectedFolder;
    // The folder selected in the tree, or empty.
    QString currentFolder() const;
    // Selects a folder of the tree as a click would; false when it does not exist.
    bool selectFolder(const QString& folder);

protected:
    bool save() override;

private:
    QFileSystemModel* mModel;
};

extern TselctdirectoryForm* selctdirectoryForm;
