// Susun played against the stand-in's own rooms, over the real wire, from the lobby: the first-play
// guide, whole games against its bots with the hand arranged by drags and the row switch, the
// row check after every change, the group-tips suggestions and the offer to buy them, a submit
// and a countdown run out, the show to its chips, watching and sitting down, the stand-up for too
// little gold, the change of table, chat, props, the rules and the fruit slot, and the ways out
// and back in. The gold that the player sees, his record and the stand-in's ledger agree after
// every game and after the leave.
#include <algorithm>

#include "Common/Destinations/Games.h"
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Common/Whereabouts.h"
#include "Controller/GameCtrl.h"
#include "GameSusun/GameSusunCtrl.h"
#include "GameSusun/OperateControl.h"
#include "GameSusun/PokerControl.h"
#include "GameSusun/PokerHand.h"
#include "GameSusun/RowCheck.h"
#include "GameSusun/SusunRules.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServerSusun.pb.h"
#include "Support/ScriptedSeats.h"
#include "Support/TurnRoomPlay.h"
#include "standin/Store/Shelves.h"
#include "standin/Tables/SusunRoom.h"

namespace meja {
namespace {

class SusunPlay : public TurnRoomPlay<standin::SusunRoom, standin::SusunScript,
                                      susun::GameSusunCtrl, GameType::GameSusun> {
 protected:
  // The whole application, from its lobby, with the first-play guide seen unless a test wants it.
  void SetUp() override {
    OnlineTest::SetUp();
    Cache().SetValue(susun::kSusunGuideKey, std::string(susun::kSusunGuideKey));
    EnterLobby();
    scripted::QuietScript(script());
  }

  susun::OperateControl& panel() { return game().operate(); }

  // The player's record, the ledger and, while he sits, his own seat at the bottom.
  void ExpectGoldInStep() {
    EXPECT_EQ(Player().money, server.gold());
    if (IsSeated()) {
      EXPECT_EQ(Label("PlayerSeat_0/LbChips"), numberFormat(server.gold()));
    }
  }

  // Until the panel shows the player's thirteen cards of the next game he plays.
  void AwaitThePanel() {
    ASSERT_TRUE(AdvanceUntil(
        [&] {
          return standIn() && standIn()->phase() == Phase::Arranging && IsSeated() &&
                 standIn()->IsPlaying(mySeat()) && panel().IsOpen();
        },
        60s));
    Advance(0.5s);  // The panel has slid in.
    ASSERT_TRUE(IsShown("PokerView"));
    ExpectTheServersHand();
  }

  // The panel lays the cards as the server holds them, and names and judges each row as the row
  // check does.
  void ExpectTheServersHand() {
    const std::vector<int> codes = panel().PanelCodes();
    ASSERT_EQ(std::ssize(codes), susun::kHandSize);
    EXPECT_EQ(codes, standIn()->HandOf(mySeat())) << "the panel's cards are the server's";
    std::array<susun::RowCard, susun::kHandSize> cards{};
    std::ranges::transform(codes, cards.begin(), susun::RowCardOf);
    const susun::RowVerdict verdict = susun::VerifyPokers(cards);
    for (int row = 0; row < susun::kRowCount; ++row) {
      const std::string n = std::to_string(row + 1);
      EXPECT_EQ(Label("OrderLabel" + n), _txt(susun::GetStackName(verdict.types[row]))) << row;
      const bool isWrong = verdict.results[row] == susun::PokerType::Fault;
      EXPECT_EQ(Widget("OrderState" + n).Sprite(), isWrong ? "sprite_wrong" : "sprite_right")
          << row;
    }
  }

  // Drags the card at one position of the panel onto another, both counted from 1; the server
  // has the swap.
  void DragCard(int from, int onto) {
    std::vector<int> hand = standIn()->HandOf(mySeat());
    const Node card = panel().CardAt(from);
    const Node target = panel().CardAt(onto);
    Drag("PokerView/" + card.Name(), target.Position() - card.Position());
    std::swap(hand[from - 1], hand[onto - 1]);
    ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HandOf(mySeat()) == hand; }, 3s))
        << "the swap reached the server";
    ExpectTheServersHand();
  }

  // The middle and back rows change places, on the panel and at the server.
  void SwitchRows() {
    std::vector<int> hand = standIn()->HandOf(mySeat());
    std::swap_ranges(hand.begin() + 3, hand.begin() + 8, hand.begin() + 8);
    Tap("BtnSwitch");
    ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HandOf(mySeat()) == hand; }, 3s))
        << "the row switch reached the server";
    ExpectTheServersHand();
  }

  // The own seat's hand on the table, at the bottom, in position order.
  std::vector<int> SeatHand() {
    const auto codes = game().poker().GetHandPoker(0).hand().ToValues();
    return {codes.begin(), codes.end()};
  }

  // Submits by the panel's button, whatever the rows; the panel goes at the server's word, and
  // the seat's hand on the table lies in the rows submitted.
  void Submit() {
    const std::vector<int> codes = panel().PanelCodes();
    Tap("PokerView/BtnSubmit");
    ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HasSubmitted(mySeat()); }, 3s));
    EXPECT_EQ(standIn()->HandOf(mySeat()), codes);
    ASSERT_TRUE(AdvanceUntil([&] { return !panel().IsOpen(); }, 3s));
    Advance(0.5s);
    EXPECT_FALSE(IsShown("PokerView"));
    EXPECT_EQ(SeatHand(), codes) << "the seat shows the rows that the player made";
  }

  // From the game over, the show runs to its chips and the next game starts: the gold then is the
  // ledger's. Shots of the show under that name.
  void FollowTheShow(std::string_view shots = {}) {
    AwaitStandIn(Phase::Over, 60s);
    if (!shots.empty()) {
      // The bust, the rows one by one, the shots and the chips, at their times.
      for (const int step : {1, 2, 3, 4, 5, 6}) {
        Advance(2.5s);
        Shot(Format("susun-play-%s-show-%s", shots, step));
      }
    }
    ASSERT_TRUE(AdvanceUntil([&] { return standIn()->phase() != Phase::Over; }, 40s))
        << "the next game after the show";
    EXPECT_FALSE(game().IsShowingResult()) << "the show ended before the next game";
    ExpectGoldInStep();
  }

  // A whole game: the panel, two drags and the row switch, a submit, the show.
  void PlayAGame(std::string_view shots = {}) {
    AwaitThePanel();
    if (!shots.empty()) Shot(Format("susun-play-%s-panel", shots));
    DragCard(1, 5);
    DragCard(13, 2);
    SwitchRows();
    if (!shots.empty()) Shot(Format("susun-play-%s-switched", shots));
    Submit();
    if (!shots.empty()) {
      Advance(0.5s);
      Shot(Format("susun-play-%s-submitted", shots));
    }
    FollowTheShow(shots);
  }

  // Susun has no result view of its own: by the menu, confirming the leave if asked.
  void LeaveRoom() { LeaveByAccountOrMenu("AccountSusunView", "AccountSusunView"); }
};

