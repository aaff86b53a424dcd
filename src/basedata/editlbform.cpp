/*
 * Runs one reused window for adding or renaming a category. OpenCategoryDialog loads the mode and
 * the node and empties Saved before the modal run, save fills Saved once the database step has
 * returned, and the caller gets whatever Saved holds, so an empty result means no category was
 * saved.
 */
#include "basedata/editlbform.h"

#include "basedata/goods.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TeditlbForm* editlbForm = nullptr;

TeditlbForm::TeditlbForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("设置类型"), parent)
{
    setObjectName("editlbForm");
    body()->insertWidget(0, new QLabel(QStringLiteral("请输入要设置的类型："), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(260);
    addRow(QString(), Edit1);
}

bool TeditlbForm::save()
{
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) return refuse(QStringLiteral("类型名称不能为空！"), Edit1);
    if (AddMode) {
        // The node at hand becomes the parent; for the root that number is 0, which
        // BuildCategoryTree reads as the top level.
        Saved = basedata::TNodeData{basedata::AddCategory(name, Node.CategoryId), name};
    } else {
        basedata::RenameCategory(Node.CategoryId, name);
        Saved = basedata::TNodeData{Node.CategoryId, name};
    }
    return true;
}

namespace basedata {

std::optional<TNodeData> OpenCategoryDialog(bool addMode, int nodeIndex, const TNodeData& node)
{
    TeditlbForm* f = editlbForm;
    f->Edit1->setText(addMode ? QString() : node.CategoryName);
    f->AddMode = addMode;
    f->NodeIndex = nodeIndex;
    f->Node = node;
    // Without this a cancelled run would return the category of the run before.
    f->Saved.reset();
    f->showModal();
    return f->Saved;
}

} // namespace basedata
