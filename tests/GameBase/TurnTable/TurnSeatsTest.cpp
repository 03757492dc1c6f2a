/*
 * Checks the seats of a turn table: who sits where, what each seat shows, and how records, pushes
 * and payments change it. The server numbers its seats from 0 to 3, and a sync turns them so that
 * the player comes to place 0; later calls name server seats and go through the offset which that
 * sync set. Updates leave alone what a record lacks. The tests read labels and opacity by place
 * and compare them with the records they sent.
 */
#include <array>

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/GameType.h"
#include "Common/SoundName.h"
#include "Common/Whereabouts.h"
#include "GameBase/TurnTable/TurnTableFixture.h"
#include "Host/Runtime/EventBus.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

using TurnSeatsTest = TurnTableFixture;

// With the player on seat 3 the offset is 1 and a place is (seat + 1) % 4: seat 3 goes to place 0,
// seat 0 to place 1, seat 1 to place 2 and seat 2 to place 3.
TEST_F(TurnSeatsTest, TheSyncTurnsTheSeatsSoThatThePlayerSitsAtTheBottom) {
  gaple::PlayerInfo me = Me(3);
  me.mutable_money_info()->set_user_money(2'750'000);
  // A rich player with a long name beside him.
  gaple::PlayerInfo rich = Other(1, 0, gaple::USER_STATE_READY);
  rich.mutable_base_info()->set_user_info(
      PlayerPublicInfo{.name = "Budi Santoso Wicaksono Hadiningrat", .vipLv = 7}.ToString());
  rich.mutable_money_info()->set_user_money(98'765'432'100);
  // The records are not in seat order and seat 2 has none: the seat id inside a record decides its
  // place, not its position in the list.
  Sync({Other(0), me, rich});

  EXPECT_EQ(seats->offset().offset(), 1);
  EXPECT_EQ(Label(Place(0, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Place(0, "LbChips")), Figures("2,750,000"));
  EXPECT_EQ(Player().money, 2'750'000) << "the player record takes the seat's money";
  EXPECT_EQ(Label(Place(1, "PlayerName")), "Dewi") << "server seat 0";
  EXPECT_EQ(Label(Place(2, "LbChips")), Figures("98,765,432,100"));
  EXPECT_FALSE(IsShown(Place(3))) << "server seat 2 is empty";
  // GetPlayerSeat takes the server's seat id, whereas At takes the place on the screen.
  EXPECT_EQ(seats->GetPlayerSeat(3), seats->GetSelfSeat());
  EXPECT_EQ(seats->GetSelfSeat()->player().seatId, 3) << "the server's id, not the place";
  EXPECT_EQ(Widget(Place(1)).Alpha(), 1) << "playing";
  EXPECT_EQ(Widget(Place(2)).Alpha(), 0.5) << "waiting for the next game";
  EXPECT_EQ(seats->GetNumberOfPlayer(), 3);
  EXPECT_EQ(seats->GetPosBySeatId(0), Widget(Place(1)).Position());
  EXPECT_EQ(seats->At(1).GetAlarmPosition(), Widget(Place(1, "Alarm_pos")).Position());
  Shot("turn-seats-synced");

  // A sit-down between syncs keeps the offset; one on an occupied seat overwrites it.
  seats->SetPlayerSitDown(gaple::ReadPlayer(Other(2)));
  EXPECT_EQ(Label(Place(3, "PlayerName")), "Kanya");
  gaple::PlayerInfo newcomer = Other(2);
  newcomer.set_uid(UidAt(7));
  newcomer.mutable_base_info()->set_user_info(PlayerPublicInfo{.name = "Nok"}.ToString());
  seats->SetPlayerSitDown(gaple::ReadPlayer(newcomer));
  EXPECT_EQ(Label(Place(3, "PlayerName")), "Nok");
  // A stand-up names both player and seat, and clears the seat only if the one named is the one
  // who sits there now.
  seats->SetPlayerStandUp(UidAt(2), 2);
  EXPECT_TRUE(IsShown(Place(3))) << "a late stand-up of the one before";
  seats->SetPlayerStandUp(UidAt(7), 2);
  EXPECT_FALSE(IsShown(Place(3)));
  EXPECT_EQ(seats->At(3).player().seatId, 2) << "kept after the seat is cleared";
}

TEST_F(TurnSeatsTest, WithoutThePlayerTheOffsetIsZeroAndTheSelfSeatStaysAtTheBottom) {
  Sync({Other(1), Other(2)});
  EXPECT_EQ(seats->offset().offset(), 0);
  EXPECT_EQ(Label(Place(2, "PlayerName")), "Kanya");
  // Under the default rules place 0 counts as the player's own even while he is not at the table,
  // so this gives a seat without a player instead of null.
  EXPECT_EQ(seats->GetSelfSeat(), &seats->At(0));
  EXPECT_FALSE(seats->GetSelfSeat()->HasPlayer());

  // With an offset of 0, seat -1 would wrap to place 3 and seat 4 to place 0, both empty here. A
  // sit-down that got through would raise the count from 2 to 3.
  for (int seatId : {-1, 4}) {
    EXPECT_EQ(seats->GetPlayerSeat(seatId), nullptr);
    EXPECT_EQ(seats->GetPosBySeatId(seatId), std::nullopt);
    gaple::PlayerInfo outside = Other(3);
    outside.set_seat_id(seatId);
    seats->SetPlayerSitDown(gaple::ReadPlayer(outside));
    seats->SetPlayerStandUp(UidAt(1), seatId);
    seats->PlayMoneyEffect(seatId, 500);
  }
  EXPECT_EQ(seats->GetNumberOfPlayer(), 2) << "-1 and 4 would wrap onto real seats";
}

TEST_F(TurnSeatsTest, WhereOnlyTheSyncSeatsThePlayerOneWhomItDoesNotListWatches) {
  // The old control is closed and a frame runs before a new one is built over the same seat layer.
  seats->Close();
  Frame();
  // With selfSeatFixed off, the own seat exists only while the player is seated. GetSelfSeat is
  // null otherwise, so its result has to be checked under this rule.
  seats = std::make_unique<SeatControl>(*table, seatLayer, TurnSeatRules{.selfSeatFixed = false});
  Sync({Other(1), Other(2)});
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);
  EXPECT_EQ(Label(Place(1, "PlayerName")), "Budi") << "the server's seats as they are";

  Sync({Me(1), Other(2)});
  EXPECT_EQ(seats->GetSelfSeat(), &seats->At(0));
  EXPECT_FALSE(seats->IsFreeToLeave()) << "he plays";
  // Standing up takes the own seat away, and with it what kept the player from leaving.
  seats->SetPlayerStandUp(Player().playerId, 1);
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);
  EXPECT_TRUE(seats->IsFreeToLeave());
}

