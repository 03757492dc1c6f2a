// DiceCtrl's betting: the chips, the bet areas, the chip selector, the own totals and the history,
// fed from the table sync, the bet answer, the others' bets and the result.
#include "Common/Amount.h"
#include "Common/Functions.h"
#include "GameBase/BankerHall/HallRoomControl.h"
#include "GameBase/DealerControl.h"
#include "GameBase/Hall/BetAreaControl.h"
#include "GameBase/Seats/SeatSet.h"
#include "GameHilo/DiceCtrl.h"
#include "GameHilo/DiceHistoryControl.h"
#include "GameHilo/DiceMenuControl.h"
#include "GameHilo/DiceReaders.h"
#include "GameHilo/DiceSeating.h"
#include "GameHilo/DiceTotalControl.h"
#include "GameHilo/DiceView.h"
#include "GameHilo/FingerControl.h"
#include "Http/Data/GamePlayer.h"

namespace meja::dice {

// The push for bets of players without a seat is listened to only in the hall, where such players
// can bet.
void DiceCtrl::AddBetEvents() {
  using namespace GameServerCmd;
  Handle(Player_Bet_Res, &DiceCtrl::OnBetResultHandler);
  Handle(Player_Bet_Push, &DiceCtrl::OnSomeoneBetHandler);
  Handle(Lottery_Histroy_Push, &DiceCtrl::OnHistoryHandler);
  if (!rules_.seatedByServer) Handle(NoSeat_UserBet_Push, &DiceCtrl::OnNoSeatBetHandler);
}

// The order matters: the selector takes the chips' bets, and the areas take both the chips and the
// selector. The menu must already exist, because its history button is connected here.
void DiceCtrl::CreateBetControls(const DiceView& view) {
  chips_ = &AddControl<AreaChipsControl>(
      view.chips,
      HallPlaces{.seat = [this](int seatId) { return SeatPosition(seatId); },
                 .area = [this](int areaId) { return areas_->GetAreaPos(areaId); },
                 .banker = [this]() -> std::optional<Vec2> {
                   // The dealer is created after the bet controls and cleared on close, so until
                   // it exists the banker has no position.
                   if (!dealer_) return std::nullopt;
                   return dealer_->GetPosition();
                 },
                 .ownPanel = rules_.seatCount},
      betting_);
  selector_ = &AddControl<BetControl>(view.betCtrl, chips_->bets(), betting_);
  areas_ = &AddControl<BetAreaControl>(
      view.betTable, *chips_, *selector_, betting_, [this] { return phase_ == Phase::Bet; },
      [this](const AreaTap& tap) { OnAreaTap(tap); });
  totals_ = &AddControl<DiceTotalControl>(view.betTotal);
  history_ = &AddControl<DiceHistoryControl>(view.history, /*withSums=*/rules_.seatedByServer);
  menu_->SetOpenHistory([this] { history_->OnBtnRecordClick(); });
}

// Expects a table already emptied by ClearBets, since areas where the player has staked nothing
// are skipped and their totals not overwritten.
void DiceCtrl::SyncBets(const LoginRoomSuccessRepMsg& login) {
  chips_->SetBetList(ReadBetScale(login));
  selector_->SetControl(Amount(login.remain_bet()));
  const std::vector<AreaMoney> areas = ReadAreaMoney(login);
  areas_->SetTableData(areas);
  for (const AreaMoney& area : areas) {
    if (area.own > 0) totals_->SetAreaTotal(area.areaId, area.own);
  }
}

// With keepsWinners the areas are left untouched, while the chips and the own totals still go.
void DiceCtrl::ClearBets(bool keepsWinners) {
  chips_->Release();
  if (!keepsWinners) areas_->ResetArea();
  totals_->ClearAreaTotal();
}

// A tap that bets only sends the request. The gold, the chips and the totals wait for the answer
// in OnBetResultHandler, so a refused bet has nothing to undo.
void DiceCtrl::OnAreaTap(const AreaTap& tap) {
  switch (tap.outcome) {
    case AreaTapOutcome::Bet: {
      BetMoneyReqMsg request;
      request.set_bet_area(tap.areaId);
      request.set_bet_money(tap.money);
      Net().Send(GameServerCmd::Player_Bet_Req, request);
      finger_->StopPlay();
      break;
    }
    case AreaTapOutcome::NotNow:
      prompt_->FlickerPromptLabel();
      break;
    case AreaTapOutcome::AtLimit:
      prompt_->ChangePromptLabel();
      break;
    case AreaTapOutcome::NoChip:
    case AreaTapOutcome::TooPoor:
      break;
  }
}

// The player's own bet. The gold has left him even where the area is one that the table lacks.
void DiceCtrl::OnBetResultHandler(const BetMoneyRepMsg& answer) {
  const OwnBet bet = ReadOwnBet(answer);
  // A refusal is logged and leaves the gold, the limit and the totals as they were.
  if (!bet.accepted) return log("Bet Error:", answer.bet_ret());
  if (rules_.seatedByServer && !GetSelfSeat()) return;
  seats_->UpdateOwnInfo(bet.userMoney);
  selector_->SetMaxBetMoney(bet.remainBet);
  areas_->PlayOwnBet(bet.areaId, bet.money);
  totals_->SetAreaTotal(bet.areaId, bet.ownTotal);
}

void DiceCtrl::OnSomeoneBetHandler(const SomeOneBetPushMsg& push) {
  const SeatBet bet = ReadSeatBet(push);
  // The money is updated before the returns below, so the seat's gold is passed on even when no
  // chip flies.
  seats_->SetUpdatePlayer(
      {.playerId = push.uid(), .seatId = bet.seatId, .playerMoney = bet.userMoney},
      /*isDelay=*/false);
  // A spectator at the table sees no flights; a seat flies only the bet of the one it holds.
  if (rules_.seatedByServer && !GetSelfSeat()) return;
  // The seat may have changed hands or emptied since the bet, and the chip would then fly from the
  // wrong player. Bets without a seat skip this check.
  if (bet.seatId != kNoSeat && !seatSet().Holds(bet.seatId, push.uid())) return;
  areas_->PlayBet(bet.areaId, bet.money, bet.seatId);
  // An area that the table lacks has no position, and the seat then plays no animation towards it.
  if (const auto area = areas_->GetAreaPos(bet.areaId)) seats_->PlaySeatAnim(bet.seatId, *area);
}

void DiceCtrl::OnNoSeatBetHandler(const NoSeatUserBetPushMsg& push) {
  for (const SeatBet& bet : ReadNoSeatBets(push)) {
    areas_->PlayBet(bet.areaId, bet.money, kNoSeat);
    if (const auto area = areas_->GetAreaPos(bet.areaId)) seats_->PlaySeatAnim(kNoSeat, *area);
  }
}

void DiceCtrl::OnHistoryHandler(const LotteryHistroyPushMsg& push) {
  history_->SetHistory(ReadRows(push), ReadMostRows(push));
}

// Runs before the cup opens, so the new money is handed over as delayed; showing it now would give
// the result away. PayOut shows it winner by winner, and SettleBets redraws the seats at the end.
void DiceCtrl::AwaitWinners(const LotteryPushMsg& result) {
  for (const WinAreaInfo& area : result.winarea_info()) {
    for (const WinUserInfo& winner : area.winuser_info()) {
      seats_->SetUpdatePlayer(ReadAreaWinner(winner), /*isDelay=*/true);
    }
  }
}

void DiceCtrl::PayOut(const LotteryPushMsg& result, std::function<void()> ended) {
  const WinningAreas outcome = ReadWinningAreas(result, areas_->AreaCount());
  // The areas learn the outcome before the chips start to fly.
  areas_->SetWinArea(outcome);
  chips_->PlayResult(
      ReadPayouts(result), outcome,
      LegLandings{
          .winner =
              [this](int place, const AreaWinner& winner) {
                seats_->PlayAnimAndUpdateView(place, winner.uid, winner.add);
              },
          .banker = {},
          .toBanker = [this] { totals_->ClearAreaTotal(); },
          .areaPaid = [this](const AreaPayout& payout) { totals_->SetWinAreaTotal(payout); }},
      std::move(ended));
}

// Needs nothing from the payout, so it serves both a payout that ended and one cut short by
// FinishPending. The redraw covers winners whose chips never landed.
void DiceCtrl::SettleBets(const LotteryPushMsg& result) {
  selector_->SetBet(Amount(result.remain_bet()));
  totals_->ClearAreaTotal();
  seats_->RedrawSeats();
}

}  // namespace meja::dice
