// The stand-in's Gaple rooms, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>

#include "Net/Proto/RoomServerGaple.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/GapleRoom.h"

namespace meja::standin {
namespace {

using namespace gaple;

class StandInGaple : public testing::Test, protected StandInWorld, public StandInPeer {
 protected:
  StandInGaple() : StandInPeer(server, player) {
    script.chatter = false;
    script.thinkSeconds = 1;
  }

  GapleRoom* room() { return GapleRoom::Of(server, player); }
  int mySeat() { return room()->SeatOf(player); }

  // Everyone's gold and the room's.
  int64_t AllGold() {
    int64_t gold = room() ? room()->house().balance() : 0;
    for (const Account& account : server.accounts().all()) gold += account.gold.balance();
    return gold;
  }

  std::size_t Heard(int command) { return heard[command].size(); }

  void Choose(int opera, int tile = 0, int place = 0) {
    UserChoiceReqMsg choice;
    choice.set_opera_info(opera);
    if (opera == OPERA_TYPE_THROW) {
      choice.set_poker_data(tile);
      choice.set_poker_pos(place);
    }
    Ask(CLIENT_MSGGAPLE_REQ_CHOICE, choice);
  }

  // Answers each of the player's turns that came since the last call: the first tile offered, at
  // the first end it fits (1 on an empty chain), or a pass.
  void PlayMyTurns() {
    auto& turns = heard[SERVER_MSGGAPLE_NEXT_USERCHOICE];
    for (; answered_ < turns.size(); ++answered_) {
      TurnChoicePushMsg turn;
      ASSERT_TRUE(turn.ParseFromString(turns[answered_]));
      if (turn.opera_info().opera_seatid() != mySeat()) continue;
      if (answered_ + 1 < turns.size()) continue;  // Not the turn under way.
      const auto& offered = turn.opera_info().recommend_poker();
      if (offered.empty()) {
        EXPECT_EQ(turn.opera_info().btn_info(), OPERA_TYPE_PASS);
        Choose(OPERA_TYPE_PASS);
        continue;
      }
      EXPECT_EQ(turn.opera_info().btn_info(), OPERA_TYPE_THROW);
      const int tile = offered[0];
      const auto places = room()->chain().PlacesFor(tile);
      ASSERT_FALSE(places.empty());
      Choose(OPERA_TYPE_THROW, tile, room()->chain().empty() ? kHead : places[0]);
    }
  }

  // Plays until the next game over, and answers it.
  GameOverPushMsg PlayAGame() {
    const std::size_t overs = Heard(SERVER_MSGGAPLE_GAME_OVER);
    RunUntil([&] {
      PlayMyTurns();
      return Heard(SERVER_MSGGAPLE_GAME_OVER) > overs;
    });
    return Last<GameOverPushMsg>(SERVER_MSGGAPLE_GAME_OVER);
  }

  GapleScript& script = server.State<GapleScript>();
  std::size_t answered_ = 0;
};

TEST_F(StandInGaple, DealsAndPlaysAWholeGameWithEveryCoinKept) {
  script.playerSeat = 2;
  script.banker = 1;
  Enter(GameType::GameGaple);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.room_config().game_id(), 9);
  EXPECT_EQ(sync.room_config().max_seatcnt(), 4);
  EXPECT_GT(sync.room_config().slot_min(), 0);
  EXPECT_EQ(sync.room_config().room_ante(), room()->ante());
  EXPECT_EQ(sync.player_info_size(), 4);
  EXPECT_EQ(mySeat(), 2);
  EXPECT_FALSE(sync.has_opera_info());
  EXPECT_EQ(sync.note_data_size(), 0);
  EXPECT_GT(sync.room_info().count_down(), 0);
  const int64_t total = AllGold();

  const auto start = Await<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START);
  EXPECT_EQ(start.room_info().bank_seatid(), 1);
  ASSERT_EQ(start.player_info_size(), 4);
  for (const PlayerInfo& seated : start.player_info()) {
    const auto& tiles = seated.poker_data().poker_data();
    ASSERT_EQ(tiles.size(), 7);
    const bool isMine = seated.uid() == player.id;
    EXPECT_EQ(std::ranges::count_if(tiles, [](int tile) { return tile >= 0; }), isMine ? 7 : 0);
  }
  // No lay before the client has dealt.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSGGAPLE_NEXT_USERCHOICE) > 0; }), 5.3);
  EXPECT_EQ(Last<TurnChoicePushMsg>(SERVER_MSGGAPLE_NEXT_USERCHOICE).opera_info().opera_seatid(),
            1);

  const int64_t before = player.gold.balance();
  const auto over = PlayAGame();
  int64_t passes = 0;
  const auto& lays = heard[SERVER_MSGGAPLE_USER_THROW_CARDS];
  for (std::size_t i = 0; i < lays.size(); ++i) {
    UserThrowPokerPushMsg lay;
    ASSERT_TRUE(lay.ParseFromString(lays[i]));
    if (i == 0) {
      EXPECT_TRUE(lay.poker_pos() != 1 && lay.poker_pos() != 2);
    }
    if (lay.poker_data() >= 0) continue;
    if (lay.seat_id() == mySeat()) passes -= lay.add_money();
    if (lay.sub_seatid() == mySeat()) passes += lay.add_money();
  }
  EXPECT_GE(over.over_type(), 1);
  EXPECT_LE(over.over_type(), 5);
  EXPECT_EQ(over.show_time(), kGapleShowSeconds);
  EXPECT_FALSE(over.has_mutiple());
  ASSERT_EQ(over.player_info_size(), 4);
  int winners = 0;
  for (const PlayerInfo& seated : over.player_info()) {
    if (seated.uid() != player.id) continue;
    EXPECT_EQ(player.gold.balance() - before, passes + seated.money_info().cur_addmoney());
    EXPECT_EQ(seated.money_info().user_money(), player.gold.balance());
  }
  for (const WinInfo& won : over.win_info()) winners += won.is_win();
  EXPECT_EQ(winners, 1);
  EXPECT_EQ(AllGold(), total);
}

}  // namespace
}  // namespace meja::standin
