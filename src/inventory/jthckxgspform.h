#pragma once
// The reference quantity dialog: one goods with the stock its opener read
// and the quantity to note, added to a reference list (the same goods again
// is accumulated once the operator agrees) or changed on the list's row.
// The quantity changes no stock.

#include "inventory/references.h"
#include "platform/ui/linedialog.h"

#include <optional>

class QLabel;

class TjthckxgspForm : public ui::LineDialog {
    Q_OBJECT
public:
    explicit TjthckxgspForm(QWidget* parent = nullptr);

    QLabel* Label9;    // the quantity's caption
    QLabel* Label10;   // the note that the quantity is only a reference

    // The list 确定 writes to; none only closes the dialog.
    std::optional<inventory::ReferenceKind> CallerMode;

    // A goods handed from a picker's work list, the quantity box empty. True
    // when 确定 wrote it.
    bool addGoods(inventory::ReferenceKind kind, const inventory::ReferenceRow& goods, const QString& remark);
    // The list's row of that [编号], the box holding its quantity.
    bool changeQuantity(inventory::ReferenceKind kind, qint64 id, const inventory::ReferenceRow& row,
                        const QString& remark);

signals:
    // A list was written: its window shows the goods' row.
    void referenceWritten(inventory::ReferenceKind kind, const QString& goods);

public slots:
    // Declining to accumulate keeps the dialog open without writing.
    void accept() override;

protected:
    void takeLine() override;

private:
    bool openOn(inventory::ReferenceKind kind, bool add, const inventory::ReferenceRow& row, const QString& remark);

    inventory::ReferenceRow mRow;
    qint64 mId = 0;
    bool mStayOpen = false;
};

extern TjthckxgspForm* jthckxgspForm;
