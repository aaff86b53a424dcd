#include "finance/dialogs.h"

// The dialogs are still to come; until then the hub's buttons save nothing.

namespace finance {

bool OpenPayOut(const QString&) { return false; }
bool OpenPayIn(const QString&) { return false; }
bool OpenTransfer(const QString&) { return false; }
void OpenOpeningBalances() {}
bool OpenAssetIncrease() { return false; }
bool OpenAssetDecrease() { return false; }
bool OpenAssetOpening() { return false; }

} // namespace finance
