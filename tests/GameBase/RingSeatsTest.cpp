/*
 * Checks the ring of seats from its arithmetic up to a running table. The first two tests feed
 * plain values to the path and amount functions. The others join a scripted room, send server
 * pushes and then read seat positions, labels and sprites from the scene. Positions are noted
 * before anyone sits as the player, when seat id and place agree, and serve as the yardstick for
 * later turns. Time moves only through Advance, so a check can be made in the middle of a turn or
 * after its end.
 */
#include "Common/Amount.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Game99/ScriptedTable.h"
#include "GameBase/Seats/RingGeometry.h"
#include "GameBase/Seats/SeatRecord.h"
#include "GameBase/Seats/SeatSet.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"

namespace meja::game99 {
namespace {

// The direction comes from the position among the seats, the steps from the places, idle ones
// included. Position 3 of 7 goes down in three steps instead of up in four; position 4 of 7 goes
// up. Position 3 of 6 is a tie and goes down, so from place 5 of 9 it passes 4, 3, 2, 1, 0
// although going up would pass fewer places. A seat already at 0 has an empty path.
TEST(RingGeometry, TurnsTheShorterWayAndPassesEveryPlace) {
  const struct {
    int position, seats, place, places;
    std::vector<int> path;
  } kCases[] = {
      {3, 7, 3, 7, {2, 1, 0}}, {4, 7, 4, 7, {5, 6, 0}},       {4, 9, 4, 9, {3, 2, 1, 0}},
      {6, 9, 6, 9, {7, 8, 0}}, {3, 6, 5, 9, {4, 3, 2, 1, 0}}, {4, 6, 7, 9, {8, 0}},
      {0, 7, 0, 7, {}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RingPath(c.place, 0, RingStep(c.position, c.seats), c.places), c.path);
  }
}

TEST(SeatRecordAmounts, ASeatsGoldIsBoundedWhereItsMessageIsRead) {
  // Balances are held between 0 and kMostGold, while bets and wins may be negative down to
  // -kMostGold. So -1 reads as 0 for a balance but stays -1 for an amount, and one above the bound
  // falls back to it.
  constexpr int64_t kOver = kMostGold + 1;
  const struct {
    int64_t sent, balance, amount;
  } kCases[] = {{INT64_MIN, 0, -kMostGold},
                {-1, 0, -1},
                {0, 0, 0},
                {kOver, kMostGold, kMostGold},
                {INT64_MAX, kMostGold, kMostGold}};
  // The state plays no part in the amounts, so this reader answers Unknown whatever number it
  // gets.
  const SeatStateReader anyState = [](int) { return SeatState::Unknown; };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sent);
    WinUserInfo result;
    result.set_seat_id(1);
    result.set_all_money(c.sent);
    result.set_carry_money(c.sent);
    result.set_bet_money(c.sent);
    result.set_add_money(c.sent);
    const SeatRecord record = SeatRecord::From(result, anyState);
    EXPECT_EQ(record.playerMoney, c.balance);
    EXPECT_EQ(record.carryMoney, c.balance);
    EXPECT_EQ(record.betingMoney, c.amount);
    EXPECT_EQ(record.addMoney, c.amount);

    // A prop push brings new balances by another message type and has to obey the same bounds as a
    // seat record.
    UserGivePropPushMsg prop;
    prop.set_user_money(c.sent);
    prop.set_carry_money(c.sent);
    const SeatMoney money = SeatMoney::From(prop);
    EXPECT_EQ(money.playerMoney, c.balance);
    EXPECT_EQ(money.carryMoney, c.balance);
  }
}

class Ring : public ScriptedTable {
 protected:
  // Where the player's own seat rests once its turn is over. The same place has the position in
  // places[0] when the player does not sit there, so tests compare with one or the other.
  static constexpr Vec2 kOwnPlace{-132, -146};

