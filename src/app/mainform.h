#pragma once
// The main window: the operator's way into every function through the
// command table (app::runCommand: right check, then the opener).

#include <QMainWindow>

class QLabel;

class TmainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);

    // Status bar panels 0 to 2.
    QLabel* panel(int index) const { return mPanels[index]; }

    // The caption after login: title, version and the shop's name.
    void setShopCaption(const QString& shopName);
    void LayoutNavGroup();

    int NavGroup = 1;

private:
    QLabel* mPanels[3];
};

extern TmainForm* mainForm;
