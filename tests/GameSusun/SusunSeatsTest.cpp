// The Susun table's seats on the turn-table kit: what each seat says of its player's arranging, the
// seats that take no part dimmed, the turn kept from the last table that seated the player (also on
// his next visit), an own entry without a seat, and the stand-up for lack of money.
#include <string>
#include <vector>

#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "GameBase/TurnTable/TurnTableFixture.h"
#include "GameSusun/SusunSeating.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Support/ScriptedSeats.h"

namespace meja {
namespace {

class SusunSeatsTest : public TurnTableFixture {
 protected:
  const char* SeatsLayerPrefab() const override { return "SusunSeatsLayer"; }

  void SetUp() override {
    TurnTableFixture::SetUp();
    Visit();
    Where().type = GameType::GameSusun;
    Config().minCarry = 0;
    pays = std::make_shared<std::vector<QuickPayScreen>>();
    Navigate().Register<QuickPayScreen>(
        [pays = pays](const QuickPayScreen& asked) { pays->push_back(asked); });
  }

  // The seats of a new visit to the table, which the controller builds afresh each time; it keeps
  // the turn between visits.
  void Visit() {
    room->Close();
    seats->Close();
    Frame();
    room = std::make_unique<TurnRoomControl>(*table, roomLayer, TurnRoomRules{},
                                             [this] { return seats.get(); });
    seats = std::make_unique<SeatControl>(*table, seatLayer, susun::kSeatRules);
    seats->KeepOffsetIn(keptOffset);
  }

  static susun::PlayerInfo Susun(int seatId, int64_t uid = 0,
                                 int status = susun::USER_STATE_READY) {
    susun::PlayerInfo player;
    scripted::SeatOther(player, static_cast<int>(uid != 0 ? uid : UidAt(seatId)), seatId, status);
    if (uid == Player().playerId) player.mutable_base_info()->set_user_info(Player().ToString());
    return player;
  }
  static susun::PlayerInfo Mine(int seatId) { return Susun(seatId, Player().playerId); }

  void SyncSusun(const std::vector<susun::PlayerInfo>& players) {
    Sync(Records(players, susun::ReadPlayer));
  }

  int SitsAsked() const { return server.Count(susun::CLIENT_MSGSU_REQUEST_SITDOWN); }
  susun::UserSitDownReqMsg LastSitAsked() const {
    return server.Last<susun::UserSitDownReqMsg>(susun::CLIENT_MSGSU_REQUEST_SITDOWN);
  }
  std::string NameAt(int place) { return Label(Place(place, "PlayerName")); }

