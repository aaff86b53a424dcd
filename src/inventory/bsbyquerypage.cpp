/*
 * Queries saved loss or overflow documents through the shared three-view base and swaps the lists
 * behind it when the kind changes. The constructor gives the base the loss names, lists and
 * widths, then keeps the base's widgets under this page's own members. The combo box alone holds
 * the kind, so showKind() must follow each change of it to keep lists and caption in agreement.
 * prepareLoss() resets the page, ComboBox4Change() switches the kind and queries, and printing
 * reads the kind again at that moment.
 */
#include "inventory/bsbyquerypage.h"

#include "inventory/bsbyreportform.h"
#include "inventory/datasets.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace inventory {

namespace {

ui::ThreeViewQuery::Lists listsOf(LossKind kind)
{
    const LossQueryLists l = QueryLists(kind);
    return {l.documents, l.documentLines, l.summary, l.summary, l.goodsLines, l.allLines, kindNames(kind).number};
}

ui::ThreeViewQuery::Names queryNames()
{
    ui::ThreeViewQuery::Names n = {"报损时间：", "", "DateEdit2", "DateEdit3", "Edit3", "BitBtn2",
                                   {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl2",
                                   {"DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5", "DBGrid6"}, "Label9", "Label15"};
    n.partyColumn = nullptr;
    n.goodsLinesTitle = "商品明细：";
    n.searched = false;
    return n;
}

const ui::ThreeViewQuery::Widths QueryWidths = {{80, 80, 80, 80, 80, 240},
                                                {0, 70, 100, 50, 50, 60, 50, 70, 50, 138},
                                                {100, 140, 100, 100, 100, 100},
                                                {80, 70, 70, 70, 70, 70, 70, 140},
                                                {70, 80, 70, 100, 60, 70, 60, 60, 200}};

} // namespace

LossQueryPage::LossQueryPage(QWidget* parent)
    : ThreeViewQuery(queryNames(), listsOf(LossKind::Loss), QueryWidths, parent)
{
    setObjectName("LossQueryPage");
    // The base constructor has already run, so these members only point at widgets it made; the
    // combo box and the two buttons further down are this page's own.
    Label10 = dateCaption();
    Label10->setObjectName("Label10");
    DateEdit2 = fromBox();
    DateEdit3 = toBox();
    BitBtn2 = queryButton();
    RadioButton1 = viewButton(View::Documents);
    RadioButton2 = viewButton(View::Summary);
    RadioButton3 = viewButton(View::Lines);
    DBGrid2 = documentsGrid();
    DBGrid3 = documentLinesGrid();
    DBGrid4 = summaryGrid();
    DBGrid5 = goodsLinesGrid();
    DBGrid6 = allLinesGrid();
    Label9 = documentCaption();
    Label15 = goodsCaption();
    ComboBox4 = ui::kit::pickList(this, "ComboBox4", 100);
    ComboBox4->addItems({QStringLiteral("商品报损"), QStringLiteral("商品报溢")});
    SpeedButton3 = ui::kit::button(this, "SpeedButton3", "查看单据");
    SpeedButton4 = ui::kit::button(this, "SpeedButton4", "退出");
    toolbar()->addWidget(ui::kit::caption(this, "单据类型："));
    toolbar()->addWidget(ComboBox4);
    toolbar()->addWidget(SpeedButton3);
    toolbar()->addWidget(SpeedButton4);
    toolbar()->addStretch(1);
    // Connected after addItems, because filling an empty combo box moves its index from -1 to 0
    // and would otherwise start a query during construction.
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, &LossQueryPage::ComboBox4Change);
    connect(SpeedButton3, &QPushButton::clicked, this, &LossQueryPage::printCurrentDocument);
    connect(SpeedButton4, &QPushButton::clicked, this, &LossQueryPage::SpeedButton4Click);
}

LossKind LossQueryPage::kind() const
{
    // Index -1 (nothing selected) and 0 both give Loss; 1 gives Overflow. The order of the items
    // added in the constructor must therefore stay.
    return ComboBox4->currentIndex() <= 0 ? LossKind::Loss : LossKind::Overflow;
}

void LossQueryPage::showKind(LossKind k)
{
    setLists(listsOf(k));
    Label10->setText(kindNames(k).rangeCaption);
}

void LossQueryPage::prepareLoss()
{
    {
        // Going from index 1 back to 0 would otherwise call ComboBox4Change() and run a query. The
        // inner scope ends the blocking before anything else happens.
        const QSignalBlocker quiet(ComboBox4);
        ComboBox4->setCurrentIndex(0);
    }
    // The blocked signal did not switch the lists, so this is done by hand.
    showKind(LossKind::Loss);
    prepare();
}

void LossQueryPage::ComboBox4Change()
{
    showKind(kind());
    runQuery();
}

void LossQueryPage::SpeedButton4Click()
{
    // The lists are closed first, so a directly connected receiver of the signal finds them
    // closed.
    closeLists();
    emit exitRequested();
}

void LossQueryPage::printDocument(const QString& number)
{
    PrintLossOverflowDocument(kind(), number);
}

} // namespace inventory
