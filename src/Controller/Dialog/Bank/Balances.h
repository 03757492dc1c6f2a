// What the safe-box tab and the transfer tab both do with the player's two balances.
#pragma once

#include "View/Dialog/Bank/BankView.h"

namespace meja {

void ShowCash(const BankBalanceView& view);
void ShowSafeBox(const BankBalanceView& view);
// Only a look: the button takes taps either way, and then says what is wrong.
void ShowAsUsable(Node button, bool isUsable);

// Tells the player how much cash must stay.
void ShowRemainLimitNotice();
// Takes over the balances that an answer carries, and announces them.
void RecordBalances(const Json& answer);

}  // namespace meja
