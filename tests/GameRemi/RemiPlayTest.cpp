// Remi played against the stand-in's own rooms, over the real wire, from the lobby: whole hands
// against its bots, drawn by a tap on either pile and thrown by selecting a card, a declared win,
// both sorts, the card tool bought and used, hosted play and its cancel, the result view and the
// count to the next hand, watching and sitting down, the stand-up for too little gold, the change
// of table, chat, props, the rules and the fruit slot, and the ways out and back in. The gold that
// the player sees, his record and the stand-in's ledger agree after every hand and after the leave.
#include <algorithm>

#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameRemi/GameRemiCtrl.h"
#include "GameRemi/OperateControl.h"
#include "GameRemi/PokerControl.h"
#include "GameRemi/PokerHand.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServerRemi.pb.h"
#include "Support/ScriptedSeats.h"
#include "Support/TableTest.h"
#include "standin/Tables/RemiRoom.h"

namespace meja {
namespace {

using Phase = standin::RemiRoom::Phase;
using Step = standin::RemiRoom::Step;

constexpr int kSpades = 1;
constexpr int kHearts = 2;
constexpr int kDiamonds = 3;
constexpr int kClubs = 4;
constexpr int Card(int suit, int rank) { return suit * 256 + rank; }

class RemiPlay : public TableTest {
 protected:
  enum class From { DrawPile, DiscardPile };

  // The whole application, from its lobby: only its own login answers a reconnection.
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    scripted::QuietScript(script());
  }

  standin::RemiScript& script() { return server.State<standin::RemiScript>(); }
  standin::RemiRoom* standIn() { return standin::RemiRoom::Of(server, server.account()); }
  remi::GameRemiCtrl& game() { return Module<remi::GameRemiCtrl>(); }
  remi::PokerHand& ownHand() { return game().poker().GetHandPoker(0); }
  int mySeat() { return standIn()->SeatOf(server.account()); }

  void EnterRoom(int level = 1) {
    Enter(GameType::GameRemi, 0, level);
    ASSERT_NE(standIn(), nullptr);
  }

