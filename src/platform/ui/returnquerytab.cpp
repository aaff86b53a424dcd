/*
 * Adapts the shared three-view query to a return tab: tabNames supplies the control names, the
 * base builds the controls, and the constructor publishes them under those names and adds three
 * toolbar buttons. 查看单据 goes straight to the base's printCurrentDocument, 高级查询 to the subclass's
 * openFind.
 */
#include "platform/ui/returnquerytab.h"

#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ui {

ThreeViewQuery::Names ReturnQueryTab::tabNames(const char* searchCaption, const char* partyColumn)
{
    // The values are matched to the members of Names by position, so their order must follow its
    // declaration.
    Names n = {"开单日期：", searchCaption, "DateEdit2", "DateEdit3", "Edit3", "BitBtn5",
               {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl2",
               {"DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5", "DBGrid6"}, "Label18", "Label20"};
    n.partyColumn = partyColumn;
    return n;
}

ReturnQueryTab::ReturnQueryTab(const char* objectName, const Names& names, const Lists& lists, const Widths& widths,
                               QWidget* parent)
    : ThreeViewQuery(names, lists, widths, parent)
{
    setObjectName(QString::fromLatin1(objectName));
    // These fields are second pointers to widgets the base constructor has already made, not new
    // controls.
    DateEdit2 = fromBox();
    DateEdit3 = toBox();
    Edit3 = searchBox();
    BitBtn5 = queryButton();
    RadioButton1 = viewButton(View::Documents);
    RadioButton2 = viewButton(View::Summary);
    RadioButton3 = viewButton(View::Lines);
    PageControl2 = pages();
    DBGrid2 = documentsGrid();
    DBGrid3 = documentLinesGrid();
    DBGrid4 = summaryGrid();
    DBGrid5 = goodsLinesGrid();
    DBGrid6 = allLinesGrid();
    Label18 = documentCaption();
    Label20 = goodsCaption();
    SpeedButton2 = kit::button(this, "SpeedButton2", "高级查询");
    SpeedButton3 = kit::button(this, "SpeedButton3", "查看单据");
    SpeedButton4 = kit::button(this, "SpeedButton4", "退出");
    for (QPushButton* b : {SpeedButton2, SpeedButton3, SpeedButton4}) toolbar()->addWidget(b);
    // The stretch comes after the buttons and keeps them together at the left.
    toolbar()->addStretch(1);
    connect(SpeedButton2, &QPushButton::clicked, this, &ReturnQueryTab::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &ReturnQueryTab::printCurrentDocument);
    connect(SpeedButton4, &QPushButton::clicked, this, &ReturnQueryTab::SpeedButton4Click);
}

void ReturnQueryTab::SpeedButton2Click()
{
    openFind();
}

void ReturnQueryTab::SpeedButton4Click()
{
    // The lists are closed before the signal, so the host's slot already finds them closed.
    closeLists();
    emit exitRequested();
}

} // namespace ui
