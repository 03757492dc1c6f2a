// Both Gaple games played against the stand-in's own rooms, over the real wire, from the lobby's
// tiles: whole games against its bots, tiles laid by a drag and by two taps, passes and what they
// pay, hosted play, the card counter, the result view, the menu, chat and props, and the ways out
// and back in. The gold that the player sees, his record and the stand-in's ledger agree after
// every game and after the leave.
#include <algorithm>

#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/GameCtrl.h"
#include "GameBase/DominoTile.h"
#include "GameGaple/GameGapleCtrl.h"
#include "GameGaple/PokerControl.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServerGaple.pb.h"
#include "Support/ScriptedSeats.h"
#include "Support/TableTest.h"
#include "standin/Tables/GapleRoom.h"

namespace meja {
namespace {

struct Gaple {
  static constexpr GameType kGame = GameType::GameGaple;
};
struct MultipleGaple {
  static constexpr GameType kGame = GameType::GameGapleNew;
};
using GapleGames = ::testing::Types<Gaple, MultipleGaple>;

template <class Game>
class GaplePlay : public TableTest {
 protected:
  using StandInPhase = standin::GapleRoom::Phase;
  enum class Way { Drag, TwoTaps };

  // The whole application, from its lobby: only its own login answers a reconnection.
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    scripted::QuietScript(script());
  }

  standin::GapleScript& script() { return server.State<standin::GapleScript>(); }
  standin::GapleRoom* standIn() { return standin::GapleRoom::Of(server, server.account()); }
  gaple::GameGapleCtrl& game() { return Module<gaple::GameGapleCtrl>(); }
  int mySeat() { return standIn()->SeatOf(server.account()); }
  std::string_view Code() const { return GameCode(Game::kGame); }

  void EnterRoom(int level = 1) {
    Enter(Game::kGame, 0, level);
    ASSERT_NE(standIn(), nullptr);
  }

