// The card-compare table played against the stand-in's own rooms, over the real wire, from the
// lobby: whole games against its bots with the taps of a player (a take from the heap, a throw of
// the cards selected by a tap, the pass with the heap empty, the compare), a game won by the last
// card, links that pay between the seats that they name, hosted play after a missed turn and its
// cancel, the settlement box after every game with its go on and its back, the menu's leave, the
// quick pay after a leave below the room's least, and kick-outs. The gold that the player sees,
// his record and the stand-in's ledger agree after every game and after the leave.
#include <algorithm>
#include <map>

#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/GameCtrl.h"
#include "Game4A/Game4ACtrl.h"
#include "Game4A/OperateControl.h"
#include "Game4A/PokerControl.h"
#include "Game4A/PokerHand.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServer4A.pb.h"
#include "Support/ScriptedSeats.h"
#include "Support/TurnRoomPlay.h"
#include "standin/Core/Ledger.h"
#include "standin/Tables/Game4ARoom.h"

namespace meja {
namespace {

using standin::Cards;

class Game4APlay : public TurnRoomPlay<standin::Game4ARoom, standin::Game4AScript,
                                       game4a::Game4ACtrl, GameType::Game4A> {
 protected:
  // The whole application, from its lobby. The bots never compare, so that a game lasts until
  // the player's own compare, a last card or the passes.
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    scripted::QuietScript(script());
    script().botComparesAtMost = -1;
  }

  // The widget of a seat: the player's at the bottom, the others on round the table.
  std::string Seat(int seatId, std::string_view part = {}) {
    const int place = (seatId - mySeat() + standin::k4ASeats) % standin::k4ASeats;
    std::string path = Format("PlayerSeats/PlayerSeat_%d", place);
    return part.empty() ? path : path + "/" + std::string(part);
  }
  int64_t LedgerOf(int seat) { return standIn()->seats().at(seat)->gold.balance(); }

  // The seat's money label after a link or the settlement; empty while none shows.
  std::string MoneyOn(int seatId) {
    for (const std::string_view label : {"GoldAnimat/GoldWin", "GoldAnimat/GoldLose"}) {
      if (IsShown(Seat(seatId, label)) && !Label(Seat(seatId, label)).empty()) {
        return Label(Seat(seatId, label));
      }
    }
    return {};
  }

  // Every seat that holds a player shows the gold that his ledger holds.
  void ExpectSeatsGold() {
    for (int seat = 0; seat < standin::k4ASeats; ++seat) {
      if (standIn()->seats().at(seat)) {
        EXPECT_EQ(Label(Seat(seat, "LbChips")), numberFormat(LedgerOf(seat))) << "seat " << seat;
      }
    }
  }
  // Also the player's record, which waits for the settlement in the middle of a game.
  void ExpectGoldInStep() {
    EXPECT_EQ(Player().money, server.gold());
    ExpectSeatsGold();
  }

  bool IsOwnTurn() {
    const standin::Game4ARoom* room = standIn();
    return room && room->phase() == Phase::Playing && room->turn() == mySeat() &&
           !room->IsManaged(mySeat());
  }
  bool IsOver() { return standIn() && standIn()->phase() == Phase::Over; }
  // Until the player's turn, or the end of the game. True on the player's turn, once its buttons
  // have moved out.
  bool AwaitOwnTurnOrEnd() {
    EXPECT_TRUE(AdvanceUntil([&] { return IsOwnTurn() || IsOver(); }, 90s));
    if (!IsOwnTurn()) return false;
    Advance(0.6s);
    return IsOwnTurn();
  }

