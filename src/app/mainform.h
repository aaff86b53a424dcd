#pragma once
// The main window: the operator's way into every function. Commands are
// guarded by their rights; each subsystem registers the opener of the
// window a command shows, and a command without an opener stays disabled.

#include <QMainWindow>

#include <functional>

class QLabel;

class TmainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);

    // The window a command ("N39", or a toolbar action) opens; the opener runs
    // its own right check.
    void setOpener(const QString& command, std::function<void()> opener);
    bool hasOpener(const QString& command) const;
    void runCommand(const QString& command);

    // Status bar panels 0 to 2.
    QLabel* panel(int index) const { return mPanels[index]; }

    // The caption after login: title, version and the shop's name.
    void setShopCaption(const QString& shopName);
    void LayoutNavGroup();

    int NavGroup = 1;

private:
    QLabel* mPanels[3];
    QHash<QString, std::function<void()>> mOpeners;
};

extern TmainForm* mainForm;
