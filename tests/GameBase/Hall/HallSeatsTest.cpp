#include <limits>
#include <utility>

#include "Common/EventMessage.h"
#include "GameBase/Hall/HallSeatsFixture.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/Markup.h"

namespace meja {
namespace {

using HallSeatsTest = HallSeatsFixture;

TEST_F(HallSeatsTest, WithoutASeatThePlayerSeesTheEmptySeatsAndHisPanelWithTheRoomsMoney) {
  game99h::UserInfo garbled = Other(2);
  garbled.set_user_info("{\"name\": \"Kan");
  game99h::UserInfo lost = Other(5);
  lost.set_seat_id(12);
  Sync({Dealer(), Other(1), garbled, lost});

  EXPECT_EQ(seats->GetMySeatId(), 7);
  EXPECT_EQ(seats->GetSelfSeat(), &seats->ownInfo());
  EXPECT_EQ(seats->ownInfo().player().seatId, -1);
  EXPECT_EQ(Label(Seat(7, "LbChips")), Figures("3,250,000"));
  EXPECT_EQ(Player().money, 3'250'000) << "the panel keeps the player record";
  EXPECT_EQ(Label(Seat(7, "PlayerName")), Player().name);
  for (int seatId : {3, 4, 5, 6}) EXPECT_TRUE(IsShown(Seat(seatId, "SpaceSeat"))) << seatId;
  EXPECT_FALSE(IsShown("BankerInfo"));
  EXPECT_FALSE(isLocked);
  EXPECT_EQ(Label("NoSeatUsers/Num"), "40");

  // The house dealer banks: his figure stands in for the seat.
  EXPECT_TRUE(isDealerShown);
  EXPECT_TRUE(Sees(Format(_txt("当前坐庄: [7add38]%s[-]"), _txt("荷官"))) ||
              Sees(_txt("当前坐庄: [7add38]荷官[-]")));
  EXPECT_FALSE(IsShown(Seat(0, "SpaceSeat")));
  EXPECT_FALSE(IsShown(Seat(0, "PlayerPhoto")));

  // Only the players at the table count, one whose info could not be read too.
  const auto taken = seats->GetAllNoNilSeat();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0]->player().playerId, UidAt(1));
  EXPECT_EQ(taken[1]->player().userName, "");
  EXPECT_TRUE(IsShown(Seat(2, "PlayerPhoto")));
  EXPECT_EQ(seats->GetPlayerSeat(5)->player().playerId, 0) << "seat 12 names no seat";
  EXPECT_EQ(seats->GetPlayerSeat(12), nullptr);
  EXPECT_EQ(seats->PositionOf(12), Vec2{});
  EXPECT_EQ(seats->PositionOf(-1), Widget("NoSeatUsers").Position());
  EXPECT_EQ(seats->PositionOf(7), Widget(Seat(7)).Position());
  Shot("hall-seats-watching");
}

TEST_F(HallSeatsTest, AnEmptySeatTakesThePlayerOnlyWhenTheServerSaysSo) {
  Sync({Dealer(), Other(1)});
  Tap(Seat(3));
  EXPECT_EQ(server.Last<game99h::SitDownReqMsg>(game99h::CLIENT_MSG99H_REQUEST_SIT).seat_id(), 3);
  EXPECT_EQ(seats->GetMySeatId(), 7);

  SitsDown(Me(3));
  EXPECT_EQ(seats->GetMySeatId(), 3);
  EXPECT_EQ(seats->GetSelfSeat()->player().playerId, Player().playerId);
  EXPECT_FALSE(IsShown(Seat(4))) << "the empty seats go while the player sits";
  EXPECT_TRUE(IsShown(Seat(7))) << "the panel stays";
  const int sent = server.Count(game99h::CLIENT_MSG99H_REQUEST_SIT);
  seats->GetPlayerSeat(4)->root().SetActive(true);
  Tap(Seat(4));
  EXPECT_EQ(server.Count(game99h::CLIENT_MSG99H_REQUEST_SIT), sent);

  StandsUp(Player().playerId, 3);
  EXPECT_EQ(seats->GetMySeatId(), 7);
  EXPECT_TRUE(IsShown(Seat(4, "SpaceSeat")));
  EXPECT_TRUE(IsShown(Seat(3, "SpaceSeat"))) << "once the photo has faded";
  EXPECT_EQ(seats->ownInfo().player().playerId, Player().playerId);
}

