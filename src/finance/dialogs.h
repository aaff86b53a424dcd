#pragma once
// The finance dialogs as the hub opens them: each fills its dialog from
// what the hub holds, shows it modally and says whether it saved. The
// hub's lists follow the change notices of a save; its figures it reads
// again itself.

#include "finance/incomeexpense.h"

#include <QString>

namespace finance {

// 出款 and 进款 on the account of the hub's current row.
bool OpenPayOut(const QString& account);
bool OpenPayIn(const QString& account);
// 银行转帐 from the account of the hub's current row.
bool OpenTransfer(const QString& fromAccount);
// 期初建帐 of the cash page: the accounts with their opening amounts.
void OpenOpeningBalances();

// The fixed assets' dialogs.
bool OpenAssetIncrease();
bool OpenAssetDecrease();
bool OpenAssetOpening();

// 增加费用 and 增加收入; from..to: the hub's range, whose summary a save rebuilds.
bool OpenIncomeExpenseEntry(EntryKind kind, const QString& from, const QString& to);
// The item list of that kind; true when the entry window is to refill its items
// (退出, not the title bar).
bool OpenItemList(EntryKind kind);

} // namespace finance
