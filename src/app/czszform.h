#pragma once
// Operators and their rights: add and delete operators, switch their rights
// on and off; switched rights are written together.

#include "platform/ui/form.h"

class QPushButton;

namespace ui {
class DBGrid;
}

class TczszForm : public ui::Form {
    Q_OBJECT
public:
    explicit TczszForm(QWidget* parent = nullptr);

    // Opens the operator list and the rights of its first operator.
    void OpenLists();
    // Shows the rights of an operator (the empty key shows the columns and no rows).
    void ShowRightsOf(const QString& operatorName);
    // The operator whose rights are on screen.
    const QString& ShownOperator() const { return mShownOperator; }

    ui::DBGrid* DBGrid1;
    ui::DBGrid* DBGrid2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void DBGrid1CellClick(int row, int column);
    void DBGrid2CellClick(int row, int column);
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void formClose() override;

private:
    void setRightsColumns();
    QString mShownOperator;
};

extern TczszForm* czszForm;

namespace app {
// Command 操作权限: the lists opened on the first operator, then the window shown.
void OpenOperatorRights();
} // namespace app
