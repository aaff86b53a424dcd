#pragma once
// The member picker: a member with a usable card whose level exists,
// chosen for the wholesale sale, the customer return or a query dialog of
// another subsystem, and handed to that window as its CallerMode says.

#include "platform/ui/pickform.h"

#include <optional>

class QPushButton;

namespace members {

// Who opened the picker, and so what it is handed.
enum class MemberPickerCaller {
    None = 0,
    WholesaleSale = 1,     // card, name and the level's price multiplier
    CustomerReturn = 2,    // card, name and the level's price multiplier
    ReturnFind = 3,        // the name only
    SalesmanFilter = 4,    // the name only
};

// The chosen member as the opener gets it; for modes 3 and 4 only the name is filled.
struct PickedMember {
    QString card;
    QString name;
    std::optional<double> discount;   // [产品折扣]
};

} // namespace members

class TxzhyForm : public ui::RecordPickForm<members::PickedMember> {
    Q_OBJECT
public:
    explicit TxzhyForm(QWidget* parent = nullptr);

    members::MemberPickerCaller CallerMode = members::MemberPickerCaller::None;

    QPushButton* BitBtn1;   // 确定
    QPushButton* BitBtn2;   // 取消

signals:
    // 确定: the member for the opener of `caller` (never for None).
    void memberChosen(members::MemberPickerCaller caller, const members::PickedMember& member);

public slots:
    void Edit1Change();

protected:
    // Nothing for a caller the picker does not know: it closes handing over nothing.
    std::optional<members::PickedMember> recordOf(const db::Dataset& row) const override;
    void handOn(const members::PickedMember& member) override;
    void listOpened() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TxzhyForm* xzhyForm;

namespace members {
// Opens the picker for the caller and returns its choice; the choice is
// also signalled (TxzhyForm::memberChosen) to a window connected for it.
std::optional<PickedMember> OpenMemberPicker(MemberPickerCaller caller);
}