  game4a::PokerHand& OwnHand() {
    game4a::PokerHand* hand = game().poker().SelfHand();
    EXPECT_NE(hand, nullptr);
    return *hand;
  }
  std::vector<int> ShownHand() {
    std::vector<int> codes;
    for (int i = 0; i < OwnHand().CardCount(); ++i) codes.push_back(OwnHand().card(i).code());
    std::ranges::sort(codes);
    return codes;
  }
  std::vector<int> Sorted(std::vector<int> codes) {
    std::ranges::sort(codes);
    return codes;
  }
  std::vector<int> Raised() { return Sorted(OwnHand().GetThrowValue()); }
  std::vector<int> ServersHand() { return Sorted(standIn()->HandOf(mySeat())); }
  std::vector<int> OfRank(const std::vector<int>& hand, int rank) {
    std::vector<int> cards;
    std::ranges::copy_if(hand, std::back_inserter(cards),
                         [&](int code) { return game4a::RankOf(code) == rank; });
    return cards;
  }

  // The own hand lies face up as the server holds it, once a draw has had the time.
  void ExpectTheServersHand() {
    ASSERT_TRUE(AdvanceUntil([&] { return ShownHand() == ServersHand(); }, 3s))
        << testing::PrintToString(ShownHand()) << " at the table, "
        << testing::PrintToString(ServersHand()) << " at the server";
    for (int i = 0; i < OwnHand().CardCount(); ++i) EXPECT_TRUE(OwnHand().card(i).IsKnown()) << i;
  }

  // The buttons of the own turn are the server's choices, and the recommended cards are raised.
  void ExpectTheTurn() {
    const std::vector<int> offered = standIn()->Buttons();
    const std::map<int, const char*> buttons = {{game4a::OPERA_TYPE_VS, "BtnComp"},
                                                {game4a::OPERA_TYPE_CHECK, "BtnDeal"},
                                                {game4a::OPERA_TYPE_THROW, "BtnCard"},
                                                {game4a::OPERA_TYPE_CALL, "BtnCall"}};
    for (const auto& [choice, button] : buttons) {
      EXPECT_EQ(IsShown(button), std::ranges::count(offered, choice) == 1) << button;
    }
    ExpectTheServersHand();
    const std::vector<int> raised = Raised();
    ASSERT_FALSE(raised.empty()) << "the recommended cards are raised";
    EXPECT_EQ(raised, OfRank(ServersHand(), game4a::RankOf(raised.front())))
        << "every card of one rank";
  }

  // Taps a card of the rank in the own hand: every card of that rank rises, the others go down.
  void SelectRank(int rank) {
    for (int i = 0; i < OwnHand().CardCount(); ++i) {
      if (game4a::RankOf(OwnHand().card(i).code()) != rank) continue;
      if (!OwnHand().IsSelected(i)) Tap(OwnHand().card(i).sprite());
      break;
    }
    Advance(0.3s);
    EXPECT_EQ(Raised(), OfRank(ServersHand(), rank));
  }

  // Throws the cards of the rank by a tap on one of them and the throw button: they leave the hand
  // at the server and at the table.
  void ThrowRank(int rank) {
    SelectRank(rank);
    const std::vector<int> thrown = Raised();
    const std::size_t held = ServersHand().size();
    Tap("BtnCard");
    ASSERT_TRUE(AdvanceUntil([&] { return ServersHand().size() == held - thrown.size(); }, 3s))
        << "the throw reached the server";
    EXPECT_TRUE(OfRank(ServersHand(), rank).empty());
    Advance(0.5s);
    EXPECT_FALSE(IsShown("BtnCard")) << "the buttons go with the throw";
    if (!IsOver()) ExpectTheServersHand();
    ++throws_;
  }
  // Takes the heap's top card; the same turn then throws.
  void TakeACard() {
    const std::size_t held = ServersHand().size();
    Tap("BtnDeal");
    ASSERT_TRUE(AdvanceUntil([&] { return ServersHand().size() == held + 1; }, 3s))
        << "the take reached the server";
    ASSERT_TRUE(AwaitOwnTurnOrEnd());
    ExpectTheServersHand();
    EXPECT_TRUE(IsShown("BtnCard"));
    EXPECT_FALSE(IsShown("BtnDeal")) << "one take a turn";
    ++takes_;
  }
  void Pass() {
    Tap("BtnCall");
    ASSERT_TRUE(AdvanceUntil([&] { return !IsOwnTurn(); }, 3s)) << "the pass reached the server";
    ++passes_;
  }
  void CompareHands() {
    Tap("BtnComp");
    ASSERT_TRUE(AdvanceUntil([&] { return IsOver(); }, 3s)) << "the compare ends the game";
    ++compares_;
  }