// The first tap on the lobby's tile shows the guide, whose button enters; then whole games, the
// rows changed by drags and the switch, checked after every change and submitted.
TEST_F(SusunPlay, ShowsTheGuideEntersFromItsTilePlaysWholeGamesAndLeavesWithTheGold) {
  Cache().SetValue(susun::kSusunGuideKey, "");
  NoteLobby();
  const std::string tile = Format("Game_%d", GameId(GameType::GameSusun));
  while (!TryTap(Widget(tile))) {
    ASSERT_TRUE(IsShown("BtnRight")) << tile << " is on no page of the lobby";
    Tap("BtnRight");
    Advance(1s);
  }
  Advance(1s);
  ASSERT_TRUE(IsShown("SusunGuideView"));
  EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), 0) << "the guide comes first";
  Advance(3s);
  Shot("susun-play-guide");
  Tap("SusunGuideView/Btn");
  ASSERT_TRUE(AdvanceUntil(
      [&] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); }, 10s));
  ASSERT_NE(standIn(), nullptr);
  Advance(1s);
  EXPECT_FALSE(IsShown("SusunGuideView")) << "the table's login success closes the guide";
  EXPECT_EQ(Where().type, GameType::GameSusun);
  ExpectGoldInStep();

  PlayAGame("first");
  PlayAGame();
  LeaveRoom();

  // Never again: the tile now enters at once.
  ASSERT_TRUE(EnterByLobbyTile(GameType::GameSusun));
  EXPECT_FALSE(IsShown("SusunGuideView"));
  LeaveRoom();
}

