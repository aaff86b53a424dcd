/*
 * Draws the main window's pictures in code, without image files: toolbar icons, the navigation
 * bar, diagram titles, centres and arrows, tiles, and the panels' backgrounds. Some functions
 * return a finished pixmap, which the caller keeps; the paint functions draw straight onto the
 * caller's painter within the given area. groupColour gives a group's bar entry, title and tiles
 * one common colour. Tile sizes, picture sizes and bands come from the navigation code, so what is
 * drawn agrees with what is laid out and clicked.
 */
#include "app/mainpictures.h"

#include "app/navigation.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace app::pictures {

namespace {

// One calm colour per group, used on the bar, the title and the tiles.
QColor groupColour(int group)
{
    static const QColor colours[] = {QColor(70, 130, 190), QColor(214, 104, 96), QColor(76, 160, 110),
                                     QColor(130, 100, 180), QColor(210, 140, 60), QColor(80, 140, 150)};
    // A group outside 1 to NavGroupCount is clamped, so 0 gets the first colour. The array needs
    // at least NavGroupCount entries.
    return colours[qBound(1, group, NavGroupCount) - 1];
}

QPixmap blank(QSize size)
{
    QPixmap pm(size);
    // The content of a new QPixmap is undefined until it is filled; transparent pixels let the
    // panel behind show through.
    pm.fill(Qt::transparent);
    return pm;
}

QFont pixelFont(int px, bool bold)
{
    QFont f;
    // Pixels rather than points: the pictures have fixed pixel sizes, and the text must fit them
    // at any screen resolution setting.
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void arrowHead(QPainter& p, QPointF tip, bool pointsLeft)
{
    // The base lies 6 pixels behind the tip, so to the right of it when the head points left. The
    // head is 8 pixels high and filled with the pen's colour, which the caller has to set first.
    const qreal dx = pointsLeft ? 6 : -6;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() + dx, tip.y() - 4);
    head.lineTo(tip.x() + dx, tip.y() + 4);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// A bracket from the centre's side to `branches` tiles on the far side.
QPixmap arrows(QSize size, int branches, bool pointsLeft, bool bothEnds)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 160, 175), 2, Qt::SolidLine, Qt::RoundCap));
    const qreal w = size.width(), h = size.height();
    const qreal margin = 7;
    const qreal near = pointsLeft ? w - 2 : 2;     // the centre's side
    const qreal far = pointsLeft ? 2 : w - 2;      // the tiles' side
    const qreal spine = w / 2;
    const qreal mid = h / 2;
    p.drawLine(QPointF(near, mid), QPointF(spine, mid));
    // A head reaches 4 pixels above and below its line, so a margin of 7 keeps the outermost heads
    // inside the picture.
    const qreal first = margin, last = h - margin;
    p.drawLine(QPointF(spine, first), QPointF(spine, last));
    for (int i = 0; i < branches; ++i) {
        // Spreads the branches evenly from first to last. With h = 100 and three branches, first
        // is 7 and last is 93, which gives y = 7, 50 and 93. A single branch goes to the middle,
        // as the formula would divide by zero.
        const qreal y = branches == 1 ? mid : first + (last - first) * i / (branches - 1);
        p.drawLine(QPointF(spine, y), QPointF(far, y));
        arrowHead(p, QPointF(far, y), pointsLeft);
    }
    // The second head sits at the centre's side and points the opposite way, towards the centre.
    if (bothEnds) arrowHead(p, QPointF(near, mid), !pointsLeft);
    return pm;
}

QPixmap title(int group)
{
    QPixmap pm = blank({200, 60});
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = groupColour(group);
    QLinearGradient g(0, 0, 0, 60);
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c);
    p.setPen(QPen(c.darker(115), 1));
    p.setBrush(g);
    // The half-pixel offsets put the 1-pixel border exactly on a row or column of pixels; on whole
    // coordinates antialiasing would blur it over two.
    p.drawRoundedRect(QRectF(1.5, 1.5, 197, 57), 12, 12);
    p.setFont(pixelFont(24, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 200, 60), Qt::AlignCenter, navGroupCaption(group));
    return pm;
}

// The centre of the goods groups: a parcel.
QPixmap parcel()
{
    QPixmap pm = blank({70, 100});
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 115, 70), 2));
    p.setBrush(QColor(232, 200, 150));
    p.drawRoundedRect(QRectF(8, 28, 54, 44), 4, 4);
    p.setBrush(QColor(215, 175, 120));
    p.drawRect(QRectF(8, 28, 54, 10));
    p.setPen(QPen(QColor(190, 80, 80), 3));
    p.drawLine(QPointF(35, 28), QPointF(35, 72));
    return pm;
}

