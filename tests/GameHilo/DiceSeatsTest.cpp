/*
 * Drives DiceSeats with server seat records and checks what its seven screen places then show. A
 * sync replaces the whole table and sets its turn, while sit-downs, stand-ups, gold and experience
 * updates address single server seats. Labels are read by screen place, so the tests translate
 * between the two numberings. The player's own seat and the Player() record feed each other: the
 * seat's gold and experience land in the record, and Update_Player carries the record's gold back
 * to the seat.
 */
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "GameHilo/DiceSeatsFixture.h"
#include "Host/Runtime/EventBus.h"

namespace meja::dice {
namespace {

using DiceSeatsTest = DiceSeatsFixture;

TEST_F(DiceSeatsTest, TheTableTurnsSoThatThePlayerSitsAtTheBottomAndTheOthersFollowInOrder) {
  Sync({Other(0), Other(2), Me(4), Other(6)});

  // The place is (seat + offset) % 7, so with 3 the player's seat 4 lands at 0, seat 6 at 2, seat
  // 0 at 3 and seat 2 at 5.
  EXPECT_EQ(seats->offset().offset(), 3);
  EXPECT_EQ(Label(Place(0, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Place(0, "PlayerGold")), Figures("2,750,000"));
  EXPECT_EQ(Player().money, 2'750'000) << "the player record takes the seat's gold";
  ASSERT_NE(seats->GetSelfSeat(), nullptr);
  EXPECT_EQ(seats->GetSelfSeat(), seats->GetPlayerSeat(4));
  EXPECT_EQ(seats->GetSelfSeat()->player().seatId, 4) << "the server's id, not the place";

  // Server seats 4, 5, 6, 0, 1, 2, 3 at places 0 to 6.
  EXPECT_EQ(Label(Place(3, "PlayerName")), "Dewi");
  EXPECT_EQ(Label(Place(5, "PlayerName")), "Kanya");
  EXPECT_EQ(Label(Place(2, "PlayerName")), "Putri");
  EXPECT_EQ(Label(Place(2, "PlayerGold")), Figures("7,000,000"));
  for (int place : {1, 4, 6}) EXPECT_FALSE(IsShown(Place(place))) << "empty seats hide " << place;

  const auto taken = seats->GetAllNoNilSeat();
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[0], seats->GetSelfSeat()) << "in screen order";
  EXPECT_EQ(taken[1]->player().playerId, UidAt(6));
  EXPECT_EQ(taken[2]->player().playerId, UidAt(0));
  EXPECT_EQ(seats->GetPosBySeatId(0), Widget(Place(3)).Position());
  EXPECT_TRUE(seats->Holds(2, UidAt(2)));
  Shot("dice-seats-turned");

  // A sit-down between syncs keeps the offset.
  seats->SetPlayerSitDown(ReadHallSeat(Other(1)));
  EXPECT_EQ(Label(Place(4, "PlayerName")), "Budi");

  // The next sync finds the player elsewhere.
  Sync({Me(1), Other(0)});
  // Seat 1 now has to reach place 0, and (1 + 6) % 7 does that; seat 0 moves from place 3 to 6,
  // which leaves 3 empty.
  EXPECT_EQ(seats->offset().offset(), 6);
  EXPECT_EQ(Label(Place(6, "PlayerName")), "Dewi");
  EXPECT_FALSE(IsShown(Place(3)));
}

TEST_F(DiceSeatsTest, WithoutThePlayerTheScreenShowsTheServersSeatsAndNoneIsHis) {
  Sync({Other(0), Other(3)});
  EXPECT_EQ(seats->offset().offset(), 0);
  EXPECT_EQ(Label(Place(3, "PlayerName")), "Agus");
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);

  const int64_t money = Player().money;
  // The changed amount would show at a seat wrongly taken for the player's. The record outlives
  // this check, so the old gold goes back at the end.
  Player().money = money + 5;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Label(Place(0, "PlayerGold")), Figures("1,000,000"))
      << "a player update changes no seat";
  Player().money = money;
}

TEST_F(DiceSeatsTest, AnIdThatNamesNoSeatReachesNone) {
  UserInfo outside = Other(1);
  outside.set_seat_id(7);
  UserInfo unseated = Other(2);
  unseated.set_seat_id(-1);
  Sync({Me(3), outside, unseated});
  EXPECT_EQ(seats->GetAllNoNilSeat().size(), 1u) << "7 and -1 would wrap onto real seats";

  for (int seatId : {-1, 7}) {
    EXPECT_EQ(seats->GetPlayerSeat(seatId), nullptr);
    EXPECT_EQ(seats->GetPosBySeatId(seatId), std::nullopt);
    UserInfo push = Other(5);
    push.set_seat_id(seatId);
    seats->SetPlayerSitDown(ReadHallSeat(push));
    // These calls carry the player's own uid, so only the seat id can stop them: one that got
    // through could empty his seat or set his gold to 1.
    seats->SetPlayerStandUp(Player().playerId, seatId);
    seats->SetUpdatePlayer({.playerId = Player().playerId, .seatId = seatId, .playerMoney = 1},
                           false);
  }
  EXPECT_EQ(seats->GetAllNoNilSeat().size(), 1u);
  EXPECT_EQ(Label(Place(0, "PlayerGold")), Figures("2,750,000"));
}