  // One turn of the player: after a take he throws what the server recommends; with the heap
  // empty he passes; from his fourth turn he compares; else he takes on every other turn and
  // throws the rank of his first card on the others.
  void TakeTurn() {
    ExpectTheTurn();
    const std::vector<int> offered = standIn()->Buttons();
    const auto offers = [&](int choice) { return std::ranges::count(offered, choice) == 1; };
    const int turn = turns_++;
    if (ServersHand().size() > standin::kCompareHand) {
      ThrowRank(game4a::RankOf(Raised().front()));
    } else if (offers(game4a::OPERA_TYPE_CALL)) {
      Pass();
    } else if (offers(game4a::OPERA_TYPE_VS) && turn >= 3) {
      CompareHands();
    } else if (offers(game4a::OPERA_TYPE_CHECK) && turn % 2 == 0) {
      TakeACard();
      ThrowRank(game4a::RankOf(Raised().front()));
    } else {
      ThrowRank(game4a::RankOf(OwnHand().card(0).code()));
    }
  }

  // Plays a whole game from its start by the taps, with shots of its phases under that name, up
  // to the settlement box.
  void PlayAGame(std::string_view shots = {}) {
    if (standIn()->phase() != Phase::Dealing) AwaitStandIn(Phase::Dealing);
    if (!shots.empty()) {
      Advance(0.5s);
      Shot(Format("game4a-play-%s-start", shots));
      Advance(2s);
      Shot(Format("game4a-play-%s-deal", shots));
    }
    bool first = true;
    while (AwaitOwnTurnOrEnd()) {
      if (first && !shots.empty()) Shot(Format("game4a-play-%s-turn", shots));
      first = false;
      TakeTurn();
      if (HasFatalFailure()) return;
    }
    AwaitTheBox(shots);
  }

  // From the game over: the hands open, the marks and the settlement show, then the box, one row a
  // player with his own first; the gold then is the ledger's.
  void AwaitTheBox(std::string_view shots = {}) {
    AwaitStandIn(Phase::Over);
    if (!shots.empty()) {
      Advance(2.5s);
      Shot(Format("game4a-play-%s-end", shots));
    }
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("BtnGoon"); }, 15s)) << "the settlement box";
    Advance(0.6s);
    EXPECT_EQ(Label("Account4A/Player_1/PlayerName"), Player().name);
    // Every seat's player took part: the bots fill the free seats before each game.
    const auto rows = std::ranges::count_if(standIn()->seats(), [](auto* who) { return who; });
    for (int row = 1; row <= standin::k4ASeats; ++row) {
      EXPECT_EQ(IsShown(Format("Account4A/Player_%d", row)), row <= rows) << row;
    }
    if (!shots.empty()) Shot(Format("game4a-play-%s-box", shots));
    ExpectGoldInStep();
  }

  // Goes on from the box: it goes, the player stays, and the next game is his.
  void GoOn() {
    const int leaves = server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM);
    Tap("BtnGoon");
    Advance(1s);
    EXPECT_FALSE(IsShown("Account4A"));
    EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), leaves);
    EXPECT_TRUE(game().IsReady());
  }

  // By the box's back while it shows, else by the menu.
  void LeaveRoom() { LeaveByAccountOrMenu("BtnGoon", "BtnBack"); }

  int turns_ = 0;
  int throws_ = 0;
  int takes_ = 0;
  int passes_ = 0;
  int compares_ = 0;
};

