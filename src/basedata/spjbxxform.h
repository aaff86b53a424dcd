#pragma once
// The list editor of the pick lists 规格型号, 单位, 颜色 and 付款方式: values
// are added and deleted, and 确定 hands the value clicked back to its box.

#include "platform/ui/form.h"

#include <functional>

class QComboBox;
class QPushButton;

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
}

class TspjbxxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspjbxxForm(QWidget* parent = nullptr);

    int ListKind = 0;       // 1 [规格型号], 2 [单位], 3 [颜色], 4 [付款方式]
    QString PickedValue;    // the value last clicked in this opening

    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton4;
    ui::DBGrid* DBGrid1;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void DBGrid1CellClick(int row);

protected:
    void formClose() override;
};

extern TspjbxxForm* spjbxxForm;

namespace basedata {

// The table (and column) of a list kind, and its dataset.
QString ListTable(int kind);
db::Dataset* ListDataset(int kind);
// The box a list kind refills when the list editor closes; kinds 1 to 3 are
// the goods editor's, kind 4 is the supplier payment voucher's, registered
// by the purchase windows.
void SetListEditorTarget(int kind, std::function<QComboBox*()> box);
QComboBox* ListEditorTarget(int kind);
// Refills the kind's box from its table and chooses the entry equal to
// picked; without one a free-text box keeps its text and the others are
// left with no choice.
void RefillListTarget(int kind, const QString& picked);
// Opens the list editor on a kind, nothing clicked yet.
void OpenListEditor(int kind);

} // namespace basedata