  void AwaitStandIn(StandInPhase phase) {
    ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->phase() == phase; }, 90s))
        << static_cast<int>(phase);
  }

  // The player's record, the ledger and his own seat at the bottom. In the middle of a game the
  // record waits for the settlement, and the seat alone shows what the passes moved.
  void ExpectGoldInStep() {
    EXPECT_EQ(Player().money, server.gold());
    ExpectSeatGold();
  }
  void ExpectSeatGold() {
    EXPECT_EQ(Label("PlayerSeats/PlayerSeat_0/LbChips"), numberFormat(server.gold()));
  }

  // Every row of the result view names its player, the player himself among them.
  void ExpectResultNames() {
    std::vector<std::string> names;
    for (int row = 1; row <= standin::kGapleSeats; ++row) {
      names.push_back(Label(Format("GapleAccountView/Player_%d/PlayerName", row)));
      EXPECT_FALSE(names.back().empty()) << "row " << row;
    }
    EXPECT_EQ(std::ranges::count(names, Player().GetShortName()), 1);
  }

  bool IsOwnTurn() {
    standin::GapleRoom* room = standIn();
    return room && room->phase() == StandInPhase::Playing && room->turn() == mySeat() &&
           !room->IsManaged(mySeat());
  }
  // Until the player's turn, or the end of the game. True on the player's turn.
  bool AwaitOwnTurnOrEnd() {
    EXPECT_TRUE(AdvanceUntil(
        [&] { return IsOwnTurn() || (standIn() && standIn()->phase() == StandInPhase::Over); },
        90s));
    if (!IsOwnTurn()) return false;
    Advance(0.6s);  // The turn's push, and the tiles settled in the hand.
    return IsOwnTurn();
  }

  // The tiles of the own hand that the table lets the player lay now.
  std::vector<DominoTile*> EnabledTiles() {
    std::vector<DominoTile*> enabled;
    for (DominoTile* tile : game().poker().ownHand().pokers()) {
      if (tile->active() && !tile->grey()) enabled.push_back(tile);
    }
    return enabled;
  }

  // Drags the tile by the finger onto the first end that lights up for it, or anywhere over the
  // table for the first tile.
  void DragOntoAnEnd(DominoTile& tile) {
    const Vec2 start = tile.card().Position();
    Press(start);
    for (int step = 1; step <= 4; ++step) {
      Frame();
      SlideTo(start + Vec2{0, -8.0 * step});
    }
    Frame();
    Vec2 target = Widget("PokerTable").Position();
    for (const char* end : {"goHead", "goTail"}) {
      if (IsShown(end)) {
        // A little above the marker's middle: an end at the foot of the table lies on the line
        // below which a dropped tile goes back to the hand.
        target = Widget(end).Position() + Vec2{0, 6};
        break;
      }
    }
    const Vec2 from = start + Vec2{0, -32};
    for (int step = 1; step <= 15; ++step) {
      Frame();
      SlideTo(from + (target - from) * (step / 15.0));
    }
    Frame();
    Release();
  }

  // Takes the player's turn: the first enabled tile, laid that way, or the pass, which pays the one
  // who laid last. The server's answer comes back before this returns.
  void TakeTurn(Way way) {
    const std::vector<int> hand = standIn()->HandOf(mySeat());
    const std::vector<DominoTile*> enabled = EnabledTiles();
    const std::size_t lays = standIn()->chain().lays().size();
    if (enabled.empty()) {
      ASSERT_TRUE(IsShown("BtnPass")) << "no tile fits, so the pass is offered";
      const int64_t before = server.gold();
      Tap("BtnPass/Back");
      ASSERT_TRUE(AdvanceUntil([&] { return !IsOwnTurn(); }, 5s));
      Advance(0.5s);
      EXPECT_LT(server.gold(), before) << "a pass pays";
      ++passes_;
      return;
    }
    EXPECT_FALSE(IsShown("BtnPass"));
    DominoTile& tile = *enabled.front();
    const int code = tile.value();
    if (way == Way::TwoTaps) {
      Tap(tile.card());
      Frame();
      Tap(tile.card());
    } else {
      DragOntoAnEnd(tile);
    }
    ASSERT_TRUE(AdvanceUntil([&] { return standIn()->chain().lays().size() > lays; }, 5s))
        << "the tile " << code << " was laid";
    EXPECT_EQ(standIn()->chain().lays().back().tile, code) << "the server laid the player's tile";
    EXPECT_EQ(std::ranges::count(standIn()->HandOf(mySeat()), code), 0);
    EXPECT_EQ(standIn()->HandOf(mySeat()).size(), hand.size() - 1);
    Advance(0.5s);
    ++lays_;
  }

  // Plays a whole game from its start, with shots of its phases under that name.
  void PlayAGame(std::string_view shots = {}) {
    if (standIn()->phase() != StandInPhase::Dealing) AwaitStandIn(StandInPhase::Dealing);
    if (!shots.empty()) {
      Advance(0.5s);
      Shot(Format("gaple-%s-play-%s-start", Code(), shots));
      Advance(2.5s);
      Shot(Format("gaple-%s-play-%s-deal", Code(), shots));
    }
    PlayToTheResult(shots);
  }
  // Takes each of the player's turns in turn by a drag and by two taps until the game is over, and
  // waits for the result view.
  void PlayToTheResult(std::string_view shots = {}) {
    int turn = 0;
    while (AwaitOwnTurnOrEnd()) {
      if (turn == 0 && !shots.empty()) Shot(Format("gaple-%s-play-%s-turn", Code(), shots));
      TakeTurn(turn++ % 2 == 0 ? Way::Drag : Way::TwoTaps);
    }
    AwaitStandIn(StandInPhase::Over);
    if (!shots.empty()) {
      Advance(0.5s);
      Shot(Format("gaple-%s-play-%s-end", Code(), shots));
    }
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("BtnGoon"); }, 10s)) << "the result view";
    Advance(0.6s);  // It has come in.
    ExpectResultNames();
    if (!shots.empty()) Shot(Format("gaple-%s-play-%s-result", Code(), shots));
    ExpectGoldInStep();
  }

  // By the result view's way out while it shows, else by the menu.
  void LeaveRoom() { LeaveByAccountOrMenu("BtnGoon", "GapleAccountView/BtnBack"); }

  int lays_ = 0;
  int passes_ = 0;
};

TYPED_TEST_SUITE(GaplePlay, GapleGames);

