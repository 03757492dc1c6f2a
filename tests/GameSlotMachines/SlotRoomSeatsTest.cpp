// The slot room's seats: the player always at the bottom, the others turned around him, the money
// that spins change, and the own seat's bonus tag and store.
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GoodsCatalog.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "SlotRoomFixture.h"

namespace meja::slot {
namespace {

using SlotRoomSeats = SlotRoomFixture;

// The place on screen is the server seat plus the offset, modulo 5. With offset 2, server seat 3
// goes to (3 + 2) % 5 = 0, seat 4 to 1, seat 0 to 2 and seat 1 to 3, which leaves place 4 for the
// empty seat 2.
TEST_F(SlotRoomSeats, TheSyncTurnsThePlayerToTheBottomAndPassesOverAnEntryWithoutASeat) {
  UserInfo lost = Other(2);
  lost.set_uid(UidAt(7));
  lost.set_seat_id(-1);
  // The entry without a seat lies in the middle: those after it are seated all the same.
  Sync({Other(0), Other(1), lost, Me(3), Other(4, 3)});

  EXPECT_EQ(seats->offset().offset(), 2) << "5 - the player's server seat 3";
  EXPECT_EQ(Label(Place(0, "PlayerName")), Player().name) << "server seat 3";
  EXPECT_EQ(Label(Place(0, "LbChips")), Figures("2,750,000"));
  EXPECT_EQ(Player().money, 2'750'000) << "the player record takes the seat's money";
  EXPECT_EQ(Label(Place(1, "PlayerName")), "Nok") << "server seat 4";
  EXPECT_EQ(Label(Place(2, "PlayerName")), "Dewi") << "server seat 0";
  EXPECT_EQ(Label(Place(3, "PlayerName")), "Budi") << "server seat 1";
  EXPECT_FALSE(IsShown(Place(4))) << "server seat 2 is empty";
  // Five entries came in, but the one with seat -1 is not counted.
  EXPECT_EQ(seats->GetNumberOfPlayer(), 4);
  // GetPlayerSeat and GetPosBySeatId take the server's seat number, while Place and At take the
  // turned place; mixing them goes unnoticed only when the offset is 0.
  EXPECT_EQ(seats->GetSelfSeat(), seats->GetPlayerSeat(3));
  EXPECT_EQ(seats->GetPosBySeatId(4), Widget(Place(1)).Position());
  EXPECT_EQ(seats->GetPosBySeatId(-1), std::nullopt);
  EXPECT_FALSE(IsShown(Place(0, "LbDiscount")))
      << "the store's list gives no bonus before it loads";
  EXPECT_EQ(Widget(Place(1)).Alpha(), 1) << "nobody waits for a game here";

  // A push that names no seat changes none.
  UserInfo outside = Other(2);
  // Seat -1 must be turned away before the offset is applied: (-1 + 2) % 5 would be 1, the place
  // of another player.
  outside.set_seat_id(-1);
  seats->SetPlayerSitDown(ReadPlayer(outside));
  seats->UpdateSeatBaseInfo(ReadPlayer(outside));
  EXPECT_EQ(seats->GetNumberOfPlayer(), 4);
}

// Without the player there is nothing to turn by, so the offset stays 0 and server seat and place
// are the same number. GetSelfSeat still gives a seat here, so HasPlayer tells whether anybody
// sits on it, not a null check.
TEST_F(SlotRoomSeats, AListWithoutThePlayerKeepsTheServersSeatsAndAnEmptyOwnSeat) {
  Sync({Other(1), Other(2)});
  EXPECT_EQ(seats->offset().offset(), 0);
  EXPECT_EQ(Label(Place(1, "PlayerName")), "Budi");
  EXPECT_EQ(Label(Place(2, "PlayerName")), "Kanya");
  EXPECT_EQ(seats->GetSelfSeat(), &seats->At(0)) << "the own seat always exists";
  EXPECT_FALSE(seats->GetSelfSeat()->HasPlayer());
  EXPECT_FALSE(IsShown(Place(0)));
}

TEST_F(SlotRoomSeats, AVipEntersWithThePromptOfHisLevel) {
  Sync({Me(0)});
  struct Case {
    int vipLv;
    const char* clip;
  };
  for (const Case& entry : {Case{2, nullptr}, Case{3, "VIP2"}, Case{6, "VIP1"}}) {
    SCOPED_TRACE(entry.vipLv);
    seats->SetPlayerSitDown(ReadPlayer(Other(1, entry.vipLv)));
    Frame();
    // The prompt may be missing altogether or be there but inactive, and both count as not
    // announced.
    const Node prompt = Widget(Place(1)).Find("VIPEntryPrompt");
    if (entry.clip) {
      ASSERT_TRUE(prompt && prompt.IsActive());
      EXPECT_EQ(prompt.Get("level").Int(), entry.vipLv);
    } else {
      EXPECT_FALSE(prompt && prompt.IsActive()) << "below VIP 3 nobody is announced";
    }
    // Frees server seat 1, so that the next case is a new arrival on an empty seat.
    seats->SetPlayerStandUp(UidAt(1), 1);
    Advance(4.5s);
  }
}

TEST_F(SlotRoomSeats, SpinsChangeTheMoneyOnTheirSeatsAndTheOwnSeatFollowsTheRecord) {
  Sync({Me(0, 2'000'000), Other(1)});

  // The own spin: the bet goes at once, the balance shows at the end of the show.
  seats->SetSelfMoney(2'000'000 - 50'000);
  EXPECT_EQ(Label(Place(0, "LbChips")), Figures("1,950,000"));
  // SetSelfMoney changes the label alone; the seat's record keeps the 2,000,000 from before the
  // bet.
  EXPECT_EQ(seats->GetSelfSeat()->player().playerMoney, 2'000'000) << "only shown";
  Player().money = 2'450'000;
  SpinResultRspMsg answer;
  answer.mutable_exp_info()->set_add_exp(10);
  answer.mutable_exp_info()->set_all_exp(5'010);
  // The answer carries no balance here: the label's 2,450,000 comes from the player record, which
  // must therefore be set before this call. Experience is taken from the total of 5,010, not by
  // adding the 10.
  seats->UpdateSelfSeat(answer);
  EXPECT_EQ(Label(Place(0, "LbChips")), Figures("2,450,000"));
  EXPECT_EQ(seats->GetSelfSeat()->player().exp, 5'010);

  // Another seat's spin; a late one of a player who has left that seat changes nothing.
  SpinResultBroadcastMsg spin;
  spin.set_uid(UidAt(1));
  spin.set_seat_id(1);
  spin.set_user_money(4'321'000);
  seats->UpdatePlayer(spin);
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("4,321,000"));
  // The seat number still says 1, so only the uid can tell that the spin belongs to somebody else.
  // If the seat alone were compared, the label would drop to 1.
  spin.set_uid(UidAt(8));
  spin.set_user_money(1);
  seats->UpdatePlayer(spin);
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("4,321,000"));
}

TEST_F(SlotRoomSeats, AUserInfoPushBringsTheSeatsNewCardMoneyAndExperience) {
  Sync({Me(0), Other(1)});
  UserInfo news = Other(1, 4);
  news.set_user_money(3'300'000);
  news.mutable_exp_info()->set_add_exp(0);
  news.mutable_exp_info()->set_all_exp(12'345);
  seats->UpdateSeatBaseInfo(news);
  const TableSeat& seat = *seats->GetPlayerSeat(1);
  EXPECT_EQ(seat.player().userInfo.vipLv, 4);
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("3,300,000"));
  EXPECT_EQ(seat.player().exp, 12'345) << "the player box shows the level from it";

  // Without experience the seat keeps what it had.
  news.clear_exp_info();
  // An absent experience message must be told apart from a total of 0, as reading the cleared
  // field would give 0 and wipe out the 12,345.
  seats->UpdateSeatBaseInfo(news);
  EXPECT_EQ(seat.player().exp, 12'345);
}

TEST_F(SlotRoomSeats, ARaisedVipLevelIsReportedToTheRoom) {
  Sync({Me(0)});
  // Counted after the sync, so that only a report caused by the raised level adds to it.
  const int before = server.Count(GameServerCmd::User_InfoModify_Rep);
  // One above the level on the seat, whatever that is, so that the record and the seat are sure to
  // differ when the event arrives.
  Player().vipLv = seats->GetSelfSeat()->player().userInfo.vipLv + 1;
  Bus().Publish(EventMessage::Update_Player);
  Frame();
  ASSERT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), before + 1);
  EXPECT_EQ(PlayerPublicInfo::Parse(
                server.Last<ModifyUserInfoRepMsg>(GameServerCmd::User_InfoModify_Rep).user_info())
                .vipLv,
            Player().vipLv);
}

TEST_F(SlotRoomSeats, TheOwnMoneyLabelOpensTheStoreForTheSlotRoom) {
  // The watch starts before the tap, so that it is in place when the store opens.
  const auto opened = Watch<StoreScreen>();
  Sync({Me(0)});
  Tap(Place(0, "LbChips"));
  // An assertion that ends the test, because back() on an empty list is undefined.
  ASSERT_EQ(opened->size(), 1u);
  EXPECT_EQ(opened->back().scene, PaymentScene::Store_RoomSlot);
}

}  // namespace
}  // namespace meja::slot
