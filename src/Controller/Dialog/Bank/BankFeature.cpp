/*
 * Registers the bank with navigation, so that opening a BankScreen runs LoginBankCtrl's VIP check
 * first.
 */
#include "Controller/Dialog/Bank/BankFeature.h"

#include "Controller/Dialog/Bank/BankCtrl.h"

namespace meja {

void RegisterBank() {
  Navigate().Register<BankScreen>(
      [](const BankScreen& request) { Module<BankCtrl>().LoginBankCtrl(request); });
}

}  // namespace meja
