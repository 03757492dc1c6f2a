// The scenes at a table, against the stand-in in the same process.
#include <QCoreApplication>

#include "Controller/GameCtrl.h"
#include "Flights.h"
#include "Game99/Game99Ctrl.h"
#include "GameBase/Chips/ChipsControl.h"
#include "Host/Runtime/Log.h"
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
  Shot("bench-chips");
  owner.Close();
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