  void AwaitStandIn(Phase phase, std::chrono::duration<double> within = 90s) {
    ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->phase() == phase; }, within))
        << static_cast<int>(phase);
  }

  // The player's record, the ledger and his own seat at the bottom.
  void ExpectGoldInStep() {
    EXPECT_EQ(Player().money, server.gold());
    ExpectSeatGold();
  }
  void ExpectSeatGold() { EXPECT_EQ(Label("PlayerSeat_0/LbChips"), numberFormat(server.gold())); }

  // The codes of the own hand as the table shows them, left to right.
  std::vector<int> ShownHand() {
    std::vector<int> codes;
    for (const auto& card : ownHand().pokers()) codes.push_back(card->number());
    return codes;
  }
  // The server sends the hand in the order that the player asked for last.
  void ExpectTheServersHand() {
    EXPECT_EQ(ShownHand(), standin::Ordered(standIn()->HandOf(mySeat()), order_))
        << "the hand in the server's order";
  }

  bool IsOwnTurn() {
    standin::RemiRoom* room = standIn();
    return room && room->phase() == Phase::Playing && room->turn() == mySeat() &&
           !room->IsManaged(mySeat());
  }
  // Until the player's turn to draw, or the end of the hand. True on the player's turn.
  bool AwaitOwnTurnOrEnd() {
    EXPECT_TRUE(AdvanceUntil(
        [&] {
          return (IsOwnTurn() && standIn()->step() == Step::Draw) ||
                 (standIn() && standIn()->phase() == Phase::Over);
        },
        120s));
    if (!IsOwnTurn()) return false;
    Advance(0.6s);  // The turn's push, and the cards settled in the hand.
    return IsOwnTurn();
  }

  // Draws by a tap on the pile, and waits for the card in the hand.
  void DrawFrom(From pile) {
    const std::size_t held = standIn()->HandOf(mySeat()).size();
    Tap(pile == From::DrawPile ? "PokerHeap" : "PokerDiscard");
    ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HandOf(mySeat()).size() == held + 1; }, 5s))
        << "the draw reached the server";
    Advance(0.8s);  // The card flies into the hand.
    ExpectTheServersHand();
  }

  // Selects a card of the hand by a tap, and throws it with the discard button; never the card
  // just taken from the discard pile, which the server refuses.
  void ThrowACard(std::optional<int> notThis = std::nullopt) {
    const std::vector<int> hand = standIn()->HandOf(mySeat());
    const auto& cards = ownHand().pokers();
    const auto card = std::ranges::find_if(
        cards, [&](const auto& poker) { return !notThis || poker->number() != *notThis; });
    ASSERT_NE(card, cards.end());
    const int code = (*card)->number();
    Tap((*card)->card());
    Advance(0.3s);
    EXPECT_TRUE((*card)->selected());
    if (!selectedShot_.empty()) Shot(selectedShot_);
    ASSERT_TRUE(IsShown("BtnCard")) << "the discard button after the draw";
    Tap("BtnCard");
    ASSERT_TRUE(
        AdvanceUntil([&] { return standIn()->HandOf(mySeat()).size() == hand.size() - 1; }, 5s))
        << "the card " << code << " was thrown";
    EXPECT_EQ(standIn()->discards().back(), code) << "the server took the selected card";
    Advance(0.8s);
    EXPECT_EQ(game().poker().curDiscard()->number(), code) << "it tops the discard pile";
    ExpectTheServersHand();
    ++throws_;
  }

  // Takes the player's turn: a draw from the pile, a win where the server offers one and the test
  // takes it, else a throw.
  void TakeTurn(From pile, bool takesAWin = true) {
    const bool canTake = !standIn()->discards().empty() && IsShown("PokerDiscard");
    const std::optional<int> top =
        canTake ? std::optional(standIn()->discards().back()) : std::nullopt;
    const From from = pile == From::DiscardPile && canTake ? From::DiscardPile : From::DrawPile;
    DrawFrom(from);
    if (from == From::DiscardPile) ++takes_;
    if (standIn()->step() == Step::WinOrThrow && takesAWin) {
      ASSERT_TRUE(IsShown("BtnWin")) << "the win that the server offers";
      Tap("BtnWin");
      AwaitStandIn(Phase::Over, 5s);
      ++wins_;
      return;
    }
    ThrowACard(from == From::DiscardPile ? top : std::nullopt);
  }

  // Plays the hand under way from its deal to the result view, each draw from the other pile than
  // the last, with shots of its phases under that name.
  void PlayAHand(std::string_view shots = {}) {
    if (!shots.empty() && standIn()->phase() != Phase::Ready) AwaitStandIn(Phase::Ready);
    if (!shots.empty()) {
      Advance(1s);
      Shot(Format("remi-play-%s-ready", shots));
    }
    if (standIn()->phase() != Phase::Shuffling && standIn()->phase() != Phase::Playing) {
      AwaitStandIn(Phase::Shuffling);
    }
    if (!shots.empty()) {
      Advance(1s);
      Shot(Format("remi-play-%s-shuffle", shots));
      Advance(1.5s);
      Shot(Format("remi-play-%s-deal", shots));
    }
    int turn = 0;
    while (AwaitOwnTurnOrEnd()) {
      if (turn == 0 && !shots.empty()) Shot(Format("remi-play-%s-turn", shots));
      if (turn == 1 && sortsOnce_) {
        sortsOnce_ = false;
        SortBothWays();
      }
      selectedShot_ = turn == 0 && !shots.empty() ? Format("remi-play-%s-selected", shots) : "";
      TakeTurn(turn++ % 2 == 0 ? From::DiscardPile : From::DrawPile);
    }
    selectedShot_.clear();
    AwaitResult(shots);
  }
  // Each sort lays the hand in the order that the server sends back.
  void SortBothWays() {
    const int asked = server.Count(remi::CLIENT_MSG_REMI_REQ_CHANGE_MODEL);
    Tap("BtnSamevalue");
    ASSERT_TRUE(AdvanceUntil(
        [&] { return server.Count(remi::CLIENT_MSG_REMI_REQ_CHANGE_MODEL) == asked + 1; }, 2s));
    Advance(1s);
    order_ = standin::RemiOrder::ByValue;
    ExpectTheServersHand();
    EXPECT_TRUE(std::ranges::is_sorted(ShownHand(), {}, [](int code) { return code % 256; }))
        << "by rank";
    Tap("BtnStraight");
    Advance(1s);
    order_ = standin::RemiOrder::BySequence;
    ExpectTheServersHand();
    EXPECT_TRUE(std::ranges::is_sorted(ShownHand())) << "by suit, then rank";
  }

  void AwaitResult(std::string_view shots = {}) {
    AwaitStandIn(Phase::Over);
    if (!shots.empty()) {
      Advance(1.5s);
      Shot(Format("remi-play-%s-open-hands", shots));
    }
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("AccountRemiView/BtnGoon"); }, 15s))
        << "the result view";
    Advance(0.6s);  // It has come in.
    ExpectResultNames();
    if (!shots.empty()) Shot(Format("remi-play-%s-result", shots));
    ExpectGoldInStep();
  }

  // Every row of the result view names its player, the player himself among them.
  void ExpectResultNames() {
    std::vector<std::string> names;
    for (int row = 1; row <= standin::kRemiSeats; ++row) {
      const std::string path = Format("AccountRemiView/Player_%d/PlayerName", row);
      if (IsShown(path)) names.push_back(Label(path));
    }
    EXPECT_EQ(std::ranges::count(names, Player().GetShortName()), 1);
  }

  // By the result view's way out while it shows, else by the menu.
  void LeaveRoom() { LeaveByAccountOrMenu("AccountRemiView/BtnGoon", "AccountRemiView/BtnBack"); }

  standin::RemiOrder order_ = standin::RemiOrder::BySequence;
  std::string selectedShot_;  // Of the card selected for the next throw.
  bool sortsOnce_ = false;    // In the second own turn of the next hand.
  int throws_ = 0;
  int takes_ = 0;
  int wins_ = 0;
};

