// The free-gold centre in the lobby, against the stand-in's free gold.
#pragma once

#include "Common/Destinations/Rewards.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/StoreTest.h"
#include "standin/FreeGold.h"

namespace meja {

class FreeGoldTest : public StoreTest {
 protected:
  static constexpr auto kClaim = "Base.getMoneyReward";

  void SetUp() override {
    StoreTest::SetUp();
    EnterLobbyWithPrices();
  }

  void OpenCentre(std::optional<int> tab = {}) {
    Navigate().Open(FreeGoldScreen{tab});
    Advance(1s);
  }
  void SelectTab(int tab) {
    Tap("BlackBack/Tab_" + std::to_string(tab));
    Advance(1s);
  }
  void CloseCentre() {
    Tap("FreeGoldView/BtnClose");
    Advance(1s);
  }
  // The server refuses the claim of that button, and the player reads why.
  void TapRefusedClaim(std::string_view button) {
    server.Refuse(kClaim, 1, "This reward cannot be claimed now.");
    Tap(button);
    Advance(1s);
    DismissAlert();
  }
  // The next claims are refused by the server, or lost on the way, until `server.Restore`.
  void BreakClaims(bool isLost) {
    server.FailOrRefuse(kClaim, isLost, 1, "This reward cannot be claimed now.");
  }
  int64_t Claimed(std::string_view type) {
    int64_t gold = 0;
    for (const auto& entry : server.account().gold.entries()) {
      if (entry.reason == type) gold += entry.amount;
    }
    return gold;
  }
  standin::FreeGold::Standing& standing() {
    return server.State<standin::FreeGold>().byPlayer[server.account().id];
  }
};

}  // namespace meja
