#pragma once
// The data module's datasets that the member windows and rules use, each
// made with its SQL on first use. The levels ([储值卡等级]), the points and
// reminder settings and one member by card are the data module's own
// (ADODS_czkdj, ADODS_jfsz, ADODS_txxm, ADOQ_hykhxx).

#include "platform/db/dataset.h"

#include <QDate>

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

// ---- member hub and wholesale member accounts ----
db::Dataset* ADOQ_hyxf();      // goods lines of customer-side documents from :time1 to :time2, newest first
db::Dataset* ADOQ_hycz();      // top-ups from :time1 to :time2 (date and time), newest first
db::Dataset* ADODS_hydjxx();   // the members below the chosen referral node (filtered on [介绍人])
db::Dataset* ADODS_listdjhy(); // input of the referral tree: every member but "0000"
db::Dataset* ADOQ_hygzd();     // one member's pending bills (:hykh)
db::Dataset* ADOQ_hyxfqk();    // goods lines of one member's customer-side documents (:hybh)

// Opened afresh and unfiltered, with these parameters.
void ReopenWith(db::Dataset* ds, const db::Params& params);
// ADOQ_hyxf and ADOQ_hycz over the whole days from..to; opened on LongAgo,
// a day long past, they show their columns and no rows.
inline const QDate LongAgo{2010, 1, 1};
void OpenPurchasesOfDays(const QDate& from, const QDate& to);
void OpenTopUpsOfDays(const QDate& from, const QDate& to);

// ---- event reminders ----
db::Dataset* ADODS_tmpsjtx();  // the working list [临时事件提醒], newest first
db::Dataset* ADODS_txhy();     // the reminder editor's member picker
db::Dataset* ADOQ_dqtx();      // expiry reminders due from :rq1 to :rq2 with their members

// ---- SMS ----
db::Dataset* ADODS_dxhy();     // the members to send to, as the member list shows them

} // namespace members