// The lobby's tile leads to a Remi room; two whole hands follow, drawn from both piles and sorted
// both ways, and the result view's play again leads to the second.
TEST_F(RemiPlay, EntersFromItsTilePlaysWholeHandsAndLeavesWithTheGold) {
  ASSERT_TRUE(EnterByLobbyTile(GameType::GameRemi));
  ASSERT_NE(standIn(), nullptr);
  ExpectGoldInStep();
  sortsOnce_ = true;
  // A first hand that the player wins in his second turn, so that its result moves gold: the
  // seat after his plays first, he takes the discard and throws the king, and the draw pile gives
  // him the fourth nine once the others have drawn their cards.
  script().banker = (mySeat() + 1) % standin::kRemiSeats;
  script().hands.push_back(
      {{mySeat(),
        {Card(kSpades, 13), Card(kHearts, 9), Card(kDiamonds, 5), Card(kDiamonds, 6),
         Card(kDiamonds, 7), Card(kDiamonds, 9), Card(kClubs, 9)}}});
  script().drawPiles.push_back({Card(kClubs, 2), Card(kClubs, 3), Card(kSpades, 9),
                                Card(kSpades, 9), Card(kSpades, 9), Card(kSpades, 9)});
  const int64_t before = server.gold();

  PlayAHand("first");
  EXPECT_EQ(wins_, 1) << "the player won the first hand";
  EXPECT_GT(server.gold(), before) << "the others paid him";
  EXPECT_FALSE(sortsOnce_) << "the hand gave the player a second turn, to sort in";
  EXPECT_GT(throws_, 0);
  EXPECT_GT(takes_, 0) << "a card taken from the discard pile";
  EXPECT_TRUE(IsShown("WaitStart")) << "the count to the next hand";
  Shot("remi-play-between-hands");
  Tap("AccountRemiView/BtnGoon");
  Advance(0.5s);
  EXPECT_FALSE(IsShown("AccountRemiView/BtnGoon"));
  PlayAHand();
  LeaveRoom();
}

// A hand dealt to win: the player takes the discard that completes his melds, the server offers
// the win and he declares it; the losers' gold comes to him, and the melds show raised.
TEST_F(RemiPlay, DeclaresAWinAndCollects) {
  script().banker = 1;
  // Seat 1 throws first: a bot throws the card that it holds worst, so the player wins from the
  // draw pile's top instead, which is his.
  script().hands.push_back(
      {{2,
        {Card(kSpades, 2), Card(kSpades, 3), Card(kSpades, 4), Card(kHearts, 9), Card(kDiamonds, 9),
         Card(kClubs, 9), Card(kHearts, 13)}}});
  script().drawPiles.push_back({Card(kSpades, 9), Card(kSpades, 9), Card(kSpades, 9)});
  EnterRoom();
  const int64_t before = server.gold();
  ASSERT_TRUE(AwaitOwnTurnOrEnd());
  DrawFrom(From::DrawPile);
  ASSERT_EQ(standIn()->step(), Step::WinOrThrow);
  ASSERT_TRUE(IsShown("BtnWin"));
  EXPECT_TRUE(IsShown("BtnPass")) << "the win may be declined";
  Shot("remi-play-win-offered");
  Tap("BtnWin");
  AwaitStandIn(Phase::Over, 5s);
  Advance(3s);
  Shot("remi-play-win-melds");  // The hands open, the melds raised, the winner's effect.
  Advance(2.5s);
  Shot("remi-play-win-chips");  // The losers' chips fly to the winner.
  AwaitResult();
  EXPECT_GT(server.gold(), before) << "the losers paid the winner";
  LeaveRoom();
}

