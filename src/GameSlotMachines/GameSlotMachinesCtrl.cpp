/*
 * Runs the slot room by passing server messages to its controls and guarding each spin with
 * phase_. A spin goes from Idle to ReqData when it is sent, to Running when a readable answer
 * comes, to Stopping as the reels halt, and back to Idle after the show. ShowResult is the
 * coroutine that plays this sequence, held in result_ so that a new answer can cut it short. An
 * error, a time-out or a refused grid skips the show and returns through EndRequest.
 */
#include "GameSlotMachines/GameSlotMachinesCtrl.h"

#include "Common/Amount.h"
#include "Common/SoundName.h"
#include "Controller/GameCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "GameBase/ChatControl.h"
#include "GameBase/PropControl.h"
#include "GameSlotMachines/EffectControl.h"
#include "GameSlotMachines/GameSlotConfig.h"
#include "GameSlotMachines/JackpotControl.h"
#include "GameSlotMachines/LinesControl.h"
#include "GameSlotMachines/MainAreaControl.h"
#include "GameSlotMachines/MenuControl.h"
#include "GameSlotMachines/OperateControl.h"
#include "GameSlotMachines/SlotRoomRules.h"
#include "GameSlotMachines/SlotSeats.h"
#include "Host/Runtime/Log.h"
#include "Host/Runtime/Task.h"
#include "Host/Scene/ShakePosition.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "View/GameSlotMachines/GameSlotMachinesView.h"

