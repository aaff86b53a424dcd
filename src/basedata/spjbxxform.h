#pragma once
// The list editor of the pick lists 规格型号, 单位, 颜色 and 付款方式: values
// are added and deleted, and 确定 hands the value clicked back to its
// opener, which refills its box.

#include "basedata/datasets.h"
#include "platform/ui/form.h"

#include <optional>

class QComboBox;
class QPushButton;

namespace ui {
class DBGrid;
}

class TspjbxxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspjbxxForm(QWidget* parent = nullptr);

    basedata::ListKind ListKind = basedata::ListKind::None;
    QString PickedValue;   // the value last clicked in this opening
    // After 确定 or 退出: the value the opener's refilled box chooses
    // (empty: none); nullopt when the window was closed otherwise.
    std::optional<QString> Refill;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TspjbxxForm* spjbxxForm;

namespace basedata {

// Opens the list editor on a kind, nothing clicked yet, and returns how
// the opener refills its box (TspjbxxForm::Refill).
std::optional<QString> OpenListEditor(ListKind kind);
// Refills a pick list from its table, in table order; a free-text box keeps its text.
void FillPickList(QComboBox* box, const QString& table);
// Refills the box from the kind's table and chooses the entry equal to
// picked; without one a free-text box keeps its text and the others are
// left with no choice.
void RefillPickList(QComboBox* box, ListKind kind, const QString& picked);

} // namespace basedata