// The card tool used, and offered for sale once none is left; a turn run out into hosted play,
// which shows no turn buttons, is cancelled, and the hand plays on to its result with the gold in
// step.
TEST_F(RemiPlay, UsesAndBuysTheCardToolAndPlaysOnAfterHostedPlay) {
  EnterRoom();
  ASSERT_TRUE(AwaitOwnTurnOrEnd());
  const int tools = server.account().remiNotes;
  ASSERT_GT(tools, 0);
  Tap("BtnCardtool");
  ASSERT_TRUE(AdvanceUntil([&] { return game().operate().IsRecordOpen(); }, 3s));
  EXPECT_EQ(server.account().remiNotes, tools - 1);
  EXPECT_EQ(Player().notetoolRemi, tools - 1);
  Advance(1.2s);  // The spent tool's "-1" has risen and gone.
  Shot("remi-play-card-tool");
  TakeTurn(From::DrawPile, /*takesAWin=*/false);
  Tap("BtnCardtool");
  Advance(0.5s);
  EXPECT_FALSE(game().operate().IsRecordOpen());
  ExpectGoldInStep();

  // Without a tool, the button offers to buy one.
  server.account().remiNotes = 0;
  Player().notetoolRemi = 0;
  Tap("BtnCardtool");
  Advance(1s);
  Shot("remi-play-card-tool-buy");
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_PUSHED_CARDS), 1);
  Back();
  Advance(0.5s);

  // A turn runs out.
  script().turnSeconds = 3;
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->IsManaged(mySeat()); }, 120s));
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("BtnHostingCancel"); }, 3s));
  EXPECT_FALSE(IsShown("BtnCard")) << "hosted play shows no buttons";
  Shot("remi-play-hosted");
  Tap("BtnHostingCancel");
  ASSERT_TRUE(AdvanceUntil([&] { return !standIn()->IsManaged(mySeat()); }, 3s));
  Advance(0.5s);
  EXPECT_FALSE(IsShown("BtnHostingCancel"));
  script().turnSeconds = 15;
  while (AwaitOwnTurnOrEnd()) TakeTurn(From::DrawPile);
  AwaitResult();
  LeaveRoom();
}

// A player who enters watching sees the label and the change-table button, sits on the free seat
// and plays the next hand; gold runs short and the server stands him up, with the offer of a room
// that suits him; he declines, gets his gold back and sits again.
TEST_F(RemiPlay, WatchesSitsIsStoodUpForTooLittleGoldAndSitsAgain) {
  script().seatsWhoEnters = false;
  script().playerSeat = 1;
  EnterRoom();
  EXPECT_EQ(game().seats().GetSelfSeat(), nullptr);
  EXPECT_EQ(Label("WaitGame/Label"), _txt("您当前处于旁观状态..."));
  EXPECT_TRUE(IsShown("RoomLayer/BtnTable"));
  Shot("remi-play-watching");
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("PlayerSeat_1/SpaceSeat"); }, 30s));
  Tap("PlayerSeat_1/SpaceSeat");
  ASSERT_TRUE(AdvanceUntil([&] { return game().seats().GetSelfSeat() != nullptr; }, 5s));
  EXPECT_EQ(mySeat(), 1);
  EXPECT_FALSE(IsShown("RoomLayer/BtnTable"));
  ExpectGoldInStep();
  PlayAHand();

  // Gold spent elsewhere: below the room's least money before the next hand.
  standin::Ledger elsewhere;
  const int64_t spent = server.gold() - standIn()->leastMoney() + 1;
  ASSERT_TRUE(server.account().gold.Debit(spent, "elsewhere"));
  elsewhere.Credit(spent, "elsewhere");
  ASSERT_TRUE(AdvanceUntil([&] { return mySeat() == standin::kNotSeated; }, 30s));
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("ConfirmBox"); }, 3s)) << "the low-money offer";
  Advance(0.5s);
  Shot("remi-play-low-money");
  // The box's left button, "取消", keeps him watching at this table.
  Tap("ConfirmBox/BtnSubmit");
  Advance(0.5s);
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 0);
  EXPECT_EQ(game().seats().GetSelfSeat(), nullptr);

  ASSERT_TRUE(elsewhere.Debit(spent, "back"));
  server.account().gold.Credit(spent, "back");
  // His place stays at the bottom until a sync that lists him.
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("PlayerSeat_0/SpaceSeat"); }, 30s));
  Tap("PlayerSeat_0/SpaceSeat");
  ASSERT_TRUE(AdvanceUntil([&] { return game().seats().GetSelfSeat() != nullptr; }, 5s));
  PlayAHand();
  LeaveRoom();
}

