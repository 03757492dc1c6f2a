// A signed-in player at the bank: VIP 5, with 120M in cash and no password.
#pragma once

#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Bank/BankCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Support/OnlineTest.h"

namespace meja {

class BankTest : public OnlineTest {
 protected:
  BankTest() {
    standin::Account& player = server.account();
    player.gold.Set(120'000'000);
    player.exp = 8'600;
    player.vip = player.vipMax = 5;
  }

  void Enter() {
    EnterLobby();
    Navigate().Register<StoreScreen>(
        [this](const StoreScreen& store) { storeScenes.push_back(store.scene); });
  }

  // Lets answers arrive and windows open or close.
  void Settle() { Advance(400ms); }

  void OpenBank(const BankScreen& request = {}) {
    Navigate().Open(request);
    Settle();
  }

  void TapAndSettle(std::string_view path) {
    Tap(path);
    Settle();
  }

  void BackAndSettle() {
    Back();
    Settle();
  }

  void Keys(std::string_view digits) {
    for (const char digit : digits) Tap(std::string("Key") + digit);
  }

  // Waits until the notice has gone by itself.
  void ExpectNotice(const std::string& text) {
    Settle();
    EXPECT_TRUE(Sees(text)) << text;
    Advance(2500ms);
    EXPECT_FALSE(Sees(text)) << text;
  }

  bool IsBankOpen() { return Module<BankCtrl>().IsOpen(); }

  std::vector<PaymentScene> storeScenes;
};

}  // namespace meja
