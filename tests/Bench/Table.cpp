// The scenes at a table, against the stand-in in the same process.
#include <QCoreApplication>

#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "Flights.h"
#include "Game99/Game99Ctrl.h"
#include "Game99H/Game99HCtrl.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/Hall/AreaChipsControl.h"
#include "GameSlotMachines/GameSlotMachinesCtrl.h"
#include "Host/Runtime/Log.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "Support/OnlineTest.h"
#include "Support/Window.h"

namespace meja::bench {
namespace {

class Table : public OnlineTest {
 protected:
  void Enter(GameType game) {
    Games().LoginGame(game, /*roomId=*/0, /*gameLevel=*/1);
    AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); });
  }

  void Watch(std::chrono::seconds time) {
    for (; time > 0s; --time) {
      Advance(1s);
      window::Settle();
    }
  }
};

TEST_F(Table, ChipsInFlight) {
  constexpr double kFlightSeconds = 0.5;
  EnterLobby();
  Enter(GameType::Game99);
  Watch(5s);

  const Node layer = Widget("ChipsLayer");
  ChipsControl owner(Module<game99::Game99Ctrl>(), layer);
  const auto values = StandardChipUnits();
  std::vector<Node> chips;
  for (int i = 0; i < kChips; ++i) {
    chips.push_back(MakeChip(owner, layer, values[i % values.size()]));
    chips.back().SetDepth(i);
  }
  Landings landings;
  const auto launch = [&] {
    for (const Node& chip : chips) {
      const auto [place, degrees] = landings.Next();
      chip.KillTweens();
      chip.Move(kFlightSeconds, {place.x(), place.y()});
      chip.Rotation(kFlightSeconds, degrees);
    }
  };
  ReportFrameTime(launch, [this] {
    Frame();
    window::Settle();
  });
  EXPECT_TRUE(std::ranges::all_of(chips, &Node::IsShown));
  owner.Close();
}

// The last leg of a hall's result, in which every chip on the areas flies to its winner, at a hall
// of the stand-in.
TEST_F(Table, HallLegs) {
  constexpr int kAreas = 4;
  constexpr int kWinnersOfAnArea = 5;
  constexpr int kRounds = 17;
  constexpr int64_t kChip = 100;
  constexpr int64_t kWin = kChip * kHallChips / kAreas / kWinnersOfAnArea;
  EnterLobby();
  Enter(GameType::Game99H);
  Watch(5s);

  const Node areas = Widget("BetTableLayer");
  const Node layer = Widget("ChipsLayer");
  AreaChipsControl chips(Module<game99h::Game99HCtrl>(), Widget("ChipsLayer"),
                         {.seat = [](int seatId) -> std::optional<Vec2> {
                            return Vec2{-500.0 + 200 * seatId, seatId % 2 ? -250.0 : 200.0};
                          },
                          .area = [areas](int areaId) -> std::optional<Vec2> {
                            return areas.Child(Format("Area_%d", areaId)).Position();
                          }},
                         AreaBetRules{.legs = kWinnerLegOnly});
  const int64_t scale[] = {kChip};
  chips.SetBetList(scale);
  std::vector<AreaPayout> payouts;
  for (int area = 1; area <= kAreas; ++area) {
    AreaPayout& payout = payouts.emplace_back(AreaPayout{.areaId = area});
    for (int seat = 1; seat <= kWinnersOfAnArea; ++seat) {
      payout.winners.push_back({.uid = 9000 + seat, .seatId = seat, .win = kWin});
    }
  }

  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    chips.Release();
    for (int area = 1; area <= kAreas; ++area) {
      chips.SyncAreaChips(area, kWin * kWinnersOfAnArea);
    }
    Watch(1s);
    chips.PlayResult(payouts, {{1, 1, 1, 1}, Format("g%d", round)}, {}, [] {});
    // The leg starts after the hall's pause, and its chips fly for half a second.
    const double legStarts = GameTime() + 1;
    while (GameTime() + 0.01 < legStarts) Frame();
    for (int frame = 0; frame < kFramesOfAFlight; ++frame) {
      const double time = Milliseconds([this] {
        Frame();
        window::Settle();
      });
      if (round > 0) times.push_back(time);
      if (round == 0 && frame == kFramesOfAFlight / 2) {
        EXPECT_GE(std::ranges::count_if(layer.Children(), &Node::IsShown), kHallChips);
      }
    }
    if (round == 0) {
      EXPECT_EQ(chips.ChipCount(), kHallChips);
    }
  }
  Report("frame", Percentile(times, 95));
  chips.Close();
}

