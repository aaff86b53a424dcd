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
    for (int c = 1; c < mModel->columnCount(); ++c) ShellTreeView1->hideColumn(c);
    ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    inner->addWidget(ShellTreeView1);
    body()->addWidget(GroupBox1, 1);
    resize(360, 420);
}

void TselctdirectoryForm::startAt(const QString& folder)
{
    SelectedFolder.clear();
    if (!selectFolder(folder)) selectFolder(QDir::homePath());
}

bool TselctdirectoryForm::selectFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.trimmed().isEmpty() || !info.isDir()) return false;
    const QModelIndex index = mModel->index(QDir::cleanPath(info.absoluteFilePath()));
    if (!index.isValid()) return false;
    ShellTreeView1->setCurrentIndex(index);
    ShellTreeView1->scrollTo(index);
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