// The change of table, chat and a prop, the rules, all with the gold in step.
TEST_F(RemiPlay, ChangesTableChatsThrowsAPropAndReadsTheRules) {
  EnterRoom();
  const int roomId = standIn()->id();
  TapInMenu("BtnPokers");
  ASSERT_TRUE(IsShown("PokerDescRemiView"));
  Shot("remi-play-rules");
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("PokerDescRemiView"));

  ChatAndSendAProp(GameServerCmd::RoomChat_Msg_Req, GameServerCmd::Prop_ToPlayer_Req,
                   "PlayerSeat_1");
  ExpectSeatGold();

  PlayAHand();
  Tap("AccountRemiView/BtnGoon");
  Advance(1s);
  TapInMenu("BtnTable");
  ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->id() != roomId; }, 10s));
  Advance(0.3s);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  Shot("remi-play-changed-table");
  Advance(0.7s);
  EXPECT_TRUE(game().IsReady());
  ExpectGoldInStep();
  PlayAHand();
  LeaveRoom();
}

// A kick-out offers a room of the game again; the player is back at a table and plays on.
TEST_F(RemiPlay, IsKickedOutAndComesBack) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    SCOPED_TRACE(reason);
    EnterRoom();
    PlayAHand();
    KickOutAndPlayOn(reason);
    EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), GameId(GameType::GameRemi));
    EXPECT_EQ(Where().type, GameType::GameRemi);
    ExpectGoldInStep();
    PlayAHand();
    LeaveRoom();
  }
}

// The connection drops in the middle of a hand: the new login's sync lays the hand and the
// discard pile again, and the hand plays on.
TEST_F(RemiPlay, ComesBackInTheMiddleOfAHand) {
  EnterRoom();
  const int roomId = standIn()->id();
  ASSERT_TRUE(AwaitOwnTurnOrEnd());
  TakeTurn(From::DrawPile, /*takesAWin=*/false);
  const int logins = server.Count(GameServerCmd::Login_Room_Req);
  server.DropConnection();
  ASSERT_TRUE(
      AdvanceUntil([&] { return server.Count(GameServerCmd::Login_Room_Req) > logins; }, 30s));
  ASSERT_TRUE(AdvanceUntil([&] { return standIn() != nullptr; }, 10s));
  Advance(1s);
  EXPECT_EQ(Games().GetCurrentGame()->RoomId(), roomId);
  Shot("remi-play-synced-hand");
  ASSERT_EQ(standIn()->phase(), Phase::Playing) << "the hand plays on for him meanwhile";
  ExpectTheServersHand();
  ASSERT_NE(game().poker().curDiscard(), nullptr);
  EXPECT_EQ(game().poker().curDiscard()->number(), standIn()->discards().back());
  ExpectSeatGold();
  if (standIn()->IsManaged(mySeat())) Tap("BtnHostingCancel");
  while (AwaitOwnTurnOrEnd()) TakeTurn(From::DrawPile);
  AwaitResult();
  LeaveRoom();
}

// A leave in the middle of a hand takes the player to the lobby at once, with the gold that the
// ledger holds then and after the hand that plays on for him.
TEST_F(RemiPlay, LeavesInTheMiddleOfAHandWithTheGold) {
  EnterRoom();
  ASSERT_TRUE(AwaitOwnTurnOrEnd());
  TakeTurn(From::DrawPile, /*takesAWin=*/false);
  TapInMenu("BtnLeave");
  ExpectLeftWithTheGold();
  ExpectTheGameSettledInTheLobby(120s);
}

// Where the room has a least stake for the fruit slot, the menu's bar opens it over the table; the
// first rooms have none, and no bar. A spin costs gold from the same ledger that the hand settles
// from.
TEST_F(RemiPlay, SpinsTheFruitSlotOverTheTableWithTheGoldInStep) {
  EnterRoom(1);
  ASSERT_EQ(standIn()->slotMin(), 0);
  Advance(1s);
  EXPECT_FALSE(IsShown("BtnBar/SlotMachinesBar"));
  LeaveRoom();

  EnterRoom(2);
  ASSERT_GT(standIn()->slotMin(), 0);
  Advance(3s);
  SpinTheFruitSlot("remi-play-fruit");
  PlayAHand();
  LeaveRoom();
}

}  // namespace
}  // namespace meja
