#pragma once
// Base of the documents' line dialogs: the line dialog on a goods of the
// catalogue, whose 确定 writes the goods' line into one of the documents'
// line buffers. A dialog says which buffer its mode writes into.

#include "basedata/goodsfacts.h"
#include "basedata/linebuffer.h"
#include "platform/ui/linedialog.h"

#include <optional>

namespace basedata {

class GoodsLineDialog : public ui::LineDialog {
    Q_OBJECT
public:
    GoodsLineDialog(const Boxes& boxes, QWidget* parent = nullptr);

    // The dialog on a goods with the stock its opener reads, starting from
    // start's figures (see ui::LineDialog::open).
    bool open(bool add, const GoodsFacts& goods, const QString& stock, const DocumentLine& start);
    using ui::LineDialog::open;

protected:
    // The buffer 确定 writes into; nothing writes nowhere.
    virtual std::optional<LineBuffer> lines() const = 0;
    // Whether 确定 appends its line; otherwise it changes the buffer's current line.
    virtual bool appends() const { return AddMode; }

private:
    void takeLine() override;
};

} // namespace basedata