// The lobby's tile leads to the game's own room; two whole games follow, each tile laid by a drag
// or by two taps, and the result view's play again leads to the second.
TYPED_TEST(GaplePlay, EntersFromItsTilePlaysWholeGamesAndLeavesWithTheGold) {
  ASSERT_TRUE(this->EnterByLobbyTile(TypeParam::kGame));
  ASSERT_NE(this->standIn(), nullptr);
  this->ExpectGoldInStep();

  this->PlayAGame("first");
  EXPECT_GT(this->lays_, 0);
  this->Tap("BtnGoon");
  EXPECT_EQ(this->server.Count(gaple::CLIENT_MSGGAPLE_PLAY_AGAIN), 1);
  this->Advance(0.5s);
  EXPECT_TRUE(this->IsShown("WaitStart")) << "the countdown to the next game";
  this->Shot(Format("gaple-%s-play-between-games", this->Code()));
  this->PlayAGame();
  this->LeaveRoom();
}

// A kick-out offers a room of the game again; the player is back at a table and plays on.
TYPED_TEST(GaplePlay, IsKickedOutAndComesBack) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    SCOPED_TRACE(reason);
    this->EnterRoom();
    this->PlayAGame();
    this->KickOutAndPlayOn(reason);
    EXPECT_EQ(this->server.template Last<LoginRoomReqMsg>().game_id(), GameId(TypeParam::kGame));
    EXPECT_EQ(Where().type, TypeParam::kGame);
    this->ExpectGoldInStep();
    this->PlayAGame();
    this->LeaveRoom();
  }
}

// The connection drops in the middle of a game whose chain has bent at an edge of the table: the
// new login's sync lays the chain again in the order that it was laid, and the game plays on.
TYPED_TEST(GaplePlay, ComesBackInTheMiddleOfAGameWithABentChain) {
  this->EnterRoom();
  const int roomId = this->standIn()->id();
  // The server plays for the player, and the chain grows fast; a game that ends before its chain
  // is long enough to bend gives way to the next.
  this->script().turnSeconds = 1;
  const auto isLong = [&] {
    return this->standIn()->phase() == TestFixture::StandInPhase::Playing &&
           this->standIn()->chain().lays().size() >= 14;
  };
  for (int game = 0; game < 4 && !isLong(); ++game) {
    this->AwaitStandIn(TestFixture::StandInPhase::Dealing);
    this->AdvanceUntil(
        [&] { return isLong() || this->standIn()->phase() == TestFixture::StandInPhase::Over; },
        120s);
  }
  ASSERT_TRUE(isLong()) << "no game's chain grew long enough to bend";
  this->script().turnSeconds = 15;
  const int logins = this->server.Count(GameServerCmd::Login_Room_Req);
  this->server.DropConnection();
  ASSERT_TRUE(this->AdvanceUntil(
      [&] { return this->server.Count(GameServerCmd::Login_Room_Req) > logins; }, 30s));
  ASSERT_TRUE(this->AdvanceUntil([&] { return this->standIn() != nullptr; }, 10s));
  this->Advance(1s);
  EXPECT_EQ(Games().GetCurrentGame()->RoomId(), roomId);
  this->Shot(Format("gaple-%s-play-synced-chain", this->Code()));

  // The table's chain is the server's, tile by tile from the head to the tail.
  const auto& lays = this->standIn()->chain().lays();
  const std::vector<DominoTile*>& shown = this->game().poker().tablePokers();
  ASSERT_EQ(shown.size(), lays.size());
  std::vector<int> expected;
  for (const standin::GapleLay& lay : lays) {
    if (lay.place == standin::kHead) {
      expected.insert(expected.begin(), lay.tile);
    } else {
      expected.push_back(lay.tile);
    }
  }
  std::vector<int> seen;
  double lowest = kStageSize.y;
  double highest = -kStageSize.y;
  for (const DominoTile* tile : shown) {
    seen.push_back(tile->value());
    lowest = std::min(lowest, tile->card().Position().y);
    highest = std::max(highest, tile->card().Position().y);
  }
  EXPECT_EQ(seen, expected);
  EXPECT_GT(highest - lowest, 90) << "the chain bends onto another row";
  if (this->IsOwnTurn()) {
    EXPECT_TRUE(!this->EnabledTiles().empty() || this->IsShown("BtnPass"))
        << "the synced turn offers a tile or the pass";
  }
  this->ExpectSeatGold();

  if (this->standIn()->IsManaged(this->mySeat())) this->Tap("BtnHostingCancel");
  this->PlayToTheResult();
  this->LeaveRoom();
}

