#pragma once
// The query dialog of the warehouse and employee lists: four boxes whose
// non-empty texts filter the list together (AND); 取消 or Esc leaves it as it was.

#include "platform/ui/form.h"

#include <QStringList>

class QLineEdit;
class QPushButton;

namespace db {
class Dataset;
class Filter;
}

namespace basedata {

class QueryForm : public ui::Form {
    Q_OBJECT
public:
    // captions and columns: one per box, in the order of the boxes.
    QueryForm(const QString& caption, const QStringList& captions, const QStringList& columns, db::Dataset* list,
              QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // Empties the four boxes, ready for the next query.
    void clearBoxes();
    // The condition "column contains the trimmed text" for every box that is not empty.
    static db::Filter queryFilter(const QStringList& columns, const QStringList& typed);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QStringList mColumns;
    db::Dataset* mList;
};

} // namespace basedata
