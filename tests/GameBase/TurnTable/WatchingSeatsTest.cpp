// The turn-table kit where the player may watch: sitting on a free seat, the stand-up for lack of
// money, running scores and turn rings, and the room that points at the turn, with the Remi
// table's rules and records.
#include <cmath>
#include <numbers>
#include <tuple>

#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Common/Whereabouts.h"
#include "GameBase/TurnTable/TurnTableFixture.h"
#include "GameRemi/RemiSeating.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"

namespace meja {
namespace {

// Runs the kit with the Remi rules and feeds it Remi records through that table's own reader. A
// sync that lists the player seats him, and one that leaves him out makes him a watcher.
class WatchingSeatsTest : public TurnTableFixture {
 protected:
  // The base must run first, for it makes the layers and a first pair of controls with default
  // rules. Remake then swaps the pair for one with the Remi rules on the same layers.
  void SetUp() override {
    TurnTableFixture::SetUp();
    Remake(remi::kSeatRules);
    // At a table, where a lack of money brings the quick pay.
    Where().type = GameType::GameRemi;
    // The handler holds its own share of the list, so a call that comes after the fixture is gone
    // still has somewhere to write.
    pays = std::make_shared<std::vector<QuickPayScreen>>();
    Navigate().Register<QuickPayScreen>(
        [pays = pays](const QuickPayScreen& asked) { pays->push_back(asked); });
  }

  // The old pair is closed and given a frame before the new one takes over the same two layers.
  // The room can be made before the seats because it is handed a function that looks up the seats
  // at each call, not a pointer to them.
  void Remake(const TurnSeatRules& seatRules) {
    room->Close();
    seats->Close();
    Frame();
    room = std::make_unique<TurnRoomControl>(*table, roomLayer, remi::kRoomRules,
                                             [this] { return seats.get(); });
    seats = std::make_unique<SeatControl>(*table, seatLayer, seatRules);
  }

  // A uid of 0 stands for the seat's usual one, UidAt(seatId). Names and gold go by seat modulo 4,
  // so seat 2 is Kanya with 2,180,000 and seat 1 is Budi with 1,040,000; the tests below count on
  // these values.
  static remi::PlayerInfo Remi(int seatId, int64_t uid = 0,
                               remi::EUSERSTATE status = remi::USER_STATE_PLAY_WAITING) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus"};
    constexpr int64_t kGold[] = {3'450'000, 1'040'000, 2'180'000, 760'000};
    remi::PlayerInfo player;
    player.set_uid(static_cast<int>(uid != 0 ? uid : UidAt(seatId)));
    player.set_seat_id(seatId);
    player.mutable_base_info()->set_user_status(status);
    // The user info travels as a string inside the record. The player's own uid gets his whole
    // public info, while the others get just a name.
    player.mutable_base_info()->set_user_info(
        uid == Player().playerId ? Player().ToString()
                                 : PlayerPublicInfo{.name = kNames[seatId % 4]}.ToString());
    player.mutable_money_info()->set_user_money(kGold[seatId % 4]);
    return player;
  }
  static remi::PlayerInfo Mine(int seatId) { return Remi(seatId, Player().playerId); }

  // Goes through the fixture's Sync, which resets the seats first and then lets 0.5 s pass, so
  // short animations have already started when it returns.
  void SyncRemi(const std::vector<remi::PlayerInfo>& players) {
    Sync(Records(players, remi::ReadPlayer));
  }

  int SitsAsked() const { return server.Count(remi::CLIENT_MSG_REMI_REQ_SIT); }
  int LastSitAsked() const {
    return server.Last<remi::UserSitDownReq>(remi::CLIENT_MSG_REMI_REQ_SIT).seat_id();
  }