TEST_F(DiceSeatsTest, AStandUpEmptiesOnlyTheSeatOfThatPlayer) {
  // Only the public info is unreadable; uid and seat id are still good, so the seat counts as
  // taken and shows defaults.
  UserInfo garbled = Other(5);
  garbled.set_user_info("not json");
  Sync({Me(0), Other(2), garbled});
  EXPECT_EQ(Label(Place(5, "PlayerName")), "") << "the default name";
  EXPECT_TRUE(IsShown(Place(5, "PlayerPhoto"))) << "and the default photo";

  // Uid 8003 does not match the 8002 that seat 2 holds, so the seat stays.
  seats->SetPlayerStandUp(UidAt(3), 2);
  EXPECT_TRUE(IsShown(Place(2))) << "another player's push";
  seats->SetPlayerStandUp(UidAt(2), 2);
  EXPECT_FALSE(IsShown(Place(2)));
  EXPECT_EQ(seats->GetPlayerSeat(2)->player().playerId, 0);
  EXPECT_EQ(seats->GetPlayerSeat(2)->player().seatId, -1);

  // The player's own place forgets him but keeps its look.
  seats->SetPlayerStandUp(Player().playerId, 0);
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);
  EXPECT_TRUE(IsShown(Place(0)));
  EXPECT_EQ(Label(Place(0, "PlayerName")), Player().name);
}

TEST_F(DiceSeatsTest, AWinnersGoldWaitsForHisWinningsAndTheGainRisesOnce) {
  Sync({Me(2), Other(4)});
  // The seat starts at 5,000,000, and the new total of 5,600,000 already includes the 600,000 won.
  // With the player at seat 2 the offset is 5, which puts seat 4 at place 2.
  const SeatRecord win{
      .playerId = UidAt(4), .seatId = 4, .playerMoney = 5'600'000, .addMoney = 600'000};
  seats->SetUpdatePlayer(win, /*isDelay=*/true);
  EXPECT_EQ(Label(Place(2, "PlayerGold")), Figures("5,000,000"));

  // Releases the held gold and starts the gain label, which still shows after half a second and
  // has faded out a second later.
  seats->UpdatePlayerView(4);
  EXPECT_EQ(Label(Place(2, "PlayerGold")), Figures("5,600,000"));
  EXPECT_EQ(Label(Place(2, "GoldAnimat")), Figures("+600,000"));
  Advance(0.5s);
  EXPECT_GT(Widget(Place(2, "GoldAnimat")).Alpha(), 0.9);
  Advance(1s);
  EXPECT_EQ(Widget(Place(2, "GoldAnimat")).Alpha(), 0);
  EXPECT_EQ(seats->GetPlayerSeat(4)->addMoney(), 0);

  // A payout that never lands: the redraw still shows the gold, and the player's own gain.
  seats->SetUpdatePlayer(
      {.playerId = Player().playerId, .seatId = 2, .playerMoney = 2'800'000, .addMoney = 50'000},
      /*isDelay=*/true);
  EXPECT_EQ(Player().money, 2'800'000);
  // Earlier calls may have raised the counter already, so only its growth from here on counts.
  const int before = rechecks;
  seats->RedrawSeats();
  EXPECT_EQ(Label(Place(0, "PlayerGold")), Figures("2,800,000"));
  EXPECT_EQ(Label(Place(0, "GoldAnimat")), Figures("+50,000"));
  EXPECT_GT(rechecks, before) << "the chips follow the player's gold";
  seats->RedrawSeats();
  EXPECT_EQ(seats->GetSelfSeat()->addMoney(), 0) << "once";

  // The player record's gold reaches his seat.
  Player().money = 3'000'000;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Label(Place(0, "PlayerGold")), Figures("3,000,000"));
  Shot("dice-seats-gain");
}

TEST_F(DiceSeatsTest, ExperienceReachesOnlyTheSeatThatHoldsItsPlayer) {
  Sync({Me(1), Other(3)});
  // The second record pairs uid 8006 with seat 1, where the player sits, so seat and uid disagree.
  // Seat 1 ends with the 1,234 of the third record, which also reaches the Player() record.
  seats->UpdatePlayersExp(
      std::vector<SeatRecord>{{.playerId = UidAt(3), .seatId = 3, .exp = 900},
                              {.playerId = UidAt(6), .seatId = 1, .exp = 7},
                              {.playerId = Player().playerId, .seatId = 1, .exp = 1'234}});
  EXPECT_EQ(seats->GetPlayerSeat(3)->player().exp, 900);
  EXPECT_EQ(seats->GetSelfSeat()->player().exp, 1'234);
  EXPECT_EQ(Player().exp, 1'234);
}

}  // namespace
}  // namespace meja::dice
