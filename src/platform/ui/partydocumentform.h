#pragma once
// Base of the goods documents with a party (the supplier or the customer):
// the party's box with its picker button, the warehouse and the date above
// the lines; the line buttons ending in 修改, 删除 and 打印; the amount due,
// the amount paid, the handler, the original number and the remark below.
// A document names the captions, adds its own line buttons and says what
// its buttons do.

#include "platform/ui/documentform.h"

#include <initializer_list>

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
    QLineEdit* Edit2;                // 原始单号
    QLineEdit* Edit3;                // 备注

protected:
    // The document's own line buttons, before 修改, 删除 and 打印; Enter and
    // Tab then go through the boxes in the order they are read.
    void setLineButtons(std::initializer_list<QPushButton*> buttons);
};

} // namespace ui
