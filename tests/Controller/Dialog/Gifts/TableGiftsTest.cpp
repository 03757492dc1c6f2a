/*
 * Plays gifts at a table, both as messages heard from the server and as purchases made from a
 * seat. A received gift takes a pooled object for each receiver, flies to the seat and changes the
 * icon on landing. Counting the objects taken shows how many flights began and whether all have
 * ended. The last test uses a table with bots to follow one purchase from the tap to the landing.
 */
#include "Controller/Dialog/Gifts/GiftSyncMessage.h"
#include "Game99/ScriptedTable.h"
#include "Host/Scene/GameManager.h"

namespace meja::game99 {
namespace {

constexpr int kSync = GameServerCmd::Update_MsgSync_Push;

// The player sits at seat 5, with others at 0 and 2.
class TableGifts : public ScriptedTable {
 protected:
  void SetUp() override {
    ScriptedTable::SetUp();
    Join(Room({Other(0), Other(2), Me(5)}));
    Advance(3s);  // The player's VIP entrance holds a pooled object.
  }

  // Sender id and seat must belong together for the message to be accepted.
  static std::string Rose(int64_t fromUid, int fromSeatId, std::vector<GiftReceiver> to) {
    return GiftSyncMessage{fromUid, fromSeatId, std::move(to), "gift_rose", 101}.Write();
  }

  std::string WornAt(int seatId) { return Widget(Seat(seatId, "IconGift")).Sprite(); }

  // Leaves the detail window open with this seat as the receiver, so a test can change the table
  // before it sends.
  void ChooseRoseFor(int seatId) {
    Tap(Seat(seatId, "IconGift"));
    Advance(400ms);
    Tap("101");
    Advance(400ms);
  }

  void ExpectRefusal(std::string_view button, const std::string& text) {
    Tap(button);
    Advance(400ms);
    EXPECT_TRUE(Sees(text)) << text;
    EXPECT_FALSE(IsShown("GiftSystemView") || IsShown("GiftDetailView"));
    EXPECT_EQ(server.Calls("GiftMall.buy"), 0);
    // Lets the notice go before the next attempt.
    Advance(3s);
  }
};

TEST_F(TableGifts, NothingIsBoughtForAnEmptySeatOrByASpectator) {
  ChooseRoseFor(2);
  // He leaves after the gift was chosen, so the seat has to be looked at again when the button is
  // tapped.
  StandsUp(UidAt(2), 2);
  ExpectRefusal("BtnSend", _txt("您要赠送的玩家已经离开座位"));

  StandsUp(Player().playerId, 5);
  Advance(1.5s);
  for (const char* button : {"BtnSend", "BtnSendAll"}) {
    ChooseRoseFor(0);
    ExpectRefusal(button, _txt("坐下才能赠送礼物"));
  }
}

TEST_F(TableGifts, AGiftLandsOnlyOnAReceiverWhoIsStillThere) {
  const std::size_t taken = gameMgr().TakenCount();
  const GiftReceiver me{Player().playerId, 5};
  // The player is listed twice but gets one gift: two objects are taken, not three.
  Hear(kSync, Rose(UidAt(0), 0, {{UidAt(2), 2}, me, me}));
  EXPECT_EQ(gameMgr().TakenCount(), taken + 2);
  // The player's data changes with the message; the icon at the seat follows when the flight
  // lands.
  EXPECT_EQ(Player().giftId, 101);

  Advance(1s);
  StandsUp(UidAt(2), 2);
  UserInfo newcomer = Other(2);
  // The seat is filled again, but by another id, so the gift meant for the one who left must not
  // land on him.
  newcomer.set_uid(77);
  SitsDown(newcomer);
  Advance(1.3s);
  EXPECT_EQ(WornAt(5), "gift_default");
  Advance(400ms);
  EXPECT_EQ(WornAt(5), "gift_rose");
  EXPECT_EQ(WornAt(2), "gift_default");
  // The flight without a receiver has to give its object back as well.
  EXPECT_EQ(gameMgr().TakenCount(), taken);
}

TEST_F(TableGifts, AMessageFromNobodyAtTheTableIsDropped) {
  const std::size_t taken = gameMgr().TakenCount();
  const std::vector<GiftReceiver> me{{Player().playerId, 5}};
  for (const std::string& body :
       {Rose(UidAt(2), 0, me), Rose(0, 3, me), Rose(UidAt(0), 99, me),
        Rose(Player().playerId, -1, me), std::string("{\"type\": 4}"), std::string("no JSON")}) {
    Hear(kSync, body);
    EXPECT_EQ(gameMgr().TakenCount(), taken) << body;
    EXPECT_EQ(Player().giftIcon, "") << body;
  }
}

TEST_F(TableGifts, ClosingTheTableEndsFlightsAndClosesTheMall) {
  ChooseRoseFor(0);
  Hear(kSync, Rose(UidAt(0), 0, {{UidAt(2), 2}}));
  // The table closes with a flight under way and the gift window open; no time passes before both
  // must be gone.
  Games().Close();
  EXPECT_FALSE(IsShown("GiftSystemView") || IsShown("GiftDetailView"));
  ExpectNothingLeft();
}

using GiftsWithBots = TableTest;

TEST_F(GiftsWithBots, AGiftForEveryoneIsPaidOnceASeatAndFliesToEach) {
  Enter(GameType::Game99);
  ASSERT_TRUE(AdvanceUntil([] { return Games().GetMySeat() != nullptr; }));
  Advance(1.5s);
  const std::vector<TableSeat*> seats = Games().GetAllNoNilSeat();
  // With one seat taken, the search below would find no other player to tap.
  ASSERT_GT(seats.size(), 1u);
  const TableSeat* other = seats.front() == Games().GetMySeat() ? seats.back() : seats.front();
  Tap(other->goGift());
  Advance(400ms);
  Tap("101");
  Advance(400ms);
  Shot("gifts-detail-table");
  Tap("BtnSendAll");
  Advance(1s);
  Shot("gifts-flight");

  const Json sent = Json::Parse(server.LastBody(GameServerCmd::Update_MsgSync_Req));
  EXPECT_EQ(sent["type"].Text(), "SendGift");
  EXPECT_EQ(sent["fromUid"].Int64(), Player().playerId);
  EXPECT_EQ(sent["toPlayers"].At(0)["seatId"].Int(-1), seats.front()->player().seatId);
  // Spending is booked as a negative amount, so subtracting it adds up what was paid. The giver's
  // own seat counts too: four seats would cost 4 × 5,000 = 20,000.
  int64_t paid = 0;
  for (const auto& entry : server.account().gold.entries()) {
    if (entry.reason == "gift") paid -= entry.amount;
  }
  EXPECT_EQ(paid, 5'000 * std::ssize(seats));

  Advance(2s);
  for (const TableSeat* seat : seats) EXPECT_EQ(seat->goGift().Sprite(), "gift_rose");
  EXPECT_EQ(Player().giftId, 101);
  Shot("gifts-landed");
}

}  // namespace
}  // namespace meja::game99
