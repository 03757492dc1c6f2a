// The bank's transfer tab, from which cash goes to a friend for a fee.
#pragma once

#include "Controller/Dialog/Bank/AmountPad.h"
#include "Controller/Dialog/Bank/FriendChooser.h"

namespace meja {

class TransferTab {
 public:
  // `sent` runs after each transfer.
  TransferTab(BankVisit& visit, const BankView& view, AmountPad& pad, std::function<void()> sent);

  // The player comes to this tab from another.
  void Enter() { chooser_.DropListChoice(); }
  void Refresh() const;

 private:
  void ShowReceiver() const;
  void OpenHelp();
  void OfferUpgrade();
  void Submit();

  BankVisit& visit_;
  BankTransferView view_;
  BankHelpView help_;
  AmountPad& pad_;
  std::function<void()> sent_;
  FriendChooser chooser_;
};

}  // namespace meja
