#pragma once
// The transfer line dialog: one goods with the stock its opener shows and
// the quantity to move, written into the picker's picked list or into the
// transfer's own lines; a transfer line changed here takes the goods'
// present name, unit, model and colour. An emptied quantity is 0.

#include "basedata/goodsfacts.h"
#include "basedata/linebuffer.h"
#include "platform/ui/linedialog.h"

class TkhjhxgspForm : public ui::LineDialog {
    Q_OBJECT
public:
    // Where 确定 writes the line.
    enum class Caller { None = 0, PickedList = 1, TransferLines = 2 };
    Caller CallerMode = Caller::None;

    explicit TkhjhxgspForm(QWidget* parent = nullptr);

    // The dialog on a goods with the stock its opener shows: a new picked
    // line (add) at quantity 1, or a change of start's quantity. True when
    // 确定 wrote the line.
    bool open(Caller mode, bool add, const basedata::GoodsFacts& goods, const QString& stock,
              const basedata::DocumentLine& start);

protected:
    void takeLine() override;
};

extern TkhjhxgspForm* khjhxgspForm;

namespace inventory {

// 修改 of the transfer window: the dialog on the current line of
// [临时借货单] with the goods' stock over all warehouses; nothing when the
// buffer is closed or empty or the goods is gone. True when 确定 changed it.
bool ChangeTransferLine();

} // namespace inventory
