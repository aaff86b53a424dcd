#pragma once
// A stock document with lines and no party or amounts (a transfer, a loss
// or an overflow): its line buffer, its remark box and its history tab. The
// save asks the one question of such documents; after it the remark and the
// lines are emptied and the next number shown, the other boxes kept for the
// next document.

#include "basedata/linebuffer.h"
#include "platform/ui/documentform.h"

class QLineEdit;

namespace ui {
class ThreeViewQuery;
}

namespace inventory {

class StockDocumentForm : public ui::DocumentForm {
    Q_OBJECT
public:
    StockDocumentForm(const QString& caption, basedata::LineBuffer lines, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;   // 备注, made by the document

    basedata::LineBuffer& lines() { return mLines; }

protected:
    // The history tab whose lists close with the window.
    void setHistory(ui::ThreeViewQuery* history) { mHistory = history; }

    int askSaveChoice(const QString& question) override;
    void removeLine(int row) override;
    QString confirmText() const override;
    void resetAfterSave() override;
    void formClose() override;

    basedata::LineBuffer mLines;

private:
    ui::ThreeViewQuery* mHistory = nullptr;
};

} // namespace inventory
