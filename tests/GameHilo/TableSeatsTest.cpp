// The sic-bo table's seats as the server moves them, what a tap on them opens, and the chat and
// props that come from them.
#include "Controller/Dialog/Room/TableTalk.h"
#include "GameHilo/DicePushes.h"
#include "GameHilo/ScriptedDice.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

class TableSeats : public ScriptedDice<SicBo> {
 protected:
  void SitsDown(const UserInfo& player) {
    Hear(GameServerCmd::Player_SitDown_Push, dice_pushes::SitDown(player));
  }
  void StandsUp(int64_t uid, int seatId) {
    Hear(GameServerCmd::Player_StandUp_Push, dice_pushes::StandUp(uid, seatId));
  }
  void GoesOffline(int64_t uid, int seatId) {
    Hear(GameServerCmd::Player_Offline_Push,
         dice_pushes::StandUp<SomeOneOfflinePushMsg>(uid, seatId));
  }
  void Says(const RoomChatPayload& payload) {
    Hear(GameServerCmd::RoomChat_Msg_Push, talk_pushes::Chat(payload));
  }
  void Throws(int64_t uid, int from, int to, int prop, int64_t money) {
    Hear(GameServerCmd::Prop_ToPlayer_Res, talk_pushes::Prop(uid, from, to, prop, money));
  }

  static std::string Place(int place, std::string_view part = {}) {
    std::string path = "PlayerSeat_" + std::to_string(place);
    return part.empty() ? path : path + "/" + std::string(part);
  }
  static std::size_t OnScreen() { return gameMgr().TakenCount(); }
};

// Seated by the server at seat 3, the player sits at the bottom: seat 5 shows at place 2 and seat 1
// at place 5.
TEST_F(TableSeats, ThePushesMoveOnlyTheSeatsTheyNameThroughTheTurn) {
  Join(Room({Other(1), Me(3), Other(5)}));
  EXPECT_EQ(Label(Place(0, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Place(5, "PlayerName")), "Budi");
  EXPECT_EQ(Label(Place(2, "PlayerName")), "Chai");
  EXPECT_EQ(Label(Place(2, "PlayerGold")), Figures("3,150,000"));

  SitsDown(Other(6));
  EXPECT_EQ(Label(Place(3, "PlayerName")), "Putri");
  for (int seatId : {-1, 7}) {
    UserInfo nowhere = Other(0);
    nowhere.set_seat_id(seatId);
    SitsDown(nowhere);
  }
  EXPECT_EQ(Games().GetCurrentGame()->GetAllNoNilSeat().size(), 4u) << "-1 and 7 name no seat";

  StandsUp(UidAt(6), 1);
  EXPECT_TRUE(IsShown(Place(5))) << "seat 1 does not hold that player";
  StandsUp(UidAt(1), 1);
  EXPECT_FALSE(IsShown(Place(5)));
  GoesOffline(UidAt(5), 5);
  EXPECT_FALSE(IsShown(Place(2)));
  EXPECT_TRUE(IsShown(Place(3)));
  Shot("dice-table-seats");
  Leave();
  ExpectNothingLeft();
}

TEST_F(TableSeats, ASeatOpensThePlayersBoxItsGiftTheMallAndTheOwnGoldTheOffer) {
  Goods().LoadGoodsList();
  Join(Room({Other(1), Me(3), Other(5)}));
  ExpectTapOpens(Place(2), "GameBoxView");
  ExpectTapOpens(Place(2, "IconGift"), "GiftSystemView");
  ExpectTapOpens(Place(0, "PlayerGold"), "CheapPayView");
  Leave();
  ExpectNothingLeft();
}

// A peer writes the chat line, seat and name included: a line from a seat that does not hold its
// "playerId" is dropped, and the name shown is the seat's.
TEST_F(TableSeats, ChatComesOnlyFromTheSeatThatHoldsItsSender) {
  Join(Room({Other(1), Me(3), Other(5)}));
  Advance(4.5s);  // The player's VIP entrance holds a pooled object until then.
  for (const auto& [uid, seatId] : {std::pair<int64_t, int>{UidAt(1), 5},
                                    {0, 1},
                                    {UidAt(1), -1},
                                    {UidAt(1), 8},
                                    {Player().playerId, 1}}) {
    Says({.msgContent = "Psst", .senderId = seatId, .playerId = uid});
    Says({.expressionId = 3, .senderId = seatId, .playerId = uid});
  }
  EXPECT_EQ(OnScreen(), 0u);

  Says({.msgContent = "[ff0000]Halo", .senderId = 1, .senderName = "Dewi", .playerId = UidAt(1)});
  EXPECT_EQ(Label("PropLayer/Message"), "[ff0000]Halo") << "literally";
  Advance(4s);

  CurrentGame& game = *Games().GetCurrentGame();
  game.SendInformation(0, _txt(kQuickSentences[5]), 5);
  const auto sent =
      ReadRoomChatPayload(server.Last<ChatMsgPushMsg>(GameServerCmd::RoomChat_Msg_Req).chat_msg());
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->senderId, 3) << "the server's seat, not the place";
  EXPECT_EQ(sent->playerId, Player().playerId);
  EXPECT_EQ(sent->sentenceId, 5);
  Leave();
  ExpectNothingLeft();
}