  static Vec2 PlaceOf(int seatId) { return Games().GetPlayerSeat(seatId)->GetPosition(); }
  // Call this before the ring has turned: only then is the index both a seat id and a place.
  // PlaceOf dereferences the seat, so ids must lie within 0 to 6.
  static std::vector<Vec2> Places() {
    std::vector<Vec2> places;
    for (int seatId = 0; seatId < 7; ++seatId) places.push_back(PlaceOf(seatId));
    return places;
  }
  std::string NameAt(int seatId) { return Label(Seat(seatId, "PlayerName")); }
};

TEST_F(Ring, ASpectatorSitsDownWithACarryAndTheRingTurnsThemToTheBottom) {
  Join(Room({Other(0), Other(2), Other(3), Other(4, USER_STATE_WAITOTHER, 4)}));
  const std::vector<Vec2> places = Places();
  Shot("table-watching");

  Tap(Seat(5));
  Choose("BtnSitdown");
  // The tap and the dialog only send a request with the carry of 80'000. Nothing changes at the
  // table until the push further down arrives.
  const auto request = server.Last<UserSitDownReqMsg>(CLIENT_MSG99_REQUEST_SIT);
  EXPECT_EQ(request.seat_id(), 5);
  EXPECT_EQ(request.carry_money(), 80'000);
  EXPECT_EQ(request.auto_buy(), 1);
  EXPECT_EQ(request.auto_sit(), 0);
  EXPECT_EQ(Games().GetMySeat(), nullptr) << "only the server's push seats the player";

  Scope listening;
  int moveEnds = 0;
  Bus().Listen(listening, EventMessage::Seat_MoveEnd, [&] { ++moveEnds; });
  // Half a second later the turn is still under way, so seat 5 is not yet at the bottom; after
  // another second it is. Seat 0 then lies at place (0 - 5) mod 7 = 2 and seat 4 at place 6.
  SitsDown(Me(5));
  Advance(0.5s);
  EXPECT_TRUE(Sees(Format(_txt("您带入了[ffe25d]%s[-]金币"), Figures("80,000"))));
  EXPECT_TRUE(Module<RoomRewardsCtrl>().IsPlayboxRunning());
  EXPECT_NE(PlaceOf(5), kOwnPlace);
  Shot("table-turning");
  Advance(1s);
  // One event for the whole ring, not one per seat that moved.
  EXPECT_EQ(moveEnds, 1);
  EXPECT_EQ(PlaceOf(5), kOwnPlace);
  EXPECT_EQ(PlaceOf(0), places[2]);
  EXPECT_EQ(PlaceOf(4), places[6]);
  EXPECT_TRUE(IsShown(Seat(5, "SitdownAnim")));
  EXPECT_FALSE(TryTap(Widget(Seat(6)))) << "empty seats hide from a seated player";

  // The ring stays turned, and the next turn starts from there.
  StandsUp(Player().playerId, 5);
  Advance(0.5s);
  EXPECT_FALSE(Module<RoomRewardsCtrl>().IsPlayboxRunning());
  EXPECT_EQ(PlaceOf(5), places[0]);
  EXPECT_EQ(PlaceOf(0), places[2]);
  // From the ring as turned for seat 5, sitting at 1 brings seat 0 to place (0 - 1) mod 7 = 6. The
  // offset is therefore replaced, not added to the earlier one.
  SitsDown(Me(1));
  Advance(1.5s);
  EXPECT_EQ(PlaceOf(1), kOwnPlace);
  EXPECT_EQ(PlaceOf(0), places[6]);
}

TEST_F(Ring, ASyncDuringTheTurnLeavesEverySeatOnAPlace) {
  Join(Room({Other(0)}));
  const std::vector<Vec2> places = Places();
  // The same seat again, another one, and none: the ring then stays where it was heading.
  for (const auto& [first, synced, bottom] : {std::array{3, 3, 3}, {5, 2, 2}, {6, -1, 6}}) {
    SitsDown(Me(first));
    Advance(0.4s);
    Hear(SERVER_MSG99_LOGINROOM_SUCCESS, synced < 0 ? Room({Other(0)}) : Room({Me(synced)}));
    Advance(1.5s);
    EXPECT_EQ(PlaceOf(bottom), synced < 0 ? places[0] : kOwnPlace);
    // Checks the rest of the circle too: the seat i after the bottom one must be on place i, so no
    // seat is left halfway and no two share a place.
    for (int i = 1; i < 7; ++i) EXPECT_EQ(PlaceOf((bottom + i) % 7), places[i]) << first;
    // Frees the own seat, so the next case again begins with a player who sits down.
    if (synced >= 0) StandsUp(Player().playerId, synced);
  }
}

TEST_F(Ring, APlayerShortOfGoldGetsAnOfferInsteadOfASeat) {
  const auto offers = Watch<QuickPayScreen>();
  UserInfo me = Me(0);
  // One below 20'000, the smallest carry at this table, so the limit itself is tested.
  me.set_user_money(19'999);
  Join(Room({me}));
  EXPECT_EQ(Player().money, 19'999);
  StandsUp(Player().playerId, 0);
  Tap(Seat(3));
  EXPECT_FALSE(IsShown("BtnSitdown"));
  // Two offers are made in order, one for running out of gold and one for tapping a seat, and each
  // names its own payment scene. The sit-down dialog must stay away.
  ASSERT_EQ(offers->size(), 2u);
  EXPECT_EQ((*offers)[0].scene, PaymentScene::Fastpay_99Bankrupt);
  EXPECT_EQ((*offers)[1].scene, PaymentScene::Fastpay_99Sitdown);
}

TEST_F(Ring, ASeatShowsItsStateBetAndTimer) {
  // A state with a label shows it in place of the name; ready, checking and checked leave the name
  // standing. Giving up and being ready also dim the figure to half.
  const struct {
    EUserState state;
    std::string label;
    double alpha;
  } kCases[] = {
      {USER_STATE_GIVEUP, _txt("[81828a]弃牌[-]"), 0.5},
      {USER_STATE_CEKPOKER, _txt("[56d3ed]过[-]"), 1},
      {USER_STATE_CALL, _txt("[b9d64f]跟注[-]"), 1},
      {USER_STATE_ALLIN, "ALL IN", 1},
      {USER_STATE_LKUT, _txt("[ffc230]加注[-]"), 1},
      {USER_STATE_READY, "Budi", 0.5},
      {USER_STATE_CHECKING, "Budi", 1},
      {USER_STATE_CHECKED, "Budi", 1},
  };
  std::vector<UserInfo> players{Me(0, USER_STATE_CHOICING)};
  // Seats 1 to 6 take the first six states, so the screenshot shows them side by side.
  for (int seatId = 1; seatId < 7; ++seatId)
    players.push_back(Other(seatId, kCases[seatId - 1].state));
  for (UserInfo& player : players) player.set_bet_money(12'500);
  auto room = Room(players);
  room.set_opera_seatid(2);
  room.set_count_down(15);
  Config().shieldingList.insert(UidAt(3));
  Join(room);
  Advance(4s);
  EXPECT_EQ(Label(Seat(1, "ChipsBeting/LbChips")), Figures("12.5K"));
  EXPECT_EQ(Label(Seat(1, "ChipsCarry/LbChips")), "154K");
  // Seat 2 has the turn with 15 seconds to go, of which 5.5 have passed: 4 in the wait above and
  // the rest while joining. That leaves about 0.63 of the bar; the tolerance covers single frames.
  EXPECT_NEAR(Widget(Seat(2, "Progress")).Value(), 1 - 5.5 / 15, 0.02);
  EXPECT_FALSE(IsShown(Seat(1, "Progress")));
  EXPECT_TRUE(IsShown(Seat(3, "IconShielding")));
  EXPECT_FALSE(IsShown(Seat(2, "IconShielding")));
  Shot("table-seats");

  for (const auto& c : kCases) {
    SCOPED_TRACE(c.state);
    UserInfo change = Other(1, c.state);
    // A change of state must not read the user info again, so the old name has to come back for
    // the states without a label.
    change.set_user_info(R"({"name": "Not read"})");
    Changes(change);
    EXPECT_EQ(NameAt(1), StripMarkup(c.label));
    EXPECT_EQ(Widget(Seat(1, "Figure")).Alpha(), c.alpha);
    EXPECT_EQ(IsShown(Seat(1, "AllInEffect")), c.state == USER_STATE_ALLIN);
    EXPECT_EQ(IsShown(Seat(1, "AdjustIcon")), c.state == USER_STATE_CHECKING);
    EXPECT_EQ(IsShown(Seat(1, "SureIcon")), c.state == USER_STATE_CHECKED);
    // The change carries no bet, so the 12'500 shown since the join must disappear.
    EXPECT_FALSE(IsShown(Seat(1, "ChipsBeting")));
  }
}

TEST_F(Ring, BadRecordsLeaveTheTableRight) {
  // Unreadable user info costs a player the name, not the seat. In the other record the markup is
  // kept as plain text and the unknown gift icon falls back to the default sprite.
  UserInfo nameless = Other(1);
  nameless.set_user_info("{not json");
  UserInfo painter = Other(2);
  painter.set_user_info(R"({"name": "[ff0000]<b>X", "vipLv": 9999, "giftIcon": "no such"})");
  Join(Room({nameless, painter}));
  EXPECT_EQ(NameAt(1), "");
  EXPECT_EQ(NameAt(2), "[ff0000]<b>X");
  EXPECT_EQ(Widget(Seat(2, "IconGift")).Sprite(), "gift_default");

  // The seats run from 0 to 6, so these ids lie on both sides of the range. Sitting, changing,
  // standing up and a full sync must each skip the bad record, and the sync must still seat the
  // player who comes after it in the list.
  for (const int seatId : {-1, 7, 99}) {
    UserInfo lost = Me(0);
    lost.set_seat_id(seatId);
    SitsDown(lost);
    Changes(lost);
    StandsUp(UidAt(1), seatId);
    Hear(SERVER_MSG99_LOGINROOM_SUCCESS, Room({nameless, lost, painter}));
  }
  // News of a player who has left must not put a ghost on the seat.
  Changes(Other(4));
  EXPECT_EQ(Games().GetAllNoNilSeat().size(), 2u);
  EXPECT_EQ(Games().GetMySeat(), nullptr);
}

TEST_F(Ring, OnlyAHigherVipMakesAnEntrance) {
  // The level 9 player is already in the room at the sync, so no entrance plays. Level 2 is too
  // low, level 3 is enough, and the second push for seat 6 repeats one who already sits there: two
  // entrances in all, both gone about four seconds later.
  Join(Room({Other(0, USER_STATE_READY, 9)}));
  SitsDown(Other(1, USER_STATE_READY, 2));
  EXPECT_EQ(gameMgr().TakenCount(), 0u);
  SitsDown(Other(2, USER_STATE_READY, 3));
  SitsDown(Other(6, USER_STATE_READY, 6));
  SitsDown(Other(6, USER_STATE_READY, 6));
  Advance(1s);
  EXPECT_EQ(gameMgr().TakenCount(), 2u);
  Shot("table-vip-entry");
  Advance(3.1s);
  EXPECT_EQ(gameMgr().TakenCount(), 0u);
}

TEST_F(Ring, TheOwnSeatFollowsThePlayerAndReportsAHigherVipLevel) {
  const auto malls = Watch<GiftMallScreen>();
  Join(Room({Me(2), Other(3)}));
  Player().money = 777'000;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Games().GetMySeat()->player().playerMoney, 777'000);
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), 0);
  // The report goes out because the player's level is above the one the seat knows. Since the seat
  // keeps the old level, the next update reports again, which makes two; after the room's record
  // has brought the new level a further update adds none.
  ++Player().vipLv;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(server.Last<ModifyUserInfoRepMsg>(GameServerCmd::User_InfoModify_Rep).user_info(),
            Player().ToString());
  // The seat learns the new level only from the room's own record of the player.
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), 2);
  SitsDown(Me(2));
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), 2);

  // The gift icon of another player's seat opens the mall for that player and seat, not for
  // oneself.
  Tap(Seat(3, "IconGift"));
  ASSERT_EQ(malls->size(), 1u);
  EXPECT_EQ(malls->front().playerId, UidAt(3));
  EXPECT_EQ(malls->front().seatId, 3);
}

}  // namespace
}  // namespace meja::game99