TEST_F(TurnSeatsTest, AGameStartShowsEverySeatPlayingAndARecordKeepsWhatItLacks) {
  // Both players are only ready, which shows at half opacity, so the full opacity further down
  // must come from the game start.
  Sync({Me(0, {}, gaple::USER_STATE_READY), Other(2, 0, gaple::USER_STATE_READY)});
  EXPECT_EQ(Widget(Place(2)).Alpha(), 0.5);

  // The start's records carry only the money.
  gaple::PlayerInfo start;
  start.set_uid(UidAt(2));
  start.set_seat_id(2);
  start.mutable_money_info()->set_user_money(2'500'000);
  // Reset and the update together stand for the start of a game. The record sets no state, so the
  // seat turns to playing because a game starts, not because the record says so.
  seats->Reset();
  seats->UpdateSeatPlayers(Records({start}));
  EXPECT_EQ(Widget(Place(2)).Alpha(), 1);
  EXPECT_EQ(Label(Place(2, "PlayerName")), "Kanya") << "no base info leaves the name";
  EXPECT_EQ(Label(Place(2, "LbChips")), Figures("2,500,000"));

  // A record without money info leaves the balance.
  gaple::PlayerInfo info = Other(2);
  info.mutable_base_info()->set_user_info(PlayerPublicInfo{.name = "Kanya", .vipLv = 4}.ToString());
  // Clearing the money info is not the same as sending a balance of 0: a missing part means no
  // news, and the 2,500,000 from the start stays.
  info.clear_money_info();
  seats->UpdateSeatBaseInfo(gaple::ReadPlayer(info));
  EXPECT_EQ(seats->At(2).vipLv(), 4);
  EXPECT_EQ(Label(Place(2, "LbChips")), Figures("2,500,000"));
  EXPECT_EQ(Widget(Place(2, "IconGift")).Sprite(), "gift_default") << "no gift worn";
}

