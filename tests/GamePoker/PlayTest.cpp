// Whole hands of hold'em against the stand-in's bots, over the real wire.
#include <numeric>

#include "GamePoker/HoldemTest.h"
#include "Http/Data/GameConfig.h"
#include "standin/Tables/BettingTable.h"

namespace meja::poker {
namespace {

class HoldemPlay : public HoldemTest {
 protected:
  standin::TableScript& script() { return server.State<standin::TableScript>(); }

  void FillWithCalmBots(int seats) {
    // Seat 0 is left out for the player: with six seats the bots get 1 to 5.
    std::vector<int> others(seats - 1);
    std::iota(others.begin(), others.end(), 1);
    script().Calm(others);
    script().thinkSeconds = 0.3;
    script().holdemSeats = seats;
  }

  void AwaitOwnTurn() {
    // The fold button marks the own turn, because check and call stand in for each other.
    AdvanceUntil([this] { return IsShown("BtnGiveup"); });
    Advance(0.4s);
  }
  void CheckOrCall() {
    Tap(IsShown("BtnCheck") ? "BtnCheck" : "BtnCall");
    Advance(0.1s);
  }
  // Until the condition holds, at whichever turns come.
  void PlayAlong(const std::function<bool()>& isDone) {
    // The limit is 240 seconds of the test's clock, in steps of half a second. A condition that
    // already holds returns without moving the clock.
    for (Duration left = 240s; !isDone(); left -= 0.5s) {
      // A failed ASSERT leaves this helper but not the test that called it.
      ASSERT_GT(left, 0s);
      Advance(0.5s);
      // The cheapest choice comes first, and the all-in is reached when neither check nor call can
      // be tapped. The break allows one tap for each step.
      for (const char* button : {"BtnCheck", "BtnCall", "BtnAllIn"}) {
        if (IsShown(button) && TryTap(Widget(button))) break;
      }
    }
  }
};

struct Visit {
  // googletest finds this by its name and prints the visit as "low9" instead of its raw bytes.
  friend void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.name; }

