#pragma once
// The login window: the application's main window, hidden after a
// successful login and alive until the program ends. OperatorName is the
// operator at work.

#include "platform/ui/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TLoginForm : public ui::Form {
    Q_OBJECT
public:
    explicit TLoginForm(QWidget* parent = nullptr);

    QString OperatorName;

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void FormCreate();
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    // Closing the login window closes the connection and ends the program.
    void FormClose();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TLoginForm* LoginForm;
