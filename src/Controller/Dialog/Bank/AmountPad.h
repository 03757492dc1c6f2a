// The amount that the safe-box tab and the transfer tab share. It never exceeds its source.
#pragma once

#include <cstdint>

#include "Controller/Dialog/Bank/BankVisit.h"
#include "View/Dialog/Bank/BankView.h"

namespace meja {

class AmountPad {
 public:
  // `source` tells the balance that the amount comes out of; `changed` follows every refresh.
  AmountPad(BankVisit& visit, BankAmountView view, std::function<int64_t()> source,
            std::function<void()> changed);

  int64_t amount() const;
  // Caps the amount and shows it.
  void Refresh();
  void Reset();

 private:
  BankAmountView view_;
  std::function<int64_t()> source_;
  std::function<void()> changed_;
  std::string strInput_ = "0";
};

}  // namespace meja
