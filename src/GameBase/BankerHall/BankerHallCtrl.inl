// The body of BankerHallCtrl, for the two halls' instantiations alone.
#pragma once

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/AccountCtrl.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/UpgradeCtrl.h"
#include "GameBase/BankerHall/BankerHallCtrl.h"
#include "GameBase/BankerHall/BankerQueue.h"
#include "GameBase/BankerHall/HallBetReaders.h"
#include "GameBase/BankerHall/HallLines.h"
#include "GameBase/BankerHall/HallMenuControl.h"
#include "GameBase/BankerHall/HallTotalControl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/DealerControl.h"
#include "GameBase/Hall/BetAreaControl.h"
#include "GameBase/Hall/HallSeats.h"
#include "GameBase/Hall/RecordControl.h"
#include "GameBase/PropControl.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "View/GameBase/BankerHall/BankerHallView.h"

namespace meja {
namespace banker_hall {

// The hands open one by one, the banker's first; the money moves once the last is open.
inline constexpr int kHands = 5;
inline constexpr double kHandSeconds = 1.4;
// The losers' chips reach the areas before the winners take theirs.
inline constexpr double kPayInSeconds = 1;
inline constexpr int kBankerSeat = 0;

inline TableRules ReadTableRules(const BankerHallRules& hall) {
  return {.types = hall.types,
          .loginSuccess = hall.commands.loginSuccess,
          .leaveReply = hall.commands.leaveReply,
          .kickoutKeepsRoom = true,
          // The own-info panel, the player's place while he has no seat, follows the seats.
          .ownPanel = hall.seats.tableSeats};
}

inline AreaBetRules ReadBetting(const BankerHallRules& hall) {
  using Legs = std::span<const ResultLeg>;
  return {
      .legs = hall.payout == HallPayout::ThroughBanker ? Legs(kBankerLegs) : Legs(kWinnerLegOnly),
      .refusedTapsScene = hall.betScene};
}

inline HallPhase PromptOf(int tableState, int waiting, int betting, int settling) {
  if (tableState == waiting) return HallPhase::Dealing;
  if (tableState == betting) return HallPhase::Betting;
  if (tableState == settling) return HallPhase::Settling;
  return HallPhase::AboutToStart;
}

// The player's own result in the round: the last of his entries in the areas' winners, or
// nothing. A banker's comes apart.
template <class Lottery>
int64_t OwnGain(const Lottery& result) {
  int64_t gain = 0;
  for (const auto& area : result.winarea_info()) {
    for (const auto& winner : area.winuser_info()) {
      if (winner.uid() == Player().playerId) gain = Amount(winner.add_momey());
    }
  }
  return gain;
}

template <class WinAreaInfo>
AreaOutcome ReadOutcome(const WinAreaInfo& area) {
  AreaOutcome outcome{.areaId = area.area_id(), .multiplier = area.win_multi()};
  if (area.has_win_money()) outcome.gain = Amount(area.win_money());
  return outcome;
}

}  // namespace banker_hall

template <class Proto>
BankerHallCtrl<Proto>::BankerHallCtrl(const BankerHallRules& rules)
    : TableCtrl(banker_hall::ReadTableRules(rules)),
      hall_(rules),
      betting_(banker_hall::ReadBetting(rules)) {
  ListenForEntry<Login>([this](const Login& login) { OnLoginHandler(login); });
}

template <class Proto>
BankerHallCtrl<Proto>::~BankerHallCtrl() = default;

template <class Proto>
bool BankerHallCtrl<Proto>::IsBankerMyself() {
  const TableSeat* banker = GetPlayerSeat(banker_hall::kBankerSeat);
  return banker && banker->player().playerId == Player().playerId;
}

template <class Proto>
void BankerHallCtrl<Proto>::AddEvent() {
  const HallCommands& commands = hall_.commands;
  Handle(commands.sitDownPush, &BankerHallCtrl::OnPlayerSitDownHandler);
  Handle(commands.standUpPush, &BankerHallCtrl::OnPlayerStandUpHandler);
  Handle(commands.gameStart, &BankerHallCtrl::OnStartGameHandler);
  Handle(commands.startBet, &BankerHallCtrl::OnStartBetHandler);
  Handle(commands.gameOver, &BankerHallCtrl::OnGameOverHandler);
  Handle(commands.bankerButton, &BankerHallCtrl::OnBankerHandler);
  Handle(GameServerCmd::User_Info_Modify, &BankerHallCtrl::OnUserInfoHandler);
  Handle(commands.betResult, &BankerHallCtrl::OnBetResultHandler);
  Handle(commands.someoneBet, &BankerHallCtrl::OnSomeoneBetHandler);
  Handle(commands.noSeatBet, &BankerHallCtrl::OnNoSeatBetHandler);
  Handle(commands.historyPush, &BankerHallCtrl::OnHistoryHandler);
  Handle(commands.noSeatCount, &BankerHallCtrl::OnNoSeatCountHandler);
  Handle(commands.noSeatListReply, &BankerHallCtrl::OnNoSeatListHandler);
}

template <class Proto>
void BankerHallCtrl<Proto>::CreateControls(Node scene) {
  const BankerHallView view{scene};
  const HallCommands& commands = hall_.commands;
  menu_ = &AddControl<HallMenuControl>(view.menuPanel,
                                       MenuRules{.leave = commands.leave,
                                                 .standUp = commands.standUp,
                                                 .payScene = hall_.bankruptScene,
                                                 .hasPay = false,
                                                 .hasFeedback = true,
                                                 .hasSoundSwitch = true,
                                                 .hasRoomActivity = hall_.hasRoomActivity},
                                       hall_.hitPoolTab, hall_.counterClicks,
                                       [this] { return totals_ && totals_->ownBetMoney(); });
  dealer_ =
      &AddControl<DealerControl>(view.dealer, DealerRules{.tip = commands.tip,
                                                          .tipPush = commands.tipPush,
                                                          .spectators = SpectatorRule::Allowed,
                                                          .keepsPosition = true});

  // ---- The kit's controls, in this order. Each adds its line here. ----
  chips_ = &AddControl<AreaChipsControl>(
      view.chipsLayer,
      HallPlaces{.seat = [this](int seatId) { return SeatPosition(seatId); },
                 .area = [this](int areaId) { return areas_->GetAreaPos(areaId); }},
      betting_);
  selector_ = &AddControl<BetControl>(view.betLayer, chips_->bets(), betting_);
  areas_ = &AddControl<BetAreaControl>(
      view.betTableLayer, *chips_, *selector_, betting_,
      [this] { return phase_ == Phase::Bet && !IsBankerMyself(); },
      [this](const AreaTap& tap) { OnAreaTap(tap); });
  totals_ = &AddControl<HallTotalControl>(view.betTotalLayer, hall_.zeroWinIsDraw);
  prompt_ = &AddControl<HallRoomControl>(view.roomLayer, [this] { return IsBankerMyself(); });
  // An area's result line comes with its hand's badge, once the hand has turned up.
  const auto showAreaResult = [this](int area) {
    if (!pending_ || area < 1 || area > pending_->result.winarea_info_size()) return;
    totals_->ShowAccountTotal(banker_hall::ReadOutcome(pending_->result.winarea_info(area - 1)));
  };
  hands_ =
      &AddControl<HallHands>(view.pokerLayer, hall_.cardsPerHand, hall_.makeHand,
                             HallHandHooks{.isBankerMyself = [this] { return IsBankerMyself(); },
                                           .showAreaResult = showAreaResult});
  seats_ = &AddControl<HallSeats>(view.seatLayer, hall_.seats);
  seats_->hooks().showDealer = [this](bool shown) { dealer_->SetActive(shown); };
  seats_->hooks().lockChips = [this](bool locked) {
    locked ? selector_->LockBetControl() : selector_->UnLockBetControl();
  };
  seats_->hooks().recheckChips = [this] { selector_->UpdateControl(); };
  record_ = &AddControl<RecordControl>(view.recordLayer);
  // ---- End of the kit's controls. ----
  hitPool_.emplace(visit(), menu_->hitPool());
  menu_->SetActions({.openHistory = [this] { record_->OnBtnRecordClick(); },
                     .openBankerQueue = [this](int state) { OpenBankerQueue(state); },
                     .openRules = [this](int tab) { OpenRules(tab); }});

  AddControl<ChatControl>(view.propLayer, ChatRules{.request = commands.chat,
                                                    .push = commands.chat,
                                                    .spectators = SpectatorRule::Local});
  AddControl<PropControl>(PropRules{.toPlayer = commands.propToPlayer,
                                    .toPlayerPush = commands.propToPlayerPush,
                                    .toDealer = commands.propToDealer,
                                    .toDealerPush = commands.propToDealerPush,
                                    .spectators = SpectatorRule::Allowed},
                          dealer_);
}

template <class Proto>
void BankerHallCtrl<Proto>::OnClosed() {
  phase_ = Phase::None;
  pending_.reset();
  menu_ = nullptr;
  dealer_ = nullptr;
  totals_ = nullptr;
  prompt_ = nullptr;
  chips_ = nullptr;
  selector_ = nullptr;
  areas_ = nullptr;
  record_ = nullptr;
  seats_ = nullptr;
  hands_ = nullptr;
  hitPool_.reset();
  Module<BankerControl>().Close();
  if (hall_.closeRules) hall_.closeRules();
  Module<AccountCtrl>().Close();
}

template <class Proto>
void BankerHallCtrl<Proto>::OpenBankerQueue(int bankerState) {
  const HallCommands& commands = hall_.commands;
  Module<BankerControl>().New(
      {.state = bankerState,
       .line = BankerLineOf<typename Proto::BanerkListRepMsg, typename Proto::BeBanerkRepMsg,
                            typename Proto::BeBanerkReqMsg>({.askList = commands.bankerList,
                                                             .list = commands.bankerListReply,
                                                             .request = commands.beBanker,
                                                             .queued = commands.beBankerReply},
                                                            [this](int state) {
                                                              if (menu_)
                                                                menu_->SetBankerState(state);
                                                            }),
       .prefab = hall_.bankerView});
}

template <class Proto>
void BankerHallCtrl<Proto>::OpenRules(int tab) {
  const HallCommands& commands = hall_.commands;
  hall_.openRules(tab,
                  PoolLineOf<typename Proto::BigPotInfo>(commands.potInfo, commands.potInfoReply));
}

template <class Proto>
void BankerHallCtrl<Proto>::SetPhase(Phase phase, HallPhase prompt, double seconds) {
  phase_ = phase;
  prompt_->SetPromptLabel(prompt, seconds);
}

template <class Proto>
void BankerHallCtrl<Proto>::ClearTable() {
  result_.Clear();
  hands_->Release();
  areas_->ResetArea();
  chips_->Release();
  totals_->ClearAreaTotal();
}

// The whole table, from the login answer: nothing of an earlier round is applied.
template <class Proto>
void BankerHallCtrl<Proto>::OnLoginHandler(const Login& login) {
  pending_.reset();
  ClearTable();
  prompt_->SetTableInfo();
  chips_->SetBetList(banker_hall::ReadBetScale(login));
  selector_->SetControl(Amount(login.remain_bet()));
  seats_->SetSeatPlayers(HallSeatSync::From(login));
  menu_->SetBankerState(login.bank_show_flag());
  areas_->SetTableData(banker_hall::ReadAreaMoney(login));
  for (const auto& area : login.area_info()) {
    totals_->SetAllBetTotal(area.area_id(), Amount(area.all_money()));
    if (Amount(area.own_money()) > 0)
      totals_->SetMyBetTotal(area.area_id(), Amount(area.own_money()));
  }
  hands_->SyncAllCards(login.poker_info_size());
  const int state = login.room_status();
  const HallPhase prompt = banker_hall::PromptOf(
      state, Proto::TABLE_STATE_WAITING, Proto::TABLE_STATE_BETTING, Proto::TABLE_STATE_SETTLE);
  static constexpr Phase kPhases[] = {Phase::None, Phase::Start, Phase::Bet, Phase::Result};
  if (prompt == HallPhase::AboutToStart) {
    prompt_->SetPromptLabel(prompt, 0);
  } else {
    SetPhase(kPhases[static_cast<int>(prompt)], prompt, login.count_down());
  }
  Net().Send(hall_.commands.history);
  Module<RoomRewardsCtrl>().StartPlayboxCountdown();
  hitPool_->InitHitPool(login.pot_chips());
}

template <class Proto>
void BankerHallCtrl<Proto>::OnPlayerSitDownHandler(const typename Proto::SomeSitDownPushMsg& push) {
  seats_->SetPlayerSitDown(ReadHallSeat(push.user_info()), push.is_newbanker() == 1);
}

template <class Proto>
void BankerHallCtrl<Proto>::OnPlayerStandUpHandler(const SomeStandUpPushMsg& push) {
  seats_->SetPlayerStandUp(push.uid(), push.seat_id());
}

template <class Proto>
void BankerHallCtrl<Proto>::OnStartGameHandler(const typename Proto::StartGamePushMsg& start) {
  FinishPending();
  soundMgr().PlayEffect(SoundName::Betstart);
  ClearTable();
  SetPhase(Phase::Start, HallPhase::Dealing, start.count_down());
  hands_->DealHandCards();
  menu_->SetBankerState(start.bank_show_flag());
  // Else a round sat out would report the gain of the last.
  seats_->StartRound(BankerRounds{start.banker_index(), start.max_banks()});
}

template <class Proto>
void BankerHallCtrl<Proto>::OnStartBetHandler(const typename Proto::StartBetPushMsg& start) {
  dealer_->PlayHandAnimation();
  SetPhase(Phase::Bet, HallPhase::Betting, start.count_down());
}

template <class Proto>
void BankerHallCtrl<Proto>::OnBankerHandler(const typename Proto::UpdateBankerBtnPushMsg& push) {
  menu_->SetBankerState(push.bank_show_flag());
}

template <class Proto>
void BankerHallCtrl<Proto>::OnUserInfoHandler(const typename Proto::ModifyUserInfoPushMsg& push) {
  // Only the money: who the player is stays as the sit-down said.
  SeatRecord record = ReadHallSeat(push.new_info());
  record.publicInfo.reset();
  record.exp.reset();
  seats_->SetUpdatePlayer(record, /*isDelay=*/false);
}

template <class Proto>
void BankerHallCtrl<Proto>::OnNoSeatCountHandler(
    const typename Proto::UpdateNoSeatUserCntPushMsg& push) {
  seats_->SetNoSeatCnt(push.nosetat_cnt());
}

template <class Proto>
void BankerHallCtrl<Proto>::OnNoSeatListHandler(
    const typename Proto::NoSeatUserListRepMsg& answer) {
  seats_->SetNoSeatPage(NoSeatPage::From(answer));
}

template <class Proto>
void BankerHallCtrl<Proto>::OnGameOverHandler(const Lottery& result) {
  FinishPending();
  result_.Clear();
  dealer_->PlayHandAnimation();
  SetPhase(Phase::Result, HallPhase::Settling, result.count_down());
  std::vector<SeatRecord> experience;
  for (const auto& user : result.user_info()) experience.push_back(ReadHallSeat(user));
  seats_->UpdatePlayersExp(experience);
  pending_ = Pending{.result = result};
  result_.Run(PlayResult(result));
  SetGameData(Player().gameInfo, hall_.type, result.win_tms(), result.lose_tms());
}

template <class Proto>
Task BankerHallCtrl<Proto>::PlayResult(Lottery result) {
  const bool paysThroughBanker = hall_.payout == HallPayout::ThroughBanker;
  const HandsResult hands = HandsResult::From(result);
  for (int hand = 0; hand < banker_hall::kHands; ++hand) {
    hands_->OpenHand(hand, hands);
    SetHitPot(hand, result);
    if (hand == 0 && paysThroughBanker) GameResult(result);
    co_await Seconds(banker_hall::kHandSeconds);
  }
  const WinningAreas winners = banker_hall::ReadRound(result.lottery_his());
  areas_->SetWinArea(winners);
  if (!paysThroughBanker) {
    const std::vector<LoserPayIn> losers = banker_hall::ReadLosers(result);
    chips_->PlayLoseResult(losers);
    PayIn(losers);
    co_await Seconds(banker_hall::kPayInSeconds);
  }
  AddHistory(result);
  hitPool_->SetHitPoolChips(result.pot_chips());
  if (!paysThroughBanker) GameResult(result);
  chips_->PlayResult(banker_hall::ReadPayouts(result), winners,
                     LegLandings{.winner =
                                     [this](int place, const AreaWinner& winner) {
                                       if (place == kNoSeat)
                                         return seats_->PlayNoSeatAnim(winner.add);
                                       seats_->PlayAnimAndUpdateView(place, winner.uid);
                                     },
                                 .banker =
                                     [this] {
                                       const TableSeat* banker =
                                           GetPlayerSeat(banker_hall::kBankerSeat);
                                       if (banker) {
                                         seats_->PlayAnimAndUpdateView(banker_hall::kBankerSeat,
                                                                       banker->player().playerId);
                                       }
                                     }},
                     [this, result] { OnResultAnimComplete(result); });
}

template <class Proto>
void BankerHallCtrl<Proto>::SetHitPot(int handIndex, const Lottery& result) {
  for (const auto& pot : result.hit_pot().pot_info()) {
    if (pot.area_id() != handIndex) continue;
    for (const auto& winner : pot.user_info()) seats_->SetHitPotPlayer(ReadHitPotWinner(winner));
    if (pot.area_id() != 0) totals_->SetHitBitWin(pot.area_id());
    if (Amount(pot.looker_add_chips()) >= 1) {
      seats_->SetNoSeatUpdateHitPotPlayer(Amount(pot.looker_add_chips()));
    }
    hitPool_->SetHitPoolChips(pot.pot_chips());
  }
}

template <class Proto>
void BankerHallCtrl<Proto>::GameResult(const Lottery& result) {
  if (pending_) pending_->hasSeatResults = true;
  // A winner's seat shows his money when his chips arrive.
  for (const auto& area : result.winarea_info()) {
    for (const auto& winner : area.winuser_info()) {
      const SeatRecord record = ReadAreaWinner(winner);
      seats_->SetUpdatePlayer(record, record.addMoney.value_or(0) > 0);
    }
  }
  const TableSeat* banker = seats_->GetPlayerSeat(banker_hall::kBankerSeat);
  seats_->SetUpdatePlayer({.playerId = banker->player().playerId,
                           .seatId = banker_hall::kBankerSeat,
                           .playerMoney = Balance(result.banker_allmoney()),
                           .addMoney = Amount(result.banker_addmoney())},
                          /*isDelay=*/true);
  const int64_t gain =
      IsBankerMyself() ? Amount(result.banker_addmoney()) : banker_hall::OwnGain(result);
  Bus().Publish(EventMessage::Game_Result, gain > 0, Games().Type());
}

// The losers' seats show what they have left; the player without a seat sees his on his panel.
template <class Proto>
void BankerHallCtrl<Proto>::PayIn(const std::vector<LoserPayIn>& losers) {
  if (pending_) pending_->hasPayIn = true;
  for (const LoserPayIn& loser : losers) {
    seats_->SetUpdatePlayer(
        {.playerId = loser.uid, .seatId = loser.seatId, .playerMoney = loser.allMoney},
        /*isDelay=*/false);
  }
}

template <class Proto>
void BankerHallCtrl<Proto>::AddHistory(const Lottery& result) {
  if (pending_) pending_->hasHistory = true;
  record_->UpdateHistroyRecord(banker_hall::ReadRound(result.lottery_his()));
}

template <class Proto>
void BankerHallCtrl<Proto>::OnResultAnimComplete(const Lottery& result) {
  pending_.reset();
  if (result.is_show() == 1) {
    Module<AccountCtrl>().New({.gain = Amount(result.add_momey()),
                               .showSeconds = static_cast<double>(result.show_time()),
                               .scene = hall_.bankruptScene});
  }
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  selector_->SetBet(Amount(result.remain_bet()));
}

template <class Proto>
void BankerHallCtrl<Proto>::FinishPending() {
  const auto pending = std::exchange(pending_, std::nullopt);
  if (!pending) return;
  const Lottery& result = pending->result;
  if (!pending->hasPayIn) PayIn(banker_hall::ReadLosers(result));
  if (!pending->hasHistory) AddHistory(result);
  if (!pending->hasSeatResults) GameResult(result);
  hitPool_->InitHitPool(result.pot_chips());
  seats_->RedrawSeats();
  selector_->SetBet(Amount(result.remain_bet()));
}

template <class Proto>
void BankerHallCtrl<Proto>::OnAreaTap(const AreaTap& tap) {
  if (tap.outcome == AreaTapOutcome::NotNow) return prompt_->FlickerPromptLabel();
  if (tap.outcome != AreaTapOutcome::Bet) return;
  typename Proto::BetMoneyReqMsg request;
  request.set_bet_area(tap.areaId);
  request.set_bet_money(tap.money);
  Net().Send(hall_.commands.bet, request);
}

template <class Proto>
void BankerHallCtrl<Proto>::OnBetResultHandler(const typename Proto::BetMoneyRepMsg& answer) {
  const OwnBet bet = banker_hall::ReadOwnBet(answer);
  if (!bet.accepted || bet.areaId < 1 || bet.areaId > areas_->AreaCount()) return;
  const TableSeat* own = GetSelfSeat();
  if (own) {
    seats_->SetUpdatePlayer({.playerId = Player().playerId,
                             .seatId = own->player().seatId,
                             .playerMoney = bet.userMoney},
                            /*isDelay=*/false);
  }
  selector_->SetMaxBetMoney(bet.remainBet);
  areas_->PlayOwnBet(bet.areaId, bet.money);
  totals_->SetAllBetTotal(bet.areaId, bet.areaTotal);
  totals_->SetMyBetTotal(bet.areaId, bet.ownTotal);
}

template <class Proto>
void BankerHallCtrl<Proto>::OnSomeoneBetHandler(const typename Proto::SomeOneBetPushMsg& push) {
  const SeatBet bet = banker_hall::ReadSeatBet(push);
  if (bet.areaId < 1 || bet.areaId > areas_->AreaCount()) return;
  totals_->SetAllBetTotal(bet.areaId, bet.areaTotal);
  // Only a seat that holds the bettor shows the bet.
  const TableSeat* seat = bet.seatId == kNoSeat ? nullptr : GetPlayerSeat(bet.seatId);
  if (!seat || seat->player().playerId != push.uid()) return;
  seats_->SetUpdatePlayer(
      {.playerId = push.uid(), .seatId = bet.seatId, .playerMoney = bet.userMoney},
      /*isDelay=*/false);
  areas_->PlayBet(bet.areaId, bet.money, bet.seatId);
  seats_->PlaySeatAnim(bet.seatId, *areas_->GetAreaPos(bet.areaId));
}

template <class Proto>
void BankerHallCtrl<Proto>::OnNoSeatBetHandler(const typename Proto::NoSeatUserBetPushMsg& push) {
  for (const SeatBet& bet : banker_hall::ReadNoSeatBets(push)) {
    if (bet.areaId < 1 || bet.areaId > areas_->AreaCount()) continue;
    areas_->PlayBet(bet.areaId, bet.money, kNoSeat);
    seats_->PlaySeatAnim(kNoSeat, *areas_->GetAreaPos(bet.areaId));
    totals_->SetAllBetTotal(bet.areaId, bet.areaTotal);
  }
}

template <class Proto>
void BankerHallCtrl<Proto>::OnHistoryHandler(const typename Proto::LotteryHistroyPushMsg& push) {
  record_->SetHistory(banker_hall::ReadRounds(push), banker_hall::ReadMostRounds(push));
}

}  // namespace meja
