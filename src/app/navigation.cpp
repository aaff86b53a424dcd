/*
 * Computes the geometry of the navigation bar and of the six group diagrams, without drawing
 * anything. A click's Y becomes a group through navBandGroup, which tests the bands navBand stacks
 * from the top. layoutDiagram then takes that group's fixed table of tiles and picture names,
 * looks up the picture widths and centres the whole in the given panel. The tables are static and
 * constant, so references and pointers into them stay valid.
 */
#include "app/navigation.h"

#include "platform/money.h"

namespace app {

namespace {
constexpr int BarTop = 32;
constexpr int ShownBand = 90;
constexpr int OtherBand = 50;
constexpr int TileGap = 5;
} // namespace

QString navGroupCaption(int group)
{
    static const char* const captions[] = {"进货管理", "销售管理", "库存管理", "统计报表", "日常管理", "系统设置"};
    if (group < 1 || group > NavGroupCount) return {};
    return QString::fromUtf8(captions[group - 1]);
}

// Walks down from BarTop, adding one band per group and leaving one pixel between them. With shown
// = 2 the bands are 32–82, 83–173 and 174–224 for groups 1 to 3. The loop ends only on reaching
// `group`, so that must be 1 or more; a `shown` outside the groups gives every band 50.
NavBand navBand(int shown, int group)
{
    int lower = BarTop;
    for (int g = 1;; ++g) {
        const int upper = lower + (g == shown ? ShownBand : OtherBand);
        if (g == group) return {lower, upper};
        lower = upper + 1;
    }
}

int navBandGroup(int shown, int y)
{
    for (int g = 1; g <= NavGroupCount; ++g) {
        const NavBand b = navBand(shown, g);
        // Both bounds are excluded: with shown = 2, y = 82 and y = 83 select nothing, while 84
        // selects group 2.
        if (b.lower < y && y < b.upper) return g;
    }
    return 0;
}

const QList<DiagramPicture>& diagramPictures()
{
    // The arrows differ in height but share a middle: 208 + 65 and 198 + 75 give 273, and 176 +
    // 97.5 gives 273.5. Change a height and its top together.
    static const QList<DiagramPicture> list = {
        {"Image_jhgl", {200, 60}, 80},     {"Image_xsgl", {200, 60}, 80},     {"Image_kcgl", {200, 60}, 80},
        {"Image_tjbb", {200, 60}, 80},     {"Image_rcgl", {200, 60}, 80},     {"Image_xtsz", {200, 60}, 80},
        {"Image_ckxx", {70, 100}, 206},    {"Image_xtxx", {60, 60}, 236},     {"Image_arlr2", {60, 130}, 208},
        {"Image_arlr3", {60, 130}, 208},   {"Image_arleft2", {60, 130}, 208}, {"Image_arleft3", {60, 150}, 198},
        {"Image_arright3", {60, 150}, 198}, {"Image_arleft4", {60, 195}, 176}, {"Image_arright4", {60, 195}, 176},
    };
    return list;
}

const DiagramPicture* findDiagramPicture(const QString& name)
{
    for (const DiagramPicture& p : diagramPictures())
        if (p.name == name) return &p;
    return nullptr;
}

// Each picture name here must also be in diagramPictures(), because layoutDiagram uses the lookup
// without a null check. Command names do not follow the tile numbers: tile 55 runs N52 and tile 62
// runs N42.
const NavDiagram& navDiagram(int group)
{
    static const QList<NavDiagram> diagrams = {
        {"Image_jhgl", "Image_ckxx", "Image_arlr2", "Image_arright3",
         {{11, "N10", 200, false}, {12, "N11", 312, false},
          {13, "N12", 186, true}, {14, "N13", 258, true}, {15, "N14", 330, true}}},
        {"Image_xsgl", "Image_ckxx", "Image_arleft3", "Image_arright3",
         {{21, "N15", 186, false}, {22, "N16", 258, false}, {23, "N17", 330, false},
          {24, "N18", 186, true}, {25, "N19", 258, true}, {26, "N20", 330, true}}},
        {"Image_kcgl", "Image_ckxx", "Image_arlr3", "Image_arright3",
         {{31, "N21", 186, false}, {32, "N22", 258, false}, {33, "N23", 330, false},
          {34, "N24", 186, true}, {35, "N25", 258, true}, {36, "N26", 330, true}}},
        {"Image_tjbb", "Image_ckxx", "Image_arleft4", "Image_arright4",
         {{41, "N27", 160, false}, {42, "N28", 225, false}, {43, "N29", 290, false}, {44, "N30", 355, false},
          {45, "N31", 160, true}, {46, "N32", 225, true}, {47, "N33", 290, true}, {48, "N34", 355, true}}},
        {"Image_rcgl", "Image_ckxx", "Image_arleft2", "Image_arright3",
         {{51, "N35", 200, false}, {52, "N36", 312, false},
          {53, "N37", 186, true}, {54, "N38", 258, true}, {55, "N52", 330, true}}},
        {"Image_xtsz", "Image_xtxx", "Image_arleft2", "Image_arright3",
         {{61, "N39", 200, false}, {62, "N42", 312, false},
          {63, "N40", 186, true}, {64, "N41", 258, true}, {65, "N43", 330, true}}},
    };
    // A group out of range is clamped: 0 gives the first diagram and 9 the sixth.
    return diagrams[qBound(1, group, NavGroupCount) - 1];
}

QList<DiagramTile> allTiles()
{
    QList<DiagramTile> out;
    for (int g = 1; g <= NavGroupCount; ++g) out += navDiagram(g).tiles;
    return out;
}

QSize tileSize(int number)
{
    // The tens digit is the group, so 48 gives 4 and the widest tile.
    switch (number / 10) {
    case 3: return {107, 32};
    case 4: return {152, 32};
    default: return {137, 32};
    }
}

// For group 1 in a panel of 800 the title goes to 300 and the centre to 365. The left arrow goes
// to (800 - 60 - 60 - 70) / 2 = 305 and the right one to 305 + 60 + 70 = 435. Left tiles start at
// 305 - 137 - 5 = 163, right tiles at 435 + 60 + 5 = 500. A narrow panel gives negative positions:
// at 400 the left tiles start at -37.
DiagramLayout layoutDiagram(int group, int panelWidth)
{
    const NavDiagram& d = navDiagram(group);
    const int title = findDiagramPicture(d.title)->size.width();
    const int centre = findDiagramPicture(d.centre)->size.width();
    const int leftArrow = findDiagramPicture(d.leftArrow)->size.width();
    const int rightArrow = findDiagramPicture(d.rightArrow)->size.width();
    // As a double it keeps the half of an odd remainder, such as 601 / 2 = 300.5, for nearestInt
    // to round.
    const double pw = panelWidth;

    DiagramLayout out;
    out.titleLeft = int(money::nearestInt((pw - title) / 2));
    out.centreLeft = int(money::nearestInt((pw - centre) / 2));
    out.leftArrowLeft = int(money::nearestInt((pw - leftArrow - rightArrow - centre) / 2));
    out.rightArrowLeft = out.leftArrowLeft + leftArrow + centre;
    for (const DiagramTile& t : d.tiles) {
        const int left = t.rightColumn ? out.rightArrowLeft + rightArrow + TileGap
                                       : out.leftArrowLeft - tileSize(t.number).width() - TileGap;
        out.tiles.append({t.number, left, t.top});
    }
    return out;
}

} // namespace app
