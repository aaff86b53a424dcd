#pragma once
// What the asset increase and decrease share: the amount, the remark and
// the handler, filled afresh at each opening; each says only its texts and
// the posting 确定 calls.

#include "finance/assets.h"
#include "platform/ui/editdialog.h"

class QComboBox;

namespace ui {
class CurrencyEdit;
}

namespace finance {

class AssetMovementDialog : public ui::EditDialog {
    Q_OBJECT
public:
    AssetMovementDialog(const QString& caption, const QString& amountLabel, QWidget* parent = nullptr);

    ui::CurrencyEdit* CurrencyEdit1; // amount
    QLineEdit* Edit1;                // 附加说明
    QComboBox* ComboBox1;            // handler

    // Every employee, none chosen; amount 0, remark empty.
    void prepare();

protected:
    bool save() override;
    virtual std::optional<Refusal<AssetBox>> post(const AssetMovement& m) = 0;
};

} // namespace finance
