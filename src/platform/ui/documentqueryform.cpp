/*
 * Wraps a ThreeViewQuery page in a window and adds the row of buttons above it. setQuery() must
 * run before anything else, because the other methods use mQuery without a null check. From then
 * on prepare() resets the page and records the caller, the buttons act either on the page directly
 * or through this window's slots, and formClose() closes the page's lists. CallerMode, set at each
 * opening, decides whether a whole return also ends the query.
 */
#include "platform/ui/documentqueryform.h"

#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

DocumentQueryForm::DocumentQueryForm(const char* objectName, const QString& caption, QWidget* parent)
    : Form(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    resize(960, 600);
}

void DocumentQueryForm::setQuery(ThreeViewQuery* page)
{
    using View = ThreeViewQuery::View;
    mQuery = page;
    auto* column = new QVBoxLayout(this);
    column->addWidget(page);

    // These fields point at the page's own controls, so a change made through them is a change to
    // the page.
    DateEdit1 = page->fromBox();
    DateEdit2 = page->toBox();
    Edit1 = page->searchBox();
    BitBtn2 = page->queryButton();
    RadioButton1 = page->viewButton(View::Documents);
    RadioButton2 = page->viewButton(View::Summary);
    RadioButton3 = page->viewButton(View::Lines);
    PageControl1 = page->pages();
    DBGrid1 = page->documentsGrid();
    DBGrid2 = page->documentLinesGrid();
    DBGrid3 = page->summaryGrid();
    DBGrid4 = page->goodsLinesGrid();
    DBGrid5 = page->allLinesGrid();
    Label4 = page->documentCaption();
    Label6 = page->goodsCaption();

    SpeedButton1 = kit::button(this, "SpeedButton1", "详细查找");
    SpeedButton2 = kit::button(this, "SpeedButton2", "查看单据");
    SpeedButton3 = kit::button(this, "SpeedButton3", "打印");
    SpeedButton4 = kit::button(this, "SpeedButton4", "整单退货");
    SpeedButton6 = kit::button(this, "SpeedButton6", "退出");
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
        page->toolbar()->addWidget(b);
    page->toolbar()->addStretch(1);
    connect(SpeedButton1, &QPushButton::clicked, this, &DocumentQueryForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, page, &ThreeViewQuery::printCurrentDocument);
    connect(SpeedButton3, &QPushButton::clicked, page, &ThreeViewQuery::printViewList);
    connect(SpeedButton4, &QPushButton::clicked, this, &DocumentQueryForm::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &DocumentQueryForm::SpeedButton6Click);
    // Without this, the opening focus would go to the first box in the focus chain that takes
    // Enter, not to the search box.
    setFirstBox(Edit1);
}

void DocumentQueryForm::prepare(Caller mode)
{
    mQuery->prepare();
    // Stored only after the page has been prepared: if that throws, the mode of the previous
    // opening stays.
    CallerMode = mode;
}

void DocumentQueryForm::prepareAndShow(Caller mode)
{
    if (!guarded([&] { prepare(mode); })) return;
    showModal();
}

void DocumentQueryForm::SpeedButton1Click()
{
    openFind();
}

void DocumentQueryForm::SpeedButton4Click()
{
    const QString number = currentDocumentNumber();
    if (number.isEmpty() || !WholeReturn) return;
    bool handedOver = false;
    // handedOver stays false when the return throws, so a failed return leaves the window open.
    // The mode goes out as its number, 1 for the return window and 2 for the main window.
    guarded([&] { handedOver = WholeReturn(number, int(CallerMode)); });
    // From the return window the operator goes back to it with the document copied.
    if (handedOver && CallerMode == Caller::ReturnWindow) close();
}

void DocumentQueryForm::SpeedButton6Click()
{
    close();
}

void DocumentQueryForm::formClose()
{
    // Reached from Form::done(), before the dialog itself finishes, so 退出, Esc and the close box
    // all pass through here.
    mQuery->closeLists();
}

} // namespace ui
