#pragma once
// The member list ADODS_hyxx as the member hub and the wholesale member
// accounts show it, and its refresh after a card operation wrote to it.

#include <QString>

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
}

namespace members {

// Titles centred; widths 70, 70, 70, 70, 100, 100, 70, 70, 70, 90, 90, 90, 90.
void ApplyMemberListLayout(ui::DBGrid* grid);

// Reopens the list when it is open (its filter stays) and lays out the
// caller's grid again; grid may be nullptr.
void RefreshMemberList(ui::DBGrid* grid);

// The card of the list's current row; empty when the list is closed or empty.
QString currentListCard();

} // namespace members