using standin::Tile;
using GapleTablePlay = GaplePlay<Gaple>;

// The player's finger still holds a tile when his time runs out and the server lays that tile for
// him: the tile goes onto the chain at the chain's size, and letting go leaves it there.
TEST_F(GapleTablePlay, AHeldTileThatTheServerLaysLiesOnTheChain) {
  EnterRoom();
  script().turnSeconds = 3;
  DominoTile* held = nullptr;
  while (!held && AwaitOwnTurnOrEnd()) {
    const std::vector<DominoTile*> enabled = EnabledTiles();
    if (enabled.empty()) {
      TakeTurn(Way::TwoTaps);
      continue;
    }
    held = enabled.front();
  }
  ASSERT_NE(held, nullptr) << "no turn with a tile to hold";
  const int code = held->value();
  const auto places = standIn()->chain().PlacesFor(code);
  ASSERT_FALSE(places.empty());
  script().lays.push_back({code, places.front()});  // What the server lays for him.
  const Vec2 start = held->card().Position();
  Press(start);
  for (int step = 1; step <= 4; ++step) {
    Frame();
    SlideTo(start + Vec2{0, 10.0 * step});
  }
  ASSERT_TRUE(AdvanceUntil(
      [&] { return !standIn()->chain().empty() && standIn()->chain().lays().back().tile == code; },
      10s));
  Advance(0.1s);
  SlideTo(start + Vec2{0, 60});
  Frame();
  Release();
  Advance(1s);
  EXPECT_NE(held->dirAt(), TileDir::None);
  EXPECT_EQ(std::ranges::count(game().poker().tablePokers(), held), 1);
  // Another tile that has long lain on the chain.
  const DominoTile* other = nullptr;
  for (const standin::GapleLay& lay : standIn()->chain().lays()) {
    for (const DominoTile* tile : game().poker().tablePokers()) {
      if (tile != held && tile->value() == lay.tile && !other) other = tile;
    }
  }
  ASSERT_NE(other, nullptr);
  EXPECT_NEAR(held->card().Scale(), other->card().Scale(), 0.01) << "the chain's size";
  Shot("gaple-table-play-held-tile-laid");
  Tap("BtnHostingCancel");
  LeaveRoom();
}

// The menu's change of table, chat and a prop, the rules in their three tabs, all with the gold in
// step.
TEST_F(GapleTablePlay, ChangesTableChatsThrowsAPropAndReadsTheRules) {
  EnterRoom();
  const int roomId = standIn()->id();
  TapInMenu("BtnPokers");
  ASSERT_TRUE(IsShown("PokerDescGapleView"));
  for (int tab = 1; tab <= 3; ++tab) {
    Tap(Format("PokerDescGapleView/PokerDesc/Tabs/Tab%d", tab));
    Advance(0.3s);
    Shot(Format("gaple-table-play-rules-%d", tab));
  }
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("PokerDescGapleView"));

  ChatAndSendAProp(gaple::CLIENT_MSGGAPLE_USER_CHAT, gaple::CLIENT_MSGGAPLE_REQUEST_FACEPROP,
                   "PlayerSeats/PlayerSeat_1");
  ExpectSeatGold();

  PlayAGame();
  Tap("BtnGoon");
  Advance(1s);
  TapInMenu("BtnTable");
  ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->id() != roomId; }, 10s));
  Advance(0.3s);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  Shot("gaple-table-play-changed-table");
  Advance(0.7s);
  EXPECT_TRUE(game().IsReady());
  ExpectGoldInStep();
  PlayAGame();
  LeaveRoom();
}

