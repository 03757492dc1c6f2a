// The five seats of the card-compare table: how they turn towards the player, what a spectator
// sees, and what a seat shows of its hand and of the money that moves.
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Game4A/Game4ASeats.h"
#include "Game4A/ScriptedGame4A.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Support/RoundResults.h"

namespace meja {
namespace {

// The usual room seats the player at server seat 2: server seat s shows at place (s + 3) % 5.
class Game4ASeats : public RoundResults<ScriptedGame4A> {
 protected:
  game4a::Game4ASeats& seats() { return static_cast<game4a::Game4ASeats&>(game().seats()); }

  // Whose seat a screen place shows; 0 for an empty one.
  int64_t PlayerAt(int place) { return seats().At(place).player().playerId; }

  static std::string Chips(int seatId) { return numberFormat(1'800'000 + seatId * 100'000); }
};

TEST_F(Game4ASeats, TurnTheTableSoThatThePlayerSitsAtTheBottom) {
  Join(Room({Other(0), Other(1), Other(2), Me(3), Other(4)}));
  const int64_t expected[] = {Player().playerId, UidAt(4), UidAt(0), UidAt(1), UidAt(2)};
  for (int place = 0; place < 5; ++place) EXPECT_EQ(PlayerAt(place), expected[place]) << place;
  EXPECT_EQ(seats().GetSelfSeat(), &seats().At(0));
  EXPECT_EQ(seats().GetPlayerSeat(4), &seats().At(1));
  EXPECT_EQ(seats().GetPlayerSeat(-1), nullptr);
  EXPECT_EQ(seats().GetPlayerSeat(5), nullptr);
  EXPECT_EQ(Label("PlayerSeats/PlayerSeat_0/PlayerName"), Player().name);
  EXPECT_EQ(Label("PlayerSeats/PlayerSeat_2/LbChips"), Chips(0));
  Shot("Game4A-seats");
  Leave();
  ExpectNothingLeft();
}

// An entry that names no seat used to end the rebuild, so the seats after it, the player's own
// too, stayed empty.
TEST_F(Game4ASeats, ASyncSkipsAPlayerWithoutASeatAndGoesOn) {
  Join(Room({Other(0), Other(-1), Other(1), Me(kOwnSeat, {}, game4a::USER_STATE_READY), Other(4)}));
  EXPECT_EQ(PlayerAt(0), Player().playerId);
  EXPECT_EQ(seats().GetSelfSeat(), &seats().At(0));
  EXPECT_EQ(seats().GetPlayerSeat(1)->player().playerId, UidAt(1));
  EXPECT_EQ(seats().GetPlayerSeat(4)->player().playerId, UidAt(4));
  EXPECT_EQ(seats().GetNumberOfPlayer(), 4);
  Leave();
  ExpectNothingLeft();
}

// The own seat used to be the bottom one whatever the sync said, so a spectator's money and chat
// were another player's, and he was given that player's result and settlement box.
TEST_F(Game4ASeats, ASpectatorHasNoSeatOfHisOwn) {
  const int64_t money = Player().money;
  Join(Room({Other(0), Other(1), Other(3)}));
  EXPECT_EQ(seats().GetSelfSeat(), nullptr);
  EXPECT_EQ(PlayerAt(0), UidAt(0))
      << "without the player the seats show as the server numbers them";
  EXPECT_EQ(PlayerAt(3), UidAt(3));
  EXPECT_EQ(Player().money, money) << "another's money is not the player's";
  // No tap seats him at this table, so an empty seat is no place to sit: it stays hidden.
  EXPECT_FALSE(IsShown("PlayerSeats/PlayerSeat_2"));
  EXPECT_FALSE(IsShown("PlayerSeats/PlayerSeat_4"));

  StartsGame(Start(0, {}, {0, 1, 3}));
  Advance(6s);
  EndsGame(Result(0, 12, {0, 1, 3}));
  Advance(14s);
  EXPECT_TRUE(results_.empty()) << "no game result for a game he did not play";
  EXPECT_EQ(Player().money, money);

  StandsUp(1);
  EXPECT_FALSE(IsShown("PlayerSeats/PlayerSeat_1")) << "the seat that he left hides";
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ASeats, ASeatPlaysWhileItsHandHoldsCards) {
  Join();
  EXPECT_EQ(Widget(Place(1)).Alpha(), 0.5) << "no cards this game";
  StartsGame();
  EXPECT_EQ(Widget(Place(1)).Alpha(), 1);
  EXPECT_EQ(Widget("PlayerSeats/PlayerSeat_0").Alpha(), 1);
  Advance(6s);

  // One who stands up with cards in his hand loses them at once.
  StandsUp(1);
  EXPECT_FALSE(IsShown(Place(1)));
  EXPECT_FALSE(seats().GetPlayerSeat(1)->handPoker().HoldsCards());
  EXPECT_FALSE(seats().GetPlayerSeat(1)->HasPlayer());
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ASeats, TheBoardShowsTheHandsPointBesideTheSeat) {
  Join();
  game4a::Game4ASeat& own = seats().At(0);
  own.ShowBoardPoint(17, 150);
  Advance(0.3s);
  const Node ownBoard = Widget("PlayerSeats/PlayerSeat_0/PointBoard");
  EXPECT_EQ(Label("PlayerSeats/PlayerSeat_0/PointBoard/LbPoint"), "17");
  EXPECT_EQ(ownBoard.LocalPosition(), (Vec2{585, 20}));

  // Seat 1 is on the left, seat 4 on the right: each board reaches out towards the middle, past
  // the row of its cards, whatever their number.
  seats().At(1).ShowBoardPoint(9, 150);
  seats().At(4).ShowBoardPoint(23, 120);
  Advance(0.1s);
  EXPECT_EQ(Widget(Place(3, "PointBoard")).Scale(), 0) << "it waits before it grows";
  Advance(0.7s);
  EXPECT_EQ(Widget(Place(3, "PointBoard")).LocalPosition(), (Vec2{290, 10}));
  EXPECT_DOUBLE_EQ(Widget(Place(3, "PointBoard")).Scale(), 0.8);
  EXPECT_EQ(Widget(Place(1, "PointBoard")).LocalPosition(), (Vec2{-290, 10}));
  Shot("Game4A-seats-boards");

  seats().Reset();
  EXPECT_FALSE(IsShown(Place(3, "PointBoard")));
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ASeats, ASpecialHandBurstsInThenSettlesOverItsCards) {
  Join();
  game4a::Game4ASeat& other = seats().At(1);
  int settled = 0;
  other.ShowSpecialCard(_txt("顺子"), [&] { ++settled; });
  Advance(1s);
  EXPECT_TRUE(IsShown(Place(3, "SpecialEffect")));
  EXPECT_EQ(Label(Place(3, "SpecialEffect/LbSpecial")), _txt("顺子"));
  EXPECT_FALSE(IsShown(Place(3, "SpecialCard")));

  // A second banner before the first has settled: only the second settles.
  other.ShowSpecialCard(_txt("同花"), [&] { settled += 10; });
  seats().At(0).ShowSpecialCard(_txt("葫芦"), [] {});
  Advance(2.1s);
  EXPECT_EQ(settled, 10);
  EXPECT_FALSE(IsShown(Place(3, "SpecialEffect")));
  EXPECT_EQ(Label(Place(3, "SpecialCard/SpecialName")), _txt("同花"));
  EXPECT_EQ(other.specialPos(), Widget(Place(3, "SpecialCard")).Position());
  Shot("Game4A-seats-special");

  seats().Reset();
  EXPECT_FALSE(IsShown(Place(3, "SpecialCard")));
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ASeats, ALinkedThrowMovesMoneyBetweenTwoSeats) {
  Join();
  StartsGame();
  Advance(6s);
  Throws(1, {0}, 5'000, /*payer=*/0);
  EXPECT_EQ(Label(Place(1, "GoldAnimat/GoldWin")), "+" + numberFormat(5'000));
  EXPECT_EQ(Label(Place(1, "GoldAnimat/GoldLose")), "");
  EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldLose")), numberFormat(-5'000));
  EXPECT_EQ(Label(Place(1, "LbChips")), numberFormat(1'900'000 + 5'000)) << "at once";
  EXPECT_EQ(Label(Place(0, "LbChips")), numberFormat(1'800'000 - 5'000));
  const Node label = Widget(Place(1, "GoldAnimat"));
  Advance(1s);
  EXPECT_EQ(label.LocalPosition(), (Vec2{0, 80})) << "it rises 70 from the seat's foot";
  Shot("Game4A-seats-transfer");
  Advance(1.6s);
  EXPECT_TRUE(IsShown(Place(1, "GoldAnimat")));
  Advance(0.2s);
  EXPECT_FALSE(IsShown(Place(1, "GoldAnimat")));
  EXPECT_FALSE(IsShown(Place(0, "GoldAnimat")));
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ASeats, TheSettlementStaysOverTheSeatsUntilTheTableClears) {
  Join();
  const GameStat before = GetGameData(Player().gameInfo, GameType::Game4A).value_or(GameStat{});
  StartsGame();
  Advance(6s);
  EndsGame(Result(0, 12, UsualSeats(), /*ownGain=*/0));
  // The opening, then the money labels.
  Advance(6s);
  EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldWin")), "+" + numberFormat(2'000));
  EXPECT_EQ(Label("PlayerSeats/PlayerSeat_0/GoldAnimat/GoldLose"), "0");
  EXPECT_TRUE(IsShown(Place(0, "WinEffect"))) << "the winner's effect";
  Shot("Game4A-seats-settlement");
  Advance(3s);
  EXPECT_TRUE(IsShown(Place(0, "GoldAnimat"))) << "it stays";
  EXPECT_TRUE(IsShown(Place(1, "GoldAnimat")));
  Advance(4s);
  EXPECT_FALSE(IsShown(Place(0, "GoldAnimat"))) << "the end of the show resets the seats";

  // A game that brought nothing counts as lost.
  const GameStat after = GetGameData(Player().gameInfo, GameType::Game4A).value_or(GameStat{});
  EXPECT_EQ(after.lost_times, before.lost_times + 1);
  EXPECT_EQ(after.won_times, before.won_times);
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ASeats, AVipRiseIsReportedUntilTheServerBringsItBack) {
  Join();
  Player().vipLv = seats().At(0).vipLv() + 2;
  Bus().Publish(EventMessage::Update_Player);
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), 2);

  game4a::ModifyUserInfoPushMsg push;
  *push.mutable_new_info() = Me(kOwnSeat);
  Hear(GameServerCmd::User_Info_Modify, push);
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), 2);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
