// The bank's safe-box tab: deposits and withdrawals.
#pragma once

#include <optional>

#include "Common/Destinations/Vip.h"
#include "Controller/Dialog/Bank/AmountPad.h"

namespace meja {

// What is sent for a wanted deposit, or nothing when the remain limit refuses it. A deposit that
// would leave too little cash is lowered by the limit, so that depositing everything leaves just
// that much.
std::optional<int64_t> AllowedDeposit(int64_t wanted, int64_t cash, int64_t remainLimit);

class SafeBoxTab {
 public:
  // `moved` runs after each deposit and withdrawal.
  SafeBoxTab(BankVisit& visit, BankSafeBoxView view, AmountPad& pad, std::function<void()> moved);

  void SelectSide(SafeBoxSide side);
  // The balance that the current side takes from.
  int64_t SourceBalance() const;
  void Refresh() const;

 private:
  bool IsDeposit() const { return side_ == SafeBoxSide::Deposit; }
  bool NeedsVip() const;
  void Submit();

  BankVisit& visit_;
  BankSafeBoxView view_;
  AmountPad& pad_;
  std::function<void()> moved_;
  SafeBoxSide side_ = SafeBoxSide::Deposit;
};

}  // namespace meja