  std::shared_ptr<std::vector<QuickPayScreen>> pays;
};

TEST_F(WatchingSeatsTest, AWatcherSeesTheServersSeatsAndTapsAFreeOneToAskForIt) {
  // With no least carry the tap reaches the sit request; otherwise the money check would answer
  // with the quick pay.
  Config().minCarry = 0;
  SyncRemi({Remi(1), Remi(2)});
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);
  EXPECT_EQ(seats->offset().offset(), 0);
  EXPECT_EQ(Label(Place(2, "PlayerName")), "Kanya") << "screen place = server seat";
  // Server seats 1 and 2 are taken and the offset is 0, so places 0 and 3 are the free ones.
  for (const int place : {0, 3}) {
    EXPECT_TRUE(IsShown(Place(place, "SpaceSeat"))) << "a place to sit at " << place;
  }
  Shot("turn-seats-watching");

  Tap(Place(3));
  ASSERT_EQ(SitsAsked(), 1);
  EXPECT_EQ(LastSitAsked(), 3);

  // The answer fills the seat but does not seat the player; only a sync does.
  seats->SetPlayerSitDown(remi::ReadPlayer(Mine(3)));
  EXPECT_EQ(Label(Place(3, "PlayerName")), Player().name);
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);
  EXPECT_TRUE(IsShown(Place(0, "SpaceSeat")));

  // Seated at server seat 1: the offset 3 puts server seat 2 at place 1, and the free seats go.
  SyncRemi({Mine(1), Remi(2)});
  EXPECT_EQ(seats->offset().offset(), 3);
  EXPECT_EQ(seats->GetSelfSeat(), &seats->At(0));
  EXPECT_EQ(Label(Place(1, "PlayerName")), "Kanya");
  // The way back from place to server seat: (2 + 3) % 4 = 1, so place 1 must give 2 again. Place 2
  // is then server seat 3, which this sync leaves empty.
  EXPECT_EQ(seats->GetServerSeatId(1), 2);
  EXPECT_FALSE(IsShown(Place(2)));
  EXPECT_TRUE(IsShown(Place(0, "SitdownAnim"))) << "the greeting after 0.2 s";
  Advance(1.5s);
  EXPECT_FALSE(IsShown(Place(0, "SitdownAnim")));
  // Called directly, since the hidden place offers nothing to tap. The count stays at the 1 from
  // the watcher's tap above.
  seats->OnEmptySeatClick(2);
  EXPECT_EQ(SitsAsked(), 1) << "a seated player asks for no other seat";
}

TEST_F(WatchingSeatsTest, WithoutTheLeastCarryATapOffersTheQuickPayAndAsksNothing) {
  // 400 is under the 500 needed, so the tap must end in the quick pay before any request goes out.
  Player().money = 400;
  Config().minCarry = 500;
  SyncRemi({Remi(1)});
  Tap(Place(2));
  EXPECT_EQ(SitsAsked(), 0);
  ASSERT_EQ(pays->size(), 1u);
  EXPECT_EQ(pays->back().scene, PaymentScene::Fastpay_RemiSitdown);
  Config().minCarry = 0;
}

// Remi shows a watcher the server's seats as they are; a table that keeps the turn of the last
// sync that listed the player shows him his old table's order.
TEST_F(WatchingSeatsTest, ASyncWithoutThePlayerResetsOrKeepsTheOffsetByTheRules) {
  struct Case {
    bool keepsOffset;
    int offset;
  };
  for (const Case& rule : {Case{false, 0}, Case{true, 2}}) {
    TurnSeatRules rules = remi::kSeatRules;
    rules.keepsOffset = rule.keepsOffset;
    // New controls for each case, so that no offset is left over from the case before.
    Remake(rules);
    // The player at server seat 2 gives offset 2, as (2 + 2) % 4 = 0. The second sync leaves him
    // out: seat 3 then lies at place 3 if the offset is reset, or at (3 + 2) % 4 = 1 if it is
    // kept.
    SyncRemi({Mine(2), Remi(3)});
    SyncRemi({Remi(3)});
    EXPECT_EQ(seats->offset().offset(), rule.offset) << "keeps: " << rule.keepsOffset;
    EXPECT_EQ(seats->GetSelfSeat(), nullptr);
    ASSERT_NE(seats->GetPlayerSeat(3), nullptr);
    EXPECT_EQ(seats->GetPlayerSeat(3)->index(), (3 + rule.offset) % 4);
  }
}

