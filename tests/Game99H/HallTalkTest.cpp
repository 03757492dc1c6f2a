// Chat, props, tips and relays in a banker hall, where most players have no seat; the dealer's
// figure, which a player who banks replaces; and what the player's banking changes in the prompt
// and the result.
#include <cmath>

#include "Common/EventMessage.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "Game99H/ScriptedHall.h"
#include "GameBase/TalkPushes.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GameConfig.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

template <class Hall>
class HallTalk : public ScriptedHall<Hall> {
 protected:
  using Base = ScriptedHall<Hall>;

  void Says(const RoomChatPayload& payload) {
    this->Hear(Base::kCommands.chat, talk_pushes::Chat(payload));
  }

  void Tips(int64_t uid, int seatId, int64_t money = 900'000) {
    UserGiveTipsPushMsg push;
    push.set_uid(uid);
    push.set_seat_id(seatId);
    push.set_tip_money(2'000);
    push.set_user_money(money);
    this->Hear(Base::kCommands.tipPush, push);
  }

  void Throws(int64_t uid, int from, int to, int prop, int64_t money = 900'000) {
    this->Hear(Base::kCommands.propToPlayerPush, talk_pushes::Prop(uid, from, to, prop, money));
  }

  void SitsDown(const typename Base::UserInfo& player, bool isNewBanker = false) {
    typename Hall::SomeSitDownPushMsg push;
    *push.mutable_user_info() = player;
    push.set_is_newbanker(isNewBanker ? 1 : 0);
    this->Hear(Base::kCommands.sitDownPush, push);
  }

  Vec2 At(std::string_view path) { return this->Widget(path).Position(); }
  // Whether what flies has just left `from`.
  bool LeavesFrom(std::string_view what, std::string_view from) {
    const Vec2 gap = At(what) - At(from);
    return std::hypot(gap.x, gap.y) < 40;
  }
  static std::size_t OnScreen() { return gameMgr().TakenCount(); }
};

TYPED_TEST_SUITE(HallTalk, BankerHalls);

// Without a seat the player's lines stay on his own screen, at his panel; seated, they go out.
TYPED_TEST(HallTalk, ALineWithoutASeatStaysOnThePlayersScreen) {
  this->Join(this->Room({this->Other(2)}));
  CurrentGame& game = *Games().GetCurrentGame();
  game.SendInformation(0, _txt(kQuickSentences[3]), 3);
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.chat), 0);
  EXPECT_EQ(this->Label("PropLayer/Message"), _txt(kQuickSentences[3]));
  game.SendInformation(5, "", {});
  this->Advance(0.3s);
  EXPECT_TRUE(this->LeavesFrom("PropLayer/Expression", "PlayerSeat_7"));
  EXPECT_FALSE(this->Sees(_txt("旁观玩家不能发言！")));
  this->Advance(4s);

  this->SitsDown(this->Me(4));
  game.SendInformation(0, "Halo", {});
  const auto sent = this->server.template Last<ChatMsgPushMsg>(TestFixture::kCommands.chat);
  EXPECT_EQ(ReadRoomChatPayload(sent.chat_msg())->senderId, 4);
  this->Leave();
  this->ExpectNothingLeft();
}

// A hall's chat comes from the seats 0 to 6 that hold its senders; a relay from the panel by
// another player comes from those without seats.
TYPED_TEST(HallTalk, LinesAndRelaysComeOnlyFromTheirSendersSeats) {
  this->Join(this->Room({this->Other(3)}));
  for (const auto& [uid, seatId] : {std::pair{this->UidAt(3), 4},
                                    {this->UidAt(3), 7},
                                    {this->UidAt(3), -1},
                                    {Player().playerId, 7},
                                    {0, 2}}) {
    this->Says({.msgContent = "Psst", .senderId = seatId, .playerId = uid});
    if (seatId != 7) {
      this->Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({uid, seatId, 3}));
    }
  }
  EXPECT_EQ(TestFixture::OnScreen(), 0u);

  this->Says({.msgContent = "Halo", .senderId = 3, .playerId = this->UidAt(3)});
  EXPECT_EQ(this->Label("PropLayer/Message"), "Halo");
  this->Advance(4s);
  this->Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({this->UidAt(5), 7, 3}));
  EXPECT_TRUE(this->LeavesFrom("PropLayer/UserIcon", "NoSeatUsers"));
  this->Advance(3s);
  this->Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({Player().playerId, 7, 3}));
  EXPECT_TRUE(this->LeavesFrom("PropLayer/UserIcon", "PlayerSeat_7"));
  this->Advance(3s);
  this->Leave();
  this->ExpectNothingLeft();
}

