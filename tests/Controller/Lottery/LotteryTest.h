// The lottery's screens in the lobby, on scripted answers of the lottery's methods. It is a table
// test for the check that nothing is left after a close.
#pragma once

#include <string>
#include <vector>

#include "AppGame.h"
#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Lottery/LotteryItem.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/BroadcastType.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakePlatform.h"
#include "Support/TableTest.h"

namespace meja {

class LotteryTest : public TableTest {
 protected:
  using State = lottery::ItemState;

  static constexpr auto kIndex = "One.index";
  static constexpr auto kDetail = "One.goodsDetail";
  static constexpr auto kBuy = "One.buy";
  static constexpr auto kHall = "IndianaView";
  // Wednesday 2026-12-30 at noon in Jakarta.
  static constexpr int64_t kToday = 1'798'606'800;

  // In the lobby, with the lottery switched on, in place of the table test's bare sign-in.
  void SetUp() override {
    OnlineTest::SetUp();
    platform().clock.offsetSeconds = kToday - FakeClock::kStart;
    EnterLobby();
    Config().switches.Set("onetreasure", 1);
    Bus().Publish(EventMessage::Update_Switch);
    Advance(1s);
    NoteLobby();
  }

  // An item of the hall as the server writes it, with lifelike values for its state: a prize by
  // its slot, its issue, and its times. `extra` overrides any member.
  static Json Item(int slot, State state, Json extra = Json::Object()) {
    const Prize& prize = PrizeOf(slot);
    Json item = {{"pos", slot},
                 {"gpos", 9000 + slot},
                 {"id", 500 + slot},
                 {"num", 1230 + slot % 100},
                 {"status", static_cast<int>(state)},
                 {"start_secs", state == State::Preheat ? 3725.4 : 0},
                 {"end_secs", state == State::Open || state == State::Preheat ? 5400.0 : 0},
                 {"open_reward_secs", state == State::Wait || state == State::Open ? 600.0 : 0},
                 {"price", slot / 100 == 1 ? 50'000 : 2'500},
                 {"title", prize.title},
                 {"tab", slot % 3},
                 {"reward_t", prize.kind},
                 {"reward_num", prize.amount},
                 {"icon", ""},
                 {"no", state == State::Show ? "10002385" : ""},
                 {"buy_times", 37},
                 {"total_times", 200}};
    for (const auto& [key, value] : extra.Members()) item.Set(key, value);
    return item;
  }
  struct Prize {
    const char* title;
    int kind;
    int64_t amount;
  };
  static const Prize& PrizeOf(int slot) {
    static const Prize kPrizes[] = {
        {"500M Gold", lottery::kGoldPrize, 500'000'000},
        {"Pulsa 50.000", lottery::kPhoneCreditPrize, 50'000},
        {"ทอง 1,000 ล้าน", lottery::kGoldPrize, 1'000'000'000},
        {"Koin Emas 50 Jt", lottery::kGoldPrize, 50'000'000},
        {"บัตรเติมเงิน 5,000", lottery::kPhoneCreditPrize, 5'000},
        {"Phone credit 100K", lottery::kPhoneCreditPrize, 100'000},
    };
    return kPrizes[slot % 6];
  }
  static std::string TitleOf(int slot) { return PrizeOf(slot).title; }

  // The next "One.index" answers these items.
  void ScriptHall(std::vector<Json> items, int red = 0) {
    server.Answer(kIndex, {{"red", red}, {"list", Json::List(std::move(items))}});
  }
  // The next "One.goodsDetail" answers this item record.
  void ScriptDetail(Json info, int ownCodes = 0) {
    server.Answer(kDetail, {{"num", ownCodes}, {"info", std::move(info)}});
  }
  // A lottery broadcast: `t` 3 sold count, 4 drawn, 5 next issue.
  void PushLottery(int kind, Json record) {
    server.Broadcast(MsgType::UpdateIndiana, {{"t", kind}, {"c", std::move(record)}});
    Frame();
  }
  // The key of the item in that slot, as a broadcast names it.
  static Json KeyOf(int slot) {
    return {{"pos", 9000 + slot}, {"gid", 500 + slot}, {"bid", 1230 + slot % 100}};
  }

  void OpenHall() {
    Navigate().Open(IndianaScreen{});
    Advance(1s);
  }
  void CloseHall() {
    Tap("IndianaView/BtnClose");
    Advance(1s);
  }
  // The flag that the last lottery flag message carried, and how many have gone.
  int LastFlag() {
    return server.Last<LuckyMsgFlagReqMsg>(GameServerCmd::Lucky_MsgFlag_Req).flag();
  }
  int FlagsSent() { return server.Count(GameServerCmd::Lucky_MsgFlag_Req); }

  // The hall's row of a slot: "IndianaView/Tab_2/Row_203".
  static std::string Row(int slot) { return Format("IndianaView/Tab_%s/Row_%s", slot / 100, slot); }

  // The app goes to the background and comes back, after `away` without a frame.
  void Resume(Duration away = {}) {
    Module<AppGame>().OnGamePause();
    platform().clock.offsetSeconds += static_cast<int64_t>(away.count());
    Module<AppGame>().OnGameResume();
  }
};

}  // namespace meja
