#pragma once
// The party documents of the goods (the purchase receipt, the wholesale
// sale) over their line buffer: the number of their kind, the shop's
// save-or-discard and payment-difference dialogs, 删除 and the reset on the
// buffer, 修改 through the document's own line dialog, and 数据导入 after
// the lines. A document adds its boxes, its checks, its posting, its picker
// and its print.

#include "basedata/goodsfacts.h"
#include "basedata/lineimport.h"
#include "basedata/linebuffer.h"
#include "basedata/numbering.h"
#include "platform/ui/partydocumentform.h"

#include <functional>

namespace app {
class DocumentReportForm;
}

namespace basedata {

class PartyDocumentWindow : public ui::PartyDocumentForm {
    Q_OBJECT
public:
    // The layout the document prints on, asked for when printing: the
    // layouts are made after the windows at start-up.
    using Layout = app::DocumentReportForm* (*)();

    PartyDocumentWindow(const QString& caption, const Captions& captions, DocumentKind kind, ImportKind import,
                        LineBuffer lines, Layout print, QWidget* parent = nullptr);

    LineBuffer& lines() { return mLines; }
    // A new, empty document dated today on the entry page: the warehouses
    // (the first chosen) and the employees (none chosen) read afresh, the
    // original number and the remark emptied, the coming number shown.
    void startEmpty();
    // The warehouses and the employees read afresh, none chosen.
    void fillLists();

protected:
    // 修改 of a line in the document's line dialog: true when it changed.
    virtual bool openLine(const GoodsFacts& goods, const DocumentLine& line) = 0;
    // 数据导入: the workbook's lines after the buffer's; the amounts follow them.
    void importLines();

    void ShowNumber() override;
    int askSaveChoice(const QString& question) override;
    int askDifferenceChoice(const QString& caption, const QString& first, const QString& second) override;
    void removeLine(int row) override;
    void clearLines() override;
    bool changeLine() override;
    void printEntered(const DocumentHeader& header) override;

    LineBuffer mLines;

private:
    DocumentKind mKind;
    ImportKind mImport;
    Layout mPrint;
};

// The whole return of a saved document into its return window. From the
// main window (callerMode 2) the return's own right comes first: the query's
// right alone does not let an operator post returns. read reads the document
// and gives the refusal to show as a warning (empty when none); take fills the
// window, a new return when asked, and says whether there was a document to
// fill it from. From the main window the filled window is shown. True when
// the window was filled.
bool StartWholeReturn(PartyDocumentWindow* window, int callerMode, const QString& right, const QString& noRight,
                      const std::function<QString()>& read, const std::function<bool(bool asNewReturn)>& take);

} // namespace basedata
