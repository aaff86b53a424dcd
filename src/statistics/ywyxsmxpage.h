#pragma once
// The page 业务员销售明细 of the salesman sales statistics: the sales and
// customer returns of a range in three views (documents with their lines, a
// summary per goods with its lines, all lines), narrowed to the salesman
// chosen in the page's list; 查找 narrows the documents and lines further.
// The lists keep what 查询 found until the next 查询.

#include "platform/ui/threeviewquery.h"

class QComboBox;

namespace statistics {
struct SalesFilters;
}

class TywyxsmxPage : public ui::ThreeViewQuery {
    Q_OBJECT
public:
    explicit TywyxsmxPage(QWidget* parent = nullptr);

    QComboBox* ComboBox1;   // 业务员名称

    // The opening on that day: every employee listed, the month to the day,
    // the first view, every list open and empty.
    void prepareFor(const QDate& today);
    // The documents and all lines of the last 查询 narrowed by the filter
    // dialog's choices, the caption and lines following the first document.
    void narrowTo(const statistics::SalesFilters& filters);
    // 业务员名称 as the list shows it, trimmed ("所有业务员" when none is chosen).
    QString salesmanText() const;

protected:
    Narrowing narrowing() const override;
    QString documentCaptionOf(const db::Dataset* docs) const override;
    void printDocument(const QString& number) override;
    void printList(View view, db::Dataset* list) override;

private:
    bool salesmanChosen() const;
};
