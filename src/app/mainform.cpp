#include "mainform.h"

#include <QLabel>
#include <QStatusBar>

TmainForm* mainForm = nullptr;

TmainForm::TmainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("mainForm");
    setWindowTitle(QStringLiteral("沃岚母婴用品店管理系统"));
    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar1");
    setStatusBar(bar);
    const int widths[3] = {400, 160, 300};
    for (int i = 0; i < 3; ++i) {
        mPanels[i] = new QLabel(this);
        mPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        mPanels[i]->setFixedWidth(widths[i]);
        bar->addWidget(mPanels[i]);
    }
    mPanels[0]->setText(QStringLiteral(" 母婴用品店管理系统  祝您生意兴隆！"));
}

void TmainForm::setShopCaption(const QString& shopName)
{
    setWindowTitle(QStringLiteral("沃岚母婴用品店管理系统6.2版     用户名称：") + shopName);
    mPanels[2]->setText(QStringLiteral(" 本软件使用单位：") + shopName);
}

void TmainForm::LayoutNavGroup()
{
}