TEST_F(HallSeatsTest, TheBankersLabelCountsTheRoundsLeftAndLocksTheChips) {
  Sync({Me(0), Other(2)}, 1, 5);
  EXPECT_TRUE(seats->IsBankerMyself());
  EXPECT_TRUE(isLocked);
  seats->StartRound(BankerRounds{3, 5});
  EXPECT_EQ(Label("BankerInfo"),
            StripMarkup(Format(_txt("[f8de60]坐庄剩余[5cff41]%s[-]局[-]"), 2)));
  // A faulty round count shows between none and all of the banker's rounds, and overflows nothing.
  for (const auto& [rounds, left] : {std::pair{BankerRounds{std::numeric_limits<int>::min(), 2}, 2},
                                     std::pair{BankerRounds{9, 5}, 0}}) {
    seats->StartRound(rounds);
    EXPECT_EQ(Label("BankerInfo"),
              StripMarkup(Format(_txt("[f8de60]坐庄剩余[5cff41]%s[-]局[-]"), left)));
  }
  seats->StartRound(BankerRounds{3, 5});
  EXPECT_FALSE(IsShown(Seat(1))) << "a banker has a seat";

  // Another banker takes seat 0 with no stand-up first: the player has gone from it.
  SitsDown(Other(0), /*isNewBanker=*/true);
  EXPECT_EQ(seats->GetMySeatId(), 7);
  EXPECT_FALSE(IsShown("BankerInfo"));
  EXPECT_FALSE(isLocked);
  EXPECT_TRUE(IsShown(Seat(1, "SpaceSeat")));
  EXPECT_FALSE(isDealerShown);
  Advance(2s);  // After the toast that named the player as the banker.
  EXPECT_TRUE(Sees(Format(_txt("[7add38]%s[-] 成为了庄家"), "Dewi")));
  EXPECT_EQ(seats->GetBankerPosition(), Widget(Seat(0)).Position());
}

TEST_F(HallSeatsTest, ASeatIsClearedOnlyForThePlayerItHolds) {
  Sync({Dealer(), Other(1), Other(2)});
  StandsUp(UidAt(1), 2);
  EXPECT_EQ(seats->GetPlayerSeat(2)->player().playerId, UidAt(2)) << "another player's stand-up";
  StandsUp(kHouseDealer, 0);
  EXPECT_TRUE(seats->GetPlayerSeat(0)->HoldsHouseDealer()) << "the house dealer never stands up";

  // A player who sits again elsewhere leaves his old seat.
  game99h::UserInfo moved = Other(1);
  moved.set_seat_id(5);
  SitsDown(moved);
  EXPECT_EQ(seats->GetPlayerSeat(1)->player().playerId, 0);
  EXPECT_EQ(seats->GetPlayerSeat(5)->player().playerId, UidAt(1));
  EXPECT_EQ(seats->GetAllNoNilSeat().size(), 2u);

  game99h::UserInfo dealerElsewhere = Dealer();
  dealerElsewhere.set_seat_id(4);
  SitsDown(dealerElsewhere);
  EXPECT_EQ(seats->GetPlayerSeat(4)->player().playerId, 0);
}

// A late update for a player who has left his seat does not repaint the one who took it.
TEST_F(HallSeatsTest, AnUpdateReachesASeatOnlyWhileItHoldsThatPlayer) {
  Sync({Dealer(), Other(2)});
  const std::string shown = Label(Seat(2, "LbChips"));
  seats->SetUpdatePlayer({.playerId = UidAt(1), .seatId = 2, .playerMoney = 1}, /*isDelay=*/false);
  seats->SetUpdatePlayer({.playerId = UidAt(1), .seatId = 2, .playerMoney = 1, .addMoney = 5},
                         /*isDelay=*/true);
  seats->PlayAnimAndUpdateView(2, UidAt(2));
  EXPECT_EQ(Label(Seat(2, "LbChips")), shown);
  EXPECT_EQ(seats->GetPlayerSeat(2)->addMoney(), 0);
  seats->SetUpdatePlayer({.playerId = UidAt(2), .seatId = 2, .playerMoney = 1}, false);
  EXPECT_EQ(Label(Seat(2, "LbChips")), numberString(1));
}

