#include "app/loginform.h"

#include "app/loginsession.h"
#include "app/mainform.h"
#include "app/mrtxform.h"
#include "app/operators.h"
#include "app/reminders.h"
#include "app/shopinfo.h"
#include "app/splashform.h"
#include "app/userinfoform.h"
#include "app/vekoraldmform.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TLoginForm* LoginForm = nullptr;

TLoginForm::TLoginForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("LoginForm");
    setWindowTitle(QStringLiteral("欢迎使用沃岚母婴用品管理系统"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("操作人员"), this), 0, 0);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(false);
    grid->addWidget(ComboBox1, 0, 1);
    Edit1 = ui::addEditRow(grid, 1, QStringLiteral("用户密码"), "Edit1", this, true);
    layout->addLayout(grid);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("用户登录"));
    BitBtn1->setDefault(true);   // Enter in the password box logs in
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("关闭系统"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));

    auto* notice = new QLabel(QStringLiteral("提示：首次使用请尽快更改系统超级用户的初始密码。"), this);
    notice->setFrameShape(QFrame::StyledPanel);
    notice->setObjectName("Panel1");
    layout->addWidget(notice);
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));

    // The first operator is chosen: the password is what is typed.
    setFirstBox(Edit1);
    connect(ComboBox1, &QComboBox::activated, this, &TLoginForm::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TLoginForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TLoginForm::BitBtn2Click);
    // Whichever login window is made, the program's own (LoginForm) answers for the session.
    app::setLoginSession({[] { return LoginForm ? LoginForm->OperatorName : QString(); },
                          [] { if (LoginForm) LoginForm->close(); }});
    FormCreate();
}

void TLoginForm::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->addItems(app::operatorNames());
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    OperatorName = ComboBox1->currentText();
    Edit1->clear();
    Edit1->setFocus();   // the first operator is chosen: the password is what is typed
}

void TLoginForm::ComboBox1Change()
{
    OperatorName = ComboBox1->currentText();
    Edit1->setFocus();
}

void TLoginForm::BitBtn1Click()
{
    ui::guarded([&] {
        switch (app::checkOperatorPassword(OperatorName, Edit1->text())) {
        case app::LoginCheck::NoSuchOperator:
            ui::showError(QStringLiteral("查无此人！"));
            ComboBox1->setCurrentIndex(-1);
            ComboBox1->setFocus();
            return;
        case app::LoginCheck::WrongPassword:
            ui::showError(QStringLiteral("您输入的密码不对，不能登录！"));
            Edit1->clear();
            Edit1->setFocus();
            return;
        case app::LoginCheck::Ok:
            break;
        }
        // The shop is read before anything is hidden: a database error here
        // leaves the login window up instead of a program with no window.
        const auto shop = app::readShopInformation();
        const QString shopName = shop ? shop->name : QString();

        if (splashForm) {
            splashForm->hide();
            delete splashForm;
            splashForm = nullptr;
        }
        hide();
        userinfoForm->ShopName = shopName;
        mainForm->setShopCaption(shopName);
        mainForm->showOperator(OperatorName);
        // The maximized size, also where no window manager maximizes the window.
        if (QScreen* screen = mainForm->screen()) mainForm->resize(screen->availableGeometry().size());
        mainForm->showMaximized();

        ui::guarded([&] {
            const app::ReminderSettings settings = app::readReminderSettings();
            if (settings.daily) mrtxForm->ShowDueReminders(settings, QDate::currentDate());
        });
        mainForm->layOutAfterLogin();
    });
}

void TLoginForm::BitBtn2Click()
{
    close();
}

void TLoginForm::reject()
{
    // Escape does not hide the application's main window; only closing it ends the program.
}

void TLoginForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TLoginForm::FormClose()
{
    if (vekoralDMForm) vekoralDMForm->closeAll();
    QCoreApplication::quit();
}
