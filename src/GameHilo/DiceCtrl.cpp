#include "GameHilo/DiceCtrl.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/AccountCtrl.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/UpgradeCtrl.h"
#include "GameBase/BankerHall/HallRoomControl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/DealerControl.h"
#include "GameBase/Hall/BetControl.h"
#include "GameBase/Hall/HallSeatRequests.h"
#include "GameBase/PropControl.h"
#include "GameHilo/AlarmControl.h"
#include "GameHilo/DiceBetting.h"
#include "GameHilo/DiceCupControl.h"
#include "GameHilo/DiceHallSeats.h"
#include "GameHilo/DiceHistoryControl.h"
#include "GameHilo/DiceMenuControl.h"
#include "GameHilo/DiceReaders.h"
#include "GameHilo/DiceSeats.h"
#include "GameHilo/DiceTotalControl.h"
#include "GameHilo/DiceView.h"
#include "GameHilo/FingerControl.h"
#include "GameHilo/StartControl.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"

namespace meja::dice {
namespace {

// The server's room states.
constexpr int kRoomBetting = 3;
constexpr int kRoomSettling = 5;
constexpr int kRoomShaking = 6;

TableRules ReadTableRules(const DiceRules& rules) {
  return {.types = rules.types,
          .loginSuccess = rules.loginSuccess,
          .kickoutKeepsRoom = rules.kickoutKeepsRoom,
          .ownPanel = rules.hasOwnPanel ? rules.seatCount : kNoSeat};
}

// The player's gain in the round: the net gain that his entries among the winners carry, or
// nothing.
int64_t OwnGain(const LotteryPushMsg& result) {
  int64_t gain = 0;
  for (const WinAreaInfo& area : result.winarea_info()) {
    for (const WinUserInfo& winner : area.winuser_info()) {
      if (winner.uid() == Player().playerId) gain = Amount(winner.add_momey());
    }
  }
  return gain;
}

}  // namespace

DiceCtrl::DiceCtrl(const DiceRules& rules)
    : TableCtrl(ReadTableRules(rules)),
      rules_(rules),
      betting_(DiceBetting(rules.chipCount, rules.betScene, rules.hasOwnPanel)) {
  ListenForEntry<LoginRoomSuccessRepMsg>(
      [this](const LoginRoomSuccessRepMsg& login) { OnLoginHandler(login); });
}

DiceCtrl::~DiceCtrl() = default;

void DiceCtrl::AddEvent() {
  using namespace GameServerCmd;
  Handle(Player_SitDown_Push, &DiceCtrl::OnPlayerSitDownHandler);
  Handle(Player_StandUp_Push, &DiceCtrl::OnPlayerStandUpHandler);
  Handle(Player_Offline_Push, &DiceCtrl::OnPlayerOfflineHandler);
  Handle(Start_Game_Push, &DiceCtrl::OnStartGameHandler);
  Handle(Start_Bet_Push, &DiceCtrl::OnStartBetHandler);
  Handle(Game_Result_Push, &DiceCtrl::OnGameResultHandler);
  Handle(User_Info_Modify, &DiceCtrl::OnUserInfoHandler);
  AddBetEvents();
  if (rules_.seatedByServer) return;
  Handle(Update_NoSeatUserCnt_Push, &DiceCtrl::OnNoSeatCountHandler);
  Handle(NoSeat_UserList_Res, &DiceCtrl::OnNoSeatListHandler);
}

void DiceCtrl::CreateControls(Node scene) {
  const DiceView view{scene, rules_.chipSelector};
  menu_ = &AddControl<DiceMenuControl>(
      view.menuPanel,
      MenuRules{.standUp = rules_.seatedByServer ? 0 : GameServerCmd::User_StandUp_Req,
                .payScene = rules_.bankruptScene,
                .hasPay = false,
                .hasRules = false,
                .hasChangeTable = false,
                .hasFeedback = rules_.hasListMenu,
                .hasSoundSwitch = rules_.hasListMenu,
                .indicatorSeconds = rules_.indicatorSeconds},
      rules_.hasListMenu, [this] { return totals_ && totals_->ownBetMoney() > 0; });

  // ---- The bet table, the chips, the seats and the history, in this order. Each adds its line
  // here. ----
  CreateBetControls(view);
  seats_ = &AddSeats(view.seats);
  // ---- End of the bet table, the chips, the seats and the history. ----

  cup_ = &AddControl<DiceCupControl>(view.diceCup);
  prompt_ = &AddControl<HallRoomControl>(
      view.prompt, [] { return false; },
      HallPromptRules{.dealing = TextKey{"准备下注"}, .warnsLastSeconds = false});
  banner_ = &AddControl<StartControl>(view.gameTips);
  dealer_ =
      &AddControl<DealerControl>(view.dealer, DealerRules{.spectators = SpectatorRule::Allowed,
                                                          .keepsPosition = true,
                                                          .handSounds = false});
  finger_ = &AddControl<FingerControl>(view.finger);
  alarm_ = &AddControl<AlarmControl>(view.alarmClock, *finger_);
  // At the table a player without a seat has no place to speak from, and is not told; in the hall
  // he is told that only the seated chat and throw props.
  AddControl<ChatControl>(
      view.propLayer,
      ChatRules{.spectators = rules_.seatedByServer ? SpectatorRule::Silence : SpectatorRule::Toast,
                .refusal = TextKey{"无座玩家不能发言！"}});
  AddControl<PropControl>(
      PropRules{.spectators = rules_.seatedByServer ? SpectatorRule::Allowed : SpectatorRule::Toast,
                .refusal = TextKey{"无座玩家不能发互动道具！"}},
      dealer_);
}

DiceSeating& DiceCtrl::AddSeats(Node layer) {
  // A seat that redraws the player's gold has the chip selector recheck its chips.
  const auto recheckChips = [this] { selector_->UpdateControl(); };
  if (rules_.seatedByServer) {
    DiceSeats& seats = AddControl<DiceSeats>(layer, rules_.plusScene);
    seats.hooks().recheckChips = recheckChips;
    return seats;
  }
  using namespace GameServerCmd;
  DiceHallSeats& seats = AddControl<DiceHallSeats>(
      layer,
      HallSeatRules{.tableSeats = rules_.seatCount,
                    .hasBankerSeat = false,
                    .hasHitPot = false,
                    .ownMoneyScene = rules_.plusScene,
                    // The sync's own gold is that of a player without a seat.
                    .panelFollowsOwnSeat = true,
                    .sendSit = SendHallSit<SitDownReqMsg, User_SitDown_Req>,
                    .askNoSeatPage = AskNoSeatPage<NoSeatUserListReqMsg, NoSeat_UserList_Req>});
  seats.hooks().recheckChips = recheckChips;
  return seats;
}

void DiceCtrl::OnClosed() {
  phase_ = Phase::None;
  pending_.reset();
  lastGamblingId_.clear();
  menu_ = nullptr;
  cup_ = nullptr;
  prompt_ = nullptr;
  banner_ = nullptr;
  dealer_ = nullptr;
  finger_ = nullptr;
  alarm_ = nullptr;
  seats_ = nullptr;
  chips_ = nullptr;
  selector_ = nullptr;
  areas_ = nullptr;
  totals_ = nullptr;
  history_ = nullptr;
  Module<AccountCtrl>().Close();
}

void DiceCtrl::SetPhase(Phase phase, HallPhase prompt, double seconds) {
  phase_ = phase;
  prompt_->SetPromptLabel(prompt, seconds);
}

void DiceCtrl::ClearTable() {
  cup_->Stop();
  ClearBets();
}

// The whole table, from the login answer. The round that it replaces is dropped: its cup stops and
// its payout never comes.
void DiceCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  pending_.reset();
  ClearTable();
  seats_->SetSeatPlayers(HallSeatSync::From(login));
  SyncBets(login);
  const int state = login.room_status();
  const double seconds = login.count_down();
  if (state == kRoomBetting) {
    SetPhase(Phase::Bet, HallPhase::Betting, seconds);
    alarm_->StartCountdown(seconds);
  } else if (state == kRoomSettling) {
    SetPhase(Phase::Result, HallPhase::Settling, seconds);
  } else if (state == kRoomShaking) {
    SetPhase(Phase::Start, HallPhase::Dealing, seconds);
  } else {
    prompt_->SetPromptLabel(HallPhase::AboutToStart, 0);
  }
  Net().Send(GameServerCmd::Lottery_Histroy_Req);
  Module<RoomRewardsCtrl>().StartPlayboxCountdown();
}

