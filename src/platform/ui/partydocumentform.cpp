/*
 * Lays out a document entry form with a party, a warehouse, lines, amounts and a remark, on top of
 * DocumentForm. The constructor makes the boxes and hands the base the ones it works with; a
 * derived form then adds its own line buttons through setLineButtons. The button slots call
 * pickParty, changeLine and printEntered for the steps that differ. header gathers what was
 * entered, and resetAfterSave readies the form for the next document.
 */
#include "platform/ui/partydocumentform.h"

#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace ui {

PartyDocumentForm::PartyDocumentForm(const QString& caption, const Captions& captions, QWidget* parent)
    : DocumentForm(caption, parent)
    , mCaptions(captions)
{
    setEnterMovesFocus(true);
    QWidget* page = entryPage();

    Edit1 = kit::edit(page, "Edit1");
    SpeedButton1 = kit::pickerButton(page, "SpeedButton1");
    ComboBox1 = kit::pickList(page, "ComboBox1", 140);
    auto* party = new QHBoxLayout;
    party->setSpacing(2);
    party->addWidget(Edit1, 1);
    party->addWidget(SpeedButton1);
    layOutHeaderRow(captions.party, party, captions.warehouse, ComboBox1, captions.date, DateEdit1);

    SpeedButton8 = makeButton(page, "SpeedButton8", QStringLiteral("修改"));
    SpeedButton9 = makeButton(page, "SpeedButton9", QStringLiteral("删除"));
    SpeedButton10 = makeButton(page, "SpeedButton10", QStringLiteral("打印"));

    CurrencyEdit1 = new CurrencyEdit(page);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    CurrencyEdit2 = new CurrencyEdit(page);
    CurrencyEdit2->setObjectName("CurrencyEdit2");
    ComboBox2 = kit::pickList(page, "ComboBox2", 140);
    Edit2 = kit::edit(page, "Edit2");
    // Edit2 changes its role: it holds the original number when that caption is given, with the
    // remark in Edit3, and otherwise holds the remark itself. Use mOriginalNumber and mRemark
    // rather than the numbered boxes, and test mOriginalNumber for null.
    if (captions.originalNumber) {
        Edit3 = kit::edit(page, "Edit3");
        mOriginalNumber = Edit2;
        mRemark = Edit3;
    } else {
        mRemark = Edit2;
    }
    layOutAmountsFooter(captions.due, CurrencyEdit1, captions.paid, CurrencyEdit2, ComboBox2, mOriginalNumber, mRemark);
    setAmountBoxes(CurrencyEdit1, CurrencyEdit2);
    setRequiredLists(ComboBox1, ComboBox2);

    setFixedSize(780, 560);

    connect(SpeedButton1, &QPushButton::clicked, this, &PartyDocumentForm::SpeedButton1Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &PartyDocumentForm::SpeedButton8Click);
    connect(DBGrid1, &DBGrid::cellDoubleClicked, this, &PartyDocumentForm::DBGrid1DblClick);
    connect(SpeedButton9, &QPushButton::clicked, this, &PartyDocumentForm::SpeedButton9Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &PartyDocumentForm::SpeedButton10Click);
}

// The constructor creates SpeedButton8 to SpeedButton10 but puts them in no row, so this should
// run once per form, even with no buttons of its own. A second call would add another stretch to
// the row.
void PartyDocumentForm::setLineButtons(std::initializer_list<QPushButton*> buttons)
{
    QHBoxLayout* row = lineButtonRow();
    for (QPushButton* b : buttons) row->addWidget(b);
    row->addStretch();
    for (QPushButton* b : {SpeedButton8, SpeedButton9, SpeedButton10}) row->addWidget(b);

    std::vector<QWidget*> order = {Edit1, SpeedButton1, ComboBox1, DateEdit1};
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.insert(order.end(), {SpeedButton8, SpeedButton9, SpeedButton10, DBGrid1, CurrencyEdit2, ComboBox2});
    if (mOriginalNumber) order.push_back(mOriginalNumber);
    order.insert(order.end(), {mRemark, BitBtn3, BitBtn4});
    // setTabOrder links two widgets at a time, so the chain is built from neighbours, and its
    // order must follow the layout seen on screen.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

DocumentHeader PartyDocumentForm::header() const
{
    DocumentHeader h = DocumentForm::header();
    // Trimmed, so a party of blanks counts as empty, as SpeedButton10Click expects.
    h.party = Edit1->text().trimmed();
    if (mOriginalNumber) h.originalNumber = mOriginalNumber->text().trimmed();
    h.remark = mRemark->text().trimmed();
    return h;
}

void PartyDocumentForm::SpeedButton1Click()
{
    guarded([this] { pickParty(); });
}

void PartyDocumentForm::SpeedButton8Click()
{
    if (!hasLines()) return;
    bool changed = false;
    guarded([&] { changed = changeLine(); });
    // If changeLine fails inside guarded, changed is still false and linesChanged is not called.
    if (changed) linesChanged();
}

void PartyDocumentForm::DBGrid1DblClick()
{
    SpeedButton8Click();
}

void PartyDocumentForm::SpeedButton9Click()
{
    deleteCurrentLine();
}

void PartyDocumentForm::SpeedButton10Click()
{
    const DocumentHeader h = header();
    printEntered(h);
    // An empty party does not stop the printing; the focus just moves to its box afterwards.
    if (h.party.isEmpty()) Edit1->setFocus();
}

// Puts the whole difference into one of the two amounts, as the user chooses, and leaves the other
// at zero: with 12.50 and the first choice, firstWay is 12.50 and secondWay is 0. No difference
// returns true without asking. False means neither way was chosen, and both amounts are then zero.
bool PartyDocumentForm::settleDifference(Money difference, Money& firstWay, Money& secondWay)
{
    // Worked out afresh by every save.
    firstWay = Money();
    secondWay = Money();
    if (difference == Money()) return true;
    const QString x = difference.toString(4);
    // The question reads the same whichever amount is larger.
    switch (askDifferenceChoice(QString::fromUtf8(mCaptions.difference), QString::fromUtf8(mCaptions.firstWay).arg(x),
                                QString::fromUtf8(mCaptions.secondWay).arg(x))) {
    case 1: firstWay = difference; return true;
    case 2: secondWay = difference; return true;
    default: return false;
    }
}

void PartyDocumentForm::focusBox(int box)
{
    // Boxes are numbered from 1, so the null fills place 0; a number outside 1 to 4 moves nothing.
    QWidget* const boxes[] = {nullptr, Edit1, ComboBox1, ComboBox2, CurrencyEdit2};
    if (box > 0 && box < int(std::size(boxes))) boxes[box]->setFocus();
}

void PartyDocumentForm::clearNotes()
{
    if (mOriginalNumber) mOriginalNumber->clear();
    mRemark->clear();
}

void PartyDocumentForm::resetAfterSave()
{
    clearNotes();
    clearLines();
    // Called after clearLines so that it works on the emptied document. The party, the warehouse
    // and the date are not cleared here.
    linesChanged();
    ShowNumber();
}

} // namespace ui