TEST_F(WatchingSeatsTest, AStandUpForLackOfMoneyOffersAnotherRoomOrTheQuickPay) {
  Config().bankruptMoney = 3'000;
  struct Case {
    const char* what;
    bool own;
    int reason;
    int64_t money;
    bool box;
    bool pay;
  };
  // The line itself still counts as enough: at 3,000 the player is offered another room, at 2,999
  // the quick pay. Both need his own uid and the lack-of-money reason, so the last two cases have
  // little money and still bring nothing.
  for (const Case& standUp : {
           Case{"own, money at the line", true, ERROR_LESS_MONEY_STANDUP, 3'000, true, false},
           Case{"own, below the line", true, ERROR_LESS_MONEY_STANDUP, 2'999, false, true},
           Case{"own, another reason", true, 0, 100, false, false},
           Case{"another player's", false, ERROR_LESS_MONEY_STANDUP, 100, false, false},
       }) {
    pays->clear();
    // Seats the player again, since the case before may have stood him up.
    SyncRemi({Mine(1), Remi(2), Remi(3)});
    Player().money = standUp.money;
    const int seatId = standUp.own ? 1 : 2;
    seats->SetPlayerStandUp(standUp.own ? Player().playerId : UidAt(2), seatId, standUp.reason);
    Advance(0.4s);
    EXPECT_EQ(IsShown("ConfirmBox"), standUp.box) << standUp.what;
    EXPECT_EQ(pays->size(), standUp.pay ? 1u : 0u) << standUp.what;
    // EXPECT_EQ does not end the test, so an empty list must be kept from back().
    if (standUp.pay && !pays->empty()) {
      EXPECT_EQ(pays->back().scene, PaymentScene::Fastpay_RemiBankrupt);
    }
    // The seat is still found by its server id after the stand-up. With offset 3, the player's
    // seat 1 is place 0 and the other's seat 2 is place 1.
    EXPECT_EQ(seats->GetSelfSeat() == nullptr, standUp.own) << standUp.what;
    // The player's own place is free to sit on again; while he sits, free seats stay hidden.
    EXPECT_EQ(IsShown(Place(seats->GetPlayerSeat(seatId)->index(), "SpaceSeat")), standUp.own)
        << standUp.what;
    if (!standUp.box) continue;
    EXPECT_EQ(Label("ConfirmBox/LbMessage"), _txt("老板,您的金币不足,建议您更换适合的场次玩牌哦"));
    EXPECT_EQ(Label("ConfirmBox/BtnCancel"), _txt("换场"));
    Shot("turn-seats-low-money");
    // BtnCancel is the button labelled with the change of room, so the tap goes to BtnSubmit,
    // after which the box must be gone.
    Tap("ConfirmBox/BtnSubmit");
    Advance(0.4s);
    EXPECT_FALSE(IsShown("ConfirmBox")) << "cancel only closes it";
  }
}

TEST_F(WatchingSeatsTest, TheStandUpClearsTheSeatWhollyAndALateOneKeepsTheNewcomer) {
  SyncRemi({Mine(0), Remi(2)});
  remi::PlayerInfo scored = Remi(2);
  // Gives the seat a score other than 0, so that the check for 0 after the stand-up proves it was
  // cleared.
  scored.mutable_score_info()->set_before_score(4);
  seats->UpdateSeatPlayers(std::vector{remi::ReadPlayer(scored)});
  seats->At(2).UpdateScore(false);
  seats->SetPlayerStandUp(UidAt(2), 2);
  const SeatPlace& cleared = seats->At(2);
  EXPECT_EQ(cleared.player().playerId, 0);
  EXPECT_EQ(cleared.status(), SeatState::Unknown);
  EXPECT_EQ(cleared.player().userName, "");
  EXPECT_EQ(cleared.beforeScore(), 0);
  EXPECT_FALSE(IsShown(Place(2))) << "the player sits, so free seats hide";

  // Seat 2 now belongs to another uid. The repeated stand-up names the right seat but the old uid,
  // so the seat number alone must not be enough to clear it.
  seats->SetPlayerSitDown(remi::ReadPlayer(Remi(2, UidAt(6))));
  seats->SetPlayerStandUp(UidAt(2), 2);
  EXPECT_EQ(seats->At(2).player().playerId, UidAt(6));
}

TEST_F(WatchingSeatsTest, RunningScoresShowTheirSignInTheColoursOfAGainOrALoss) {
  // A score of 0 counts as a gain and reads "+0". The player then goes from 0 to -5 and the other
  // from -2 to +12, so both signs are seen in both directions.
  remi::PlayerInfo mine = Mine(0);
  mine.mutable_score_info()->set_before_score(0);
  mine.mutable_score_info()->set_end_score(-5);
  remi::PlayerInfo theirs = Remi(1);
  theirs.mutable_score_info()->set_before_score(-2);
  theirs.mutable_score_info()->set_end_score(12);
  SyncRemi({mine, theirs});

  seats->At(0).UpdateScore(/*isEnd=*/false);
  seats->At(1).UpdateScore(/*isEnd=*/false);
  EXPECT_EQ(Label(Place(0, "TotalScore")), "+0");
  EXPECT_TRUE(Widget(Place(0, "TotalScore")).Get("gain").Bool());
  EXPECT_EQ(Widget(Place(0, "TotalScore/ScoreBg")).Sprite(), "point_bg1");
  EXPECT_EQ(Label(Place(1, "TotalScore")), "-2");
  // Takes both seats from the score before the round to the one at its end, where the calls above
  // chose the first with isEnd=false.
  seats->UpdateSocreToEnd();
  Advance(0.4s);
  EXPECT_EQ(Label(Place(0, "TotalScore")), "-5");
  EXPECT_FALSE(Widget(Place(0, "TotalScore")).Get("gain").Bool());
  EXPECT_EQ(Widget(Place(0, "TotalScore/ScoreBg")).Sprite(), "point_bg2");
  EXPECT_EQ(Label(Place(1, "TotalScore")), "+12");
  Shot("turn-seats-scores");
  seats->Reset();
  EXPECT_FALSE(IsShown(Place(0, "TotalScore")));
  EXPECT_EQ(seats->At(0).endScore(), 0);
}

TEST_F(WatchingSeatsTest, ATurnRunsOnlyItsSeatsRingAndOnlyThePlayersRings) {
  SyncRemi({Mine(0), Remi(1), Remi(2)});
  // The sync may have played sounds of its own, so the test compares with the count from here on.
  const std::size_t before = heard->effects.size();
  seats->RoundToSeat(2, 15);
  EXPECT_TRUE(IsShown(Place(2, "Progress")));
  EXPECT_EQ(heard->effects.size(), before) << "another player's turn plays no sound";
  // Half of the 15 s turn; the tolerance of 0.02 allows for 0.3 s of it.
  Advance(7.5s);
  EXPECT_NEAR(Widget(Place(2, "Progress")).Get("value").Number(), 0.5, 0.02);

  seats->RoundToSeat(0, 15);
  EXPECT_FALSE(IsShown(Place(2, "Progress"))) << "the last turn's ring stops";
  EXPECT_TRUE(IsShown(Place(0, "Progress")));
  ASSERT_EQ(heard->effects.size(), before + 1);
  EXPECT_EQ(heard->effects.back(), SoundName::GameRound);
  Shot("turn-seats-ring");
}

TEST_F(WatchingSeatsTest, TheGameOverWritesTheBalanceOnlyWithTheMoneyLabel) {
  SyncRemi({Mine(0), Remi(1)});
  remi::PlayerInfo won = Remi(1);
  // The record of a game's end comes here without base info, just uid, seat and money. The balance
  // already holds the gain: 1,040,000 + 250,000 = 1,290,000.
  won.clear_base_info();
  won.mutable_money_info()->set_user_money(1'290'000);
  won.mutable_money_info()->set_cur_addmoney(250'000);
  const SeatRecord record = remi::ReadPlayer(won);
  // Takes in the result but leaves the label alone; PlayAccountEffect writes it later, together
  // with the gain.
  seats->AccountSeatPlayers(std::vector{record});
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("1,040,000")) << "the chips fly first";
  seats->PlayAccountEffect(record);
  EXPECT_EQ(Label(Place(1, "GoldAnimat/GoldWin")), Figures("+250,000"));
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("1,290,000"));
  EXPECT_FALSE(IsShown(Place(1, "WinEffect"))) << "the room crowns the winner";

  // The winner leaves while his chips fly, and another takes the seat: the label is not his.
  seats->AccountSeatPlayers(std::vector{record});
  seats->Reset();
  seats->SetPlayerStandUp(UidAt(1), 1);
  // The newcomer has seat 1's usual 1,040,000. The old record names the same seat with another
  // uid, so playing it must neither show the gain nor write 1,290,000 over his balance.
  seats->SetPlayerSitDown(remi::ReadPlayer(Remi(1, UidAt(5))));
  seats->PlayAccountEffect(record);
  EXPECT_FALSE(IsShown(Place(1, "GoldAnimat")));
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("1,040,000"));
}

