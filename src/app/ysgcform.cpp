/*
 * Shows a small frameless message window while a long run blocks the event loop. BusyWindow ties
 * showing and hiding to a scope and shares the single global window, so of two nested scopes the
 * inner one's end hides it for both.
 */
#include "app/ysgcform.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TysgcForm* ysgcForm = nullptr;

TysgcForm::TysgcForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("ysgcForm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QLabel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setAlignment(Qt::AlignCenter);
    // Without a window frame the panel's own border sets it off from the window below.
    Panel1->setStyleSheet(QStringLiteral("QLabel { border: 2px solid #5a86b8; background: #f3f7fb; }"));
    QFont f = Panel1->font();
    f.setPointSize(f.pointSize() + 3);
    Panel1->setFont(f);
    layout->addWidget(Panel1);
    setFixedSize(320, 90);
}

void TysgcForm::showBusy(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    Panel1->setText(text);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    // The caller's run handles no events, so the window is painted now; user input stays queued
    // meanwhile.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace app {

BusyWindow::BusyWindow(const QString& caption, const QString& text)
{
    // Without the global window the scope simply shows nothing.
    if (ysgcForm) ysgcForm->showBusy(caption, text);
}

BusyWindow::~BusyWindow()
{
    if (ysgcForm) ysgcForm->hide();
}

} // namespace app
