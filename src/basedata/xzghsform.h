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

class TxzghsForm : public ui::RecordPickForm<QString> {
    Q_OBJECT
public:
    // The window a choice is for.
    using Caller = basedata::SupplierPickerCaller;

    explicit TxzghsForm(QWidget* parent = nullptr);

    Caller CallerMode = Caller::None;
    // The supplier handed over last.
    QString Chosen;

    QPushButton* BitBtn1;   // 新增供货商
    QPushButton* BitBtn2;   // 修改
    QPushButton* BitBtn3;   // 确定
    QPushButton* BitBtn4;   // 取消

    // The box of a window the picker serves: a window registers it once for
    // its mode and gets every supplier handed over for that mode while it
    // lives. A mode nobody registered gets nothing.
    using Target = std::function<void(const QString& name)>;
    static void setTarget(Caller mode, QObject* owner, Target fill);
    static bool hasTarget(Caller mode);
    // Closes the picker on name as chosen, then gives it to the target of CallerMode.
    void handOver(const QString& name) { choose(name); }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    std::optional<QString> recordOf(const db::Dataset& row) const override;
    void handOn(const QString& name) override;
    void listOpened() override;

private:
    ui::ListReopener* mReopener;
};

extern TxzghsForm* xzghsForm;

namespace basedata {
// Opens the picker for a caller; the supplier handed over (chosen, or
// saved through the editor opened from the picker), or nothing.
std::optional<QString> PickSupplier(TxzghsForm::Caller caller);
} // namespace basedata
