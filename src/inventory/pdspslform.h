#pragma once
// The count of one goods of a stocktaking: the goods with its book quantity
// and the counted quantity, which may be negative; 确定 writes it into the
// count buffer, as a goods counted for the first time or as a new count of
// one counted already.

#include "platform/ui/linedialog.h"

class TpdspslForm : public ui::LineDialog {
    Q_OBJECT
public:
    explicit TpdspslForm(QWidget* parent = nullptr);

    // The dialog on a goods (its number, name, unit, model and the book
    // quantity as shown), the count box starting at `count`; add: the goods
    // is not in the buffer yet. True when 确定 wrote the count.
    bool open(const Goods& goods, double book, double count, bool add);

protected:
    bool isComplete(QString& reason, QWidget*& box) const override;
    void takeLine() override;

private:
    double mBook = 0;
};

extern TpdspslForm* pdspslForm;
