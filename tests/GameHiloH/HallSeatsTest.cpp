// The fish-prawn-crab hall's six seats, the own-info panel and the players without a seat: taking
// and leaving a seat, chat and props only from a seat, and the list of the others.
#include <map>
#include <string>
#include <utility>

#include "Controller/Dialog/Room/TableTalk.h"
#include "GameHilo/DicePushes.h"
#include "GameHilo/DiceSeating.h"
#include "GameHilo/ScriptedDice.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

class DiceHallSeats : public ScriptedDice<FishPrawnCrab> {
 protected:
  static constexpr int kPanel = 6;

  void SitsDown(const UserInfo& player) {
    Hear(GameServerCmd::Player_SitDown_Push, dice_pushes::SitDown(player));
    Advance(0.5s);
  }
  void StandsUp(int64_t uid, int seatId) {
    Hear(GameServerCmd::Player_StandUp_Push, dice_pushes::StandUp(uid, seatId));
    Advance(0.5s);
  }
  void Says(const RoomChatPayload& payload) {
    Hear(GameServerCmd::RoomChat_Msg_Push, talk_pushes::Chat(payload));
  }
  void Throws(int64_t uid, int from, int to, int prop, int64_t money) {
    Hear(GameServerCmd::Prop_ToPlayer_Res, talk_pushes::Prop(uid, from, to, prop, money));
  }

