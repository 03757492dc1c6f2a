// The stand-in's Remi rooms, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Net/Proto/RoomServerRemi.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/RemiRoom.h"

namespace meja::standin {
namespace {

using namespace remi;
using GameServerCmd::Change_ManageredStatus_Push;
using GameServerCmd::Player_StandUp_Push;

constexpr int S = 1, H = 2, D = 3, C = 4;  // The four suits, in code order.

std::vector<int> CodesOf(const PokerData& data) {
  std::vector<int> codes;
  for (const CardInfo& card : data.card_info()) codes.push_back(card.card_data());
  return codes;
}

class StandInRemi : public testing::Test, protected StandInWorld, public StandInPeer {
 protected:
  StandInRemi() : StandInPeer(server, player) {
    script.chatter = false;
    script.thinkSeconds = 1;
  }

  RemiRoom* room() { return RemiRoom::Of(server, player); }
  int mySeat() { return room()->SeatOf(player); }

  // Everyone's gold and the room's.
  int64_t AllGold() {
    int64_t gold = room() ? room()->house().balance() : 0;
    for (const Account& account : server.accounts().all()) gold += account.gold.balance();
    return gold;
  }

  std::size_t Heard(int command) { return heard[command].size(); }

  void Draw(int pile) {
    GetCardReq ask;
    ask.set_paidui_type(pile);
    Ask(CLIENT_MSG_REMI_REQ_GET_CARD, ask);
  }
  void Throw(int card) {
    PushCardReq ask;
    ask.set_push_card(card);
    Ask(CLIENT_MSG_REMI_REQ_PUSH_CARD, ask);
  }

  // The player's turns as they come: draws from the draw pile, and throws what a bot would.
  bool PlayMyTurn() {
    if (!room() || room()->phase() != RemiRoom::Phase::Playing || room()->turn() != mySeat()) {
      return false;
    }
    if (room()->step() == RemiRoom::Step::Draw) {
      Draw(PAIDUI_TYPE_NEW);
    } else if (room()->step() == RemiRoom::Step::WinOrThrow) {
      Ask(CLIENT_MSG_REMI_REQ_WIN);
    } else {
      Throw(CardToThrow(room()->HandOf(mySeat()), 0));
    }
    return true;
  }

  // Plays until the next game end.
  GameOverPushMsg PlayAHand() {
    const std::size_t ends = Heard(SERVER_MSG_REMI_GAME_END);
    RunUntil([&] {
      while (PlayMyTurn()) {
      }
      return Heard(SERVER_MSG_REMI_GAME_END) > ends;
    });
    return Last<GameOverPushMsg>(SERVER_MSG_REMI_GAME_END);
  }

  RemiScript& script = server.State<RemiScript>();
};

TEST_F(StandInRemi, DealsAndPlaysAWholeHandWithEveryCoinKept) {
  script.playerSeat = 2;
  Enter(GameType::GameRemi, 0, 2);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS);
  EXPECT_EQ(sync.room_config().game_id(), 13);
  EXPECT_EQ(sync.room_config().max_seatcnt(), 4);
  EXPECT_GT(sync.room_config().slot_min(), 0);
  EXPECT_EQ(sync.room_config().room_ante(), room()->ante());
  EXPECT_EQ(sync.player_info_size(), 4);
  EXPECT_EQ(mySeat(), 2);
  EXPECT_FALSE(sync.has_opera_info());
  const int64_t total = AllGold();

  const auto ready = Await<GameReady>(SERVER_MSG_REMI_BROADCAST_READY);
  EXPECT_EQ(ready.delay_time(), kRemiReadySeconds);
  const auto start = Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  EXPECT_EQ(start.room_info().room_status(), TABLE_STATE_PLAYING);
  EXPECT_EQ(start.room_info().table_poker(), 52 - 4 * kRemiHand);
  ASSERT_EQ(start.player_info_size(), 4);
  std::set<int> dealt;
  for (const PlayerInfo& seated : start.player_info()) {
    const std::vector<int> codes = CodesOf(seated.poker_data());
    ASSERT_EQ(codes.size(), 7u);
    const bool isMine = seated.uid() == player.id;
    EXPECT_EQ(std::ranges::count(codes, 0), isMine ? 0 : 7);
    if (isMine) dealt.insert(codes.begin(), codes.end());
  }
  EXPECT_EQ(dealt.size(), 7u);
  // No turn before the client has shuffled and dealt.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSG_REMI_BROADCAST_SPEAKER) > 0; }),
            kRemiShuffleSeconds - 0.3);
  const auto first = Last<TurnChoicePushMsg>(SERVER_MSG_REMI_BROADCAST_SPEAKER);
  EXPECT_EQ(first.opera_info().seat_id(), start.room_info().bank_seatid());
  EXPECT_EQ(first.opera_info().btn_info(), OPERA_TYPE_GETTING);

  const int64_t before = player.gold.balance();
  const auto over = PlayAHand();
  EXPECT_TRUE(over.over_type() == TYPE_WIN || over.over_type() == TYPE_FINISH);
  EXPECT_EQ(over.show_time(), kRemiShowSeconds);
  ASSERT_EQ(over.end_info_size(), 4);
  int64_t sum = 0;
  for (const PlayerInfo& seated : over.end_info()) {
    sum += seated.money_info().cur_addmoney();
    EXPECT_EQ(seated.base_info().user_status(), USER_STATE_WAIT_SETTLE);
    EXPECT_EQ(std::ranges::count(CodesOf(seated.poker_data()), 0), 0);
    if (seated.uid() != player.id) continue;
    EXPECT_EQ(player.gold.balance() - before, seated.money_info().cur_addmoney());
    EXPECT_EQ(seated.money_info().user_money(), player.gold.balance());
  }
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(AllGold(), total);
  // The next hand after the result has been shown.
  const std::size_t readies = Heard(SERVER_MSG_REMI_BROADCAST_READY);
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSG_REMI_BROADCAST_READY) > readies; }),
            10.5 + kRemiShowSeconds);
}

TEST_F(StandInRemi, AWatcherSitsOnAFreeSeatAndGetsTheTableFromIt) {
  script.seatsWhoEnters = false;
  script.playerSeat = 1;
  Enter(GameType::GameRemi, 0, 1);
  EXPECT_EQ(mySeat(), kNotSeated);
  auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS);
  EXPECT_EQ(sync.player_info_size(), 3);
  // Three bots play a hand while he watches, and the free seat stays free.
  Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  EXPECT_EQ(room()->seats()[1], nullptr);
  UserSitDownReq sit;
  sit.set_seat_id(0);
  Ask(CLIENT_MSG_REMI_REQ_SIT, sit);
  EXPECT_EQ(LastError(), ERROR_SEAT_NOT_EMPTY);
  sit.set_seat_id(1);
  Ask(CLIENT_MSG_REMI_REQ_SIT, sit);
  EXPECT_EQ(mySeat(), 1);
  EXPECT_EQ(Last<SitDownRsp>(SERVER_MSG_REMI_RSP_SITDOWN).user_info().uid(), player.id);
  sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS);
  EXPECT_EQ(sync.player_info_size(), 4);
  EXPECT_EQ(sync.room_info().room_status(), TABLE_STATE_PLAYING);
  // Dealt in from the next hand on.
  EXPECT_FALSE(room()->IsPlaying(1));
  const auto over = PlayAHand();
  EXPECT_EQ(over.end_info_size(), 3);
  Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  EXPECT_TRUE(room()->IsPlaying(1));
}

}  // namespace
}  // namespace meja::standin
