// Navigator's destinations in the VIP centre, the bank and the gift mall.
#pragma once

#include <cstdint>
#include <optional>

#include "Common/Navigator.h"
#include "Host/Runtime/Json.h"

namespace meja {

class Node;

struct VipCenterScreen {};

// Applies the record (`vip`, `vipmax`, `currency`, `payup`) and shows the notice that the change
// calls for, or runs the next queued action.
struct VipLevelCheckStep {
  Json vip;
};

enum class BankTab { SafeBox, Transfer, Records, Password };
enum class SafeBoxSide { Deposit = 1, Take = 2 };

// A player who is no VIP is invited to become one instead.
struct BankScreen {
  // When absent: the safe box, or the password tab while no password is set.
  std::optional<BankTab> tab = {};
  SafeBoxSide side = SafeBoxSide::Deposit;
};

enum class GiftMallTab { GiftStore = 1, MyGift = 2 };

struct GiftMallScreen {
  std::optional<int64_t> playerId = {};  // The receiver; the signed-in player when absent.
  std::optional<int> seatId = {};        // The server's id of the receiver's seat, at a table.
  GiftMallTab defaultTab = GiftMallTab::GiftStore;
};

// A table has been built: gifts sent at it fly on this layer from now on.
struct StartTableGiftsStep {
  const Node& propLayer;
};

// The table closes, and the gift dialogs with it.
struct StopTableGiftsStep {};

}  // namespace meja
