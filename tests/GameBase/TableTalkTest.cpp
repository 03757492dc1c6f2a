// Chat, props, tips and friend requests at a table.
#include <set>

#include "Common/Destinations/Store.h"
#include "Controller/BroadcastCtrl.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "Game99/ScriptedTable.h"
#include "GameBase/DealerControl.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GameConfig.h"
#include "Net/RoomPayloads.h"
#include "Support/HeardSounds.h"

namespace meja::game99 {
namespace {

// Says, Throws and Tips deliver what the server would send to the table, so effects can be tested
// without a request before them. The sender's id and seat are separate arguments, which allows
// pairs that do not belong together.
class TableTalk : public ScriptedTable {
 protected:
  // Also waits for the end of the player's own VIP entrance.
  void JoinSeated() {
    Join(Room({Me(0, USER_STATE_CALL), Other(2), Other(3), Other(4), Other(6)}));
    Advance(3s);
  }

  void Says(const RoomChatPayload& payload) {
    ChatMsgPushMsg push;
    push.set_chat_msg(WriteRoomChatPayload(payload));
    Hear(CLIENT_MSG99_USER_CHAT, push);
  }

  // The balances are fixed at 900'000 and 5'000 and differ from what the players have, so a test
  // can see whether a push was applied. The extra frame lets a prop that is to fly appear.
  void Throws(int64_t uid, int from, int to, int prop, int count = 1) {
    UserGivePropPushMsg push;
    push.set_src_uid(uid);
    push.set_src_seatid(from);
    push.set_dest_seatid(to);
    push.set_prop_id(prop);
    push.set_prop_cnt(count);
    push.set_user_money(900'000);
    push.set_carry_money(5'000);
    Hear(SERVER_MSG99_REP_FACEPROP, push);
    Frame();
  }

  void Tips(int64_t uid, int seatId) {
    UserGiveTipsPushMsg push;
    push.set_uid(uid);
    push.set_seat_id(seatId);
    push.set_tip_money(2'000);
    push.set_user_money(900'000);
    // The usual carry of 80'000 less the tip of 2'000.
    push.set_carry_money(78'000);
    Hear(SERVER_MSG99_USER_GIVE_TIP, push);
  }

  std::string CarryAt(int seatId) { return Label(Seat(seatId, "ChipsCarry/LbChips")); }
  // Counts the scene objects currently handed out; it returns to 0 when all effects have been
  // given back.
  static std::size_t OnScreen() { return gameMgr().TakenCount(); }
};

TEST_F(TableTalk, ALineGoesOutAndShowsWhenItComesBack) {
  JoinSeated();
  Tap("BtnChat");
  Advance(0.5s);
  Type("ChatInput", "[b]Halo <i>semua");
  Tap("BtnSend");
  const auto sent = server.Last<ChatMsgPushMsg>(CLIENT_MSG99_USER_CHAT);
  const RoomChatPayload expected{.msgContent = "[b]Halo <i>semua",
                                 .senderId = 0,
                                 .senderName = Player().GetLongName(),
                                 .sex = Player().sex,
                                 .playerId = Player().playerId};
  EXPECT_EQ(ReadRoomChatPayload(sent.chat_msg()), expected);
  // Sending shows nothing yet. The line appears only when the server returns it, so the sender
  // sees what the others see.
  EXPECT_EQ(OnScreen(), 0u);

  // The markup in the line is shown as typed, not applied. The lines after it add a stock
  // sentence, a text of 900 characters and an expression, and all of them must be gone by
  // themselves about three seconds later.
  Hear(CLIENT_MSG99_USER_CHAT, sent);
  EXPECT_EQ(Label("PropLayer/Message"), "[b]Halo <i>semua");
  Says({.msgContent = _txt(kQuickSentences[6]), .senderId = 4, .playerId = UidAt(4)});
  Says({.msgContent = std::string(900, 'w'), .senderId = 2, .playerId = UidAt(2)});
  Says({.expressionId = 103, .senderId = 6, .playerId = UidAt(6)});
  Advance(0.3s);
  EXPECT_EQ(Widget("PropLayer/Expression").Position(), Widget(Seat(6)).Position());
  Advance(3s);
  EXPECT_EQ(OnScreen(), 0u);

  Says({.msgContent = _txt(kQuickSentences[6]), .senderId = 4, .playerId = UidAt(4)});
  Says({.msgContent = _txt(kQuickSentences[9]), .senderId = 2, .playerId = UidAt(2)});
  Says({.expressionId = 103, .senderId = 6, .playerId = UidAt(6)});
  Advance(0.3s);
  Shot("table-chat");
}

TEST_F(TableTalk, WhatABlockedOrFalseSenderSaysIsDropped) {
  JoinSeated();
  // In the pairs below, player 2 is blocked, player 3 claims seats that are someone else's or do
  // not exist, and the pair {0, 1} names an empty seat. An empty seat has player id 0 too, so
  // comparing ids alone would let that one through.
  Config().shieldingList.insert(UidAt(2));
  for (const auto& [uid, seatId] :
       {std::pair{UidAt(2), 2}, {UidAt(3), 4}, {0, 1}, {UidAt(3), -1}, {UidAt(3), 99}}) {
    Says({.msgContent = "Psst", .senderId = seatId, .playerId = uid});
    Says({.expressionId = 1, .senderId = seatId, .playerId = uid});
    if (uid != UidAt(2)) Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({uid, seatId, 0}));
  }
  // The sender is right this time, but the expression, the target seat or the message itself is
  // not usable.
  Says({.expressionId = 99, .senderId = 3, .playerId = UidAt(3)});
  Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({UidAt(3), 3, 99}));
  Hear(GameServerCmd::MsgSync_Push, "{not json");
  Hear(CLIENT_MSG99_USER_CHAT, ChatMsgPushMsg());
  EXPECT_EQ(OnScreen(), 0u);
  Tap("BtnChat");
  Choose("ChatPanel/Tab_3");
  // What was dropped must not turn up in the record of the chat either.
  EXPECT_TRUE(IsShown("NoRecord"));

  // The same request with a real target is shown, which proves that the drops above came from the
  // bad values.
  Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({UidAt(3), 3, 0}));
  EXPECT_TRUE(IsShown("PropLayer/UserIcon"));
  Back();
  Advance(0.6s);
  Shot("table-friend-request");
  Advance(2s);
  EXPECT_EQ(OnScreen(), 0u);

  // The record names a line's sender as the table knows them, whatever they wrote.
  Says({.msgContent = "Psst", .senderId = 3, .senderName = "[ff0000]Dewi", .playerId = UidAt(3)});
  Tap("BtnChat");
  Choose("ChatPanel/Tab_3");
  EXPECT_EQ(Label("LbRecord"), "\nAgus: Psst");
}

TEST_F(TableTalk, ASpectatorIsToldNoAndSendsNothing) {
  Join(Room({Other(2)}));
  // The pointer is dereferenced here and kept by reference in the attempts, so the table has to
  // stay open until the loop ends.
  CurrentGame& game = *Games().GetCurrentGame();
  const std::pair<std::function<void()>, const char*> kAttempts[] = {
      {[&] { game.SendInformation(1, "", {}); }, "旁观玩家不能发言！"},
      {[&] { game.SendToPlayer(1, 1, 2, 0); }, "旁观玩家不能发互动道具！"},
      {[&] { game.SendToDealer(1, 1, 0); }, "旁观玩家不能发互动道具！"},
      {[&] { Tap("IconLove"); }, "旁观玩家不能给小费！"},
  };
  for (const auto& [attempt, refusal] : kAttempts) {
    attempt();
    EXPECT_EQ(Label("NoticeBox/LbMessage"), _txt(refusal));
    // The wait lets one notice disappear before the next attempt, so no refusal can be mistaken
    // for the one before it.
    Advance(2.5s);
    EXPECT_FALSE(IsShown("NoticeBox"));
  }
  for (const int command : {CLIENT_MSG99_USER_CHAT, CLIENT_MSG99_REQUEST_FACEPROP,
                            CLIENT_MSG99_FACEPROP_DEALER, CLIENT_MSG99_REQUEST_TIP}) {
    EXPECT_EQ(server.Count(command), 0);
  }
}

TEST_F(TableTalk, PropsAreAskedForAtTheRoomsPriceAndFlyAtThePush) {
  JoinSeated();
  Tap(Seat(3));
  Choose("UserBox/Count_5");
  Choose("UserBox/Prop_2");
  const auto request = server.Last<GivePropReqMsg>(CLIENT_MSG99_REQUEST_FACEPROP);
  // Five of prop 2 are priced at 500 in the request, and both the player and the seat are named as
  // the target.
  EXPECT_EQ(std::tuple(request.prop_id(), request.prop_cnt(), request.prop_money(),
                       request.dest_uid(), request.dest_seatid()),
            std::tuple(2, 5, 500, UidAt(3), 3));
  Tap("Dealer");
  Choose("DealerBox/Prop_9");
  EXPECT_EQ(server.Last<GivePropToDealerReqMsg>(CLIENT_MSG99_FACEPROP_DEALER).prop_type(), 1);

  // The push, not the tap, makes the prop fly and sets the player's carry to 5K and gold to
  // 900'000. For the VIP on seat 2 the same figures leave the carry at 212K.
  Throws(Player().playerId, 0, 3, 2, 5);
  EXPECT_EQ(CarryAt(0), "5K");
  EXPECT_EQ(Player().money, 900'000);
  Throws(UidAt(2), 2, 6, kPropRocket);
  Throws(UidAt(6), 6, 4, kPropKnife);
  EXPECT_EQ(CarryAt(2), "212K") << "a VIP's prop is free";
  Advance(1.1s);
  Shot("table-props");
  Advance(4s);
  EXPECT_EQ(OnScreen(), 0u);

  UserGivePropDealerPushMsg atDealer;
  atDealer.set_prop_id(4);
  atDealer.set_prop_cnt(1);
  Hear(SERVER_MSG99_FACEPROP_DEALER, atDealer);
  Advance(1s);
  // Props for the dealer have no target seat and end at the dealer's own position.
  EXPECT_EQ(Widget("PropLayer/PropAnimat").Position(), Widget("Dealer").Position());
}

TEST_F(TableTalk, MutedBlockedAndImpossiblePropsDoNotFly) {
  JoinSeated();
  Config().shieldingList.insert(UidAt(2));
  // One reason to drop a prop per line: a blocked sender, a target seat that does not exist, a
  // sender without a seat, an unknown prop and a negative count. The throw after the mute is sound
  // in itself and fails only because of it.
  Throws(UidAt(2), 2, 0, 1);
  Throws(UidAt(3), 3, 99, 1);
  Throws(UidAt(4), -1, 0, 1);
  Throws(UidAt(3), 3, 0, 77);
  Throws(UidAt(3), 3, 0, 1, -5);
  Module<BroadcastCtrl>().ClearBroadcast(true);
  Throws(UidAt(6), 6, 0, 1);
  EXPECT_EQ(OnScreen(), 0u);
  // A dropped push may not change the balance either; applied, it would show 5K here.
  EXPECT_EQ(CarryAt(4), "328K");

  // The mute spares the player's own, and no count makes more than ten.
  const auto heard = HeardSounds::Listen();
  // The largest count the message can hold is cut to ten, and the sounds are counted because each
  // throw makes one. Nine seconds are enough for all ten.
  Throws(Player().playerId, 0, 3, 1, INT32_MAX);
  Advance(9s);
  EXPECT_EQ(std::ranges::count(heard->effects, PropSound(1)), 10);
}

TEST_F(TableTalk, ATipFliesToTheDealerWhoThrowsARoseBack) {
  const auto offers = Watch<QuickPayScreen>();
  JoinSeated();
  Tap("IconLove");
  // With seat -1 no chip may fly although the player is the own one. The same tip with seat 0
  // moves the carry from 80K to 78K and shows 2K on its way to the dealer.
  Tips(Player().playerId, -1);
  EXPECT_FALSE(IsShown("DealerLayer/ChipCard"));
  Tips(Player().playerId, 0);
  EXPECT_EQ(CarryAt(0), "78K");
  EXPECT_EQ(Label("DealerLayer/ChipCard"), "2K");
  Advance(1.6s);
  EXPECT_FALSE(IsShown("DealerLayer/ChipCard"));
  EXPECT_EQ(Widget("PropLayer/PropAnimat").Sprite(), PropSprite(kPropRose));

  // Thanks come by chance, for about one tip in ten, so tips are repeated until one is answered.
  AdvanceUntil([&] {
    Tips(UidAt(3), 3);
    Advance(0.2s);
    return IsShown("Thanks");
  });
  Shot("table-tip");
  Advance(5s);
  EXPECT_FALSE(IsShown("Thanks"));

  // Too little gold for a tip, so an offer appears instead. The request count of 1 is from the
  // first tap of this test.
  Player().money = 9'999;
  Tap("IconLove");
  EXPECT_EQ(server.Count(CLIENT_MSG99_REQUEST_TIP), 1);
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_Tips);
}

TEST_F(TableTalk, AClosePutsBackWhatIsInTheAirAndStopsWhatWasToCome) {
  JoinSeated();
  Throws(UidAt(3), 3, 0, 1, 10);
  Throws(UidAt(6), 6, 2, kPropKnife, 10);
  Says({.msgContent = "Sampai jumpa", .senderId = 4, .playerId = UidAt(4)});
  Says({.expressionId = 5, .senderId = 2, .playerId = UidAt(2)});
  Tips(UidAt(3), 3);
  Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({UidAt(3), 3, 0}));
  Advance(1.2s);
  // Makes sure that enough is in the air for the close to have something to put back.
  ASSERT_GE(OnScreen(), 6u);

  Games().Close();
  ExpectNothingLeft();
  // Of ten throws in a row some are still to come at the close. Six seconds give them time to
  // appear if they had not been stopped.
  Advance(6s);
  EXPECT_EQ(OnScreen(), 0u);
}

TEST(DealerThanks, ComeForOneTipInTenInFiveWays) {
  // The fixed seed makes the outcome the same at each run.
  Random random(1);
  std::multiset<std::string_view> said;
  for (int tip = 0; tip < 5000; ++tip) {
    if (const auto thanks = PickDealerThanks(random)) said.insert(thanks->key);
  }
  // 5000 tips at one in ten give 500, with a standard deviation of about 21, so 70 either way is
  // more than three of them. The set drops repeats and leaves the number of different texts.
  EXPECT_NEAR(said.size(), 500, 70);
  EXPECT_EQ(std::set(said.begin(), said.end()).size(), 5u);
}

}  // namespace
}  // namespace meja::game99