// The lobby's tile leads to a card-compare room; whole games follow by the taps, the box's go on
// leads to the second, and its back leaves.
TEST_F(Game4APlay, EntersFromItsTilePlaysWholeGamesAndLeavesByTheBox) {
  ASSERT_TRUE(EnterByLobbyTile(GameType::Game4A));
  ASSERT_NE(standIn(), nullptr);
  Advance(0.5s);
  Shot("game4a-play-waiting");
  ExpectGoldInStep();
  PlayAGame("first");
  GoOn();
  Shot("game4a-play-between-games");
  PlayAGame();
  EXPECT_GT(throws_, 0);
  EXPECT_GT(takes_, 0);
  LeaveRoom();
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 1);
}

// The player throws three sevens and pays the next seat, which links the fourth, an ante; the seat
// before him throws two twos, which his own two link: that seat pays him, and with his last cards
// gone he wins the game, an ante from each other player.
TEST_F(Game4APlay, LinksPayBetweenTheirSeatsAndTheLastCardWins) {
  script().banker = 2;
  script().hands.push_back({{2, Cards("7h 7s 7c 2h 2s")},
                            {3, Cards("7d Kh Qh Jh 9s")},
                            {4, Cards("Kd Qd Js 9d 8h")},
                            {0, Cards("Ks Qs Jd 9c 6h")},
                            {1, Cards("2d 2c Ah Ad 3h")}});
  script().heaps.push_back(Cards("8c 6s Ac"));
  EnterRoom();
  ASSERT_EQ(mySeat(), 2);
  const int64_t ante = standIn()->ante();
  AwaitStandIn(Phase::Dealing);
  ASSERT_TRUE(AwaitOwnTurnOrEnd());
  ExpectTheTurn();
  EXPECT_EQ(Raised(), Sorted(Cards("7h 7s 7c"))) << "the heaviest rank is recommended";
  SelectRank(2);
  SelectRank(7);
  std::map<int, int64_t> before;
  for (int seat = 0; seat < standin::k4ASeats; ++seat) before[seat] = LedgerOf(seat);
  ThrowRank(7);

  // Seat 3 links the fourth seven: the player pays it.
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HandOf(3).size() == 4; }, 10s));
  Advance(0.5s);
  EXPECT_EQ(server.gold(), before[2] - ante);
  EXPECT_EQ(LedgerOf(3), before[3] + ante);
  EXPECT_EQ(MoneyOn(3), "+" + numberFormat(ante));
  EXPECT_EQ(MoneyOn(2), numberFormat(-ante));
  Shot("game4a-play-link");
  ExpectSeatsGold();

  // Seat 1 throws its twos; the player's twos link them and are his last cards.
  ASSERT_TRUE(AwaitOwnTurnOrEnd());
  EXPECT_EQ(standIn()->HandOf(1), Cards("Ah Ad 3h Ac"));
  ExpectTheTurn();
  EXPECT_EQ(Raised(), Sorted(Cards("2h 2s"))) << "the link is recommended";
  ThrowRank(2);
  AwaitStandIn(Phase::Over);
  Advance(0.5s);
  Shot("game4a-play-last-card");
  EXPECT_EQ(LedgerOf(1), before[1] - 2 * ante) << "the link and the game";
  for (const int seat : {0, 4}) EXPECT_EQ(LedgerOf(seat), before[seat] - ante) << seat;
  EXPECT_EQ(LedgerOf(3), before[3]) << "won the link, lost the game";
  EXPECT_EQ(server.gold(), before[2] + 4 * ante);
  AwaitTheBox("last-card");
  EXPECT_EQ(Label("Account4A/Player_1/WinMoney"), "+" + numberFormat(4 * ante));
  LeaveRoom();
}

