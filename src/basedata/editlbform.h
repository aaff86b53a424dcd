#pragma once
// The category dialog of the goods hub: the name of a new child category
// of the hub's selected node, or the new name of that node.

#include "basedata/categorytree.h"
#include "platform/ui/editdialog.h"

#include <optional>

class TeditlbForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TeditlbForm(QWidget* parent = nullptr);

    bool AddMode = false;   // true: add a child category; false: rename the node
    int NodeIndex = -1;     // the node's depth-first position in the hub's tree
    basedata::TNodeData Node;   // that node's category

    // What 确定 wrote: the added category, or the renamed one with its new name.
    std::optional<basedata::TNodeData> Saved;

    QLineEdit* Edit1;

protected:
    bool save() override;
};

extern TeditlbForm* editlbForm;

namespace basedata {
// 增加类别 (addMode) or 修改类别 of the hub on its node; returns what was written.
std::optional<TNodeData> OpenCategoryDialog(bool addMode, int nodeIndex, const TNodeData& node);
} // namespace basedata
