#pragma once
// The query dialog of a list window: four boxes whose non-empty texts
// filter the list together (AND), each matched literally anywhere in its
// column; 取消 or Esc leaves the list as it was. A query dialog is its
// captions and columns.

#include "platform/ui/editdialog.h"

#include <QStringList>

namespace db {
class Dataset;
class Filter;
}

namespace ui {

class QueryForm : public EditDialog {
    Q_OBJECT
public:
    // captions and columns: one per box, in the order of the boxes.
    QueryForm(const QString& caption, const QStringList& captions, const QStringList& columns, db::Dataset* list,
              QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;

    // 查找 of the list: the boxes emptied, then the dialog shown.
    int openQuery();
    // The condition "column contains the trimmed text" for every box that is not empty.
    static db::Filter queryFilter(const QStringList& columns, const QStringList& typed);

protected:
    bool save() override;

private:
    QStringList mColumns;
    db::Dataset* mList;
};

} // namespace ui
