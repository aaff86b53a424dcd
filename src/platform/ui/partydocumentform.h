#pragma once
// Base of the goods documents with a party (the supplier or the customer):
// the party's box with its picker button, the warehouse and the date above
// the lines; the line buttons ending in 修改, 删除 and 打印; the amount due,
// the amount paid, the handler, the original number (unless a document has
// none) and the remark below.
// The base runs the party's picker, 修改 (the button and a double click on
// the grid), 删除, 打印, the payment-difference question, a refusal's
// message and focus, and the reset after a save; a document names the
// captions, adds its own line buttons and says what its lines, its picker
// and its print are.

#include "platform/ui/documentform.h"
#include "platform/ui/messages.h"

#include <initializer_list>
#include <optional>

class QComboBox;
class QLineEdit;

namespace ui {

class PartyDocumentForm : public DocumentForm {
    Q_OBJECT
public:
    struct Captions {
        const char* party;
        const char* warehouse;
        const char* date;
        const char* due;
        const char* paid;
        // The payment-difference question and its two ways, %1 the difference.
        const char* difference;
        const char* firstWay;
        const char* secondWay;
        // Without the original number's box: Edit2 is then the remark.
        bool originalNumber = true;
    };
    PartyDocumentForm(const QString& caption, const Captions& captions, QWidget* parent = nullptr);

    QLineEdit* Edit1;                // the party
    QPushButton* SpeedButton1;       // the party's picker
    QComboBox* ComboBox1;            // the warehouse
    QPushButton* SpeedButton8;       // 修改
    QPushButton* SpeedButton9;       // 删除
    QPushButton* SpeedButton10;      // 打印
    CurrencyEdit* CurrencyEdit1;     // the amount due
    CurrencyEdit* CurrencyEdit2;     // the amount paid
    QComboBox* ComboBox2;            // 经办人
    QLineEdit* Edit2;                // 原始单号, or the remark in a document without one
    QLineEdit* Edit3 = nullptr;      // 备注 after the original number

    QLineEdit* originalNumberBox() const { return mOriginalNumber; }
    QLineEdit* remarkBox() const { return mRemark; }

    // With the party, the original number and the remark.
    DocumentHeader header() const override;

public slots:
    void SpeedButton1Click();
    void SpeedButton8Click();
    void DBGrid1DblClick();
    void SpeedButton9Click();
    void SpeedButton10Click();

protected:
    // The document's own line buttons, before 修改, 删除 and 打印; Enter and
    // Tab then go through the boxes in the order they are read.
    void setLineButtons(std::initializer_list<QPushButton*> buttons);

    // The party's picker; a choice fills the party's boxes.
    virtual void pickParty() = 0;
    // 修改 of the current line, the buffer holding one: true when the line changed.
    virtual bool changeLine() = 0;
    // The document on the screen with its lines in the print preview. The
    // print refuses a header without its party; the party's box then gets the focus.
    virtual void printEntered(const DocumentHeader& header) = 0;
    // Every line of the buffer dropped.
    virtual void clearLines() = 0;
    // The payment-difference dialog: 1 its first way, 2 its second, anything else cancelled.
    virtual int askDifferenceChoice(const QString& caption, const QString& first, const QString& second) = 0;

    // The difference between the amounts due and paid, asked about unless
    // there is none: it goes to firstWay or secondWay as chosen, the other
    // becoming zero (both when there is none). False when cancelled.
    bool settleDifference(Money difference, Money& firstWay, Money& secondWay);

    // True when a save's check found nothing; otherwise its message, then the
    // focus on the box it names. A problem's Box lists None, the party, the
    // warehouse, the handler and the amount paid, in that order.
    template <typename Problem>
    bool passes(const std::optional<Problem>& problem)
    {
        static_assert(static_cast<int>(Problem::Box::Paid) == 4, "Box: none, party, warehouse, handler, paid");
        if (!problem) return true;
        messageBox(problem->message, problem->warning ? Icon::Warning : Icon::Error);
        focusBox(static_cast<int>(problem->box));
        return false;
    }

    // The original number and the remark emptied, the lines dropped, the next number shown.
    void resetAfterSave() override;
    // The original number and the remark emptied.
    void clearNotes();

private:
    void focusBox(int box);

    Captions mCaptions;
    QLineEdit* mOriginalNumber = nullptr;
    QLineEdit* mRemark = nullptr;
};

} // namespace ui
