#pragma once
// The data module's datasets that the member windows and rules use, each
// made with its SQL on first use. The levels ([储值卡等级]), the points and
// reminder settings and one member by card are the data module's own
// (ADODS_czkdj, ADODS_jfsz, ADODS_txxm, ADOQ_hykhxx).

#include "platform/db/dataset.h"

namespace members {

// The member list shared by the member hub, the wholesale member accounts
// and the card operations: thirteen columns, [卡内余额] being [卡内金额].
db::Dataset* ADODS_hyxx();

// ---- card settings ----
db::Dataset* ADODS_yhfs();     // discount schemes
db::Dataset* ADODS_sytssp();   // every goods, to pick points goods from
db::Dataset* ADODS_jfsp();     // points goods
db::Dataset* ADODS_sydhsp();   // every goods, to pick gift goods from
db::Dataset* ADODS_dhsp();     // gift goods
db::Dataset* ADOQ_dhspjl();    // gifts given from :time1 to :time2, newest first
db::Dataset* ADODS_djmc();     // level names, for the entry dialog
db::Dataset* ADODS_yhmc();     // scheme names, for the entry dialog
db::Dataset* ADOQ_yhfsbh();    // one scheme by [编号] (:bh)
db::Dataset* ADOQ_yhfsmc();    // one scheme by name (:hykmc)

// ---- member entry ----
db::Dataset* ADODS_jsrxx();    // the referrer picker: every member but "0000"
db::Dataset* ADOQ_hydqtx();    // the expiry reminders being edited in the entry dialog
db::Dataset* ADODS_sjmc();     // expiry event names
db::Dataset* ADOQ_czkdjmc();   // one level by name (:hykjb)

// ---- card operations ----
db::Dataset* ADODS_zrhy();     // the transfer's target picker: every member but "0000"

} // namespace members