namespace meja::slot {
namespace {

constexpr GameType kTypes[] = {GameType::GameSlotMachines};

// The room keeps its values from the entry, gives no experience at a kick-out, and plays its own
// music.
constexpr TableRules kTable{.types = kTypes,
                            .loginSuccess = SERVER_SLOT_LOGINROOM_SUCCESS,
                            .kickoutTakesExp = false,
                            .music = SoundName::SlotBgm,
                            .resyncKeepsRoom = true};

}  // namespace

void RegisterGameSlotMachines() { Module<GameSlotMachinesCtrl>(); }

GameSlotMachinesCtrl::GameSlotMachinesCtrl() : TableCtrl(kTable) {
  ListenForEntry<LoginRoomSuccessRepMsg>(
      [this](const LoginRoomSuccessRepMsg& login) { OnLoginHandler(login); },
      [this](const LoginRoomSuccessRepMsg& login) {
        // Only the first answer of a visit fills the room's values.
        if (State() == SlotState::Default) SlotConfig().InitConfig(login);
        return RoomValues::From(login);
      });
}

GameSlotMachinesCtrl::~GameSlotMachinesCtrl() = default;

// Loading and readiness outrank phase_, which counts only in a ready room. Logined is the short
// span between becoming ready and OnLoginHandler setting Idle.
GameSlotMachinesCtrl::SlotState GameSlotMachinesCtrl::State() const {
  if (IsLoading()) return SlotState::Initial;
  if (!IsReady()) return SlotState::Default;
  switch (phase_) {
    case Phase::None:
      return SlotState::Logined;
    case Phase::Idle:
      return SlotState::Idle;
    case Phase::ReqData:
      return SlotState::ReqData;
    case Phase::Running:
      return SlotState::Running;
    case Phase::Stopping:
      return SlotState::Stopping;
  }
  // Reached only by a phase that has no case above.
  return SlotState::Logined;
}

void GameSlotMachinesCtrl::AddEvent() {
  Handle(SERVER_SLOT_USER_SITDOWN, &GameSlotMachinesCtrl::OnPlayerSitDownHandler);
  Handle(SERVER_SLOT_RSP_SPIN, &GameSlotMachinesCtrl::OnMySpinResultHandler);
  Handle(SERVER_SLOT_BROADCAST_SPIN, &GameSlotMachinesCtrl::OnOthersSpinResultHandler);
  Handle(SERVER_SLOT_BROADCAST_MONSTER, &GameSlotMachinesCtrl::OnUpdateMonsterHandler);
  Handle(GameServerCmd::Player_StandUp_Push, &GameSlotMachinesCtrl::OnPlayerStandUpHandler);
  Handle(GameServerCmd::User_Info_Modify, &GameSlotMachinesCtrl::OnUserInfoHandler);
  Handle(GameServerCmd::Error_Message_Push, &GameSlotMachinesCtrl::OnErrorHandler);
}

void GameSlotMachinesCtrl::CreateControls(Node scene) {
  const GameSlotMachinesView view{scene};
  root_ = scene;
  menu_ = &AddControl<MenuControl>(view.menuLayer);
  seats_ = &AddControl<SlotSeats>(view.seatsLayer);
  lines_ = &AddControl<LinesControl>(view.linesLayer);
  operate_ = &AddControl<OperateControl>(
      view.operateLayer,
      OperateHooks{.spin = [this](int64_t stake, SpinType type) { ReqSpinSlot(stake, type); },
                   .betChanged =
                       [this](int64_t bet) {
                         // The operate control is built before the jackpot control, so a bet may
                         // change while jackpot_ is still null.
                         if (jackpot_) jackpot_->SetJackpot(bet);
                       }});
  AddControl<ChatControl>(view.propLayer, kChat);
  // The callback reads operate_, which therefore has to exist by now.
  jackpot_ =
      &AddControl<JackpotControl>(view.jackpotLayer, [this] { return operate_->GetBetValue(); });
  mainArea_ = &AddControl<MainAreaControl>(view.mainAreaLayer);
  AddControl<PropControl>(kProps);
  effect_ = &AddControl<EffectControl>(view.effectLayer, [this] { Shake(); });
}

void GameSlotMachinesCtrl::OnClosed() {
  // The spin's wait ends with the room, without its time-out.
  Loading().DoStop(false);
  SlotConfig().ClearConfig();
  // None lets the next entry's login move the phase to Idle again.
  phase_ = Phase::None;
  menu_ = nullptr;
  seats_ = nullptr;
  lines_ = nullptr;
  operate_ = nullptr;
  jackpot_ = nullptr;
  mainArea_ = nullptr;
  effect_ = nullptr;
  // An empty root_ turns a late call of Shake into nothing.
  root_ = {};
}

// The whole room again: at the entry and after a reconnection. A show that runs goes on.
void GameSlotMachinesCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  // A spin that waits is given up without its notice, so that the automatic spin below may wait
  // in its place; an answer that still comes shows all the same.
  if (phase_ == Phase::ReqData) Loading().DoStop(false);
  // Running and Stopping are kept, so ReqSpinSlot refuses new spins until the running show sets
  // Idle itself.
  if (phase_ == Phase::None || phase_ == Phase::ReqData) phase_ = Phase::Idle;
  // Emptying the seats first removes players who left during a disconnection and so are absent
  // from the list.
  seats_->ResetSeats();
  seats_->SyncSeatPlayers(login.user_info());
  operate_->InitBetValue(login.bet_level());
  if (login.has_freespin_count()) {
    operate_->ShowFreeSpinsLeft(std::max(login.freespin_count(), 0));
  }
  // This needs the phase set above, because a spin is accepted only in Idle. If a show is still
  // running, its own end starts the next automatic spin.
  if (operate_->IsAutoSpinState()) operate_->AutoSpin();
  jackpot_->SetMonsterJackpot(Amount(login.monster_pot()));
}

void GameSlotMachinesCtrl::ReqSpinSlot(int64_t stake, SpinType type) {
  // A second press during a request or a show is dropped here.
  if (phase_ != Phase::Idle) return;
  // A stake equal to the balance is allowed. With 5,000 in hand, a stake of 5,000 is sent, while
  // 5,001 opens the payment offer and leaves the phase Idle.
  if (stake > Player().money) {
    Config().QuickPay(PaymentScene::Fastpay_SlotSpin);
    return;
  }
  UserSpinReqMsg request;
  request.set_opera_money(stake);
  request.set_opera_type(static_cast<int>(type));
  // The request is captured by copy, since the call may outlast this function.
  Loading().DoCall([request] { Net().Send(CLIENT_SLOT_REQ_SPIN, request); }, kSpinWaitSeconds,
                   {visit(), [this] { OnSpinTimeout(); }}, /*closeMask=*/true);
  phase_ = Phase::ReqData;
  operate_->PlaySpinAnim();
}

void GameSlotMachinesCtrl::OnSpinTimeout() {
  Toasts().CreateDropDown(_txt("网络无响应，请重试"), kNoAnswerToastSeconds);
  EndRequest();
}

