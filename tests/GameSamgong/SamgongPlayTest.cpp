// Samgong played against the stand-in's own rooms, over the real wire, from the lobby: whole games
// against its bots and its house hand, with a bet from the offered amounts, draws and a stand by
// the buttons and the countdown run out; watching and sitting down by a tap, the ring turning the
// player to the bottom; the stand-up for too little gold with the quick pay; the tip, chat, props,
// the menu and the rules; kick-outs, a reconnection and the ways out and back in. The gold that the
// player sees, his record and the stand-in's ledger agree after every game and after the leave.
#include <algorithm>

#include "Common/Destinations/Games.h"
#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/GameCtrl.h"
#include "GameSamgong/GameSamgongCtrl.h"
#include "GameSamgong/PokerControl.h"
#include "GameSamgong/PokerHand.h"
#include "GameSamgong/SamgongRules.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServerSamgong.pb.h"
#include "Support/ScriptedSeats.h"
#include "Support/TurnRoomPlay.h"
#include "standin/Tables/SamgongRoom.h"

namespace meja {
namespace {

class SamgongPlay : public TurnRoomPlay<standin::SamgongRoom, standin::SamgongScript,
                                        samgong::GameSamgongCtrl, GameType::GameSamgong> {
 protected:
  // The place of the scene under the dealer, which no seat takes.
  static constexpr int kPlaceUnderTheDealer = 3;

  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    scripted::QuietScript(script());
  }

  // The seat's widget: seat ids pass over the place under the dealer.
  static std::string Seat(int seatId, std::string_view part = {}) {
    const int place = seatId < kPlaceUnderTheDealer ? seatId : seatId + 1;
    return Format(part.empty() ? "PlayerSeat_%s" : "PlayerSeat_%s/%s", place, part);
  }

  // The player's record, the ledger and, while he sits, his own seat, at the bottom of the ring.
  void ExpectGoldInStep() {
    EXPECT_EQ(Player().money, server.gold());
    if (!IsSeated()) return;
    EXPECT_EQ(Label(Seat(mySeat(), "ChipsCarry/LbChips")), numberString(server.gold()));
    const Vec2 own = Games().GetMySeat()->GetPosition();
    for (const TableSeat* seat : Games().GetAllNoNilSeat()) {
      EXPECT_LE(own.y, seat->GetPosition().y) << "the own seat is the lowest";
    }
  }

  // The cards that the table shows at the seat, in the order dealt.
  std::vector<int> TableHand(int seatId) {
    std::vector<int> codes;
    if (const samgong::PokerHand* hand = game().poker().HandOfSeat(seatId)) {
      for (int i = 1; i <= hand->count(); ++i) codes.push_back(hand->card(i).code());
    }
    return codes;
  }

  // The player's own hand lies face up as the server holds it, once its deal has had the time.
  void ExpectTheServersHand() {
    ASSERT_TRUE(
        AdvanceUntil([&] { return TableHand(mySeat()) == standIn()->HandOf(mySeat()); }, 3s))
        << testing::PrintToString(TableHand(mySeat())) << " at the table, "
        << testing::PrintToString(standIn()->HandOf(mySeat())) << " at the server";
    const samgong::PokerHand& hand = *game().poker().HandOfSeat(mySeat());
    for (int i = 1; i <= hand.count(); ++i) EXPECT_TRUE(hand.card(i).IsKnown()) << i;
  }

  // Until the bet buttons of a game that the player plays show.
  void AwaitTheBet() {
    ASSERT_TRUE(AdvanceUntil(
        [&] {
          return standIn() && standIn()->phase() == Phase::Betting && IsSeated() &&
                 standIn()->IsPlaying(mySeat()) && IsShown("BetOperate");
        },
        60s));
    EXPECT_FALSE(IsShown("EffectStart")) << "the start banner makes way for the bet's countdown";
  }

  // Bets the amount of the button (1 to 4); the server has it, and the gold follows it.
  void Bet(int button) {
    const int64_t amount = standIn()->BetChoices()[button - 1];
    const int64_t before = server.gold();
    Tap(Format("BetOperate/BtnBet%d", button));
    ASSERT_TRUE(AdvanceUntil([&] { return standIn()->BetOf(mySeat()) == amount; }, 3s))
        << "the bet reached the server";
    EXPECT_EQ(server.gold(), before - amount);
    Advance(0.5s);
    EXPECT_FALSE(IsShown("BetOperate")) << "the bet buttons go with the bet";
  }