  // A standing player's name and gold, told apart by uid so that each opening's answer is known.
  static std::pair<std::string, int64_t> Standing(int uid) {
    static const std::map<int, std::pair<std::string, int64_t>> crowd{
        {100, {"Wulan", 3'450'000}},
        {101, {"Somchai", 812'000}},
        {102, {"Hafiz", 27'900'000}},
        {200, {"Intan Permata", 1'275'000}},
        {201, {"Arif", 46'300}}};
    return crowd.at(uid);
  }

  void Answers(int firstUid, int rows, bool isEnd) {
    NoSeatUserListRepMsg answer;
    for (int row = 0; row < rows; ++row) {
      SimpleUserInfo& user = *answer.add_noseat_user();
      const auto [name, gold] = Standing(firstUid + row);
      user.set_uid(firstUid + row);
      user.set_user_name(name);
      user.set_all_momey(gold);
    }
    answer.set_is_end(isEnd);
    answer.set_req_seq(0);
    Hear(GameServerCmd::NoSeat_UserList_Res, answer);
  }

  void NoSeatCount(int count) {
    UpdateNoSeatUserCntPushMsg push;
    push.set_nosetat_cnt(count);
    Hear(GameServerCmd::Update_NoSeatUserCnt_Push, push);
  }

  int Asked() { return server.Count(GameServerCmd::NoSeat_UserList_Req); }
  dice::DiceSeating& seats() { return game().seats(); }
  static std::string Seat(int seatId, std::string_view part = {}) {
    std::string path = "PlayerSeat_" + std::to_string(seatId);
    return part.empty() ? path : path + "/" + std::string(part);
  }
  static std::size_t OnScreen() { return gameMgr().TakenCount(); }
};

TEST_F(DiceHallSeats, WithoutASeatThePlayerPicksOneAndTheServerSeatsHim) {
  Join(Room({Other(1), Other(4)}));
  Advance(0.5s);
  EXPECT_EQ(Label(Seat(kPanel, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Seat(kPanel, "LbChips")), numberFormat(Player().money));
  for (int seatId : {0, 2, 3, 5}) EXPECT_TRUE(IsShown(Seat(seatId, "SpaceSeat"))) << seatId;
  EXPECT_EQ(Label("NoSeatUsers/Num"), "24");
  EXPECT_EQ(Games().GetCurrentGame()->GetAllNoNilSeat().size(), 2u) << "never the panel";
  Shot("dice-hall-seats-watching");

  Tap(Seat(3));
  EXPECT_EQ(server.Last<SitDownReqMsg>(GameServerCmd::User_SitDown_Req).seat_id(), 3);
  EXPECT_TRUE(IsShown(Seat(3, "SpaceSeat"))) << "until the server says so";
  SitsDown(Me(3));
  EXPECT_EQ(Games().GetCurrentGame()->GetSelfSeat()->player().seatId, 3);
  for (int seatId : {0, 2, 5}) EXPECT_FALSE(IsShown(Seat(seatId))) << seatId;
  EXPECT_TRUE(IsShown(Seat(kPanel)));

  // The player's own gold moves the seat and the panel together.
  seats().UpdateOwnInfo(4'321'000);
  EXPECT_EQ(Label(Seat(3, "LbChips")), numberString(4'321'000));
  EXPECT_EQ(Label(Seat(kPanel, "LbChips")), Figures("4,321,000"));

  // Another player leaves while the player sits: the seat goes once its photo has faded.
  StandsUp(UidAt(4), 4);
  EXPECT_FALSE(IsShown(Seat(4)));

  StandsUp(Player().playerId, 3);
  for (int seatId : {0, 2, 3, 4, 5}) EXPECT_TRUE(IsShown(Seat(seatId, "SpaceSeat"))) << seatId;
  EXPECT_EQ(Label(Seat(kPanel, "PlayerName")), Player().name) << "the panel stays";
  EXPECT_EQ(Games().GetCurrentGame()->GetSelfSeat()->player().seatId, -1);
  Leave();
  ExpectNothingLeft();
}

TEST_F(DiceHallSeats, TheOwnGoldOffersMoreAndWinningsLandWhereTheWinnerIs) {
  Goods().LoadGoodsList();
  Join(Room({Other(1), Me(4)}));
  Tap(Seat(kPanel, "LbChips"));
  Advance(500ms);
  EXPECT_TRUE(IsShown("CheapPayView"));
  Back();
  Advance(500ms);

  seats().SetUpdatePlayer(
      {.playerId = Player().playerId, .seatId = 4, .playerMoney = 5'000'000, .addMoney = 80'000},
      /*isDelay=*/true);
  seats().PlayAnimAndUpdateView(4, Player().playerId, 80'000);
  EXPECT_EQ(Label(Seat(4, "GoldAnimat")), Figures("+80,000"));
  EXPECT_EQ(Label(Seat(kPanel, "LbChips")), Figures("5,000,000"));
  seats().PlayAnimAndUpdateView(-1, UidAt(9), 12'000);
  EXPECT_EQ(Label("NoSeatUsers/GoldAnimat"), Figures("+12,000"));
  Advance(3s);
  Leave();
  ExpectNothingLeft();
}

// The sync's own gold is that of a player without a seat: a seated player's panel shows his seat's.
TEST_F(DiceHallSeats, ASeatedPlayersPanelShowsTheGoldOfHisSeat) {
  Player().money = 1'000'000;
  UserInfo me = Me(2);
  me.set_user_money(3'000'000);
  LoginRoomSuccessRepMsg seated = Room({Other(1), me});
  seated.set_own_money(0);
  Join(seated);
  EXPECT_EQ(Label(Seat(kPanel, "LbChips")), Figures("3,000,000"));
  EXPECT_EQ(Label(Seat(2, "LbChips")), numberString(3'000'000));
  EXPECT_EQ(Player().money, 3'000'000);

  LoginRoomSuccessRepMsg watching = Room({Other(1)});
  watching.set_own_money(700'000);
  Hear(FishPrawnCrab::kLogin, watching);
  EXPECT_EQ(Label(Seat(kPanel, "LbChips")), Figures("700,000"));
  EXPECT_EQ(Player().money, 700'000);

  // As he sits down, the seat's record tells his gold.
  me.set_seat_id(4);
  me.set_user_money(650'000);
  SitsDown(me);
  EXPECT_EQ(Label(Seat(kPanel, "LbChips")), Figures("650,000"));
  EXPECT_EQ(Player().money, 650'000);
  Leave();
  ExpectNothingLeft();
}

// Only a seated player chats and throws props; lines from the panel's id or from no seat are
// dropped.
TEST_F(DiceHallSeats, WithoutASeatThePlayerIsToldHeMayNotChatOrThrowProps) {
  Join(Room({Other(1)}));
  CurrentGame& game = *Games().GetCurrentGame();
  game.SendInformation(0, "Halo", {});
  EXPECT_TRUE(Sees(_txt("无座玩家不能发言！")));
  Advance(3s);
  game.SendToPlayer(2, 1, 1, 0);
  game.SendToDealer(4, 1, 0);
  EXPECT_TRUE(Sees(_txt("无座玩家不能发互动道具！")));
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToPlayer_Req), 0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToDealer_Req), 0);
  Advance(3s);

  for (const auto& [uid, seatId] : {std::pair<int64_t, int>{UidAt(1), -1},
                                    {UidAt(1), kPanel},
                                    {Player().playerId, kPanel},
                                    {0, 1}}) {
    Says({.msgContent = "Psst", .senderId = seatId, .playerId = uid});
  }
  EXPECT_EQ(OnScreen(), 0u);

  SitsDown(Me(2));
  game.SendInformation(0, "Halo", {});
  const auto sent =
      ReadRoomChatPayload(server.Last<ChatMsgPushMsg>(GameServerCmd::RoomChat_Msg_Req).chat_msg());
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->senderId, 2);
  game.SendToPlayer(2, 1, 1, 0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToPlayer_Req), 1);
  // The player's own prop moves his seat and his panel together.
  Throws(Player().playerId, 2, 1, 1, 777'000);
  EXPECT_EQ(Label(Seat(2, "LbChips")), numberString(777'000));
  EXPECT_EQ(Label(Seat(kPanel, "LbChips")), Figures("777,000"));
  Advance(6s);
  Leave();
  ExpectNothingLeft();
}

// The server echoes no number that tells one opening's answers from another's: an answer that was
// due when the list closed does not fill the list that opens next.
TEST_F(DiceHallSeats, TheListOfPlayersWithoutASeatDropsTheAnswersOfAnEarlierOpening) {
  Join(Room({Other(1)}));
  Tap("NoSeatUsers");
  Advance(0.4s);
  EXPECT_EQ(Asked(), 1);
  EXPECT_EQ(server.Last<NoSeatUserListReqMsg>(GameServerCmd::NoSeat_UserList_Req).req_seq(), 0);
  Back();
  Advance(0.4s);
  EXPECT_FALSE(IsShown("PlayerList"));

  Tap("NoSeatUsers");
  Advance(0.4s);
  EXPECT_EQ(Asked(), 2);
  Answers(100, 3, /*isEnd=*/true);  // Of the first opening.
  EXPECT_FALSE(Sees(Standing(100).first));
  Answers(200, 2, /*isEnd=*/true);
  EXPECT_TRUE(Sees(Standing(201).first));
  EXPECT_FALSE(IsShown("Player_3"));
  Shot("dice-hall-no-seat-list");

  NoSeatCount(31);
  EXPECT_EQ(Label("NoSeatUsers/Num"), "31");
  Games().Close();
  Advance(1s);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