// Same set-up under a second suite name, for the tests that look at the room layer.
class WatchingRoomTest : public WatchingSeatsTest {};

TEST_F(WatchingRoomTest, TheWaitingPanelTellsTheSeatedFromTheWatcher) {
  struct Case {
    const char* what;
    std::vector<remi::PlayerInfo> players;
    bool isSettling;
    const char* text;  // None for a hidden panel.
    Vec2 at;
  };
  // The panel waits for players below four, waits for the start when four are settling, and hides
  // once four play. A watcher gets his own text, 20 lower. His case must stay last, because the
  // checks after the loop need BtnTable on show.
  const std::vector<Case> cases = {
      {"three seated", {Mine(0), Remi(1), Remi(2)}, false, "等待玩家进入", {0, -80}},
      {"four, settling", {Mine(0), Remi(1), Remi(2), Remi(3)}, true, "等待游戏开始...", {0, -80}},
      {"four, playing", {Mine(0), Remi(1), Remi(2), Remi(3)}, false, nullptr, {}},
      {"watching", {Remi(1), Remi(2)}, false, "您当前处于旁观状态...", {0, -100}},
  };
  for (const Case& table : cases) {
    SyncRemi(table.players);
    room->SetRoomInfo(-1, /*isSync=*/true, table.isSettling);
    const Node panel = roomLayer.Child("WaitGame");
    EXPECT_EQ(panel.IsShown(), table.text != nullptr) << table.what;
    // The watcher's case is the one with two players, so the size stands for watching here.
    EXPECT_EQ(roomLayer.Child("BtnTable").IsShown(), table.players.size() == 2) << table.what;
    if (!table.text) continue;
    EXPECT_EQ(Label("WaitGame/Label"), _txt(table.text)) << table.what;
    EXPECT_EQ(panel.LocalPosition(), table.at) << table.what;
  }
  EXPECT_EQ(roomLayer.Child("BtnTable").LocalPosition(), (Vec2{-365, -270}));
  Shot("turn-room-watching");
  const std::size_t before = heard->effects.size();
  Tap("BtnTable");
  ASSERT_EQ(heard->effects.size(), before + 1);
  EXPECT_EQ(heard->effects.back(), SoundName::Touch);
  room->Reset();
  EXPECT_FALSE(IsShown("BtnTable"));
  EXPECT_FALSE(IsShown("WaitGame"));
}

