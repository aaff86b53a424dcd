#pragma once
// The category dialog of the goods hub: the name of a new child category
// of the hub's selected node, or the new name of that node.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TeditlbForm : public ui::Form {
    Q_OBJECT
public:
    explicit TeditlbForm(QWidget* parent = nullptr);

    bool AddMode = false;   // true: add a child category; false: rename the node
    int NodeIndex = -1;     // the node's depth-first position in the hub's tree

    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void BitBtn1Click();
};

extern TeditlbForm* editlbForm;
