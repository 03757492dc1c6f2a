// The lucky wheel, opened from the lobby's top bar, against the stand-in's wheel. It is a table
// test for the check that nothing is left after a close.
#pragma once

#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/TableTest.h"
#include "standin/FreeGold.h"
#include "standin/Luckwheel.h"

namespace meja {

class LuckwheelTest : public TableTest {
 protected:
  static constexpr auto kIndex = "LuckyWheelV2.index";
  static constexpr auto kDraw = "LuckyWheelV2.draw";
  static constexpr auto kEarn = "LuckyWheelV2.getPlayChance";
  static constexpr auto kClaim = "LuckyWheelV2.getReward";
  static constexpr auto kTurn = "LuckwheelView/BtnTurn";
  static constexpr auto kPanel = "LuckwheelView/GetReward";
  static constexpr double kSpinSeconds = 6.4;

  // In the lobby, with its top bar, in place of the table test's bare sign-in.
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    Advance(1s);
    Bus().Listen(watching_, EventMessage::Update_Player, [this] { ++playerUpdates; });
    Bus().Listen(watching_, EventMessage::Update_Reddot, [this](bool) { ++dotUpdates; });
    NoteLobby();
  }
  void TearDown() override {
    watching_.Clear();
    TableTest::TearDown();
  }

  standin::Luckwheel& wheel() { return server.State<standin::Luckwheel>(); }
  standin::Luckwheel::Standing& standing() { return wheel().byPlayer[server.account().id]; }

  void OpenWheel() {
    Tap("BtnWheel");
    Advance(1s);
  }
  void CloseWheel() {
    Tap("LuckwheelView/BtnClose");
    Advance(1s);
  }
  // Taps the spin button; the stand-in lands the wheel on `slot`.
  void TapTurn(int slot) {
    wheel().nextSlot = slot;
    Tap(kTurn);
    Advance(100ms);
  }
  // The wheel turns until it rests with `slot` under the pointer and the prize has been shown.
  void SpinTo(int slot) {
    TapTurn(slot);
    Advance(std::chrono::duration<double>(kSpinSeconds));
    AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  }
  static std::string Spins(int count) { return Format(_txt("Spins: %s"), count); }
  double Angle() { return Widget("LuckwheelView/Turntable").Rotation(); }
  double LightAngle() { return Widget("LuckwheelView/Light").Rotation(); }
  bool IsEnabled(std::string_view path) { return Widget(path).IsEnabled(); }
  // Today's won QiuQiu hands, as the stand-in counts them.
  void WinToday(int hands) {
    server.account().rounds = Json::Parse(R"([{"gameid": 8, "won_times": 0, "lost_times": 0}])");
    server.PassMidnight();
    standin::WinsToday(server, server.account(), standin::Luckwheel::kGame);  // The day begins.
    server.account().rounds =
        Json::Parse(Format(R"([{"gameid": 8, "won_times": %s, "lost_times": 0}])", hands));
  }

  int playerUpdates = 0;
  int dotUpdates = 0;

 private:
  Scope watching_;
};

}  // namespace meja