// One spin of the slot room from its start to the end of its win show: the five reels moving,
// their stop, a wild's pulse and three pay lines drawn, then their winning cells pulsing.
TEST_F(Table, SlotSpin) {
  constexpr int kRounds = 6;
  constexpr double kShowSeconds = 9;
  EnterLobby();
  server.Silence(GameServerCmd::Login_Room_Req);
  Games().LoginGame(GameType::GameSlotMachines, /*roomId=*/1, /*gameLevel=*/1);
  Frame();
  slot::LoginRoomSuccessRepMsg login;
  login.set_room_id(1);
  login.set_game_id(static_cast<int>(GameType::GameSlotMachines));
  login.set_max_seatcnt(5);
  login.set_bet_level(1);
  login.add_bet_info(1'000);
  slot::UserInfo& me = *login.add_user_info();
  me.set_uid(static_cast<int>(Player().playerId));
  me.set_seat_id(0);
  me.set_user_info(Player().ToString());
  me.set_user_money(Player().money);
  server.Push(slot::SERVER_SLOT_LOGINROOM_SUCCESS, login);
  AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); });
  Watch(3s);

  // Bells along lines 1, 2 and 3, with a wild among them: the reels show every kind of pulse.
  slot::SpinResultRspMsg spin;
  slot::SlotInfo& info = *spin.mutable_slot_info();
  for (int cell = 1; cell <= slot::kCells; ++cell) {
    info.add_poker_data()->set_poker_type(cell == 8 ? 10 : slot::ColumnOf(cell) <= 3 ? 5 : 2);
  }
  for (const int line : {1, 2, 3}) {
    slot::LineData& hit = *info.add_hit_line();
    hit.set_line_number(line);
    hit.set_hit_count(3);
  }
  info.set_bet_money(1'000);
  info.set_total_win(3'000);
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    spin.set_user_money(Player().money);
    server.Push(slot::SERVER_SLOT_RSP_SPIN, spin);
    const double ends = GameTime() + kShowSeconds;
    while (GameTime() < ends) {
      const double time = Milliseconds([this] {
        Frame();
        window::Settle();
      });
      if (round > 0) times.push_back(time);
    }
  }
  Report("frame", Percentile(times, 95));
}

TEST_F(Table, Visits) {
  constexpr int kFirstVisits = 20;
  constexpr int kVisits = 200;
  // The harness would keep every line.
  Module<Log>().SetSink([](Log::Level level, std::string_view line) {
    if (level == Log::Level::Fault) ADD_FAILURE() << line;
  });
  EnterLobby();
  const auto residentAfter = [this](int visits) {
    for (int i = 0; i < visits && !HasFailure(); ++i) {
      server.account().gold.Set(1'000'000);
      Enter(i % 2 ? GameType::GamePoker : GameType::Game99);
      Watch(8s);
      Games().QuitGame();
      Watch(1s);
      if (IsShown("ConfirmBox")) Tap("ConfirmBox/BtnSubmit");
      AdvanceUntil([] { return !Games().GetCurrentGame(); });
      Watch(2s);
      server.ForgetTraffic();
    }
    return ResidentMegabytes(QCoreApplication::applicationPid());
  };
  const double before = residentAfter(kFirstVisits);
  Report("growth", (residentAfter(kVisits) / before - 1) * 100);
}

}  // namespace
}  // namespace meja::bench