TEST_F(HallSeatsTest, ThePanelMirrorsThePlayersSeatAndThePlayerRecord) {
  // A gift's name too long to be kept inside its string reaches the panel whole.
  Player().giftIcon = "gift_icon_with_a_name_longer_than_a_short_string";
  Sync({Dealer(), Me(4)});
  EXPECT_EQ(Widget(Seat(7, "IconGift")).Sprite(), "gift_default");
  rechecks = 0;
  Player().money = 8'800'000;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Label(Seat(4, "LbChips")), numberString(8'800'000));
  EXPECT_EQ(Label(Seat(7, "LbChips")), Figures("8,800,000"));
  EXPECT_GE(rechecks, 1);

  seats->SetUpdatePlayer({.playerId = Player().playerId, .seatId = 4, .playerMoney = 7'000'000},
                         /*isDelay=*/false);
  EXPECT_EQ(Player().money, 7'000'000);
  seats->UpdatePlayersExp(
      std::vector<SeatRecord>{{.playerId = Player().playerId, .seatId = 4, .exp = 9'999}});
  EXPECT_EQ(Player().exp, 9'999);

  // Without a seat the player's own records reach the panel; another's reach nothing.
  StandsUp(Player().playerId, 4);
  seats->SetUpdatePlayer({.playerId = Player().playerId, .seatId = -1, .playerMoney = 6'000'000},
                         false);
  EXPECT_EQ(Label(Seat(7, "LbChips")), Figures("6,000,000"));
  seats->SetUpdatePlayer({.playerId = UidAt(2), .seatId = -1, .playerMoney = 1}, false);
  EXPECT_EQ(Player().money, 6'000'000);
  // The player's experience reaches his panel from a line with no seat or a seat that is not one.
  for (const int seatId : {-1, 12}) {
    const int64_t exp = 10'000 + seatId;
    seats->UpdatePlayersExp(
        std::vector<SeatRecord>{{.playerId = Player().playerId, .seatId = seatId, .exp = exp}});
    EXPECT_EQ(Player().exp, exp) << seatId;
  }
  seats->UpdatePlayersExp(std::vector<SeatRecord>{{.playerId = UidAt(2), .seatId = 12, .exp = 1}});
  EXPECT_EQ(Player().exp, 10'012);
}

TEST_F(HallSeatsTest, AResultShowsGainsAndTheOtherBankersLossButNoGainOfAnEarlierRound) {
  Sync({Other(0), Me(2)});
  seats->SetUpdatePlayer(
      {.playerId = UidAt(0), .seatId = 0, .playerMoney = 400'000, .addMoney = -600'000},
      /*isDelay=*/true);
  seats->PlayAnimAndUpdateView(0, UidAt(0));
  Frame();
  EXPECT_EQ(Label(Seat(0, "GoldAnimat")), Figures("-600,000"));
  EXPECT_TRUE(Widget(Seat(0, "GoldAnimat")).Get("loss").Bool());

  // The player won last round and sits this one out.
  seats->SetUpdatePlayer(
      {.playerId = Player().playerId, .seatId = 2, .playerMoney = 5'000'000, .addMoney = 50'000},
      true);
  seats->StartRound(std::nullopt);
  EXPECT_EQ(seats->GetSelfSeat()->addMoney(), 0);
  EXPECT_EQ(seats->ownInfo().addMoney(), 0);

  // A winner who stood up before his chips landed: the panel shows his gain.
  seats->SetUpdatePlayer(
      {.playerId = Player().playerId, .seatId = 2, .playerMoney = 5'100'000, .addMoney = 100'000},
      true);
  StandsUp(Player().playerId, 2);
  seats->PlayAnimAndUpdateView(2, Player().playerId);
  Advance(0.6s);
  EXPECT_EQ(Label(Seat(7, "GoldAnimat")), Figures("+100,000"));
  EXPECT_GT(Widget(Seat(7, "GoldAnimat")).Alpha(), 0.5);
  Advance(2s);
  EXPECT_EQ(Widget(Seat(7, "GoldAnimat")).Alpha(), 0);
}

TEST_F(HallSeatsTest, HitPotBubblesAndNudgesDoNotOverlap) {
  Sync({Dealer(), Other(3)});
  seats->SetHitPotPlayer(
      {.playerId = UidAt(3), .seatId = 3, .playerMoney = 9'000'000, .addMoney = 250'000});
  Frame();
  EXPECT_EQ(Label(Seat(3, "hitLable")), Figures("+250,000"));
  Advance(0.4s);
  Shot("hall-seat-hitpool-bubble");  // On its way up from the seat.
  Advance(1.1s);
  EXPECT_FALSE(IsShown(Seat(3, "hitBigwin")));
  EXPECT_EQ(Label(Seat(3, "LbChips")), numberString(9'000'000));

  const Vec2 start = seats->PositionOf(3);
  const Vec2 toward{0, 76};
  seats->PlaySeatAnim(3, toward);
  Advance(0.1s);
  const Vec2 bumped = Widget(Seat(3)).Position();
  seats->PlaySeatAnim(3, toward);
  Advance(0.1s);
  EXPECT_NE(bumped, start);
  EXPECT_EQ(Widget(Seat(3)).Position(), start) << "the second bump waited for none";
  seats->PlaySeatAnim(12, toward);
  seats->PlaySeatAnim(-1, toward);
  Advance(0.3s);
  EXPECT_EQ(Widget("NoSeatUsers").Position(), seats->PositionOf(-1));
}

}  // namespace
}  // namespace meja
