// The scenes at a table, against the stand-in in the same process.

#include <QCoreApplication>
#include <QQuickItem>
#include <ranges>

#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Controller/GameCtrl.h"
#include "Flights.h"
#include "Game99/Game99Ctrl.h"
#include "Game99H/Game99HCtrl.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/Hall/AreaChipsControl.h"
#include "GameHilo/GameHiloCtrl.h"
#include "GameSlotMachines/GameSlotMachinesCtrl.h"
#include "GameSlotMachines/MenuControl.h"
#include "Host/Runtime/Log.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/Internal/NodeState.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "Support/OnlineTest.h"
#include "Support/ShownChips.h"
#include "Support/Window.h"

namespace meja::bench {
namespace {

class Table : public OnlineTest {
 protected:
  // The seasoned player, rich enough for every table.
  Table() { server.MakeSeasoned(); }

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

  // Plays on at the stand-in's table, a frame's step and drawing at a time, and keeps the frames in
  // which at least three quarters of the most images that `moving` counts are shown. Reports their
  // 95th percentile, and that most, for the floor to fly as many.
  void ReportBusiestFrames(std::chrono::seconds time, const std::function<int()>& moving) {
    std::vector<std::pair<double, int>> frames;
    for (const double ends = GameTime() + time.count(); GameTime() < ends && !HasFailure();) {
      const double took = Milliseconds([this] {
        Frame();
        window::Settle();
      });
      frames.emplace_back(took, moving());
    }
    const int most = std::ranges::max(frames | std::views::values);
    ASSERT_GT(most, 0) << "nothing has moved";
    std::vector<double> busiest;
    for (const auto& [took, images] : frames) {
      if (images * 4 >= most * 3) busiest.push_back(took);
    }
    Report("frame", Percentile(busiest, 95));
    Report("images", most);
  }
};

// Every table of the lobby, each from a tap on its button.
constexpr GameType kTables[] = {
    GameType::BigSmall,         GameType::Game4A,      GameType::Game99,
    GameType::GameGaple,        GameType::Game99H,     GameType::ExtendH,
    GameType::GameSusun,        GameType::GameRemi,    GameType::GamePoker,
    GameType::GameSamgong,      GameType::GameSakongH, GameType::GameGapleNew,
    GameType::GameSlotMachines,
};

// The images that an item and all within it draw: each shown picture, sprite or tile.
int ShownPictures(const QQuickItem& item) {
  if (!item.isVisible()) return 0;
  int count = item.inherits("meja::Picture") ? 1 : 0;
  for (const QQuickItem* child : item.childItems()) count += ShownPictures(*child);
  return count;
}

class FirstTap : public Table, public testing::WithParamInterface<GameType> {};

// From the tap to the frame that draws the table with its loading screen gone. A frame takes at
// least a sixtieth of a second, as on a screen.
TEST_P(FirstTap, DrawsTheTable) {
  // A player of some standing: no game is locked, and the first tap is no guide's.
  server.account().exp = 10'000;
  EnterLobby();
  Cache().SetValue("SusunGuide", "SusunGuide");
  Watch(3s);
  const Node button = Widget(Format("Game_%d", GameId(GetParam())));
  double time = 0;
  for (int turns = 0; !HasFailure(); ++turns) {
    bool isTapped = false;
    time = Milliseconds([&] { isTapped = TryTap(button); });
    if (isTapped) break;
    ASSERT_LT(turns, 3) << "no tap reaches the game";
    Tap("BtnRight");
    Watch(1s);
  }
  const auto isDrawn = [this] {
    return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady() &&
           !IsShown("GameLoadingView");
  };
  int frames = 0;
  double work = time;
  for (; !isDrawn() && !HasFailure(); ++frames) {
    ASSERT_LT(frames, 3'000) << "the table never opens";
    const double took = Milliseconds([this] {
      Frame();
      window::Settle();
    });
    work += took;
    time += std::max(1000.0 / 60, took);
  }
  Report("tap", time);
  Report("frames", frames);
  Report("work", work);
}

INSTANTIATE_TEST_SUITE_P(Game, FirstTap, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(GameCode(info.param)); });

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
    // One chip a bet: a sync lays no more than one split's chips on an area.
    for (int chip = 0; chip < kHallChips; ++chip) {
      chips.FlySeatBet(chip % kAreas + 1, kChip, chip % kWinnersOfAnArea + 1);
    }
    Watch(2s);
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

// One spin of the slot room from its start to the end of its win show: the five reels moving and
// the monster pot counting up, their stop, a wild's pulse and three pay lines drawn, then their
// winning cells pulsing.
TEST_F(Table, SlotSpin) {
  constexpr int kRounds = 6;
  constexpr double kShowSeconds = 9;
  EnterLobby();
  // A player who has seen the help, which opens by itself at the first visit: it lies over the
  // whole room and takes every tap, so no spin is played under it.
  Cache().SetValue(slot::MenuControl::kHelpShownKey, "1");
  server.Silence(GameServerCmd::Login_Room_Req);
  Games().LoginGame(GameType::GameSlotMachines, /*roomId=*/1, /*gameLevel=*/1);
  Frame();
  slot::LoginRoomSuccessRepMsg login;
  login.set_room_id(1);
  login.set_game_id(static_cast<int>(GameType::GameSlotMachines));
  login.set_max_seatcnt(5);
  login.set_bet_level(1);
  // A bet large enough that the monster pot shows; in a busy room each spin's answer brings a
  // larger pot, which its label counts up to while the reels turn.
  constexpr int64_t kBet = 1'000'000;
  login.add_bet_info(kBet);
  constexpr int64_t kPot = 5'000'000;
  constexpr int64_t kPotGrowth = 250'000;
  login.set_monster_pot(kPot);
  login.set_monster_muti(1);
  login.set_mini_mutiple(20);
  login.set_mega_mutiple(100);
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
  info.set_bet_money(kBet);
  info.set_total_win(3 * kBet);
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    spin.set_user_money(Player().money);
    spin.set_monster_pot(kPot + kPotGrowth * (round + 1));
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

// A sic-bo table of the stand-in's, whose bots bet: the frames of its payouts, over several rounds.
TEST_F(Table, DicePayout) {
  EnterLobby();
  Enter(GameType::BigSmall);
  Watch(5s);
  const auto& dice = Module<dice::GameHiloCtrl>();
  ReportBusiestFrames(180s, [&] {
    const bool paying = dice.phase() == dice::DiceCtrl::Phase::Result;
    return paying ? static_cast<int>(ShownChips(Widget("Bet_Chips")).size()) : 0;
  });
}

// A Gaple table of the stand-in's, which lays the player's tiles when his time runs out: the frames
// with the longest chains, which turn and move whole as it grows. A tile draws its body and its two
// halves' pips, so the floor flies as many images as the chain shows, not as many tiles.
TEST_F(Table, GapleChain) {
  EnterLobby();
  Enter(GameType::GameGaple);
  ReportBusiestFrames(600s, [this] {
    return IsShown("PokerTable") ? ShownPictures(*Widget("PokerTable").state()->item) : 0;
  });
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
      Enter(kTables[i % std::size(kTables)]);
      Watch(8s);
      Games().QuitGame();
      Watch(1s);
      if (IsShown("ConfirmBox")) Tap("ConfirmBox/BtnSubmit");
      AdvanceUntil([] { return !Games().GetCurrentGame(); });
      Watch(2s);
      server.ForgetTraffic();
    }
    // What the allocator keeps free is not growth: once the lobby has settled, the client gives
    // back what the last table left.
    while (gameMgr().IsSettling() && !HasFailure()) Watch(1s);
    return ResidentMegabytes(QCoreApplication::applicationPid());
  };
  const double before = residentAfter(kFirstVisits);
  Report("growth", (residentAfter(kVisits) / before - 1) * 100);
}

}  // namespace
}  // namespace meja::bench