TEST_F(WatchingRoomTest, ThePointerTurnsToTheTurnTheShortWayAndShrinksAtThePlayersOwnPlace) {
  // The player at server seat 1 gives offset 3, so seats 1, 2, 3 and 0 lie at places 0, 1, 2 and
  // 3.
  SyncRemi({Mine(1), Remi(2), Remi(3), Remi(0)});
  // Where the pointer faces, 0 to 360 anticlockwise from the right.
  const auto facing = [](double rotation) {
    // std::fmod keeps the sign, so a full turn is added and the rest taken again: -90 becomes 270,
    // and 450 becomes 90.
    return std::fmod(std::fmod(rotation, 360) + 360, 360);
  };
  const Node rounder = roomLayer.Child("Rounder");
  struct Step {
    int seatId;
    double from, to;  // The seat's quarter of the table, as the pointer sees it.
    double scale;
  };
  // A whole round from the player's own place at the bottom right, which lies only a little
  // clockwise of the right seat: right, top left, left, and back to his own.
  for (const Step& step : {Step{1, 270, 360, 0.8}, Step{2, 0, 90, 1}, Step{3, 90, 180, 1},
                           Step{0, 90, 270, 1}, Step{1, 270, 360, 0.8}}) {
    const double before = rounder.Rotation();
    room->RoundTo(step.seatId);
    Advance(0.4s);
    EXPECT_TRUE(IsShown("Rounder"));
    EXPECT_GT(facing(rounder.Rotation()), step.from) << "seat " << step.seatId;
    EXPECT_LT(facing(rounder.Rotation()), step.to) << "seat " << step.seatId;
    // Uses the raw rotation, since the wrapped one would hide a long way round. From 300 to a seat
    // at 30 the pointer must go on to 390, a turn of 90, and not back by 270.
    EXPECT_LE(std::abs(rounder.Rotation() - before), 180) << "seat " << step.seatId;
    EXPECT_NEAR(rounder.Scale(), step.scale, 1e-9) << "seat " << step.seatId;
  }
  Shot("turn-room-pointer");
  room->RoundTo(-1);
  EXPECT_FALSE(IsShown("Rounder"));
  // Points at a seat again, so that the last check tests std::nullopt and not the -1 before it.
  room->RoundTo(2);
  room->RoundTo(std::nullopt);
  EXPECT_FALSE(IsShown("Rounder"));
}

