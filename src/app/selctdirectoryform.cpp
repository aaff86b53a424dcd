/*
 * Shows the computer's folders in a tree and gives back the one the user confirms. startAt empties
 * SelectedFolder and selects a first folder through selectFolder; save reads the tree's selection
 * through currentFolder and is the one place that fills SelectedFolder. The model reads the disk
 * in the background, so selectFolder scrolls at once and the directoryLoaded handler scrolls again
 * as folders come in.
 */
#include "app/selctdirectoryform.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

TselctdirectoryForm* selctdirectoryForm = nullptr;

TselctdirectoryForm::TselctdirectoryForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("硬盘备份路径选择"), parent)
{
    setObjectName("selctdirectoryForm");
    GroupBox1 = new QGroupBox(QStringLiteral("选择路径"), this);
    GroupBox1->setObjectName("GroupBox1");
    auto* inner = new QVBoxLayout(GroupBox1);
    mModel = new QFileSystemModel(this);
    mModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    mModel->setRootPath(QDir::rootPath());
    ShellTreeView1 = new QTreeView(GroupBox1);
    ShellTreeView1->setObjectName("ShellTreeView1");
    ShellTreeView1->setModel(mModel);
    ShellTreeView1->setRootIndex(mModel->index(QDir::rootPath()));
    ShellTreeView1->setHeaderHidden(true);
    // Column 0 holds the folder names; the loop starts at 1 to hide the size, type and date
    // columns of the model.
    for (int c = 1; c < mModel->columnCount(); ++c) ShellTreeView1->hideColumn(c);
    ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    inner->addWidget(ShellTreeView1);
    body()->addWidget(GroupBox1, 1);
    resize(360, 420);
    // The folders are read in the background: the selected one is shown once its folder is in.
    connect(mModel, &QFileSystemModel::directoryLoaded, this, [this] {
        ShellTreeView1->scrollTo(ShellTreeView1->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

void TselctdirectoryForm::startAt(const QString& folder)
{
    // Emptied first, so a dialog that is cancelled does not hand over the folder of an earlier
    // run.
    SelectedFolder.clear();
    // A folder typed wrongly starts the tree at the nearest folder above it that exists.
    QString start = folder.trimmed();
    if (!start.isEmpty()) {
        // With only /a on disk, /a/b/c climbs to /a/b and then to /a. The root test ends the
        // climb, and a relative entry is taken from the working directory.
        start = QDir::cleanPath(QFileInfo(start).absoluteFilePath());
        while (!QFileInfo(start).isDir() && start != QDir::rootPath()) start = QFileInfo(start).absolutePath();
    }
    // An entry that ends at the root is treated like an empty one: the tree starts at the home
    // folder.
    if (start.isEmpty() || start == QDir::rootPath() || !selectFolder(start)) selectFolder(QDir::homePath());
}

bool TselctdirectoryForm::selectFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.trimmed().isEmpty() || !info.isDir()) return false;
    const QModelIndex index = mModel->index(QDir::cleanPath(info.absoluteFilePath()));
    if (!index.isValid()) return false;
    // Opens the folders above the wanted one so that its row can be seen; the folder itself stays
    // closed.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) ShellTreeView1->expand(above);
    ShellTreeView1->setCurrentIndex(index);
    ShellTreeView1->scrollTo(index, QAbstractItemView::PositionAtCenter);
    return true;
}

QString TselctdirectoryForm::currentFolder() const
{
    const QModelIndex index = ShellTreeView1->currentIndex();
    return index.isValid() ? mModel->filePath(index) : QString();
}

bool TselctdirectoryForm::save()
{
    const QString folder = currentFolder();
    if (folder.isEmpty()) return refuse(QStringLiteral("请选择备份路径！"), ShellTreeView1, ui::Icon::Warning);
    SelectedFolder = QDir::toNativeSeparators(folder);
    return true;
}
