#pragma once
// The supplier picker: every supplier with a live search over name,
// contact, telephone and address. 确定 or a double click hands the chosen
// name to the window the picker was opened for; a supplier added or
// changed through the editor opened from here is handed over the same way.

#include "basedata/suppliercallers.h"
#include "platform/ui/pickform.h"

#include <functional>
#include <optional>

class QPushButton;

namespace ui {
class ListReopener;
}

class TxzghsForm : public ui::PickForm {
    Q_OBJECT
public:
    // The window a choice is for.
    using Caller = basedata::SupplierPickerCaller;

    explicit TxzghsForm(QWidget* parent = nullptr);

    Caller CallerMode = Caller::None;
    // The supplier handed over last.
    QString Chosen;

    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    // The box of a window the picker serves: a window registers it once for
    // its mode and gets every supplier handed over for that mode while it
    // lives. A mode nobody registered gets nothing.
    using Target = std::function<void(const QString& name)>;
    static void setTarget(Caller mode, QObject* owner, Target fill);
    static bool hasTarget(Caller mode);
    // Gives name to the target of CallerMode, then closes the picker as chosen.
    void handOver(const QString& name);

public slots:
    void Edit1Change();
    void BitBtn1Click();   // 新增供货商
    void BitBtn2Click();   // 修改
    void BitBtn3Click();   // 确定
    void BitBtn4Click();   // 取消

private:
    bool hasCurrentRow() const;

    ui::ListReopener* mReopener;
};

extern TxzghsForm* xzghsForm;

namespace basedata {
// Opens the picker for a caller; the supplier handed over (chosen, or
// saved through the editor opened from the picker), or nothing.
std::optional<QString> PickSupplier(TxzghsForm::Caller caller);
} // namespace basedata
