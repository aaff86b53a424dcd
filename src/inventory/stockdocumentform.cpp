/*
 * Gives stock documents without a party their shared steps for ui::DocumentForm, working on the
 * line buffer moved in at construction.
 */
#include "inventory/stockdocumentform.h"

#include "app/bcxwform.h"
#include "platform/ui/threeviewquery.h"

#include <QLineEdit>

namespace inventory {

StockDocumentForm::StockDocumentForm(const QString& caption, basedata::LineBuffer lines, QWidget* parent)
    : ui::DocumentForm(caption, parent), mLines(std::move(lines))
{
}

int StockDocumentForm::askSaveChoice(const QString& question)
{
    return app::AskSaveChoice(question);
}

void StockDocumentForm::removeLine(int row)
{
    mLines.remove(row);
}

QString StockDocumentForm::confirmText() const
{
    return QStringLiteral("单据保存后不能再修改，是否确认保存！");
}

void StockDocumentForm::resetAfterSave()
{
    // Edit1 starts as null, so the derived document must have made it before a save gets here.
    Edit1->clear();
    mLines.clear();
    linesChanged();
    ShowNumber();
}

void StockDocumentForm::formClose()
{
    // Null until setHistory is called; then only the base's closing runs.
    if (mHistory) mHistory->closeLists();
    ui::DocumentForm::formClose();
}

} // namespace inventory
