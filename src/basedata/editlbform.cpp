#include "basedata/editlbform.h"

#include "basedata/categorytree.h"
#include "basedata/goods.h"
#include "basedata/spxxszform.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TeditlbForm* editlbForm = nullptr;

TeditlbForm::TeditlbForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("editlbForm");
    setWindowTitle(QStringLiteral("设置类型"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("请输入要设置的类型："), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(260);
    layout->addWidget(Edit1);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn1->setDefault(true);   // Enter presses 确定
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    connect(BitBtn1, &QPushButton::clicked, this, &TeditlbForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TeditlbForm::reject);
}

void TeditlbForm::BitBtn1Click()
{
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) {
        ui::showError(QStringLiteral("类型名称不能为空！"));
        Edit1->setFocus();
        return;
    }
    QTreeWidget* tree = spxxszForm->TreeView1;
    QTreeWidgetItem* node = basedata::NodeAtAbsoluteIndex(tree, NodeIndex);
    if (!node) return;
    const bool done = ui::guarded([&] {
        const qint32 id = basedata::NodeData(node).CategoryId;
        if (AddMode) {
            const qint32 added = basedata::AddCategory(name, id);
            QTreeWidgetItem* child = basedata::AddCategoryNode(tree, node, {added, name});
            tree->scrollToItem(child);
        } else {
            basedata::RenameCategory(id, name);
            node->setText(0, name);
        }
    });
    if (done) accept();
}