// The centre of the settings group: a gear.
QPixmap gear()
{
    QPixmap pm = blank({60, 60});
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the picture, because rotate() turns about the origin.
    p.translate(30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 140, 155));
    // Eight teeth at 45 degrees make the full turn. Each spans radius 13 to 25, and the disc of
    // radius 17 drawn afterwards covers the inner ends.
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-4, -25, 8, 12), 2, 2);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 17, 17);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 7, 7);
    return pm;
}

} // namespace

// Buttons are numbered from 1 to 9 as in the toolbar; another number gives an empty transparent
// icon.
QPixmap toolbarIcon(int button)
{
    QPixmap pm = blank({32, 32});
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(60, 90, 130);
    const QColor fill(200, 222, 245);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    switch (button) {
    case 1: { // a shopping bag
        p.drawRoundedRect(QRectF(6, 11, 20, 17), 3, 3);
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // 0 to 180 * 16 is the upper half: the handle.
        p.drawArc(QRectF(11, 4, 10, 13), 0, 180 * 16);
        break;
    }
    case 2: // a member
        p.drawEllipse(QPointF(16, 10), 6, 6);
        // The rectangle reaches down to y = 37, below the icon, but only its upper half is drawn,
        // from 17 to 27.
        p.drawChord(QRectF(5, 17, 22, 20), 0, 180 * 16);
        break;
    case 3: // a coin
        p.setBrush(QColor(250, 225, 140));
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.setFont(pixelFont(15, true));
        p.drawText(QRect(4, 4, 24, 24), Qt::AlignCenter, QStringLiteral("¥"));
        break;
    case 4: // an envelope
        p.drawRect(QRectF(4, 8, 24, 17));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(16, 18), QPointF(28, 8)}));
        break;
    case 5: // a question mark
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.setFont(pixelFont(17, true));
        p.drawText(QRect(4, 4, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 6: // a key
        p.drawEllipse(QPointF(10, 16), 6, 6);
        p.drawLine(QPointF(16, 16), QPointF(28, 16));
        p.drawLine(QPointF(24, 16), QPointF(24, 21));
        p.drawLine(QPointF(28, 16), QPointF(28, 21));
        break;
    case 7: { // a shop front
        p.drawRect(QRectF(6, 14, 20, 14));
        p.setBrush(QColor(245, 170, 160));
        p.drawPolygon(QPolygonF({QPointF(3, 14), QPointF(8, 5), QPointF(24, 5), QPointF(29, 14)}));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(13, 19, 6, 9));
        break;
    }
    case 8: // two people taking turns
        p.setBrush(Qt::NoBrush);
        // The arcs cover 30 to 180 and 210 to 360 degrees. The heads below sit where each arc
        // starts, next to the 30-degree gaps.
        p.drawArc(QRectF(5, 5, 22, 22), 30 * 16, 150 * 16);
        p.drawArc(QRectF(5, 5, 22, 22), 210 * 16, 150 * 16);
        arrowHead(p, QPointF(26.5, 10.5), false);
        arrowHead(p, QPointF(5.5, 21.5), true);
        break;
    case 9: // leave
        p.setPen(QPen(QColor(190, 70, 70), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(5, 6, 22, 22), 120 * 16, -240 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 15));
        break;
    default: break;
    }
    return pm;
}

void paintToolbar(QPainter& p, const QRect& area)
{
    QLinearGradient bg(0, area.top(), 0, area.bottom());
    bg.setColorAt(0, QColor(246, 249, 253));
    bg.setColorAt(1, QColor(222, 232, 244));
    p.fillRect(area, bg);
    // The picture on the left: a light panel behind the nine buttons.
    const QRect left(area.left(), area.top(), qMin(area.width(), 790), area.height());
    QLinearGradient lg(left.topLeft(), left.topRight());
    // The alpha falls from 200 to 0, so the light panel fades out to the right instead of ending
    // at a visible edge.
    lg.setColorAt(0, QColor(255, 255, 255, 200));
    lg.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(left, lg);
    p.setPen(QColor(180, 195, 215));
    p.drawLine(area.bottomLeft(), area.bottomRight());
}