  // Draws up to `draws` cards while the server lets him, then stands, all by the buttons.
  void DrawAndStand(int draws) {
    ASSERT_TRUE(AdvanceUntil(
        [&] { return standIn()->phase() == Phase::Choosing && IsShown("BtnSure"); }, 30s));
    ExpectTheServersHand();
    for (int drawn = 0; drawn < draws && IsShown("BtnGetCard") && !standIn()->HasStood(mySeat());
         ++drawn) {
      const std::size_t held = standIn()->HandOf(mySeat()).size();
      Tap("BtnGetCard");
      ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HandOf(mySeat()).size() == held + 1; }, 3s))
          << "the draw reached the server";
      ExpectTheServersHand();
    }
    if (!standIn()->HasStood(mySeat())) {
      ASSERT_TRUE(AdvanceUntil([&] { return IsShown("BtnSure"); }, 3s));
      Tap("BtnSure");
      ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HasStood(mySeat()); }, 3s));
    }
    Advance(0.5s);
    EXPECT_FALSE(IsShown("BtnSure"));
    EXPECT_FALSE(IsShown("BtnGetCard"));
  }

  // From the house's turn, the show runs to its chips and the next game comes: the gold then is
  // the ledger's. Shots of the show under that name.
  void FollowTheShow(std::string_view shots = {}) {
    AwaitStandIn(Phase::Over, 60s);
    // The versus, the hands opened, the types and the own win, the chips.
    for (const int step : {1, 2, 3, 4, 5}) {
      Advance(1s);
      if (step == 3) {
        // Every hand of the game lies open as the server holds it.
        for (int seat = 0; seat < standin::kSamgongSeats; ++seat) {
          if (!standIn()->IsPlaying(seat)) continue;
          EXPECT_EQ(TableHand(seat), standIn()->HandOf(seat)) << seat;
        }
      }
      if (!shots.empty()) Shot(Format("samgong-play-%s-show-%s", shots, step));
    }
    ASSERT_TRUE(AdvanceUntil([&] { return standIn()->phase() != Phase::Over; }, 40s))
        << "the next game after the show";
    EXPECT_FALSE(game().IsShowingResult()) << "the show ended before the next game";
    ExpectGoldInStep();
  }

  // A whole game: a bet, draws and the stand, the show.
  void PlayAGame(int button = 1, int draws = 1, std::string_view shots = {}) {
    AwaitTheBet();
    if (!shots.empty()) {
      Advance(0.5s);  // The countdown writes its first second.
      Shot(Format("samgong-play-%s-bet", shots));
    }
    Bet(button);
    DrawAndStand(draws);
    if (!shots.empty()) Shot(Format("samgong-play-%s-stood", shots));
    FollowTheShow(shots);
  }

  // Samgong has no result view: by the menu, confirming the leave if asked.
  void LeaveRoom() {
    TapInMenu("BtnLeave");
    if (IsShown("BtnSubmit")) Choose("BtnSubmit");
    ExpectLeftWithTheGold();
  }
};

// From the lobby's tile to whole games played by the buttons, and out with the gold; the room list
// leads to a table too.
TEST_F(SamgongPlay, EntersFromItsTileAndItsRoomListPlaysWholeGamesAndLeavesWithTheGold) {
  NoteLobby();
  ASSERT_TRUE(EnterByLobbyTile(GameType::GameSamgong));
  ASSERT_NE(standIn(), nullptr);
  EXPECT_EQ(Where().type, GameType::GameSamgong);
  Advance(1.5s);  // The ring turns.
  ExpectGoldInStep();
  PlayAGame(2, 1, "first");
  PlayAGame(1, 0);
  PlayAGame(4, 3);
  LeaveRoom();

  ASSERT_TRUE(EnterByRoomList(GameType::GameSamgong, _txt("三公")));
  ASSERT_NE(standIn(), nullptr);
  PlayAGame();
  LeaveRoom();
}

// Nothing done: the server bets the least for the player and stands for him when the countdowns
// run out; the gold still settles.
TEST_F(SamgongPlay, TheCountdownsRunOutAndTheServerPlaysForThePlayer) {
  script().betSeconds = 3;
  script().choiceSeconds = 3;
  EnterRoom();
  AwaitTheBet();
  const int64_t least = standIn()->BetChoices().front();
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->BetOf(mySeat()) == least; }, 10s));
  ASSERT_TRUE(AdvanceUntil(
      [&] { return standIn()->phase() == Phase::Choosing && IsShown("BtnSure"); }, 10s));
  Advance(0.5s);  // The cards reach the hands and the countdown writes its first second.
  Shot("samgong-play-choosing");
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->HasStood(mySeat()); }, 10s));
  Advance(0.5s);
  EXPECT_FALSE(IsShown("BtnSure"));
  FollowTheShow();
  LeaveRoom();
}

