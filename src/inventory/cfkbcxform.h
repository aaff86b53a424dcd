#pragma once
// 高级查询 of the split and bundle query: a warehouse and a handler, each
// "所有…" or a value the saved document must carry exactly. 确定 narrows the
// query's list of the kind (the list its own 查询 opened, any goods filter
// dropped) and opens the lines of the first document left.

#include "basedata/numbering.h"
#include "platform/ui/findform.h"

#include <QString>

#include <optional>

class QComboBox;
class QLabel;

class TcfkbcxForm : public ui::FindForm {
    Q_OBJECT
public:
    explicit TcfkbcxForm(QWidget* parent = nullptr);

    // The list 确定 narrows: the saved splits (ADOQ_cfd) or bundles (ADOQ_kbd).
    enum class Kind { None = 0, Split = 1, Bundle = 2 };
    Kind DocKind = Kind::None;

    QLabel* Label1;        // 拆分仓库： or 捆绑仓库：
    QComboBox* ComboBox1;  // the warehouse
    QComboBox* ComboBox2;  // the handler

    // The number of the first document left after the last 确定 (empty when
    // none is), or nothing when the dialog only closed.
    const std::optional<QString>& shownNumber() const { return mShown; }
    void prepare(Kind kind);

protected:
    bool save() override;

private:
    std::optional<QString> mShown;
};

extern TcfkbcxForm* cfkbcxForm;

namespace inventory {

// The dialog for the query tab's kind (DocumentKind::Split or Bundle), every
// warehouse and employee listed. After 确定 the list of the kind is narrowed
// and ADOQ_cfdmxQ or ADOQ_kbdmxQ holds the lines of its first document;
// returns that number for the tab's label, empty when no document is left.
// Nothing when the dialog was cancelled or the tab's list is not open.
std::optional<QString> FindSplitBundleDocuments(basedata::DocumentKind kind);

} // namespace inventory
