/*
 * Turns the texts typed into four boxes into a filter on a dataset the caller supplies. 确定 pairs
 * each box with the column at the same position, puts the joined condition on the list and closes;
 * 取消 closes without touching the list. The dialog keeps only a pointer to the list, so the list
 * must outlive it.
 */
#include "basedata/queryform.h"

#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/formkit.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace basedata {

QueryForm::QueryForm(const QString& caption, const QStringList& captions, const QStringList& columns,
                     db::Dataset* list, QWidget* parent)
    : ui::Form(parent), mColumns(columns), mList(list)
{
    setWindowTitle(caption);
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    // value(i) gives an empty string past the end, so fewer than four captions still build four
    // rows.
    for (int i = 0; i < 4; ++i)
        *edits[i] = ui::addEditRow(grid, i, captions.value(i), QStringLiteral("Edit%1").arg(i + 1), this);
    layout->addLayout(grid);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("确定"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    connect(BitBtn1, &QPushButton::clicked, this, &QueryForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QueryForm::BitBtn2Click);
}

void QueryForm::clearBoxes()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
}

db::Filter QueryForm::queryFilter(const QStringList& columns, const QStringList& typed)
{
    db::Filter f(db::Filter::Join::And);
    // Stops at the shorter list: with three columns and four texts, the fourth text is not read.
    for (int i = 0; i < columns.size() && i < typed.size(); ++i) {
        const QString text = typed[i].trimmed();
        if (!text.isEmpty()) f.contains(columns[i], text);
    }
    return f;
}

void QueryForm::BitBtn1Click()
{
    const db::Filter f = queryFilter(mColumns, {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()});
    // The old filter goes off first, so confirming four blank boxes shows the whole list again.
    mList->setFiltered(false);
    if (!f.isEmpty()) {
        mList->setFilter(f);
        mList->setFiltered(true);
    }
    accept();
}

void QueryForm::BitBtn2Click()
{
    reject();
}

} // namespace basedata
