#pragma once
// The paper a report is laid out on: its size and margins in millimetres,
// the orientation, and whether a receipt's page grows with its content.

#include <QSizeF>

namespace report {

enum class Orientation { Portrait, Landscape };

struct PageSetup {
    double paperWidth = 210.0;    // the paper as it comes, portrait
    double paperLength = 297.0;
    Orientation orientation = Orientation::Portrait;
    double topMargin = 10.0;
    double bottomMargin = 10.0;
    double leftMargin = 10.0;
    double rightMargin = 10.0;
    // One page exactly as long as what is printed on it (till rolls).
    bool growsWithContent = false;

    static PageSetup a4(Orientation orientation = Orientation::Portrait, double margin = 10.0);
    // A paper of any size, down to the 58 mm receipt.
    static PageSetup custom(double width, double length, double top, double bottom, double left, double right);

    // The page as it is printed, orientation applied.
    QSizeF pageSize() const;
    double bandWidth() const { return pageSize().width() - leftMargin - rightMargin; }
    void setMargins(double all) { topMargin = bottomMargin = leftMargin = rightMargin = all; }
};

} // namespace report
