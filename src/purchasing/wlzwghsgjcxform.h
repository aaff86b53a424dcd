#pragma once
// The goods filter of the supplier accounts' supply and return tabs: it
// shows the range and the supplier chosen and narrows that tab's two lists,
// as last queried, to the supplier and the goods whose name contains the
// text typed; it does not query them again.

#include "platform/ui/findform.h"

class QLabel;

class TwlzwghsgjcxForm : public ui::FindForm {
    Q_OBJECT
public:
    // The tab the dialog filters.
    enum class Caller { None = 0, Supply = 1, Returns = 2 };

    explicit TwlzwghsgjcxForm(QWidget* parent = nullptr);

    Caller CallerMode = Caller::None;

    QLabel* Label6;    // the range, shown only
    QLabel* Label7;    // the supplier
    QLineEdit* Edit1;  // 商品名称

    // Prepares the dialog for a tab and shows it.
    int openFor(Caller mode, const QString& range, const QString& supplier);

protected:
    bool save() override;
};

extern TwlzwghsgjcxForm* wlzwghsgjcxForm;
