/*
 * Joins the party document form to a line buffer, a number sequence, an import kind and a print
 * layout, all fixed at construction. The form's hooks for removing, clearing, changing and
 * printing lines are answered from the buffer, and the amounts are refreshed through linesChanged
 * after a reset or an import. StartWholeReturn stands apart: it checks the right, reads a saved
 * document and fills a return window from it.
 */
#include "basedata/partydocumentwindow.h"

#include "app/bcxwform.h"
#include "app/ceclform.h"
#include "app/checkright.h"
#include "app/reportform.h"
#include "basedata/sjdrform.h"
#include "basedata/goods.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

namespace basedata {

PartyDocumentWindow::PartyDocumentWindow(const QString& caption, const Captions& captions, DocumentKind kind,
                                         ImportKind import, LineBuffer lines, Layout print, QWidget* parent)
    : ui::PartyDocumentForm(caption, captions, parent)
    , mLines(std::move(lines))
    , mKind(kind)
    , mImport(import)
    , mPrint(print)
{
}

void PartyDocumentWindow::fillLists()
{
    ui::kit::fillList(ComboBox1, ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称")));
    ui::kit::fillList(ComboBox2, ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
}

void PartyDocumentWindow::startEmpty()
{
    fillLists();
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    clearNotes();
    {
        // The signals are held back while the date is set, and DateEdit1Change is called once
        // below, so it runs even when the date was today already.
        const QSignalBlocker quiet(DateEdit1);
        DateEdit1->setDate(QDate::currentDate());
    }
    mLines.clear();
    linesChanged();
    DateEdit1Change();
    PageControl1->setCurrentIndex(0);
}

void PartyDocumentWindow::ShowNumber()
{
    setNumber(ComingDocumentNumber(mKind, DateEdit1->date()));
}

int PartyDocumentWindow::askSaveChoice(const QString& question)
{
    return app::AskSaveChoice(question);
}

int PartyDocumentWindow::askDifferenceChoice(const QString& caption, const QString& first, const QString& second)
{
    return app::AskDifference(caption, first, second);
}

void PartyDocumentWindow::removeLine(int row)
{
    mLines.remove(row);
}

void PartyDocumentWindow::clearLines()
{
    mLines.clear();
}

bool PartyDocumentWindow::changeLine()
{
    const DocumentLine line = mLines.line();
    const std::optional<GoodsFacts> goods = FindGoods(line.goodsNumber);
    // False when the goods number is no longer found, without opening the line dialog.
    return goods && openLine(*goods, line);
}

void PartyDocumentWindow::printEntered(const DocumentHeader& header)
{
    // The layout is fetched at this call and not kept, because it may not exist yet when the
    // window is built.
    mPrint()->printEntered(header, mLines.dataset());
}

void PartyDocumentWindow::importLines()
{
    // The amounts follow the lines, imported ones included.
    if (OpenLineImport(mImport, mLines.count() + 1, CurrencyEdit1->value())) linesChanged();
}

bool StartWholeReturn(PartyDocumentWindow* window, int callerMode, const QString& right, const QString& noRight,
                      const std::function<QString()>& read, const std::function<bool(bool asNewReturn)>& take)
{
    const bool fromMain = callerMode == 2;
    if (fromMain && !app::CheckRight(right, noRight)) return false;
    QString refusal;
    // A read that fails ends here, before the window is touched; a refusal is an ordinary result
    // and is shown as a warning.
    if (!ui::guarded([&] { refusal = read(); })) return false;
    if (!refusal.isEmpty()) {
        ui::showWarning(refusal);
        return false;
    }
    bool filled = false;
    // Stays false if take throws, so a window that was not filled is not shown. Callers other than
    // the main window show it themselves.
    ui::guarded([&] { filled = take(fromMain); });
    if (filled && fromMain) window->showModal();
    return filled;
}

} // namespace basedata
