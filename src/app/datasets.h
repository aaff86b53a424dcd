#pragma once
// The data module's datasets that the frame's windows use (login, daily
// reminder, operators and rights), each made with its SQL on first use.

#include "platform/db/dataset.h"

namespace app {

db::Dataset* ADODS_sjtx();       // event reminders, in table order
db::Dataset* ADODS_listhyxx();   // cards with their balances and birthdays
db::Dataset* ADODS_mrtx();       // the daily reminder list
db::Dataset* ADOQ_mrdqtx();      // expiry reminders due on :txsj
db::Dataset* ADODS_gzry();       // operators but the super user
db::Dataset* ADOQ_czqx();        // one operator's rights, edits held until written together
db::Dataset* ADODS_gzqx();       // the rights catalogue
db::Dataset* ADOQ_findsamery();  // one operator by name

} // namespace app
