// The scratch cards in the lobby, against the stand-in's cards, pieces and records.
#pragma once

#include "Common/Destinations/Social.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/StoreTest.h"
#include "standin/Scratch.h"

namespace meja {

class ScrapingTest : public StoreTest {
 protected:
  // The seasoned player, for his friends of old.
  ScrapingTest() { server.MakeSeasoned(); }

  static constexpr auto kCover = "ScrapingView/BgNoScraping";

  void SetUp() override {
    StoreTest::SetUp();
    EnterLobbyWithPrices();
  }

  standin::Scratch& scratch() { return server.State<standin::Scratch>(); }
  standin::Scratch::Standing& standing() { return scratch().byPlayer[server.account().id]; }
  // The prize under the card from the next opening on.
  void PrizeUnderTheCard(int code) {
    scratch().scriptedPrizes.push_back(code);
    standing().nextPrize = -1;
  }
  void HoldPieces(std::array<int64_t, standin::Scratch::kColours> counts) {
    standing().pieces = counts;
  }

  void OpenCard() {
    Navigate().Open(ScrapingScreen{});
    Advance(1s);
  }
  void CloseCard() {
    Tap("ScrapingView/BtnClose");
    Advance(1s);
  }
  // A finger across the card, still down.
  void RubCard() {
    const Vec2 centre = Widget(kCover).Position();
    Press(centre - Vec2{200, 0});
    for (int step = 1; step <= 8; ++step) SlideTo(centre + Vec2{-200.0 + 50 * step, 20});
  }
  void Scratch() {
    RubCard();
    Release();
    Advance(2s);
  }
  std::string SlotCount(std::string_view slot) {
    return Label("ScrapingView/" + std::string(slot) + "/LbCount");
  }
};

}  // namespace meja