TEST_F(TurnSeatsTest, AUserInfoPushTakesOnlyTheCardAndMoneyOfThePlayerAtTheSeat) {
  // Counts how often a seat passes cards to its hand, so that a push which dealt again would show
  // as a second deal.
  struct CountingHand : TurnHand {
    void SetPokerData(const SeatCards& /*cards*/) override { ++dealt; }
    int dealt = 0;
  };
  std::array<CountingHand, 4> hands;
  seats->Close();
  Frame();
  // The control gets pointers into the local array, one for each place, so the array must outlive
  // it.
  seats = std::make_unique<SeatControl>(*table, seatLayer, TurnSeatRules{},
                                        [&hands](int place) { return &hands.at(place); });
  Sync({Me(0), Other(2, 7)});
  ASSERT_EQ(hands[2].dealt, 1);
  const int64_t exp = seats->At(2).player().exp;

  // The push differs from the sync in card, money and experience, and in its second argument, 3
  // instead of 7. Card and money get through; the hand is not dealt again and exp keeps its old
  // value.
  gaple::PlayerInfo news = Other(2, 3);
  news.mutable_base_info()->set_user_info(PlayerPublicInfo{.name = "Kanya", .vipLv = 4}.ToString());
  news.mutable_money_info()->set_user_money(2'400'000);
  news.mutable_exp_info()->set_all_exp(exp + 50);
  seats->UpdateSeatBaseInfo(gaple::ReadPlayer(news));
  EXPECT_EQ(seats->At(2).vipLv(), 4);
  EXPECT_EQ(Label(Place(2, "LbChips")), Figures("2,400,000"));
  EXPECT_EQ(hands[2].dealt, 1) << "the hand keeps its tiles";
  EXPECT_EQ(seats->At(2).player().exp, exp);

  // Late news of one who has left: the seat keeps the one who sits there now.
  gaple::PlayerInfo gone = Other(2);
  // The seat matches but the player does not, so nothing of this record may land there.
  gone.set_uid(UidAt(6));
  gone.mutable_base_info()->set_user_info(PlayerPublicInfo{.name = "Nok"}.ToString());
  seats->UpdateSeatBaseInfo(gaple::ReadPlayer(gone));
  EXPECT_EQ(Label(Place(2, "PlayerName")), "Kanya");
  EXPECT_EQ(seats->At(2).player().playerId, UidAt(2));
  // Nor does news fill an empty seat.
  seats->UpdateSeatBaseInfo(gaple::ReadPlayer(Other(1)));
  EXPECT_FALSE(IsShown(Place(1)));
  // The hands go before the seats that hold them.
  seats->Close();
  Frame();
  // The array dies with this test while the fixture's seats live on, so a control without hands
  // replaces the one that pointed into it.
  seats = std::make_unique<SeatControl>(*table, seatLayer, TurnSeatRules{});
}

TEST_F(TurnSeatsTest, OnlyAHigherVipMakesAnEntranceAndTheTurnRingsOnlyForThePlayer) {
  Sync({Me(0), Other(2)});
  struct Case {
    int vipLv;
    const char* clip;  // None for no entrance.
  };
  // The levels lie on both sides of each step: 2 brings no entrance, 3 and 5 bring VIP2, and 6
  // brings VIP1.
  for (const Case& entry : {Case{2, nullptr}, Case{3, "VIP2"}, Case{5, "VIP2"}, Case{6, "VIP1"}}) {
    gaple::PlayerInfo guest = Other(1);
    guest.mutable_base_info()->set_user_info(
        PlayerPublicInfo{.name = "Budi", .vipLv = entry.vipLv}.ToString());
    // The same guest sits down again on his occupied seat in each round, and that alone sets off
    // the entrance.
    seats->SetPlayerSitDown(gaple::ReadPlayer(guest));
    Frame();
    const Node prompt = seatLayer.Child(Place(1)).Find("VIPEntryPrompt");
    const bool enters = prompt && prompt.IsActive();
    EXPECT_EQ(enters, entry.clip != nullptr) << "VIP " << entry.vipLv;
    EXPECT_EQ(Widget(Place(1)).Scale() > 1, entry.clip != nullptr) << "VIP " << entry.vipLv;
    if (enters) {
      EXPECT_EQ(prompt.Get("entrance").Text(), entry.clip) << "VIP " << entry.vipLv;
    }
    // The wait runs just past the 4 s of the prompt, so the next round does not meet the entrance
    // of this one.
    Advance(4.1s);
    EXPECT_FALSE(seatLayer.Child(Place(1)).Find("VIPEntryPrompt").IsActive()) << "gone after 4 s";
  }

  // This local hides the fixture's member of the same name, which is why the sounds are read
  // through this->heard. It notes how many were heard so far, so that only new ones count.
  const std::size_t heard = this->heard->effects.size();
  seats->RoundOperate(2);
  EXPECT_EQ(this->heard->effects.size(), heard) << "another player's turn";
  seats->RoundOperate(0);
  ASSERT_EQ(this->heard->effects.size(), heard + 1);
  EXPECT_EQ(this->heard->effects.back(), SoundName::Betstart);
}

