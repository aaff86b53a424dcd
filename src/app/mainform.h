#pragma once
// The main window: the operator's way into every function through the
// command table (app::runCommand: right check, then the opener).

#include <QHash>
#include <QMainWindow>
#include <QMap>

class QAbstractButton;
class QAction;
class QLabel;
class QToolButton;
class QWidget;

class TmainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);

    // Status bar panels 0 to 2.
    QLabel* panel(int index) const { return mPanels[index]; }

    // The caption after login: title, version and the shop's name.
    void setShopCaption(const QString& shopName);
    // Status panel 1: the operator at work.
    void showOperator(const QString& operatorName);
    // Lays out the diagram of NavGroup at the work area's current width,
    // and from then on again at each size the work area is given.
    void LayoutNavGroup();
    // The login's layout: now, and again whenever the window system resizes
    // the window (a maximize may come a moment after the window shows).
    void layOutAfterLogin();
    // Enables each menu item, tile and toolbar button whose window is built.
    void refreshCommands();

    // The menu item, tile (11 to 65) or diagram picture of that name; nullptr when there is none.
    QAction* menuItem(const QString& command) const { return mMenuItems.value(command); }
    QAbstractButton* tile(int number) const { return mTiles.value(number); }
    QLabel* diagramPicture(const QString& name) const { return mPictures.value(name); }

    int NavGroup = 1;
    QString SmsSignature;
    QString SmsGatewayUrl;
    QString SmsLoginState;
    QString SmsAccount;
    QString SmsPassword;   // in memory only, never written anywhere
    QString SmsBalance;

    QWidget* Panel1;       // work area
    QWidget* Panel2;       // toolbar
    QWidget* Panel3;       // navigation bar
    QLabel* Image4;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton9;

public slots:
    void FormCreate();
    void Image4MouseDown(int X, int Y);
    void SpeedButton5Click();
    void SpeedButton9Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildToolbar();
    void buildNavigation();
    void buildWorkArea();
    // Shows only the group's pictures and tiles, placed for a work area `width` wide.
    void placeDiagram(int group, int width);
    // The exit: confirmation, automatic backup, then the login window closes. False when cancelled.
    bool exitSystem();

    QLabel* mPanels[3];
    QHash<QString, QAction*> mMenuItems;
    QMap<int, QAbstractButton*> mTiles;
    QHash<QString, QLabel*> mPictures;
    // Toolbar buttons that run a command, by the command they run.
    QHash<QString, QToolButton*> mCommandButtons;
    bool mExiting = false;
    bool mFollowsWidth = false;   // laid out once: each resize lays the diagram out again
};

extern TmainForm* mainForm;
