/*
 * Shows a picture file unscaled in a window of exactly its size. The caller runs showPicture first
 * and shows the window only when it returns true.
 */
#include "members/photoform.h"

#include "app/mainform.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

TphotoForm* photoForm = nullptr;

TphotoForm::TphotoForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("photoForm");
    setWindowTitle(QStringLiteral("会员照片"));
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
}

bool TphotoForm::showPicture(const QString& path)
{
    const QPixmap picture(path);
    // A missing or unreadable file gives a null pixmap; the previous picture and size then stay.
    if (picture.isNull()) return false;
    Image1->setPixmap(picture);
    setFixedSize(picture.size());
    QRect over = mainForm && mainForm->isVisible() ? mainForm->frameGeometry()
                                                   : QGuiApplication::primaryScreen()->availableGeometry();
    // Margins never go below 0: over a width of 800, a picture 600 wide starts at 100 and one 1000
    // wide at the left edge.
    const int left = qMax(0, (over.width() - picture.width()) / 2);
    const int top = qMax(0, (over.height() - picture.height()) / 2);
    move(over.left() + left, over.top() + top);
    return true;
}
