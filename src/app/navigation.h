#pragma once
// The main window's navigation: the six groups, the bands of the bar that
// select them, and the diagram of tiles each group lays out in the work area.

#include <QList>
#include <QSize>
#include <QString>

namespace app {

inline constexpr int NavGroupCount = 6;
// Heading of a group on the bar and in the diagram's title.
QString navGroupCaption(int group);

// The open interval of Y that selects `group` on the bar while `shown` is
// shown: the shown group's band is 90 pixels, the others 50.
struct NavBand {
    int lower;
    int upper;
};
NavBand navBand(int shown, int group);
// The group a click at Y selects while `shown` is shown; 0 on a bound or
// outside every band.
int navBandGroup(int shown, int y);

// One picture of the diagrams, by its name, with its design size and top.
struct DiagramPicture {
    QString name;
    QSize size;
    int top;
};
const QList<DiagramPicture>& diagramPictures();
const DiagramPicture* findDiagramPicture(const QString& name);

// A tile: its number (group × 10 + place), the command it runs and its top
// in the group's diagram; left column or right column.
struct DiagramTile {
    int number;
    QString command;
    int top;
    bool rightColumn;
};
struct NavDiagram {
    QString title;
    QString centre;
    QString leftArrow;
    QString rightArrow;
    QList<DiagramTile> tiles;
};
const NavDiagram& navDiagram(int group);
// Every tile of every group, group by group.
QList<DiagramTile> allTiles();
QSize tileSize(int number);

// Where the pictures and tiles of a group go in a work area PW pixels wide.
struct TilePlace {
    int number;
    int left;
    int top;
};
struct DiagramLayout {
    int titleLeft;
    int centreLeft;
    int leftArrowLeft;
    int rightArrowLeft;
    QList<TilePlace> tiles;
};
DiagramLayout layoutDiagram(int group, int panelWidth);

} // namespace app