QPixmap navBar(int shown)
{
    QPixmap pm(QSize(195, 397));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(pm.rect(), QColor(236, 241, 247));
    // The bar's heading.
    QLinearGradient head(0, 0, 0, 32);
    head.setColorAt(0, QColor(95, 120, 150));
    head.setColorAt(1, QColor(70, 92, 120));
    p.fillRect(QRect(0, 0, 195, 32), head);
    p.setFont(pixelFont(15, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 195, 32), Qt::AlignCenter, QStringLiteral("功能导航"));

    for (int g = 1; g <= NavGroupCount; ++g) {
        // Where a band lies depends on the group shown, so both numbers are needed;
        // Image4MouseDown passes the shown group for the same reason.
        const NavBand b = navBand(shown, g);
        // lower is the smaller y, the band's top edge. A band from 40 to 80 gives a box from 41.5
        // to 79.5, which leaves a narrow gap between neighbours.
        const QRectF r(12, b.lower + 1.5, 179, b.upper - b.lower - 2);
        const QColor c = groupColour(g);
        if (g == shown) {
            QLinearGradient fill(0, r.top(), 0, r.bottom());
            fill.setColorAt(0, c.lighter(125));
            fill.setColorAt(1, c);
            p.setPen(QPen(c.darker(115), 1));
            p.setBrush(fill);
            p.drawRoundedRect(r, 8, 8);
            p.setPen(Qt::white);
            p.setFont(pixelFont(20, true));
            // Leaving out the bottom 22 pixels centres the caption higher and makes room for the
            // small line below it.
            p.drawText(r.adjusted(0, 0, 0, -22), Qt::AlignCenter, navGroupCaption(g));
            p.setFont(pixelFont(12, false));
            // Whatever the height of the band, this is a strip 28 pixels high that ends 6 above
            // the bottom.
            p.drawText(r.adjusted(0, r.height() - 34, 0, -6), Qt::AlignCenter, QStringLiteral("◆ 当前功能组 ◆"));
        } else {
            p.setPen(QPen(QColor(190, 200, 212), 1));
            p.setBrush(QColor(250, 251, 253));
            p.drawRoundedRect(r, 8, 8);
            p.setBrush(c);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(r.left() + 18, r.center().y()), 5, 5);
            p.setPen(QColor(60, 70, 85));
            p.setFont(pixelFont(15, true));
            // The dot ends 23 pixels from the left edge, so text that starts at 30 stays clear of
            // it.
            p.drawText(r.adjusted(30, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, navGroupCaption(g));
        }
    }
    return pm;
}

void paintNavDecoration(QPainter& p, const QRect& area)
{
    QLinearGradient g(0, area.top(), 0, area.bottom());
    g.setColorAt(0, QColor(236, 241, 247));
    g.setColorAt(1, QColor(214, 225, 238));
    p.fillRect(area, g);
    p.setPen(QColor(190, 200, 212));
    p.drawLine(area.topRight(), area.bottomRight());
}

QPixmap diagramPicture(const QString& name)
{
    const DiagramPicture* d = findDiagramPicture(name);
    if (!d) return {};
    // The order is the order of the groups: "Image_kcgl" at index 2 becomes the title of group 3.
    static const QStringList titles = {"Image_jhgl", "Image_xsgl", "Image_kcgl", "Image_tjbb", "Image_rcgl", "Image_xtsz"};
    if (titles.contains(name)) return title(int(titles.indexOf(name)) + 1);
    if (name == "Image_ckxx") return parcel();
    if (name == "Image_xtxx") return gear();
    const bool left = name.contains("left") || name.contains("lr");
    // The name carries the shape: its last character is the number of branches, "left" or "lr"
    // points them left, and "lr" adds the head at the centre's side. A name ending in 3 gets three
    // branches; without a digit at the end digitValue() is -1 and none is drawn.
    const int branches = name.back().digitValue();
    return arrows(d->size, branches, left, name.contains("lr"));
}

QPixmap tile(int number, const QString& caption)
{
    const QSize size = tileSize(number);
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The tens digit of a tile's number is its group: tile 34 takes the colour of group 3.
    const QColor c = groupColour(number / 10);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, c.lighter(175));
    p.setPen(QPen(c, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The group's stripe fills x = 4 to 9 and leaves 7 pixels free above and below; the caption's
    // area starts at 10, to the right of it.
    p.drawRoundedRect(QRectF(4, 7, 5, size.height() - 14), 2, 2);
    p.setPen(QColor(45, 55, 70));
    p.setFont(pixelFont(14, true));
    p.drawText(QRectF(10, 0, size.width() - 12, size.height()), Qt::AlignCenter, caption);
    return pm;
}

void paintWorkArea(QPainter& p, const QRect& area)
{
    p.fillRect(area, Qt::white);
    const int strip = 6;
    QLinearGradient top(0, area.top(), 0, area.top() + strip);
    top.setColorAt(0, QColor(200, 215, 235));
    top.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(QRect(area.left(), area.top(), area.width(), strip), top);
    QLinearGradient bottom(0, area.bottom() - strip, 0, area.bottom());
    bottom.setColorAt(0, QColor(255, 255, 255));
    bottom.setColorAt(1, QColor(200, 215, 235));
    // QRect::bottom() is the last row itself, not the one after it. For an area of rows 0 to 99
    // the strip must start at 99 - 6 + 1 = 94 to cover its six rows and end exactly at the edge.
    p.fillRect(QRect(area.left(), area.bottom() - strip + 1, area.width(), strip), bottom);
}

} // namespace app::pictures