void DiceCtrl::OnPlayerSitDownHandler(const SomeSitDownPushMsg& push) {
  seats_->SetPlayerSitDown(ReadHallSeat(push.user_info()));
}

void DiceCtrl::OnPlayerStandUpHandler(const SomeStandUpPushMsg& push) {
  seats_->SetPlayerStandUp(push.uid(), push.seat_id());
}

// The player's connection is gone: his seat empties as on a stand-up.
void DiceCtrl::OnPlayerOfflineHandler(const SomeOneOfflinePushMsg& push) {
  seats_->SetPlayerStandUp(push.uid(), push.seat_id());
}

void DiceCtrl::OnNoSeatCountHandler(const UpdateNoSeatUserCntPushMsg& push) {
  seats_->SetNoSeatCnt(push.nosetat_cnt());
}

void DiceCtrl::OnNoSeatListHandler(const NoSeatUserListRepMsg& answer) {
  seats_->SetNoSeatPage(NoSeatPage::From(answer));
}

void DiceCtrl::OnStartGameHandler(const StartRollDicePushMsg& start) {
  FinishPending();
  ClearTable();
  // Else a round sat out would report the gain of the last.
  seats_->StartRound();
  SetPhase(Phase::Start, HallPhase::Dealing, start.count_down());
  cup_->ShakeDiceCup();
  banner_->ShowTips();
}