void GameSlotMachinesCtrl::EndRequest() {
  operate_->ResetSpinView();
  // Only a waiting request falls back to Idle. An error that arrives while a result is being shown
  // leaves the phase to ShowResult.
  if (phase_ == Phase::ReqData) phase_ = Phase::Idle;
}

void GameSlotMachinesCtrl::OnMySpinResultHandler(const SpinResultRspMsg& answer) {
  // The wait ends before the answer is checked, so that a refused grid does not bring a time-out
  // message as well.
  Loading().DoStop(false);
  const auto result = ReadSpinResult(answer);
  if (!result) {
    // A grid that cannot be drawn is shown not at all; the balance is the server's all the same.
    LogError("slot room: a spin answer with " +
             std::to_string(answer.slot_info().poker_data_size()) +
             " cells or a line beyond the pay lines is refused");
    Player().money = Balance(answer.user_money());
    seats_->UpdateSelfSeat(answer);
    EndRequest();
    return;
  }
  // The previous show may still be repeating its hit animation, which would otherwise play on over
  // the new reels.
  result_.Clear();
  // Sticky coins survive as long as the answer carries a free-spin count, even a count of 0,
  // because the last free spin still has to collect them.
  mainArea_->Reset(/*clearSticky=*/!result->freeSpins);
  lines_->Reset();
  phase_ = Phase::Running;
  if (result->monsterPot) jackpot_->SetMonsterJackpot(*result->monsterPot);
  if (result->freeSpins) operate_->UpdateFreeSpinTimes();
  // The reels run with the stake paid; the win shows once they stop.
  seats_->SetSelfMoney(std::max<int64_t>(SaturatingSub(Player().money, result->bet), 0));
  // This follows SetSelfMoney, which needs the old balance. From 50,000 with a bet of 2,000 and a
  // win of 10,000, the seat reads 48,000 during the spin while the player already has 58,000;
  // UpdateSelfSeat closes the gap at the end.
  Player().money = result->balance;
  result_.Run(ShowResult(*result, answer));
}

// Both arguments are taken by value because the coroutine is suspended long after the message
// handler and its references are gone. The steps are strictly in sequence, each await holding back
// the next effect.
Task GameSlotMachinesCtrl::ShowResult(SpinResult result, SpinResultRspMsg answer) {
  const bool wonLines = !result.lines.empty();
  co_await mainArea_->PlayScrollAnim(operate_->IsFreeSpin());
  co_await Seconds(kSpinSeconds);
  phase_ = Phase::Stopping;
  co_await mainArea_->StopAnimAndUpdateData(result.cells, result.lines);
  co_await Seconds(kAfterStopSeconds);
  // The check comes after the stop, when the reels have been given this result's cells and lines.
  if (mainArea_->HasFiveHit()) {
    effect_->PlayFiveHitAnim();
    co_await Seconds(kFiveHitSeconds);
  }
  if (!operate_->IsFreeSpin()) co_await mainArea_->PlayWildAnim();
  co_await lines_->DrawLines(result.lines);
  if (result.freeSpins) {
    operate_->SetLbFreeSpin(*result.freeSpins);
    if (*result.freeSpins > 0) {
      if (wonLines) co_await mainArea_->PlayHitItemAnim(/*once=*/true);
      mainArea_->UpdateFreeSpinView();
      // Spins left while the free-spin view is not yet on mean that this spin has just won them,
      // so the entry effect plays. During a running series this part is skipped.
      if (!operate_->IsFreeSpin()) {
        lines_->Reset();
        effect_->PlayIntoFreeSpinAnim();
        co_await Seconds(kIntoFreeSpinSeconds);
        co_await operate_->IntoFreeSpin();
      }
    } else {
      // The last free spin: its coins stick too, and then all of them are collected.
      mainArea_->UpdateFreeSpinView();
      co_await mainArea_->PlayFreeSpinResultAnim();
      operate_->SetSpinView(SpinStatus::Normal);
      // The coins go only after the collecting animation has used them, which is why the handler
      // left them in place.
      mainArea_->Reset(/*clearSticky=*/true);
    }
  }
  if (result.totalWin) {
    co_await effect_->PlayBigWinAnim(result.bet, *result.totalWin, result.monsterWin);
    // A paid spin and a free spin with more to come set the last win here. With a count of 0 this
    // is skipped, as the series has just been collected.
    if (*result.totalWin > 0 && (!result.freeSpins || *result.freeSpins > 0)) {
      mainArea_->SetLastWinMoney(0, *result.totalWin, kLastWinSeconds);
    }
  }
  seats_->UpdateSelfSeat(answer);
  co_await Seconds(wonLines ? kRestAfterLinesSeconds : kRestSeconds);
  lines_->Reset();
  // Idle has to come before AutoSpin, or ReqSpinSlot would refuse the next request.
  phase_ = Phase::Idle;
  if (operate_->IsAutoSpinState()) {
    operate_->AutoSpin();
    // The next spin takes over from here, so the arrows are not enabled and no hit animation is
    // repeated.
    co_return;
  }
  operate_->SetArrowsActive(true);
  // Until the next result or the close.
  if (wonLines && !result.freeSpins) co_await mainArea_->PlayHitItemAnim(/*once=*/false);
}