// A prop moves the sender's gold once, unless it is a VIP's, which costs nothing.
TEST_F(TableSeats, APropSetsTheGoldOfItsSendersSeat) {
  Join(Room({Other(1), Me(3), Other(5)}));
  Throws(UidAt(5), 5, 3, 1, 900'000);
  EXPECT_EQ(Label(Place(2, "PlayerGold")), Figures("900,000"));
  Throws(UidAt(5), 5, 3, kPropRocket, 1);
  EXPECT_EQ(Label(Place(2, "PlayerGold")), Figures("900,000"));
  Throws(Player().playerId, 3, 5, 1, 1'234'000);
  EXPECT_EQ(Label(Place(0, "PlayerGold")), Figures("1,234,000"));
  EXPECT_EQ(Player().money, 1'234'000);
  Advance(6s);
  Leave();
  ExpectNothingLeft();
}

// A result tells the seated players' experience, which the player's box reads.
TEST_F(TableSeats, AResultSetsTheExperienceOfTheSeatsThatHoldItsPlayers) {
  Join(Room({Other(1), Me(3), Other(5)}));
  auto result = Result();
  for (const auto& [uid, seatId, exp] : {std::tuple<int64_t, int, int64_t>{UidAt(5), 5, 999},
                                         {UidAt(6), 1, 7},
                                         {Player().playerId, 3, 4'321}}) {
    UserInfoExt& user = *result.add_user_info();
    user.set_uid(uid);
    user.set_seat_id(seatId);
    user.mutable_exp_info()->set_all_exp(exp);
  }
  EndsRound(result);
  CurrentGame& game = *Games().GetCurrentGame();
  EXPECT_EQ(game.GetPlayerSeat(5)->player().exp, 999);
  EXPECT_NE(game.GetPlayerSeat(1)->player().exp, 7) << "seat 1 does not hold that player";
  EXPECT_EQ(Player().exp, 4'321);
  Advance(20s);
  Leave();
  ExpectNothingLeft();
}

// Without a seat, the player's chat goes nowhere and says nothing; props still go.
TEST_F(TableSeats, WithoutASeatThePlayerSendsNoChatButProps) {
  Join(Room({Other(1), Other(5)}));
  EXPECT_EQ(Label(Place(1, "PlayerName")), "Budi") << "the server's seats, unturned";
  CurrentGame& game = *Games().GetCurrentGame();
  game.SendInformation(0, "Halo", {});
  game.SendInformation(4, "", {});
  Advance(0.3s);
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 0);
  EXPECT_EQ(OnScreen(), 0u);
  EXPECT_FALSE(Sees(_txt("旁观玩家不能发言！")));
  game.SendToPlayer(2, 1, 5, 0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToPlayer_Req), 1);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
