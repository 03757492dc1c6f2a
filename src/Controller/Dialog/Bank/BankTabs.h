// The bank's operate window: it holds the four tabs together and keeps their figures current.
#pragma once

#include <array>

#include "Controller/Dialog/Bank/PasswordTab.h"
#include "Controller/Dialog/Bank/RecordsTab.h"
#include "Controller/Dialog/Bank/SafeBoxTab.h"
#include "Controller/Dialog/Bank/TransferTab.h"

namespace meja {

class BankTabs {
 public:
  // Opens the window.
  BankTabs(BankVisit& visit, const BankView& view, BankTab firstTab, SafeBoxSide firstSide);

 private:
  struct Page {
    BankTab tab;
    Node key;
    Node panel;
  };

  void Select(BankTab tab);
  void Refresh() const;

  Node lbTotal_;
  Node amountPad_;
  std::array<Page, 4> pages_;
  AmountPad pad_;
  RecordsTab records_;
  SafeBoxTab safeBox_;
  TransferTab transfer_;
  PasswordTab password_;
  std::optional<BankTab> current_;
};

}  // namespace meja
