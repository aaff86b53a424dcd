#pragma once
// The main window's pictures, drawn in code: toolbar buttons, the bars of
// the navigation bar, the diagram's titles, centres and arrows, and the tiles.

#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

namespace app::pictures {

// The 32 × 32 picture of toolbar button 1 to 9.
QPixmap toolbarIcon(int button);
// The toolbar's background: a picture on the left, the rest stretched.
void paintToolbar(QPainter& p, const QRect& area);
// The navigation bar (195 × 397) with `shown`'s heading enlarged to its band.
QPixmap navBar(int shown);
// What fills the navigation bar below its picture.
void paintNavDecoration(QPainter& p, const QRect& area);
// A title, centre or arrow picture of the diagrams, by its name, at its design size.
QPixmap diagramPicture(const QString& name);
// A tile of `number` showing its command's caption.
QPixmap tile(int number, const QString& caption);
// The strips that frame the white work area.
void paintWorkArea(QPainter& p, const QRect& area);

} // namespace app::pictures