// Anyone may tip and throw props. The player's own push without a seat comes from his panel and
// sets his money; another's comes from the button of those without seats and changes no seat.
TYPED_TEST(HallTalk, PlayersWithoutSeatsTipAndThrowProps) {
  this->Join(this->Room({this->Other(2)}));
  this->Tap("IconLove");
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.tip), 1);
  CurrentGame& game = *Games().GetCurrentGame();
  game.SendToPlayer(2, 1, 2, 0);
  game.SendToDealer(4, 1, 0);
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.propToPlayer), 1);
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.propToDealer), 1);

  const Vec2 dealer = this->At("Dealer");
  this->Tips(Player().playerId, -1, 700'000);
  EXPECT_EQ(Player().money, 700'000);
  EXPECT_TRUE(this->LeavesFrom("DealerLayer/ChipCard", "PlayerSeat_7"));
  this->Advance(1.6s);
  this->Tips(this->UidAt(4), -1);
  EXPECT_TRUE(this->LeavesFrom("DealerLayer/ChipCard", "NoSeatUsers"));
  this->Advance(6s);

  this->Throws(Player().playerId, -1, 2, 1, 650'000);
  EXPECT_EQ(Player().money, 650'000);
  this->Throws(Player().playerId, -1, 2, kPropRocket, 1);
  EXPECT_EQ(Player().money, 650'000) << "a VIP's prop is free";
  this->Throws(this->UidAt(4), -1, 2, 1, 1);
  this->Advance(0.1s);
  this->Shot(Format("hall-%s-props", GameCode(TypeParam::kGame)));
  this->Advance(6s);
  EXPECT_EQ(TestFixture::OnScreen(), 0u);
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.tip), 1);

  // The dealer's place is the one it had when the hall opened, also while a player banks.
  this->SitsDown(this->Other(0), /*isNewBanker=*/true);
  UserGivePropDealerPushMsg atDealer;
  atDealer.set_src_uid(this->UidAt(2));
  atDealer.set_src_seatid(2);
  atDealer.set_prop_id(4);
  atDealer.set_prop_cnt(1);
  this->Hear(TestFixture::kCommands.propToDealerPush, atDealer);
  this->Advance(1s);
  EXPECT_EQ(this->Widget("PropLayer/PropAnimat").Position(), dealer);
  this->Advance(5s);
  this->Leave();
  this->ExpectNothingLeft();
}

// The own-info panel is no place on the server's table: a prop thrown at it names the player and
// his seat, or no seat while he has none.
TYPED_TEST(HallTalk, APropAtTheOwnPanelNamesThePlayersSeat) {
  this->Join(this->Room({this->Other(2)}));
  CurrentGame& game = *Games().GetCurrentGame();
  const auto thrownAt = [&] {
    game.SendToPlayer(2, 1, 7, 0);
    return this->server.template Last<GivePropReqMsg>(TestFixture::kCommands.propToPlayer);
  };
  GivePropReqMsg sent = thrownAt();
  EXPECT_EQ(sent.dest_uid(), Player().playerId);
  EXPECT_EQ(sent.dest_seatid(), -1);
  this->SitsDown(this->Me(3));
  sent = thrownAt();
  EXPECT_EQ(sent.dest_uid(), Player().playerId);
  EXPECT_EQ(sent.dest_seatid(), 3);
  this->Leave();
  this->ExpectNothingLeft();
}

// A player who banks hides the dealer's figure and sees the banker's prompt, and his result is
// what he made at seat 0.
TYPED_TEST(HallTalk, APlayerWhoBanksTakesTheDealersPlace) {
  Scope scope;
  std::vector<bool> results;
  Bus().Listen(scope, EventMessage::Game_Result,
               [&](bool isWin, GameType) { results.push_back(isWin); });
  this->Join(this->Room({this->Other(2)}, TypeParam::TABLE_STATE_WAITING, 2));
  EXPECT_TRUE(this->IsShown("Dealer"));
  this->SitsDown(this->Other(0), /*isNewBanker=*/true);
  EXPECT_FALSE(this->IsShown("Dealer"));
  EXPECT_FALSE(this->IsShown("IconLove"));
  this->SitsDown(this->HouseDealer(), /*isNewBanker=*/true);
  EXPECT_TRUE(this->IsShown("Dealer"));

  this->SitsDown(this->Me(0), /*isNewBanker=*/true);
  EXPECT_FALSE(this->IsShown("Dealer"));
  this->StartsBetting(10);
  EXPECT_EQ(this->Label("PromptLabel"), _txt("闲家下注") + ":9s");
  auto result = this->Result();
  result.set_banker_addmoney(30'000);
  result.set_banker_allmoney(Player().money + 30'000);
  this->EndsRound(result);
  this->Advance(8.5s);
  EXPECT_EQ(results, std::vector<bool>{true});
  for (const int area : {1, 2, 3, 4}) {
    EXPECT_FALSE(this->IsShown(Format("ChipsTotal_%s/MyAccount", area)))
        << "the banker bets on none";
  }
  this->Advance(8s);
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
