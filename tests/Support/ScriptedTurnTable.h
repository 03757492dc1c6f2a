// A table whose every push the test writes by hand, for any game that seats the player at the usual
// room's third seat: the requests left unanswered, the player's own seat, the entry, the leave and
// hosted play. Each game hands it a small record of its own:
//   Ctrl       the game's controller;
//   Room       its login success, which enters and syncs the table;
//   kGame      the game that the entry asks for;
//   kLogin     the login success's command, and kLeaveReply the leave answer's;
//   kLeave     the leave's own request;
//   kQuiet     the requests that the test leaves unanswered;
//   UidAt      the uid of another player at a seat;
//   kManaged   the hosted-play flag's command, where the game has one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "Common/GameType.h"
#include "Controller/GameCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/ScriptedSeats.h"
#include "Support/TableTest.h"

namespace meja {

template <class Game>
class ScriptedTurnTable : public TableTest {
 protected:
  using Room = typename Game::Room;

  static constexpr int64_t kAnte = 1'000;
  static constexpr int kOwnSeat = 2;  // Where the usual room seats the player.

  void SetUp() override {
    TableTest::SetUp();
    for (const int command : Game::kQuiet) server.Silence(command);
  }

  // The code of a card: suits 1 to 4, ranks 2 to 14 with 14 the ace.
  static int Card(int suit, int rank) { return suit * 256 + rank; }

  static int UidAt(int seatId) { return Game::UidAt(seatId); }
  // The uid that a push names for the seat: the player's own at his seat.
  static int UidOf(int seatId) {
    return seatId == kOwnSeat ? static_cast<int>(Player().playerId) : UidAt(seatId);
  }

  // Makes a seated player the player himself: his uid, his face and his money, in either of the
  // layouts that the games' player records have.
  template <class PlayerInfo>
  static void MakeOwn(PlayerInfo& player) {
    player.set_uid(static_cast<int>(Player().playerId));
    if constexpr (requires { player.mutable_base_info(); }) {
      player.mutable_base_info()->set_user_info(Player().ToString());
      player.mutable_money_info()->set_user_money(Player().money);
    } else {
      player.set_user_info(Player().ToString());
      player.set_user_money(Player().money);
    }
  }

  void Join(const Room& room) { JoinAs(Game::kGame, room); }
  void JoinAs(GameType game, const Room& room) {
    EnterScripted(game, Game::kLogin, room);
    Frame();
  }

  typename Game::Ctrl& game() { return Module<typename Game::Ctrl>(); }

  // The server plays the player's turns (status 1) or no longer does (2), for the player `uid`.
  void Managed(int status, int64_t uid = Player().playerId) {
    HearManaged(Game::kManaged, kOwnSeat, status, uid);
  }

  // Leaves through the menu, and lets the server answer.
  void Leave() {
    TapInMenu("BtnLeave");
    HearLeaveReply(Game::kLeaveReply);
  }

  // The table of the game stands, with the room's id and ante, and its menu shows.
  void ExpectAtTheTable(int roomId, GameType type = Game::kGame) {
    EXPECT_TRUE(game().IsReady());
    EXPECT_EQ(Games().Type(), type);
    EXPECT_EQ(Config().roomAnte, kAnte);
    EXPECT_EQ(game().config().room_id(), roomId);
    EXPECT_TRUE(IsShown("BtnMenu"));
  }

  // Leaves through the menu: the leave goes out, the test's `leaves`th, and the table closes with
  // nothing left behind.
  void LeaveAndExpectClosed(int leaves = 1) {
    Leave();
    EXPECT_EQ(server.Count(Game::kLeave), leaves);
    EXPECT_FALSE(Games().GetCurrentGame());
    ExpectNothingLeft();
  }

  // Taps the menu's change of table: one request goes out, for any other table of the game at any
  // level.
  void AskForAnotherTable() {
    TapInMenu("BtnTable");
    ASSERT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
    const auto change = server.Last<ChangeRoomReqMsg>(GameServerCmd::Change_Table_Req);
    EXPECT_EQ(change.game_id(), GameId(Game::kGame));
    EXPECT_EQ(change.room_id(), 0);
    EXPECT_EQ(change.game_level(), 0);
  }
};

}  // namespace meja