// A player who enters watching taps a free seat and the ring turns him to the bottom; he plays.
// With too little gold the tap offers the quick pay. Gold spent elsewhere stands him up, with the
// bankrupt's quick pay.
TEST_F(SamgongPlay, WatchesSitsByATapIsStoodUpForTooLittleGoldAndSitsAgain) {
  script().seatsWhoEnters = false;
  script().playerSeat = 4;
  EnterRoom();
  EXPECT_FALSE(IsSeated());
  Advance(1s);
  Shot("samgong-play-watching");
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown(Seat(4, "SpaceSeat")); }, 60s));
  Tap(Seat(4, "SpaceSeat"));
  ASSERT_TRUE(AdvanceUntil([&] { return IsSeated(); }, 5s));
  EXPECT_EQ(mySeat(), 4);
  Advance(1.5s);  // The ring turns.
  ExpectGoldInStep();
  Shot("samgong-play-seated");
  PlayAGame(3, 2);

  // Gold spent elsewhere: below the room's least money before the next game.
  standin::Ledger elsewhere;
  const int64_t spent = server.gold() - standIn()->leastMoney() + 1;
  ASSERT_TRUE(server.account().gold.Debit(spent, "elsewhere"));
  elsewhere.Credit(spent, "elsewhere");
  ASSERT_TRUE(AdvanceUntil([&] { return !IsSeated(); }, 120s));
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("QuickPayView"); }, 3s)) << "the quick pay";
  Advance(0.5s);
  Shot("samgong-play-bankrupt");
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("QuickPayView"));
  ExpectGoldInStep();

  // A tap on a free seat with so little gold offers the quick pay again, and asks for no seat.
  const int asked = server.Count(samgong::CLIENT_MSG_SAM_REQUEST_SIT);
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown(Seat(4, "SpaceSeat")); }, 30s));
  Tap(Seat(4, "SpaceSeat"));
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("QuickPayView"); }, 3s));
  EXPECT_EQ(server.Count(samgong::CLIENT_MSG_SAM_REQUEST_SIT), asked);
  Back();
  Advance(0.5s);

  ASSERT_TRUE(elsewhere.Debit(spent, "back"));
  server.account().gold.Credit(spent, "back");
  Player().money = server.gold();
  Tap(Seat(4, "SpaceSeat"));
  ASSERT_TRUE(AdvanceUntil([&] { return IsSeated(); }, 5s));
  PlayAGame();
  LeaveRoom();
}

// The tip to the dealer and its bubble, chat and props to a player and to the dealer, the menu's
// entries, the change of table and the rules from the table and the room list, with the gold in
// step.
TEST_F(SamgongPlay, TipsChatsThrowsPropsChangesTableAndReadsTheRules) {
  EnterRoom();
  const int roomId = standIn()->id();
  Advance(2s);
  const int64_t before = server.gold();
  Tap("IconLove");
  ASSERT_TRUE(AdvanceUntil([&] { return server.gold() < before; }, 3s)) << "the tip is paid";
  Advance(0.3s);
  Shot("samgong-play-tip");
  Advance(3s);
  ExpectGoldInStep();

  ChatAndSendAProp(GameServerCmd::RoomChat_Msg_Req, GameServerCmd::Prop_ToPlayer_Req, Seat(1));
  ExpectGoldInStep();

  TapInMenu("BtnPokers");
  Advance(1s);
  ASSERT_TRUE(IsShown(samgong::kRulesView));
  Shot("samgong-play-rules");
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown(samgong::kRulesView));

  PlayAGame();
  TapInMenu("BtnTable");
  ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->id() != roomId; }, 10s));
  Advance(0.3s);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  Advance(2s);
  EXPECT_TRUE(game().IsReady());
  ExpectGoldInStep();
  PlayAGame();
  LeaveRoom();

  ASSERT_TRUE(OpenRules(GameType::GameSamgong));
  Advance(1s);
  EXPECT_TRUE(IsShown(samgong::kRulesView));
  Back();
  Advance(1s);
}

// A kick-out offers a room of the game again; the player is back at a table and plays on.
TEST_F(SamgongPlay, IsKickedOutAndComesBack) {
  PlaysOnAfterEachKickOut(
      GameType::GameSamgong, [&] { EnterRoom(); }, [&] { PlayAGame(); },
      [&] { ExpectGoldInStep(); }, [&] { LeaveRoom(); });
}

// The connection drops while the player chooses: the new login's sync shows his buttons again on
// the hand that the server holds, and the game plays on.
TEST_F(SamgongPlay, ComesBackInTheMiddleOfAGame) {
  EnterRoom();
  const int roomId = standIn()->id();
  AwaitTheBet();
  Bet(2);
  ASSERT_TRUE(AdvanceUntil(
      [&] { return standIn()->phase() == Phase::Choosing && IsShown("BtnSure"); }, 30s));
  const int logins = server.Count(GameServerCmd::Login_Room_Req);
  server.DropConnection();
  ASSERT_TRUE(
      AdvanceUntil([&] { return server.Count(GameServerCmd::Login_Room_Req) > logins; }, 30s));
  ASSERT_TRUE(AdvanceUntil([&] { return standIn() != nullptr && game().IsReady(); }, 10s));
  Advance(1s);
  EXPECT_EQ(Games().GetCurrentGame()->RoomId(), roomId);
  if (standIn()->phase() == Phase::Choosing && !standIn()->HasStood(mySeat())) {
    Shot("samgong-play-synced");
    DrawAndStand(1);
  }
  FollowTheShow();
  LeaveRoom();
}

// A leave in the middle of a game takes the player to the lobby at once, with the gold that the
// ledger holds then and after the game that plays on for him.
TEST_F(SamgongPlay, LeavesInTheMiddleOfAGameWithTheGold) {
  EnterRoom();
  AwaitTheBet();
  Bet(3);
  TapInMenu("BtnLeave");
  if (IsShown("BtnSubmit")) Choose("BtnSubmit");
  ExpectLeftWithTheGold();
  ExpectTheGameSettledInTheLobby(60s);
}

}  // namespace
}  // namespace meja
