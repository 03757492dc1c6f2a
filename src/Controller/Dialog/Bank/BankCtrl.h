// The bank, where a VIP keeps gold in a safe box behind a password and sends gold to friends.
#pragma once

#include <optional>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Bank/BankTabs.h"
#include "Controller/Dialog/Bank/PasswordCheck.h"

namespace meja {

class BankCtrl : public Dialog<BankView, BankScreen> {
 public:
  // Each of the view's windows plays its own animation.
  BankCtrl() : Dialog({.openSeconds = 0}) {}

  // The way in. A player who is no VIP is invited to become one, and gets in only to fetch gold
  // that is still in the safe box.
  void LoginBankCtrl(const BankScreen& request = {});

 private:
  void OnCreate() override;
  void OnCloseClick() override;
  void OnClose() override;
  void OfferVip();
  void OpenTabs();
  void AskCustomerService();

  std::optional<BankVisit> visit_;
  std::optional<PasswordCheck> check_;
  std::optional<BankTabs> tabs_;
};

}  // namespace meja