  SeatOffset keptOffset{4};
  std::shared_ptr<std::vector<QuickPayScreen>> pays;
};

TEST_F(SusunSeatsTest, EachSeatNamesItsArrangingAndOnlyThePlayersShowFully) {
  struct Case {
    susun::EUSERSTATE status;
    const char* label;  // Hidden when null.
    bool gold;
    double alpha;
  };
  for (const Case& state : {
           Case{susun::USER_STATE_READY, nullptr, false, 0.5},
           Case{susun::USER_STATE_DEALCARDS, "组牌中...", false, 1},
           Case{susun::USER_STATE_FINICARDS, "已完成", true, 1},
           Case{susun::USER_STATE_WAIT_POKER, nullptr, false, 1},
           Case{susun::USER_STATE_VS_POKER, nullptr, false, 1},
           Case{susun::USER_STATE_STAND, nullptr, false, 0.5},
       }) {
    SyncSusun({Mine(0), Susun(1, 0, state.status)});
    const std::string label = Place(1, "OrderState");
    ASSERT_EQ(IsShown(label), state.label != nullptr) << "state " << state.status;
    EXPECT_DOUBLE_EQ(Widget(Place(1)).Alpha(), state.alpha) << "state " << state.status;
    if (!state.label) continue;
    EXPECT_EQ(Label(label), _txt(state.label));
    EXPECT_EQ(Widget(label).Get("gold").Bool(), state.gold);
  }

  // The arranging seat finishes, the money label's reset takes the label away, and so does the
  // stand-up, which leaves the watcher a fully opaque place to sit.
  SyncSusun({Susun(0, 0, susun::USER_STATE_READY), Susun(1, 0, susun::USER_STATE_DEALCARDS),
             Susun(2, 0, susun::USER_STATE_DEALCARDS)});
  Shot("susun-seats-arranging");
  seats->At(1).SetStatus(SeatState::Confirmed);
  EXPECT_EQ(Label(Place(1, "OrderState")), _txt("已完成"));
  EXPECT_TRUE(Widget(Place(1, "OrderState")).Get("gold").Bool());
  seats->Reset();
  EXPECT_FALSE(IsShown(Place(1, "OrderState")));
  seats->SetPlayerStandUp(UidAt(2), 2);
  EXPECT_TRUE(IsShown(Place(2, "SpaceSeat")));
  EXPECT_FALSE(IsShown(Place(2, "OrderState")));
  EXPECT_DOUBLE_EQ(Widget(Place(2)).Alpha(), 1);
}

TEST_F(SusunSeatsTest, TheGameOverCountsAndShowsWhatTheWholeGameBrought) {
  SyncSusun({Mine(0), Susun(1)});
  struct Case {
    int64_t allAddMoney;
    const char* win;
    const char* lose;
    int64_t won;  // Of the player's games so far.
    int64_t lost;
  };
  for (const Case& game : {Case{7'500, "+7,500", "", 1, 0}, Case{0, "", "0", 1, 1},
                           Case{-2'000, "", "-2,000", 1, 2}}) {
    susun::PlayerInfo over = Mine(0);
    over.mutable_base_info()->set_user_status(susun::USER_STATE_VS_POKER);
    over.mutable_money_info()->set_user_money(1'800'000 + game.allAddMoney);
    over.mutable_money_info()->set_all_addmoney(game.allAddMoney);
    const SeatRecord record = susun::ReadPlayer(over);
    seats->AccountSeatPlayers(std::vector{record});
    EXPECT_EQ(Label(Place(0, "LbChips")), Figures("1,800,000")) << "the chips fly first";
    seats->PlayAccountEffect(record);
    EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldWin")), Figures(game.win));
    EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldLose")), Figures(game.lose));
    EXPECT_EQ(Label(Place(0, "LbChips")), numberFormat(1'800'000 + game.allAddMoney));
    const auto stat = GetGameData(Player().gameInfo, GameType::GameSusun);
    ASSERT_TRUE(stat.has_value());
    EXPECT_EQ(stat->won_times, game.won) << game.allAddMoney;
    EXPECT_EQ(stat->lost_times, game.lost) << game.allAddMoney;
    seats->Reset();
    seats->UpdatePlayer(Player().playerId, 0, {.playerMoney = 1'800'000});
  }
}

// A player at server seat 2 sits at the bottom; when he comes back to watch, the table shows the
// turn that he left it in, and a tap on his old place asks for server seat 2.
TEST_F(SusunSeatsTest, TheTurnOfTheLastSeatedSyncIsKeptAcrossVisits) {
  SyncSusun({Mine(2), Susun(3), Susun(0), Susun(1)});
  ASSERT_EQ(seats->GetSelfSeat(), &seats->At(0));
  for (const auto& [seatId, place] : {std::pair{2, 0}, {3, 1}, {0, 2}, {1, 3}}) {
    ASSERT_NE(seats->GetPlayerSeat(seatId), nullptr);
    EXPECT_EQ(seats->GetPlayerSeat(seatId)->index(), place) << "server seat " << seatId;
    EXPECT_EQ(seats->GetServerSeatId(place), seatId);
  }
  EXPECT_EQ(NameAt(2), "Dewi");

  Visit();
  SyncSusun({Susun(3), Susun(1)});
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);
  EXPECT_EQ(NameAt(1), "Agus");
  EXPECT_EQ(NameAt(3), "Budi");
  EXPECT_TRUE(IsShown(Place(0, "SpaceSeat")));
  EXPECT_TRUE(IsShown(Place(2, "SpaceSeat")));
  Shot("susun-seats-watching");
  Tap(Place(0));
  ASSERT_EQ(SitsAsked(), 1);
  EXPECT_EQ(LastSitAsked().seat_id(), 2);
  EXPECT_EQ(LastSitAsked().auto_sit(), 0);

  // Seated elsewhere now: the new turn is the one kept.
  SyncSusun({Mine(1), Susun(3)});
  EXPECT_EQ(seats->GetPlayerSeat(3)->index(), 2);
  Visit();
  SyncSusun({Susun(3)});
  EXPECT_EQ(seats->GetPlayerSeat(3)->index(), 2);
}

// The server lists the player without a seat: he watches, the turn stays, and the others are drawn.
TEST_F(SusunSeatsTest, AnOwnEntryWithoutASeatIsNotListedAndTheTableIsDrawnAllTheSame) {
  SyncSusun({Mine(-1), Susun(1)});
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);
  EXPECT_EQ(seats->offset().offset(), 0) << "never seated yet";
  EXPECT_EQ(NameAt(1), "Budi");

  SyncSusun({Mine(2), Susun(3)});
  SyncSusun({Mine(-1), Susun(0), Susun(3)});
  EXPECT_EQ(seats->GetSelfSeat(), nullptr);
  EXPECT_EQ(seats->GetPlayerSeat(2)->index(), 0) << "the turn of the last seated sync";
  EXPECT_EQ(NameAt(1), "Agus");
  EXPECT_EQ(NameAt(2), "Dewi");
  EXPECT_EQ(seats->GetAllNoNilSeat().size(), 2u) << "no seat holds the player";
  for (const int place : {0, 3}) EXPECT_TRUE(IsShown(Place(place, "SpaceSeat"))) << place;

  // Pushes for no seat reach none.
  EXPECT_EQ(seats->GetPlayerSeat(-1), nullptr);
  seats->SetPlayerSitDown(susun::ReadPlayer(Susun(-1, UidAt(7))));
  seats->SetPlayerStandUp(UidAt(7), -1);
  seats->UpdateSeatBaseInfo(susun::ReadPlayer(Susun(-1, UidAt(7))));
  EXPECT_EQ(seats->GetAllNoNilSeat().size(), 2u);
  EXPECT_EQ(NameAt(1), "Agus");
}

TEST_F(SusunSeatsTest, AStandUpForLackOfMoneyOffersAnotherRoomOrTheQuickPay) {
  Config().bankruptMoney = 3'000;
  struct Case {
    int64_t money;
    bool box;
  };
  for (const Case& standUp : {Case{3'000, true}, Case{2'999, false}}) {
    pays->clear();
    SyncSusun({Mine(2), Susun(3), Susun(0)});
    Player().money = standUp.money;
    seats->SetPlayerStandUp(Player().playerId, 2, ERROR_LESS_MONEY_STANDUP);
    Advance(0.4s);
    EXPECT_EQ(seats->GetSelfSeat(), nullptr);
    EXPECT_TRUE(IsShown(Place(0, "SpaceSeat"))) << "his place is free to sit on again";
    EXPECT_EQ(seats->GetPlayerSeat(3)->index(), 1) << "the turn stays";
    EXPECT_EQ(NameAt(2), "Dewi");
    ASSERT_EQ(IsShown("ConfirmBox"), standUp.box) << standUp.money;
    if (!standUp.box) {
      ASSERT_EQ(pays->size(), 1u);
      EXPECT_EQ(pays->back().scene, PaymentScene::Fastpay_SusunBankrupt);
      continue;
    }
    EXPECT_TRUE(pays->empty());
    EXPECT_EQ(Label("ConfirmBox/LbMessage"), _txt("老板,您的金币不足,建议您更换适合的场次玩牌哦"));
    Shot("susun-seats-low-money");
    Tap("ConfirmBox/BtnSubmit");
    Advance(0.4s);
    EXPECT_FALSE(IsShown("ConfirmBox")) << "\"取消\" only closes it";

    // He stays to watch and sits down on his old place again.
    Tap(Place(0));
    ASSERT_EQ(SitsAsked(), 1);
    EXPECT_EQ(LastSitAsked().seat_id(), 2);
  }
}

}  // namespace
}  // namespace meja