TEST_F(TurnSeatsTest, APassPaymentRisesOverBothSeatsAndMovesTheirMoney) {
  Sync({Me(0), Other(1)});
  // Noted before the effect moves the node, because the rise has to end at exactly this position.
  const Vec2 home = seatLayer.Child(Place(0, "GoldAnimat")).LocalPosition();
  seats->PlayMoneyEffect(0, 5'000);
  seats->PlayMoneyEffect(1, -5'000);
  EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldWin")), Figures("+5,000"));
  EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldLose")), "");
  EXPECT_EQ(Label(Place(1, "GoldAnimat/GoldLose")), Figures("-5,000"));
  // The player record is read after the payment, and the label is expected 5,000 above it: the
  // payment changes what the seat shows, not the record.
  EXPECT_EQ(Label(Place(0, "LbChips")), numberFormat(Player().money + 5'000));
  // This is the 1,900,000 he sat down with, less 5,000.
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("1,895,000"));
  EXPECT_FALSE(IsShown(Place(0, "WinEffect"))) << "a payment is no win";
  Advance(1s);
  EXPECT_EQ(Widget(Place(0, "GoldAnimat")).LocalPosition(), home) << "risen to its place";
  Shot("turn-seats-pass-payment");
  Advance(2s);
  EXPECT_FALSE(IsShown(Place(0, "GoldAnimat"))) << "faded out and hidden";
}

TEST_F(TurnSeatsTest, TheSettlementShowsEachChangeAndCountsTheGameInThePlayersRecord) {
  // Results are counted under the type of the game being played. The player starts with no
  // statistics at all, so his first entry has to be made by the settlement.
  Where().type = GameType::GameGaple;
  Player().gameInfo = {};
  gaple::PlayerInfo winner = Other(1);
  GameStat stat{.gameid = GameType::GameGaple, .won_times = 4, .lost_times = 6};
  PlayerPublicInfo card{.name = "Budi", .gameInfo = {stat}};
  winner.mutable_base_info()->set_user_info(card.ToString());
  Sync({Me(0), winner});

  gaple::PlayerInfo mine = Me(0);
  mine.mutable_money_info()->set_cur_addmoney(0);
  mine.mutable_money_info()->set_all_addmoney(0);
  gaple::PlayerInfo theirs = winner;
  // The result carries no card, so the winner's figures must come from the one his seat kept from
  // the sync: 4 wins become 5, and the 6 losses stay.
  theirs.clear_base_info();
  theirs.mutable_money_info()->set_cur_addmoney(12'000);
  theirs.mutable_money_info()->set_all_addmoney(12'000);
  const auto over = Records({mine, theirs});
  // Both this call and PlayAccountEffect get the same records, yet the game must count once: one
  // loss for the player, one more win for the other.
  seats->AccountSeatPlayers(over);
  Advance(2s);
  seats->PlayAccountEffect(over);

  EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldLose")), "0") << "a change of 0 is a loss";
  EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldWin")), "");
  EXPECT_EQ(Label(Place(1, "GoldAnimat/GoldWin")), Figures("+12,000"));
  EXPECT_TRUE(IsShown(Place(1, "WinEffect")));
  EXPECT_FALSE(IsShown(Place(0, "WinEffect")));
  const auto own = GetGameData(Player().gameInfo, GameType::GameGaple);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->won_times, 0);
  EXPECT_EQ(own->lost_times, 1);
  const auto other = GetGameData(seats->At(1).player().userInfo.gameInfo, GameType::GameGaple);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->won_times, 5);
  EXPECT_EQ(other->lost_times, 6);
  Advance(1.5s);
  EXPECT_FALSE(IsShown(Place(1, "WinEffect")));
}

TEST_F(TurnSeatsTest, WhileThePlayersVipIsAboveHisSeatsEveryUpdateReportsIt) {
  Sync({Me(2)});
  // The player record is state outside this test's seats, so the level is kept here and put back
  // at the end.
  const int vip = Player().vipLv;
  // One level above what the seat holds is enough to make an update report it.
  Player().vipLv = seats->GetSelfSeat()->vipLv() + 1;
  const int before = server.Count(GameServerCmd::User_InfoModify_Rep);
  Player().money = 3'000'000;
  // Two updates before a single frame still make two reports; they are not merged into one.
  Bus().Publish(EventMessage::Update_Player);
  Bus().Publish(EventMessage::Update_Player);
  Frame();
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), before + 2);
  EXPECT_EQ(Label(Place(0, "LbChips")), Figures("3,000,000"));

  // The server's own push brings the seat the new level.
  gaple::PlayerInfo risen = Me(2);
  risen.clear_money_info();
  // The push carries the player's own card with the raised level. Once the seat has taken it the
  // two levels are equal, so the next update reports nothing and the count stays at before + 2.
  risen.mutable_base_info()->set_user_info(Player().ToString());
  seats->UpdateSeatBaseInfo(gaple::ReadPlayer(risen));
  Bus().Publish(EventMessage::Update_Player);
  Frame();
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), before + 2);
  Player().vipLv = vip;
}

}  // namespace
}  // namespace meja