void DiceCtrl::OnStartBetHandler(const StartBetPushMsg& start) {
  SetPhase(Phase::Bet, HallPhase::Betting, start.count_down());
  dealer_->PlayHandAnimation();
  alarm_->StartCountdown(start.count_down());
  soundMgr().PlayEffect(SoundName::Betstart);
}

void DiceCtrl::OnGameResultHandler(const LotteryPushMsg& result) {
  // The server may send a result again, as after a reconnection; it is paid out once.
  if (!result.gambling_id().empty() && result.gambling_id() == lastGamblingId_) return;
  lastGamblingId_ = result.gambling_id();
  // A result that comes while the last one still pays out stops that payout first.
  if (pending_) {
    FinishPending();
    ClearBets();
  }
  alarm_->StopCountdown();
  SetPhase(Phase::Result, HallPhase::Settling, result.count_down());
  dealer_->PlayHandAnimation();
  pending_ = Pending{.result = result};
  std::vector<SeatRecord> experience;
  for (const auto& user : result.user_info()) experience.push_back(ReadHallSeat(user));
  seats_->UpdatePlayersExp(experience);
  GameResult(result);
  cup_->OpenDiceCup({result.dice_pt1(), result.dice_pt2(), result.dice_pt3()},
                    [this] { OnDiceShown(); });
  SetGameData(Player().gameInfo, rules_.type, result.win_tms(), result.lose_tms());
}

// The winners' seats learn their money now and show it when their chips arrive; the player's win
// is told to the rest of the client.
void DiceCtrl::GameResult(const LotteryPushMsg& result) {
  AwaitWinners(result);
  if (!rules_.ownPanelWins && !IsSeated()) return;
  Bus().Publish(EventMessage::Game_Result, OwnGain(result) > 0, Games().Type());
}

void DiceCtrl::OnDiceShown() {
  pending_->hasHistory = true;
  PayOut(pending_->result, [this] { OnResultAnimComplete(); });
  AddHistory(pending_->result);
}

void DiceCtrl::AddHistory(const LotteryPushMsg& result) {
  history_->UpdateHistroyRecord(ReadRoll(result));
}

void DiceCtrl::OnResultAnimComplete() {
  const LotteryPushMsg result = std::exchange(pending_, std::nullopt)->result;
  SettleBets(result);
  if (result.is_show() == 1) {
    Module<AccountCtrl>().New({.gain = Amount(result.add_momey()),
                               .showSeconds = static_cast<double>(result.show_time()),
                               .scene = rules_.bankruptScene});
  }
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
}

void DiceCtrl::FinishPending() {
  const auto pending = std::exchange(pending_, std::nullopt);
  if (!pending) return;
  if (!pending->hasHistory) AddHistory(pending->result);
  SettleBets(pending->result);
}

void DiceCtrl::OnUserInfoHandler(const ModifyUserInfoPushMsg& push) {
  if (push.new_info().uid() == Player().playerId) selector_->SetBet(Amount(push.remain_bet()));
  // Only the money: who the player is stays as the sit-down said.
  SeatRecord record = ReadHallSeat(push.new_info());
  record.publicInfo.reset();
  record.exp.reset();
  seats_->SetUpdatePlayer(record, /*isDelay=*/false);
}

}  // namespace meja::dice