void GameSlotMachinesCtrl::OnOthersSpinResultHandler(const SpinResultBroadcastMsg& push) {
  // The player's data is updated even if the seat has no position on screen; only the effects
  // below need one.
  seats_->UpdatePlayer(push);
  const auto at = seats_->GetPosBySeatId(push.seat_id());
  if (!at) return;
  const TableSeat* seat = seats_->GetPlayerSeat(push.seat_id());
  // With nobody known in the seat the name stays empty and the effect still plays.
  const std::string fromName = seat ? seat->player().userName : std::string();
  // One effect a spin: the biggest jackpot that it won.
  if (push.has_monster_pot_win()) {
    effect_->PlayOthersMonsterPotAnim(*at, Amount(push.monster_pot_win()));
  } else if (push.has_mega_pot_win()) {
    // Mega and mini wins also hand the name, place and amount to the menu's buttons, while a
    // monster win goes to the effect alone.
    menu_->UpdateMegaBtn({fromName, *at, Amount(push.mega_pot_win())});
    effect_->PlayOthersGoldPotAnim(*at);
  } else if (push.has_mini_pot_win()) {
    menu_->UpdateMiniBtn({fromName, *at, Amount(push.mini_pot_win())});
    effect_->PlayOthersGoldPotAnim(*at);
  }
}

void GameSlotMachinesCtrl::OnUpdateMonsterHandler(const UpdateRoomInfoMsg& push) {
  jackpot_->SetMonsterJackpot(Amount(push.monster_pot()));
}

void GameSlotMachinesCtrl::OnPlayerSitDownHandler(const SomeSitDownPushMsg& push) {
  seats_->SetPlayerSitDown(push.user_info());
}

void GameSlotMachinesCtrl::OnPlayerStandUpHandler(const SomeStandUpPushMsg& push) {
  seats_->SetPlayerStandUp(push.uid(), push.seat_id());
}

void GameSlotMachinesCtrl::OnUserInfoHandler(const ModifyUserInfoPushMsg& push) {
  seats_->UpdateSeatBaseInfo(push.new_info());
}

// The error handler of the lobby tells the player why; the room takes the refused spin back.
void GameSlotMachinesCtrl::OnErrorHandler(const ErrorPushMsg& push) {
  const int code = push.error_code();
  // Other errors have nothing to do with a spin and must not end one that is waiting.
  if (code != ERROR_BET_LESS_MONEY && code != ERROR_SPIN_ERROR) return;
  Loading().DoStop(false);
  // The phase is Idle again before the payment offer opens, so the player can spin once he has
  // paid.
  EndRequest();
  if (code == ERROR_BET_LESS_MONEY) Config().QuickPay(PaymentScene::Fastpay_SlotSpin);
}

// However the alert goes, the room closes: there is no room left to play on in.
void GameSlotMachinesCtrl::ShowKickout(int reason) {
  BoxArgs box;
  box.message = _txt(reason == KICKOUT_SERVER_RETIRED ? "服务器升级完成\n请重新进入房间"
                                                      : "主人是否累了，回大厅休息下吧？");
  box.strLeft = _txt("返回大厅");
  const auto leave = [] { Games().Close(); };
  // Both answers get the same callback, so neither button leaves the player in the room.
  Boxes().CreateCustomMessage(box, {visit(), leave}, {visit(), leave});
}

void GameSlotMachinesCtrl::Shake() {
  if (root_) ShakePosition(shake_, root_, kShakeSeconds, {kShakeAmplitude, kShakeAmplitude});
}

}  // namespace meja::slot
