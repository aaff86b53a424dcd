/*
 * Sets the columns of a member grid and reads the card number on the list's current row.
 */
#include "members/memberlist.h"

#include "members/datasets.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"

#include <QHeaderView>

namespace members {

void ApplyMemberListLayout(ui::DBGrid* grid)
{
    if (!grid) return;
    grid->setColumnWidths({70, 70, 70, 70, 100, 100, 70, 70, 70, 90, 90, 90, 90});
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ui::kit::fitDatesAndPhones(grid);
}

QString currentListCard()
{
    db::Dataset* list = ADODS_hyxx();
    // isOpen() is tested first, so a closed dataset is not asked for rows.
    if (!list->isOpen() || list->isEmpty()) return {};
    return list->field("会员卡号").asString();
}

} // namespace members