// The banker lays the double blank, and the player holds no blank: he passes and pays the banker.
// Then his time runs out, the server plays for him until he takes the game back, and a counter
// counts the tiles that he has not seen down as they are laid.
TEST_F(GapleTablePlay, PassesIsHostedAfterATimeOutAndCountsTheTiles) {
  script().banker = 1;
  script().hands.push_back(
      {{1, {Tile(0, 0), Tile(0, 1), Tile(0, 2), Tile(0, 3), Tile(0, 4), Tile(0, 5), Tile(0, 6)}},
       {2, {Tile(1, 1), Tile(1, 2), Tile(2, 2), Tile(1, 3), Tile(3, 3), Tile(4, 4), Tile(5, 5)}}});
  script().lays.push_back({Tile(0, 0), standin::kFirstPlace});
  EnterRoom();
  AwaitStandIn(StandInPhase::Dealing);
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("BtnNoteCard"); }, 10s));
  const int counters = server.account().gapleNotes;
  ASSERT_GT(counters, 0);
  EXPECT_EQ(Label("BtnNoteCard/count"), std::to_string(counters));
  Tap("BtnNoteCard");
  ASSERT_TRUE(AdvanceUntil([&] { return server.account().gapleNotes == counters - 1; }, 5s));
  Advance(1s);
  EXPECT_EQ(Label("BtnNoteCard/count"), std::to_string(counters - 1));
  EXPECT_EQ(Player().notetoolGaple, counters - 1);
  // Of the seven tiles with a blank the player has seen none, and of those with a five one.
  EXPECT_EQ(Label("noteCardView/point_1"), "7");
  EXPECT_EQ(Label("noteCardView/point_6"), "6");

  ASSERT_TRUE(AwaitOwnTurnOrEnd());
  EXPECT_EQ(Label("noteCardView/point_1"), "6") << "the double blank was laid";
  Shot("gaple-table-play-pass");
  const int64_t banker = standIn()->seats()[1]->gold.balance();
  TakeTurn(Way::Drag);
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(standIn()->seats()[1]->gold.balance() - banker, standIn()->ante());
  ExpectSeatGold();

  // The next turn runs out.
  script().turnSeconds = 3;
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->IsManaged(mySeat()); }, 90s));
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("BtnHostingCancel"); }, 3s));
  // A line of two rows from the own seat, at the bottom right, leaves the way back clear.
  Tap("BtnChat");
  Advance(0.5s);
  Type("ChatInput", "Sebentar, saya kembali lagi setelah minum kopi dulu ya");
  Tap("BtnSend");
  Advance(1s);
  Shot("gaple-table-play-hosted");
  Tap("BtnHostingCancel");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED), 1);
  ASSERT_TRUE(AdvanceUntil([&] { return !standIn()->IsManaged(mySeat()); }, 3s));
  Advance(0.5s);
  EXPECT_FALSE(IsShown("BtnHostingCancel"));
  script().turnSeconds = 15;
  PlayToTheResult();
  EXPECT_EQ(server.account().gapleNotes, counters - 1) << "one counter for the game";
  LeaveRoom();
}

// A leave in the middle of a game takes the player to the lobby at once, with the gold that the
// ledger holds then and later.
TYPED_TEST(GaplePlay, LeavesInTheMiddleOfAGameWithTheGold) {
  this->EnterRoom();
  this->AwaitStandIn(TestFixture::StandInPhase::Dealing);
  ASSERT_TRUE(this->AwaitOwnTurnOrEnd());
  this->TakeTurn(TestFixture::Way::TwoTaps);
  this->TapInMenu("BtnLeave");
  this->ExpectLeftWithTheGold();
  this->Advance(60s);
  EXPECT_EQ(Player().money, this->server.gold());
  EXPECT_EQ(this->Label("PlayerView/LbMoney"), numberFormat(this->server.gold()));
}

// Where the room has a least stake for the fruit slot, the menu's bar opens it over the table; the
// first rooms of the multiple Gaple have none, and no bar. A spin in the middle of a game costs
// gold from the same ledger that the game settles from.
TYPED_TEST(GaplePlay, SpinsTheFruitSlotOverTheTableWithTheGoldInStep) {
  if (TypeParam::kGame == GameType::GameGapleNew) {
    this->EnterRoom(1);
    ASSERT_EQ(this->standIn()->slotMin(), 0);
    this->Advance(1s);
    EXPECT_FALSE(this->IsShown("BtnBar/SlotMachinesBar"));
    this->LeaveRoom();
  }
  this->EnterRoom(2);
  ASSERT_GT(this->standIn()->slotMin(), 0);
  this->AwaitStandIn(TestFixture::StandInPhase::Dealing);
  this->Advance(3s);
  this->SpinTheFruitSlot(Format("gaple-%s-play-fruit", this->Code()));

  this->PlayToTheResult();
  this->LeaveRoom();
}

}  // namespace
}  // namespace meja
