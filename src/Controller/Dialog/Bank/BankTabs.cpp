/*
 * Builds the operate window's four tabs around one amount pad and switches between them. The
 * safe-box and transfer tabs both work on that pad, and tell the records tab when something
 * changed. Refresh redraws the total and these two tabs, after a switch, a change of the amount or
 * a player update.
 */
#include "Controller/Dialog/Bank/BankTabs.h"

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Http/Data/GamePlayer.h"

namespace meja {

// Members are built in the order of their declaration, so the pad exists before the tabs that
// receive it. Its callbacks name tabs that are built later, which works because AmountPad's
// constructor stores them without calling them.
BankTabs::BankTabs(BankVisit& visit, const BankView& view, BankTab firstTab, SafeBoxSide firstSide)
    : lbTotal_(view.operate.lbTotal),
      amountPad_(view.operate.amount.root),
      pages_{{{BankTab::SafeBox, view.operate.tabSafeBox, view.operate.safeBox.root},
              {BankTab::Transfer, view.operate.tabTransfer, view.operate.transfer.root},
              {BankTab::Records, view.operate.tabRecords, view.operate.records.root},
              {BankTab::Password, view.operate.tabPassword, view.operate.password.root}}},
      pad_(
          visit, view.operate.amount, [this] { return safeBox_.SourceBalance(); },
          [this] { Refresh(); }),
      records_(visit, view.operate.records),
      safeBox_(visit, view.operate.safeBox, pad_, [this] { records_.OnSafeBoxChanged(); }),
      transfer_(visit, view, pad_, [this] { records_.OnTransferSent(); }),
      password_(visit, view.operate.password) {
  for (const Page& page : pages_) visit.AddClick(page.key, [this, tab = page.tab] { Select(tab); });
  Bus().Listen(visit.opening(), EventMessage::Update_Player, [this] { Refresh(); });
  visit.front = BankVisit::Window::Operate;
  view.operate.root.ShowWindow(kWindowSeconds);
  Select(firstTab);
  safeBox_.SelectSide(firstSide);
}

void BankTabs::Select(BankTab tab) {
  // Stores the new tab and compares the old one. current_ starts empty, so the constructor's first
  // call goes through, while a tap on the tab already shown does nothing.
  if (std::exchange(current_, tab) == tab) return;
  if (tab == BankTab::Transfer) {
    // On this side the amount counts against the cash.
    safeBox_.SelectSide(SafeBoxSide::Deposit);
    transfer_.Enter();
  }
  if (tab == BankTab::Records) records_.Enter();
  // What was typed into the password fields does not outlast a switch to another tab.
  if (tab != BankTab::Password) password_.ClearFields();
  for (const Page& page : pages_) {
    page.key.Set("selected", page.tab == tab);
    page.panel.SetActive(page.tab == tab);
  }
  // The pad's panel serves two tabs, so it cannot be listed in pages_ as the panel of one.
  amountPad_.SetActive(tab == BankTab::SafeBox || tab == BankTab::Transfer);
  Refresh();
}

void BankTabs::Refresh() const {
  lbTotal_.SetLabel(
      Format(_txt("[550000]总资产：[965713]%s[-][-]"), numberFormat(Player().TotalMoney())));
  safeBox_.Refresh();
  transfer_.Refresh();
}

}  // namespace meja