// The group-tips suggestions: one is chosen and becomes the hand at the server; a player without
// the prop is offered to buy it. The next game's countdown runs out and the server submits the
// rows as they stand.
TEST_F(SusunPlay, UsesTheSuggestionsIsOfferedThePropAndLetsTheCountdownRunOut) {
  server.account().sortCards = 2;
  Goods().SetGoodsList(standin::ShelfOf(server).GoodsList());
  EnterRoom();
  Player().trimtool = server.account().sortCards;
  AwaitThePanel();
  Tap("BtnUseProp");
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("SelectView"); }, 3s)) << "the suggestions";
  Advance(0.5s);
  EXPECT_EQ(server.account().sortCards, 1);
  EXPECT_EQ(Player().trimtool, 1);
  Shot("susun-play-suggestions");
  const std::vector<int> before = standIn()->HandOf(mySeat());
  Tap("Select_2");
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HandOf(mySeat()) != before; }, 3s))
      << "the chosen suggestion is the hand at the server";
  Advance(0.5s);
  ExpectTheServersHand();
  Submit();
  FollowTheShow();

  // None left: the button offers to buy one, and asks the server nothing.
  server.account().sortCards = 0;
  Player().trimtool = 0;
  AwaitThePanel();
  const int asked = server.Count(susun::CLIENT_MSGSU_REQ_GROUP_TIP);
  Tap("BtnUseProp");
  ASSERT_TRUE(IsShown("PropPayView"));
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_REQ_GROUP_TIP), asked);
  Advance(0.5s);
  Shot("susun-play-buy-sorter");
  Choose("PropPayView/BtnClose");
  EXPECT_FALSE(IsShown("PropPayView"));
  EXPECT_TRUE(panel().IsOpen());

  // The countdown runs out: the client submits for the player, and the server has his rows.
  const std::vector<int> rows = panel().PanelCodes();
  const int submits = server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE);
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HasSubmitted(mySeat()); }, 60s));
  ASSERT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), submits + 1) << "the client's own";
  EXPECT_FALSE(
      server.Last<susun::UserFinishExchangReqMsg>(susun::CLIENT_MSGSU_FINISH_CHANGE).user_click());
  EXPECT_EQ(standIn()->HandOf(mySeat()), rows);
  ASSERT_TRUE(AdvanceUntil([&] { return !panel().IsOpen(); }, 3s));
  FollowTheShow();
  LeaveRoom();
}

// A player who enters watching sees the label and the change-table button, sits on the free seat
// and plays the next game; gold runs short and the server stands him up, with the offer of a room
// that suits him; he declines, gets his gold back and sits again.
TEST_F(SusunPlay, WatchesSitsIsStoodUpForTooLittleGoldAndSitsAgain) {
  script().seatsWhoEnters = false;
  script().playerSeat = 1;
  EnterRoom();
  EXPECT_FALSE(IsSeated());
  EXPECT_TRUE(IsShown("PlayerSeat_1/SpaceSeat"));
  Frame();  // The table alarm writes its first second.
  Shot("susun-play-watching");
  AwaitStandIn(Phase::Arranging);
  Advance(1s);
  Shot("susun-play-watching-arranging");  // The opponents' "组牌中..." and "已完成".
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("PlayerSeat_1/SpaceSeat"); }, 60s));
  Tap("PlayerSeat_1/SpaceSeat");
  ASSERT_TRUE(AdvanceUntil([&] { return IsSeated(); }, 5s));
  EXPECT_EQ(mySeat(), 1);
  Advance(1s);
  ExpectGoldInStep();
  PlayAGame();

  // Gold spent elsewhere: below the room's least money before the next game.
  standin::Ledger elsewhere;
  const int64_t spent = server.gold() - standIn()->leastMoney() + 1;
  ASSERT_TRUE(server.account().gold.Debit(spent, "elsewhere"));
  elsewhere.Credit(spent, "elsewhere");
  ASSERT_TRUE(AdvanceUntil([&] { return !IsSeated(); }, 120s));
  // With less than the bankrupt line, the quick pay takes the place of the box; he closes it.
  ASSERT_LT(server.gold(), Config().bankruptMoney);
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("QuickPayView"); }, 3s)) << "the quick pay";
  Advance(0.5s);
  Shot("susun-play-low-money");
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("QuickPayView"));
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 0);
  EXPECT_FALSE(IsSeated());

  ASSERT_TRUE(elsewhere.Debit(spent, "back"));
  server.account().gold.Credit(spent, "back");
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("PlayerSeat_0/SpaceSeat"); }, 60s));
  Tap("PlayerSeat_0/SpaceSeat");
  ASSERT_TRUE(AdvanceUntil([&] { return IsSeated(); }, 5s));
  PlayAGame();
  LeaveRoom();
}

