#include "platform/ui/partydocumentform.h"

#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace ui {

PartyDocumentForm::PartyDocumentForm(const QString& caption, const Captions& captions, QWidget* parent)
    : DocumentForm(caption, parent)
{
    setEnterMovesFocus(true);
    QWidget* page = entryPage();

    Edit1 = kit::edit(page, "Edit1");
    SpeedButton1 = makeButton(page, "SpeedButton1", QStringLiteral("…"));
    SpeedButton1->setFixedWidth(26);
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
    Edit3 = kit::edit(page, "Edit3");
    layOutAmountsFooter(captions.due, CurrencyEdit1, captions.paid, CurrencyEdit2, ComboBox2, Edit2, Edit3);
    setAmountBoxes(CurrencyEdit1, CurrencyEdit2);
    setRequiredLists(ComboBox1, ComboBox2);

    setFixedSize(780, 560);
}

void PartyDocumentForm::setLineButtons(std::initializer_list<QPushButton*> buttons)
{
    QHBoxLayout* row = lineButtonRow();
    for (QPushButton* b : buttons) row->addWidget(b);
    row->addStretch();
    for (QPushButton* b : {SpeedButton8, SpeedButton9, SpeedButton10}) row->addWidget(b);

    std::vector<QWidget*> order = {Edit1, SpeedButton1, ComboBox1, DateEdit1};
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.insert(order.end(), {SpeedButton8, SpeedButton9, SpeedButton10, DBGrid1, CurrencyEdit2, ComboBox2, Edit2,
                               Edit3, BitBtn3, BitBtn4});
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

} // namespace ui
