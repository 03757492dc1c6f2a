// A table test played against one of the stand-in's turn rooms, over the real wire: the room that
// holds the player, its script, the game's controller and the player's seat there.
#pragma once

#include <chrono>

#include "Common/GameType.h"
#include "Support/TableTest.h"
#include "standin/Tables/TurnRoom.h"

namespace meja {

template <class Room, class Script, class Ctrl, GameType kGame>
class TurnRoomPlay : public TableTest {
 protected:
  using Phase = typename Room::Phase;

  Script& script() { return server.State<Script>(); }
  // The room that holds the player, or none.
  Room* standIn() { return Room::Of(server, server.account()); }
  Ctrl& game() { return Module<Ctrl>(); }
  int mySeat() { return standIn()->SeatOf(server.account()); }
  bool IsSeated() { return standIn() && mySeat() != standin::kNotSeated; }

  // Asks for a room of the level and waits until its table is ready.
  void EnterRoom(int level = 1) {
    Enter(kGame, 0, level);
    ASSERT_NE(standIn(), nullptr);
  }

  void AwaitStandIn(Phase phase, std::chrono::duration<double> within = 60s) {
    ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->phase() == phase; }, within))
        << static_cast<int>(phase);
  }
};

}  // namespace meja