// The change of table, chat and a prop, the rules from the table and from the room list, all with
// the gold in step.
TEST_F(SusunPlay, ChangesTableChatsThrowsAPropAndReadsTheRules) {
  EnterRoom();
  const int roomId = standIn()->id();
  TapInMenu("BtnPokers");
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDescSusunView"));
  Tap("Tab2");
  Shot("susun-play-rules-payouts");
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDescSusunView"));

  ChatAndSendAProp(GameServerCmd::RoomChat_Msg_Req, GameServerCmd::Prop_ToPlayer_Req,
                   "PlayerSeat_1");
  ExpectGoldInStep();

  PlayAGame();
  TapInMenu("BtnTable");
  ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->id() != roomId; }, 10s));
  Advance(0.3s);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  Shot("susun-play-changed-table");
  Advance(1.7s);
  EXPECT_TRUE(game().IsReady());
  ExpectGoldInStep();
  PlayAGame();
  LeaveRoom();

  ASSERT_TRUE(OpenRules(GameType::GameSusun));
  Advance(1s);
  EXPECT_TRUE(IsShown("PokerDescSusunView"));
  Back();
  Advance(1s);
}

// A kick-out offers a room of the game again; the player is back at a table and plays on.
TEST_F(SusunPlay, IsKickedOutAndComesBack) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    SCOPED_TRACE(reason);
    EnterRoom();
    PlayAGame();
    KickOutAndPlayOn(reason);
    EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), GameId(GameType::GameSusun));
    EXPECT_EQ(Where().type, GameType::GameSusun);
    ExpectGoldInStep();
    PlayAGame();
    LeaveRoom();
  }
}

// The connection drops while the player arranges: the new login's sync opens the panel again on
// the hand that the server holds, and the game plays on.
TEST_F(SusunPlay, ComesBackInTheMiddleOfAGame) {
  EnterRoom();
  const int roomId = standIn()->id();
  AwaitThePanel();
  DragCard(2, 9);
  const int logins = server.Count(GameServerCmd::Login_Room_Req);
  server.DropConnection();
  ASSERT_TRUE(
      AdvanceUntil([&] { return server.Count(GameServerCmd::Login_Room_Req) > logins; }, 30s));
  ASSERT_TRUE(AdvanceUntil([&] { return standIn() != nullptr && game().IsReady(); }, 10s));
  Advance(1s);
  EXPECT_EQ(Games().GetCurrentGame()->RoomId(), roomId);
  ASSERT_EQ(standIn()->phase(), Phase::Arranging) << "the game waits for him meanwhile";
  Shot("susun-play-synced-panel");
  ASSERT_TRUE(panel().IsOpen());
  ExpectTheServersHand();
  SwitchRows();
  Submit();
  FollowTheShow();
  LeaveRoom();
}

// A leave in the middle of a game takes the player to the lobby at once, with the gold that the
// ledger holds then and after the game that plays on for him.
TEST_F(SusunPlay, LeavesInTheMiddleOfAGameWithTheGold) {
  EnterRoom();
  AwaitThePanel();
  DragCard(1, 4);
  TapInMenu("BtnLeave");
  if (IsShown("BtnSubmit")) Choose("BtnSubmit");
  ExpectLeftWithTheGold();
  ExpectTheGameSettledInTheLobby(90s);
}

// Where the room has a least stake for the fruit slot, the menu's bar opens it over the table; the
// first rooms have none, and no bar. A spin costs gold from the same ledger that the game settles
// from.
TEST_F(SusunPlay, SpinsTheFruitSlotOverTheTableWithTheGoldInStep) {
  EnterRoom(1);
  ASSERT_EQ(standIn()->slotMin(), 0);
  Advance(1s);
  EXPECT_FALSE(IsShown("BtnBar/SlotMachinesBar"));
  LeaveRoom();

  EnterRoom(2);
  ASSERT_GT(standIn()->slotMin(), 0);
  Advance(3s);
  SpinTheFruitSlot("susun-play-fruit");
  PlayAGame();
  LeaveRoom();
}

}  // namespace
}  // namespace meja