TEST_F(WatchingRoomTest, TheTwoCountdownsShareOneCounterAndTheWinnerIsCrownedAtHisPlace) {
  SyncRemi({Mine(0), Remi(1)});
  room->StartReadyCountdown(5);
  Frame();
  EXPECT_TRUE(IsShown("AlarmClock"));
  EXPECT_EQ(roomLayer.Child("AlarmClock").LocalPosition(), (Vec2{}));
  // The label shows whole seconds rounded down: one frame into 5 s it reads 4, and 3 s later 1.
  // The 10.5 below likewise reads 10 after its first frame.
  EXPECT_EQ(Label("AlarmClock/LbTime"), "4");
  Advance(3s);
  EXPECT_EQ(Label("AlarmClock/LbTime"), "1");
  // Started without stopping the first countdown, which must give way by itself.
  room->StartGosCountdown(10.5);
  Frame();
  EXPECT_FALSE(IsShown("AlarmClock")) << "one counter at a time";
  EXPECT_EQ(Label("WaitStart/CountDown"), "10");
  room->StopCountdown();
  EXPECT_FALSE(IsShown("WaitStart"));
  EXPECT_FALSE(room->IsCounting());

  // With the player at server seat 0 the offset is 0, so place and server seat are the same number
  // here. Nobody sits at 3: the crown's spot and size depend on the place alone. The second call
  // comes without a close and must move the crown.
  for (const auto& [place, scale, at] :
       {std::tuple{0, 1.0, Vec2{0, -88}}, std::tuple{3, 0.6, Vec2{340, 63}}}) {
    room->PlayWinEffect(place);
    Advance(0.6s);
    const Node crown = Widget("PokerWinEffect");
    EXPECT_EQ(crown.LocalPosition(), at) << place;
    EXPECT_NEAR(crown.Scale(), scale, 1e-9) << place;
  }
  Shot("turn-room-winner");
  room->CloseWinEffect();
  EXPECT_FALSE(IsShown("PokerWinEffect"));
}

}  // namespace
}  // namespace meja
