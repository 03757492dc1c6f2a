// The lottery item page, opened as the hall or the records open it, on scripted answers.
#pragma once

#include <string>

#include "Controller/Lottery/LotteryTest.h"

namespace meja {

class ItemTest : public LotteryTest {
 protected:
  static constexpr auto kPage = "IndianaMassegeView";
  static constexpr auto kWinners = "One.rewardLog";
  static constexpr auto kBuyers = "One.buyLog";
  // A slot of each section.
  static constexpr int kSingle = 101;
  static constexpr int kFour = 204;
  static constexpr int kShare = 302;

  void SetUp() override {
    LotteryTest::SetUp();
    Player().money = 1'000'000;
    // The stand-in refuses the lists of items it does not hold, and these are scripted: a list
    // that a test leaves alone answers an empty first page.
    server.Answer(kWinners, {{"attach", 1}, {"has", 0}, {"total", 0}, {"list", Json::List()}});
    server.Answer(kBuyers, {{"attach", 1},
                            {"has", 0},
                            {"list", Json::List()},
                            {"user", {{"total", 0}, {"list", Json::List()}}}});
  }

  static IndianaItemScreen ScreenOf(int slot, bool fromRecords = false) {
    const Json key = KeyOf(slot);
    return {key["gid"], key["bid"], key["pos"],
            fromRecords ? std::nullopt : std::optional<int>(slot)};
  }
  // Opens the page of the item in that slot, whose detail the server answers with `info`.
  void OpenItem(int slot, const Json& info, int ownCodes = 0, bool fromRecords = false) {
    ScriptDetail(info, ownCodes);
    Navigate().Open(ScreenOf(slot, fromRecords));
    Advance(1s);
  }
  void OpenItem(int slot, State state, int ownCodes = 0) {
    OpenItem(slot, Item(slot, state), ownCodes);
  }
  void ClosePage() {
    Tap(std::string(kPage) + "/BtnClose");
    Advance(1s);
  }
  void SelectTab(int tab) {
    Tap(Format("%s/TabBar/Tab_%s", kPage, tab));
    Advance(500ms);
  }

  static std::string At(std::string_view widget) {
    return std::string(kPage) + "/" + std::string(widget);
  }
  std::string Shown(std::string_view widget) { return Label(At(widget)); }
  std::string Count() { return Widget(At("OprationInput")).Input(); }
  std::string BuyLabel() { return Shown("BtnExchange/Label"); }
  bool IsBuyEnabled() { return Widget(At("BtnExchange")).IsEnabled(); }
  std::string Sprite(std::string_view widget) { return Widget(At(widget)).Sprite(); }

  // The next "One.buy" answers so: `sts` 200 is bought, `reward` 1 closed the sale.
  void ScriptBuy(int sts, int64_t goldAfter, int reward = 0) {
    server.Answer(kBuy, {{"sts", sts}, {"reward", reward}, {"total", goldAfter}});
  }
  void Buy() {
    Tap(At("BtnExchange"));
    Advance(1s);
  }
};

}  // namespace meja
