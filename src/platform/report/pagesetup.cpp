/*
 * Builds paper descriptions and gives the page size with the orientation applied.
 */
#include "platform/report/pagesetup.h"

namespace report {

PageSetup PageSetup::a4(Orientation orientation, double margin)
{
    PageSetup p;
    p.orientation = orientation;
    p.setMargins(margin);
    return p;
}

PageSetup PageSetup::custom(double width, double length, double top, double bottom, double left, double right)
{
    PageSetup p;
    p.paperWidth = width;
    p.paperLength = length;
    p.topMargin = top;
    p.bottomMargin = bottom;
    p.leftMargin = left;
    p.rightMargin = right;
    return p;
}

QSizeF PageSetup::pageSize() const
{
    // The stored paper stays portrait; landscape only swaps the sides here, so A4 becomes 297 by
    // 210 mm.
    return orientation == Orientation::Portrait ? QSizeF(paperWidth, paperLength) : QSizeF(paperLength, paperWidth);
}

} // namespace report
