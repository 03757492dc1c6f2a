// The dice board, opened from the lobby's top bar, against the stand-in's board.
#pragma once

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Monopoly/MonopolyCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"
#include "standin/Monopoly.h"

namespace meja {

// The board's event runs this month: Wednesday 2026-12-30 at noon.
inline constexpr int64_t kBoardToday = 1'798'606'800;

class MonopolyTest : public OnlineTest {
 protected:
  static constexpr auto kThrow = "Monopoly.goReward";
  static constexpr auto kIndex = "Monopoly.index";
  // The die's own roll, before the highlight and the hops.
  static constexpr double kRollSeconds = 0.8;

  void SetUp() override {
    OnlineTest::SetUp();
    platform().clock.offsetSeconds = kBoardToday - FakeClock::kStart;
    EnterLobby();
  }

  standin::Monopoly::Standing& standing() {
    return server.State<standin::Monopoly>().byPlayer[server.account().id];
  }
  // The piece stands on that cell, and the next throw shows that die.
  void StandOn(int cell, int die) {
    standing().lattice = cell;
    standing().dice = die;
  }
  void OpenBoard() {
    Tap("BtnMonopoly");
    Advance(1s);
  }
  void CloseBoard() {
    Tap("MonopolyView/BtnClose");
    Advance(1s);
  }
  // A throw of the die takes its roll and 1.8 + 0.7 seconds a pip.
  static Duration ThrowTime(int die) { return Duration(kRollSeconds + 1.8 + 0.7 * die); }
  void Throw(int die) {
    Tap("MonopolyView/BtnGo");
    Advance(ThrowTime(die) + 100ms);
  }
  // Where the piece stands now, as the cell that shares its place.
  int PieceCell() {
    const Vec2 at = Widget("MonopolyView/Board/Piece").LocalPosition();
    for (int cell = 1; cell <= monopoly::kCells; ++cell) {
      const Vec2 place = Widget(Format("MonopolyView/Board/Map_%s", cell)).LocalPosition();
      if (std::abs(place.x - at.x) < 1 && std::abs(place.y - at.y) < 1) return cell;
    }
    return 0;
  }
  bool IsMirrored() { return Widget("MonopolyView/Board/Piece").Get("mirrored").Bool(); }
  const MonopolyCtrl& board() { return Module<MonopolyCtrl>(); }
};

}  // namespace meja