// The player lets his turn run out: the server plays it and his next ones, the bar shows, and its
// cancel gives him his turns back; he plays the game out and leaves by the menu.
TEST_F(Game4APlay, IsHostedAfterAMissedTurnAndTakesHisTurnsBack) {
  script().turnSeconds = 3;
  EnterRoom();
  AwaitStandIn(Phase::Dealing);
  ASSERT_TRUE(AwaitOwnTurnOrEnd());
  const std::vector<int> hand = ServersHand();
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->IsManaged(mySeat()); }, 10s));
  EXPECT_NE(ServersHand(), hand) << "the server played the turn";
  Advance(0.5s);
  EXPECT_TRUE(IsShown("Hosting"));
  EXPECT_TRUE(game().operate().IsHosted());
  for (const char* button : {"BtnComp", "BtnDeal", "BtnCard", "BtnCall"}) {
    EXPECT_FALSE(IsShown(button)) << button;
  }
  Shot("game4a-play-hosted");
  Tap("BtnHostingCancel");
  ASSERT_TRUE(AdvanceUntil([&] { return !standIn()->IsManaged(mySeat()); }, 3s));
  Advance(0.5s);
  EXPECT_FALSE(IsShown("Hosting"));
  EXPECT_FALSE(game().operate().IsHosted());
  script().turnSeconds = 15;
  while (AwaitOwnTurnOrEnd()) {
    TakeTurn();
    if (HasFatalFailure()) return;
  }
  AwaitTheBox();
  GoOn();
  LeaveRoom();
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 1);
}

// The player takes on every turn, so that the heap runs out: then the call takes the place of the
// take, and he passes.
TEST_F(Game4APlay, PassesOnceTheHeapIsEmpty) {
  EnterRoom();
  for (int game = 0; game < 4 && passes_ == 0; ++game) {
    AwaitStandIn(Phase::Dealing);
    while (AwaitOwnTurnOrEnd()) {
      ExpectTheTurn();
      const std::vector<int> offered = standIn()->Buttons();
      if (standIn()->heap().empty()) {
        EXPECT_TRUE(IsShown("BtnCall"));
        EXPECT_FALSE(IsShown("BtnDeal"));
        if (passes_ == 0) Shot("game4a-play-heap-empty");
      }
      if (ServersHand().size() > standin::kCompareHand) {
        ThrowRank(game4a::RankOf(Raised().front()));
      } else if (std::ranges::count(offered, game4a::OPERA_TYPE_CALL) == 1) {
        Pass();
      } else {
        TakeACard();
        ThrowRank(game4a::RankOf(Raised().front()));
      }
      if (HasFatalFailure()) return;
    }
    AwaitTheBox();
    GoOn();
  }
  EXPECT_GT(passes_, 0) << "no game's heap ran out";
  LeaveRoom();
}

// Gold spent elsewhere in the middle of a game: the settlement brings the player below the room's
// least, the box's go on leaves, and the lobby offers the quick pay.
TEST_F(Game4APlay, GoingOnBelowTheRoomsLeastLeavesAndOffersTheQuickPay) {
  const auto offers = Watch<QuickPayScreen>();
  EnterRoom();
  AwaitStandIn(Phase::Dealing);
  standin::Ledger elsewhere;
  const int64_t spent = server.gold() - standIn()->ante();
  ASSERT_TRUE(server.account().gold.Debit(spent, "elsewhere"));
  elsewhere.Credit(spent, "elsewhere");
  while (AwaitOwnTurnOrEnd()) {
    TakeTurn();
    if (HasFatalFailure()) return;
  }
  AwaitTheBox();
  ASSERT_LT(server.gold(), standIn()->leastMoney());
  EXPECT_TRUE(offers->empty());
  Tap("BtnGoon");
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 1) << "too little to stay";
  ASSERT_TRUE(AdvanceUntil([&] { return !offers->empty(); }, 5s));
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_LogoutGame);
  ExpectLeftWithTheGold();
}

// A kick-out offers a room of the game again; the player is back at a table and plays on. (A box
// left open stays over the table until he closes it, so he goes on from it first.)
TEST_F(Game4APlay, IsKickedOutAndComesBack) {
  PlaysOnAfterEachKickOut(
      GameType::Game4A, [&] { EnterRoom(); },
      [&] {
        PlayAGame();
        GoOn();
      },
      [&] { ExpectGoldInStep(); }, [&] { LeaveRoom(); });
}

}  // namespace
}  // namespace meja
