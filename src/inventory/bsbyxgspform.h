#pragma once
// The loss and overflow line dialog: one goods with its stock, the line's
// quantity and remark, written into the picker's picked list or into the
// document's own lines.

#include "basedata/goodsfacts.h"
#include "basedata/linebuffer.h"
#include "platform/ui/linedialog.h"

class TbsbyxgspForm : public ui::LineDialog {
    Q_OBJECT
public:
    // Where 确定 writes the line.
    enum class Caller { None = 0, PickedList = 1, DocumentLines = 2 };
    Caller CallerMode = Caller::None;

    explicit TbsbyxgspForm(QWidget* parent = nullptr);

    // The dialog on a goods with the stock its opener shows: a new picked
    // line (add) with empty quantity and remark boxes, or a change of start.
    // True when 确定 wrote the line.
    bool open(Caller mode, bool add, const QString& caption, const basedata::GoodsFacts& goods,
              const QString& stock, const basedata::DocumentLine& start);

protected:
    void takeLine() override;
};

extern TbsbyxgspForm* bsbyxgspForm;
