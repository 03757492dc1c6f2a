// A hand from the deal to the payout, and pushes that come at a bad time or say impossible things.
#include <limits>

#include "Game99/ScriptedHand.h"
#include "Host/Scene/GameManager.h"

namespace meja::game99 {
namespace {

using QiuQiuHand = ScriptedHand;
using Tiles = std::vector<int>;

// Walks one player through every state outside a hand: watching with free seats, seated while
// others play, seated alone, and watching a full table. Each state has its own hint, and the
// pushes between them must swap one hint for the next.
TEST_F(QiuQiuHand, TellsAPlayerInNoHandWhatToDo) {
  Join(Room({Other(2)}));
  Shot("qiuqiu-watching");
  Tap("BtnSeat");
  const auto request = server.Last<UserSitDownReqMsg>(CLIENT_MSG99_REQUEST_SIT);
  EXPECT_EQ(request.auto_sit(), 1);
  // The player asks to bring 80,000 to the seat, or all he has if that is less.
  EXPECT_EQ(request.carry_money(), std::min<int64_t>(80'000, Player().money));

  SitsDown(Me(0));
  EXPECT_EQ(Label("WaitGame"), _txt("请等待下一局开始！"));
  Advance(5s);
  Shot("qiuqiu-waiting-for-a-hand");
  // The other player leaves, so there is no game left to wait out and the hint changes to waiting
  // for a start.
  StandsUp(UidAt(2), 2);
  EXPECT_EQ(Label("WaitGame"), _txt("等待开局中..."));
  Shot("qiuqiu-waiting");

  StandsUp(Player().playerId, 0);
  for (int seatId = 0; seatId < kSeats; ++seatId) SitsDown(Other(seatId));
  EXPECT_FALSE(IsShown("WaitSeat") || IsShown("WaitGame"));
  GameOverPushMsg result = Result({});
  // The first entry of the usual result belongs to the player. He is only watching now, so the
  // entry is handed to the stranger at seat 0.
  result.mutable_user_info(0)->set_uid(UidAt(0));
  Hear(SERVER_MSG99_GAME_OVER, result);
  Advance(2s);
  Shot("qiuqiu-watching-full");
  Tap("BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
}

TEST_F(QiuQiuHand, DealsFromAfterTheBankerAndPairsThreeTilesWithoutAskingTheServer) {
  Join(FullRoom());
  Hear(SERVER_MSG99_GAME_START, Start(/*banker=*/2));
  // The banker is seat 2, so the first tile goes to seat 3, and seat 4 is still empty at that
  // moment.
  EXPECT_EQ(TilesAt(3).size(), 1u);
  EXPECT_TRUE(TilesAt(2).empty() && TilesAt(4).empty());
  Advance(2.3s);
  Shot("qiuqiu-deal");
  Advance(4s);
  // A tile whose face is unknown reads as -1.
  EXPECT_EQ(TilesAt(5), (Tiles{-1, -1, -1}));
  EXPECT_EQ(TilesAt(0), (Tiles{kA, kB, kC}));
  // Three tiles make one full pair, worth 9 here; the second pair lacks a tile and shows a
  // question mark.
  EXPECT_EQ(Label("Poker_0/Point_1") + Label("Poker_0/Point_2"), "9?");
  EXPECT_EQ(Widget("Poker_0/Back_1").Sprite(), "num9_bg");
  EXPECT_EQ(ShownTotal(), 14'000);

  // Three tiles can lie in 3 x 2 x 1 = 6 orders. Each tap moves on to the next, and the sixth
  // brings back the order of the deal.
  const Tiles orders[] = {{kA, kC, kB}, {kB, kC, kA}, {kB, kA, kC},
                          {kC, kA, kB}, {kC, kB, kA}, {kA, kB, kC}};
  for (const Tiles& order : orders) {
    TapOwnTiles();
    Advance(0.3s);
    EXPECT_EQ(TilesAt(0), order);
  }
  // With three tiles the order is a matter of the screen alone, so six taps send no request.
  EXPECT_EQ(server.Count(CLIENT_MSG99_REQUEST_CHANGE_PT), 0);

  Acts(0, USER_STATE_GIVEUP);
  Acts(5, USER_STATE_GIVEUP);
  Advance(1s);
  EXPECT_TRUE(TilesAt(0).empty() && TilesAt(5).empty());
  EXPECT_FALSE(IsShown("Poker_0/PokerScore") || IsShown("Prompt"));
}

TEST_F(QiuQiuHand, TheServerPairsFourTilesUntilThePlayerConfirms) {
  JoinAndDeal();
  DealFourth();
  Advance(3s);
  // The fourth tile does not simply join the end of the row: the tiles take the order that the
  // server's push pairs them in.
  EXPECT_EQ(TilesAt(0), (Tiles{kB, kD, kC, kA}));
  EXPECT_EQ(Label("Poker_0/Point_1") + Label("Poker_0/Point_2"), "97");

  BeginAdjust(8);
  SomeOneAffirmPointPushMsg affirm;
  affirm.set_uid(UidAt(3));
  affirm.set_seat_id(3);
  Hear(SERVER_MSG99_SOMEONE_AFFIRM_PT, affirm);
  Advance(1.1s);
  Shot("qiuqiu-adjust");
  EXPECT_EQ(Label("CountDown"), "7");
  EXPECT_TRUE(IsShown(Seat(3, "SureIcon")) && IsShown(Seat(2, "AdjustIcon")));

  // The second tap comes before the reply to the first, so it must not send another request.
  TapOwnTiles();
  TapOwnTiles();
  EXPECT_EQ(server.Count(CLIENT_MSG99_REQUEST_CHANGE_PT), 1);
  ChangePointRepMsg reply;
  // The code 12345 matches none of the player's tiles. The three known codes keep the order of the
  // reply, and kC, which the reply leaves out, fills the last place, so no tile is lost.
  for (const int code : {kA, 12345, kD, kB}) reply.add_poker_data(code);
  reply.set_poker_type(13);
  Hear(SERVER_MSG99_REPOND_CHANGE_PT, reply);
  Advance(0.3s);
  EXPECT_EQ(TilesAt(0), (Tiles{kA, kD, kB, kC}));
  // A special hand shows its name in place of the two pair scores.
  EXPECT_EQ(Label("Poker_0/SpecialLabel"), "Smallcard");
  EXPECT_FALSE(IsShown("Poker_0/PokerScore"));

  Tap("BtnSure");
  TapOwnTiles();
  // Ten seconds outlast the eight of the countdown. Since the player has confirmed already, its
  // end must not confirm a second time, and his tap must not ask for another order.
  Advance(10s);
  EXPECT_EQ(server.Count(CLIENT_MSG99_AFFIRM_PT), 1);
  EXPECT_EQ(server.Count(CLIENT_MSG99_REQUEST_CHANGE_PT), 1);
}

TEST_F(QiuQiuHand, AFourthTileDuringTheFirstDealLosesNoTile) {
  Join(FullRoom());
  Hear(SERVER_MSG99_GAME_START, Start());
  Acts(4, USER_STATE_GIVEUP);
  // The fourth tile arrives while the first three are still being dealt. All four must end up in
  // the server's order, and seat 4, which gave up during the deal, must get none.
  DealFourth();
  Advance(8s);
  EXPECT_EQ(TilesAt(0), (Tiles{kB, kD, kC, kA}));
  EXPECT_EQ(TilesAt(2).size(), 4u);
  EXPECT_TRUE(TilesAt(4).empty());
}

TEST_F(QiuQiuHand, PaysSidePotsOneAfterAnother) {
  JoinAndDeal();
  Acts(1, USER_STATE_ALLIN, 250'000);
  DealFourth();
  Advance(3s);
  // The list names the winning seat of each pot in turn: seat 4 takes the first, the player the
  // second and seat 6 the third.
  Hear(SERVER_MSG99_GAME_OVER, Result({4, 0, 6}));
  Advance(2.2s);
  Shot("qiuqiu-side-pots");
  EXPECT_EQ(TilesAt(1), (Tiles{TileCode(1, 3), TileCode(1, 4), TileCode(1, 5), TileCode(1, 6)}));
  // The first pair has 1+3+1+4 = 9 pips; the second has 1+5+1+6 = 13, of which only the last
  // digit, 3, counts.
  EXPECT_EQ(Label("Poker_1/Point_1") + Label("Poker_1/Point_2"), "93");
  EXPECT_EQ(Label("Pond_3/Money"), "88K");

  Advance(1.5s);
  Shot("qiuqiu-payout");
  EXPECT_EQ(Label("Poker_4/GoldAnimat"), Figures("+88,000"));
  EXPECT_TRUE(!IsShown("Pond_1") && IsShown("Pond_2"));
  // The first pot has left the table, but the winner's chips do not show the final figure yet;
  // that comes once the payment is through.
  EXPECT_NE(Label(Seat(4, "ChipsCarry/LbChips")), "555K");

  Advance(3s);
  Shot("qiuqiu-paid");
  EXPECT_EQ(Label(Seat(4, "ChipsCarry/LbChips")), "555K");
  EXPECT_EQ(ShownChips(), 0u);
  Advance(4s);
  EXPECT_TRUE(TilesAt(0).empty() && TilesAt(1).empty());
  EXPECT_EQ(ShownTotal(), 0);
}

TEST_F(QiuQiuHand, NoNumberOfPotsCoversAnOpenTile) {
  // Two boxes overlap when their centres are closer than half their joint size on both axes. The
  // sizes are scaled first, since a node's size alone is not what it covers on the screen.
  const auto overlap = [](Node a, Node b) {
    const Vec2 apart = a.Position() - b.Position();
    const Vec2 reach = (a.Size() * a.Scale() + b.Size() * b.Scale()) * 0.5;
    return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
  };
  Join(FullRoom());
  for (const int potCount : {3, 5, 6, 8}) {
    Hear(SERVER_MSG99_GAME_START, Start());
    // Seat 1 wins every pot, as only the number of pots matters to the layout. Each round starts a
    // new hand over the payout of the last.
    Hear(SERVER_MSG99_GAME_OVER, Result(std::vector<int>(potCount, 1)));
    Advance(2.2s);
    // The chips lying on the table count as obstacles too, beside the pot labels.
    std::vector<Node> pots = Widget("ChipsLayer").Children();
    for (int pot = 1; pot <= potCount; ++pot) pots.push_back(Widget(Format("Pond_%d", pot)));
    for (const Node& hand : Widget("PokerMark").Children()) {
      for (const Node& tile : hand.Children()) {
        if (tile.Name() != "QiuQiuCard") continue;
        EXPECT_TRUE(std::ranges::none_of(pots, [&](Node pot) { return overlap(pot, tile); }))
            << potCount << " pots, " << hand.Name();
      }
    }
  }
  Shot("qiuqiu-eight-pots");
}

TEST_F(QiuQiuHand, ANewHandDuringThePayoutEndsIt) {
  JoinAndDeal();
  Hear(SERVER_MSG99_GAME_OVER, Result({4, 0, 6}, /*showTime=*/5));
  Advance(2.7s);
  Hear(SERVER_MSG99_GAME_START, Start());
  EXPECT_FALSE(IsShown("Pond_2"));
  // Long enough for any step left over from the old payout to run and spoil the new hand.
  Advance(10s);
  EXPECT_EQ(TilesAt(0), (Tiles{kA, kB, kC}));
  EXPECT_EQ(ShownTotal(), 14'000);
  EXPECT_EQ(ShownChips(), 7u);
  // Seven antes and seven hands of three tiles are all that may be in use: 7 + 21 = 28. Anything
  // the broken-off payout failed to give back would raise the count.
  EXPECT_EQ(gameMgr().TakenCount(), 7u + 21u);
}

TEST_F(QiuQiuHand, ASyncDuringTheAdjustPhaseOrTheRotationShowsOnlyWhatItSays) {
  JoinAndDeal();
  BeginAdjust(2);
  // The sync puts the player at seat 3, while he was dealt in at seat 0, so the ring has to turn.
  // Seat 4 then lies at screen place 1, which is where its tiles are looked for below.
  UserInfo me = Me(3, USER_STATE_CHECKING);
  me.set_poker_cnt(4);
  for (const int code : {kD, kC, kB, kA}) me.add_poker_data(code);
  UserInfo other = Other(4, USER_STATE_CHECKED);
  other.set_poker_cnt(4);
  LoginRoomSuccessRepMsg room = Room({me, other});
  room.set_count_down(6);
  room.set_room_money(38'000);
  room.set_bank_seatid(4);
  Hear(SERVER_MSG99_LOGINROOM_SUCCESS, room);
  Advance(0.5s);
  // The same sync again, half a second into the turning of the ring, must not double any tile or
  // chip.
  Hear(SERVER_MSG99_LOGINROOM_SUCCESS, room);
  Advance(3s);
  EXPECT_EQ(TilesAt(0), (Tiles{kD, kC, kB, kA}));
  EXPECT_EQ(TilesAt(1), (Tiles{-1, -1, -1, -1}));
  EXPECT_EQ(ShownChips(), 5u);
  EXPECT_EQ(ShownTotal(), 38'000);
  EXPECT_NEAR(Widget("Banker").Position().x, Widget(Seat(4)).Position().x, 70);
  EXPECT_TRUE(IsShown("Prompt"));
  // The old countdown of two seconds ran out long ago. Only the six seconds of the sync may
  // confirm for the player, and they do so once, in the wait below.
  EXPECT_EQ(server.Count(CLIENT_MSG99_AFFIRM_PT), 0);
  Advance(5s);
  EXPECT_EQ(server.Count(CLIENT_MSG99_AFFIRM_PT), 1);
}

TEST_F(QiuQiuHand, AHandThatStartsWhileTheRingTurnsIsDrawnAtRest) {
  Join(Room({Other(1)}));
  SitsDown(Me(3));
  StartGamePushMsg start = Start();
  // The usual start has the player at seat 0; he must be at the seat he has just taken.
  start.mutable_player_info(0)->set_seat_id(3);
  Hear(SERVER_MSG99_GAME_START, start);
  Advance(0.5s);
  // No tile may appear while the ring is still turning, or it would be laid at a place that is
  // about to move.
  EXPECT_TRUE(TilesAt(0).empty());
  Advance(1.3s);
  EXPECT_EQ(TilesAt(0), (Tiles{kA, kB, kC}));
  EXPECT_EQ(TilesAt(5).size(), 3u);
}

TEST_F(QiuQiuHand, SurvivesImpossibleSeatsPotsAndAmounts) {
  // Half of the largest value: even two such amounts add up without overflow, yet each is far
  // beyond any real bet.
  constexpr int64_t kHuge = std::numeric_limits<int64_t>::max() / 2;
  Join(FullRoom());
  StartGamePushMsg start = Start(/*banker=*/std::numeric_limits<int>::max());
  // The impossible count must end as four tiles at seat 1, and the unknown code -7 as a face-down
  // tile at seat 3, as checked below.
  start.mutable_player_info(1)->set_poker_cnt(1'000'000);
  start.mutable_player_info(2)->set_seat_id(99);
  start.mutable_player_info(3)->add_poker_data(-7);
  Hear(SERVER_MSG99_GAME_START, start);
  for (const int seatId : {-1, 99}) {
    TurnOf(seatId, 0);
    Acts(seatId, USER_STATE_CALL, 5'000);
    BeginAdjust(5, {seatId});
  }
  Acts(1, USER_STATE_LKUT, kHuge);
  Advance(6s);
  EXPECT_EQ(TilesAt(1).size(), 4u);
  EXPECT_EQ(TilesAt(3), (Tiles{-1, -1, -1}));
  EXPECT_FALSE(IsShown("Rounder") || IsShown("WaitAdjust"));

  // The winners include two seats that do not exist, and seat 1 twice. The real pots must still be
  // paid, seat 4's among them, and no chips may stay behind.
  Hear(SERVER_MSG99_GAME_OVER, Result({0, 1, 2, 3, 4, 5, 6, -1, 1, 99}, /*showTime=*/20));
  Advance(17s);
  EXPECT_EQ(Label(Seat(4, "ChipsCarry/LbChips")), "555K");
  EXPECT_EQ(ShownChips(), 0u);
}

TEST_F(QiuQiuHand, ACloseInTheMiddleOfEverythingLeavesNothing) {
  JoinAndDeal();
  Hear(SERVER_MSG99_GAME_OVER, Result({1, 2}));
  Advance(2.6s);
  Acts(3, USER_STATE_GIVEUP);
  DealFourth();
  // One second of countdown is left when the table closes. The three seconds after it would let a
  // forgotten timer send its confirmation.
  BeginAdjust(1);
  Games().Close();
  ExpectNothingLeft();
  Advance(3s);
  EXPECT_EQ(server.Count(CLIENT_MSG99_AFFIRM_PT), 0);
}

TEST_F(QiuQiuHand, TheSitAndGoAnnouncesItsStartAndItsAntes) {
  LoginRoomSuccessRepMsg room = FullRoom(GameType::Game99Sng);
  room.set_rank(3);
  room.set_noseat_count(12);
  Join(room);
  EXPECT_FALSE(IsShown("WaitGame") || IsShown("Sidelines"));
  sng::MatchStartMsg matchStart;
  // The notice lasts for the delay given here: it shows after half a second and is gone after
  // three and a half.
  matchStart.set_delay_time(3);
  Hear(SERVER_MSG99_MATCH_START, matchStart);
  Advance(0.5s);
  EXPECT_TRUE(IsShown("MatchStart"));
  Shot("qiuqiu-sng-start");

  MatchRiseBlind rise;
  // The rise is first announced for the next hand. The table's own ante and the prompt follow when
  // a start push carries the same 4,000.
  rise.set_room_ante(4'000);
  Hear(SERVER_MSG99_MATCH_RISE_BLIND, rise);
  EXPECT_TRUE(Sees(Format(_txt("下一局底注增长至%s"), Figures("4,000"))));
  Advance(3s);
  EXPECT_FALSE(IsShown("MatchStart"));

  StartGamePushMsg start = Start();
  start.set_room_ante(4'000);
  Hear(SERVER_MSG99_GAME_START, start);
  ChangeManageredStatusPushMsg hosted;
  hosted.set_uid(Player().playerId);
  hosted.set_status(1);
  Hear(GameServerCmd::Change_ManageredStatus_Push, hosted);
  Advance(2.5s);
  Shot("qiuqiu-sng");
  EXPECT_EQ(Label("LbPrompt"), Format(_txt("本局底注增长至%s"), Figures("4,000")));
  EXPECT_EQ(Label("TableInfo"), Format(_txt("房间ID：%s  底注：%s"), kRoomId, Figures("4,000")));
  Tap("BtnHostingCancel");
  EXPECT_EQ(server.Count(GameServerCmd::User_CancelManagered_Req), 1);

  StandsUp(Player().playerId, 0);
  Advance(1s);
  // Someone out of a sit-and-go cannot sit down again, so he sees the sidelines sign and no hint
  // to take a seat.
  EXPECT_TRUE(IsShown("Sidelines") && !IsShown("WaitSeat") && !IsShown("LbPrompt"));
}

}  // namespace
}  // namespace meja::game99