  const char* name;
  GameType game;
  int level;
  int seats;
  const char* view;
};

class HoldemVisit : public HoldemPlay, public testing::WithParamInterface<Visit> {
 protected:
  // The visit's name is part of the picture's name, as in "holdem-low9-flop", so the eight visits
  // do not overwrite each other's shots.
  void Phase(std::string_view phase) { Shot(Format("holdem-%s-%s", GetParam().name, phase)); }
};

TEST_P(HoldemVisit, PlaysEveryStreetAtAFullTableAndWins) {
  const Visit visit = GetParam();
  server.account().gold.Set(visit.level > 2 ? 900'000'000 : 5'000'000);
  // The account was changed behind the client's back, so its own count is set to match before it
  // enters.
  Player().money = server.gold();
  FillWithCalmBots(visit.seats);
  script().gatherSeconds = 0;
  // The royal flush is complete only with Th, the last card of the board, so its name on the
  // screen proves that the river was reached.
  script().hands.push_back(
      {.cards = {{0, Cards("Ah Kh")}}, .board = Cards("Qh Jh 2c 7d Th"), .button = 0});
  script().moves[3] = {{standin::Move::Fold}};
  if (MatchGame(visit.game)) {
    Games().RegistSNGGame(visit.game, visit.level);
    AdvanceUntil([this] { return IsShown("LbLevel"); });
  } else {
    Enter(visit.game, 0, visit.level);
  }
  EXPECT_TRUE(IsShown(visit.view));
  EXPECT_EQ(std::ssize(Games().GetAllNoNilSeat()), visit.seats);

  AwaitOwnTurn();
  Phase("preflop");
  Choose("BtnRaise_2");
  EXPECT_EQ(NameLine(0), _txt("[ffc230]加注[-]"));
  AwaitOwnTurn();
  EXPECT_EQ(Board(), "Qh Jh 2c");
  Choose("BtnRaise");
  Phase("flop");
  Choose("BtnRaise");
  // Waits for the turn card and for another player to act, since the toggle is offered between the
  // own turns.
  AdvanceUntil([this] { return IsShown("BtnPrePass") && Board() == "Qh Jh 2c 7d"; });
  // With nothing to call this toggle checks and does not fold: the player is still in the hand at
  // the river.
  Tap("BtnPrePass");
  Advance(0.3s);
  Phase("turn");
  AwaitOwnTurn();
  EXPECT_EQ(Label("PokerType"), _txt("皇家同花顺"));
  // Switched off before the last choice, so that no new hand sweeps the showdown away.
  script().dealing = false;
  CheckOrCall();

  AdvanceUntil([this] { return IsShown("EffectWin"); });
  Advance(1.3s);
  Phase("showdown");
  EXPECT_EQ(Board(), "Qh Jh (2c) (7d) Th");
  EXPECT_EQ(HandAt(0), "Ah Kh");
  // The checks of gold and of leaving below are made for the cash tables alone.
  if (MatchGame(visit.game)) return;
  EXPECT_EQ(Player().money, server.gold());
  TapInMenu("BtnLeave");
  EXPECT_EQ(Games().GetCurrentGame(), nullptr);
  EXPECT_EQ(Player().money, server.gold());
}

INSTANTIATE_TEST_SUITE_P(
    Skins, HoldemVisit,
    testing::Values(Visit{"low9", GameType::GamePoker, 1, 9, "GamePokerLowView"},
                    Visit{"low6", GameType::GamePoker, 2, 6, "GamePokerLowView"},
                    Visit{"middle6", GameType::GamePoker, 4, 6, "GamePokerMiddleView"},
                    Visit{"middle9", GameType::GamePoker, 5, 9, "GamePokerMiddleView"},
                    Visit{"high9", GameType::GamePoker, 7, 9, "GamePokerHighView"},
                    Visit{"high6", GameType::GamePoker, 8, 6, "GamePokerHighView"},
                    Visit{"match9", GameType::GamePokerSng, 1, 9, "GamePokerSngView"},
                    Visit{"match6", GameType::GamePokerSng, 2, 6, "GamePokerSngView"}));

TEST_F(HoldemPlay, AnAllInPaysTheShortStackTheMainPotAndThePlayerTheSidePot) {
  FillWithCalmBots(6);
  script().botSeats = {1, 2};
  // The stacks decide the pots. All three match the 5,000 of seat 1, which makes 15K, and the
  // player and seat 2 put in 15,000 more each, which makes 30K. The aces take the first and the
  // kings the second, so the player ends with 30K from 20K, a gain of 10,000.
  script().chips = {{0, 20'000}, {1, 5'000}, {2, 30'000}};
  script().hands.push_back(
      {.cards = {{0, Cards("Ks Kd")}, {1, Cards("As Ad")}, {2, Cards("8s 3d")}},
       .board = Cards("Qh Jh 2c 7d 4h"),
       .button = 0});
  const int64_t before = server.gold();
  Enter(GameType::GamePoker, 0, 1);
  AwaitOwnTurn();
  script().dealing = false;
  Choose("BtnRaise");
  // The first tap on BtnRaise opens the amount, the drag pushes it up to the whole stack, and the
  // second tap sends it.
  Drag("SliderControl", {0, 200});
  Choose("BtnRaise");
  AdvanceUntil([this] { return HandAt(1) == "As Ad"; });
  EXPECT_EQ(Pots(), "15K 30K");
  AdvanceUntil([this] { return Board().empty(); });
  EXPECT_EQ(Carry(0) + " " + Carry(1), "30K 15K");
  EXPECT_EQ(Player().money, before + 10'000);
}

TEST_F(HoldemPlay, SitsByCarryInAndByQuickSeatAndTipsTheDealer) {
  script().Calm({1, 4});
  script().holdemSeats = 9;
  // With no seat given and no cards dealt, the player starts as a watcher and can choose where to
  // sit.
  script().autoSit = script().dealing = false;
  Enter(GameType::GamePoker, 0, 1);
  Advance(0.5s);
  Shot("holdem-watching");
  Tap("IconLove");
  Advance(0.5s);
  EXPECT_TRUE(Sees(_txt("旁观玩家不能给小费！")));

  Tap("PlayerSeat_6");
  Choose("BtnSitdown");
  Advance(1.5s);
  ASSERT_NE(Games().GetMySeat(), nullptr);
  EXPECT_EQ(Games().GetMySeat()->player().seatId, 6);
  // The seat keeps its name when the table turns, so its low position shows that it was brought to
  // the player's place.
  EXPECT_LT(Widget("PlayerSeat_6").Position().y, -140);
  Advance(4s);
  const int64_t before = server.gold();
  Choose("IconLove");
  EXPECT_LT(server.gold(), before);
  EXPECT_EQ(Player().money, server.gold());

  TapInMenu("BtnStandup");
  EXPECT_EQ(Games().GetMySeat(), nullptr);
  Choose("BtnSeat");
  EXPECT_NE(Games().GetMySeat(), nullptr);
  EXPECT_EQ(Player().money, server.gold());
}

TEST_F(HoldemPlay, APlayerWhoFoldsAndStandsUpIsPoorerByTheBets) {
  FillWithCalmBots(6);
  script().hands.push_back({.button = 4});  // The player posts the big blind.
  const int64_t before = server.gold();
  Enter(GameType::GamePoker, 0, 1);
  AwaitOwnTurn();
  Choose("BtnRaise_2");
  AwaitOwnTurn();
  Choose("BtnGiveup");
  // The blind and the raise cost three big blinds together, and the fold adds nothing to that.
  EXPECT_EQ(server.gold(), before - 3 * Config().bigBlind);
  EXPECT_EQ(Player().money, server.gold());
  TapInMenu("BtnStandup");
  ASSERT_EQ(Games().GetMySeat(), nullptr);
  EXPECT_EQ(Player().money, server.gold());
}

TEST_F(HoldemPlay, PaysForPropsThatFlyToAPlayerAndToTheDealer) {
  FillWithCalmBots(6);
  // Without hands there are no bets, so the gold can fall by the price of the two props alone.
  script().dealing = false;
  const int64_t before = server.gold();
  Enter(GameType::GamePoker, 0, 1);
  for (const auto& [target, prop] :
       {std::pair{"PlayerSeat_5", "UserBox/Prop_4"}, {"Dealer", "DealerBox/Prop_4"}}) {
    Choose(target);
    Tap(prop);
    Advance(1s);
    EXPECT_EQ(Widget("PropLayer/PropAnimat").Position(), Widget(target).Position()) << target;
    EXPECT_EQ(Player().money, server.gold());
    // Lets the first prop finish, so that the next lookup finds the one thrown at the dealer.
    Advance(5s);
  }
  EXPECT_EQ(server.gold(), before - 2 * Config().propGold);
}

TEST_F(HoldemPlay, RejoinsInTheMiddleOfItsOwnTurn) {
  FillWithCalmBots(6);
  Enter(GameType::GamePoker, 0, 1);
  // A named hand means that board cards are out, which gives the comparison after the rejoin more
  // than the two own cards.
  PlayAlong([this] { return IsShown("PokerType"); });
  AwaitOwnTurn();
  const std::string table = HandAt(0) + Board() + Pots() + Label("PokerType");
  // Logs in to the room the player is already in, so the table is built again from the server's
  // sync.
  Games().LoginGame(GameType::GamePoker, Games().GetCurrentGame()->RoomId());
  Advance(1s);
  EXPECT_EQ(HandAt(0) + Board() + Pots() + Label("PokerType"), table);
  // Late in the turn the player's own cards shake, until he acts.
  const auto shaking = [this] {
    const auto places = [this] {
      std::vector<Vec2> places;
      for (const Node& card : Widget("Poker_0").Children()) places.push_back(card.ToWorld({}));
      return places;
    };
    // Shaking is told by comparing where the cards are on the screen two frames apart.
    const std::vector<Vec2> before = places();
    Frame();
    Frame();
    return places() != before;
  };
  EXPECT_FALSE(shaking());
  ASSERT_TRUE(AdvanceUntil(shaking, 20s));
  Advance(0.1s);
  Shot("holdem-own-turn-ending");
  CheckOrCall();
  EXPECT_FALSE(IsShown("BtnGiveup"));
  EXPECT_FALSE(shaking());
}

TEST_F(HoldemPlay, KeepsItsGoldInStepThroughSeveralHandsWithLivelyBots) {
  script().playerSeat = 4;
  script().thinkSeconds = 0.5;
  const int64_t experience = server.account().exp;
  Enter(GameType::GamePoker, 0, 1);
  // Experience serves as the counter of hands: three times the share for one hand means three have
  // been played.
  PlayAlong([&] { return server.account().exp >= experience + 3 * standin::kExpForAHand; });
  script().dealing = false;
  // Gives the hand in progress time to end and be paid, as the two counts are compared at rest.
  Advance(20s);
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_EQ(Board() + Pots(), "");
}

}  // namespace
}  // namespace meja::poker
