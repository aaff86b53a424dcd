/*
 * Draws the start-up picture in code and shows it in a frameless window in the middle of the main
 * screen. picture builds the pixmap and needs no window, so it can also be called on its own;
 * paintEvent copies it to the window. The size 500 by 228 stands in both the constructor and
 * picture, and the two must agree.
 */
#include "app/splashform.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

TsplashForm* splashForm = nullptr;

TsplashForm::TsplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("splashForm");
    setFixedSize(500, 228);
    // Without a screen the window keeps its default place. The available area leaves out task bars
    // and panels.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QPixmap TsplashForm::picture(bool starting)
{
    QPixmap pm(500, 228);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 500, 228);
    bg.setColorAt(0, QColor(255, 236, 240));
    bg.setColorAt(1, QColor(222, 240, 255));
    p.fillRect(pm.rect(), bg);
    // Soft bubbles and a small heart: a calm picture for a shop of baby goods.
    const struct { int x, y, r; QColor c; } bubbles[] = {
        {60, 50, 38, QColor(255, 200, 210, 150)}, {440, 60, 46, QColor(190, 220, 255, 150)},
        {410, 185, 28, QColor(255, 230, 170, 160)}, {95, 190, 22, QColor(200, 240, 210, 170)}};
    for (const auto& b : bubbles) {
        p.setPen(Qt::NoPen);
        p.setBrush(b.c);
        p.drawEllipse(QPoint(b.x, b.y), b.r, b.r);
    }
    QPainterPath heart;
    // Starts at the notch, runs down the left side to the tip at (250, 104) and back up the right.
    // The sides mirror each other about x = 250, reaching control points at 226 and 274, 24 on
    // either side.
    heart.moveTo(250, 78);
    heart.cubicTo(250, 62, 226, 58, 226, 74);
    heart.cubicTo(226, 86, 250, 98, 250, 104);
    heart.cubicTo(250, 98, 274, 86, 274, 74);
    heart.cubicTo(274, 58, 250, 62, 250, 78);
    p.setBrush(QColor(240, 120, 140));
    p.drawPath(heart);
    QFont f = p.font();
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(90, 70, 110));
    p.drawText(QRect(0, 112, 500, 44), Qt::AlignCenter, QStringLiteral("母婴用品店管理系统"));
    f.setPointSize(10);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(120, 110, 130));
    if (starting) p.drawText(QRect(0, 160, 500, 24), Qt::AlignCenter, QStringLiteral("正在启动，请稍候……"));
    p.setPen(QColor(200, 180, 200));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height; at 499 by 227
    // its right and bottom edges stay inside the picture.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

void TsplashForm::paintEvent(QPaintEvent*)
{
    // Drawn once, at the first paint, and reused for later ones, with the waiting line included.
    static const QPixmap pm = picture();
    QPainter p(this);
    p.drawPixmap(0, 0, pm);
}
