#include "GameBase/TurnTable/TurnRoomControl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/GameCtrl.h"
#include "GameBase/PointerTurn.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr double kBankerMoveSeconds = 0.3;
constexpr std::string_view kStartClip = "eff_gaple_start";
constexpr double kPointerSeconds = 0.3;
constexpr double kPointerOwnScale = 0.8;
constexpr double kWinEffectSeconds = 0.5;
constexpr double kWinEffectOtherScale = 0.6;
constexpr double kOverPulseSeconds = 0.5;
constexpr double kOverPulseFrom = 1.4;
// In front of each screen place, from the middle of the layer.
constexpr Vec2 kWinEffectAt[] = {{0, -88}, {-340, 63}, {0, 175}, {340, 63}};
// From the middle: the panel for a seated player and a watcher, and the change-table button. Both
// panels keep to the band between the piles and the bottom seat's hand; a watcher's, which stays
// through the hands, lies a little lower, clear of the pointer when it turns to the bottom seat.
// The button stands left of that hand, clear of it and of the chat buttons.
constexpr Vec2 kWaitSeated = {0, -80};
constexpr Vec2 kWaitWatching = {0, -100};
constexpr Vec2 kChangeTableAt = {-365, -270};
// Where a watcher of a full table is offered another: right of the bottom seat, clear of its rows.
constexpr Vec2 kFullTableChangeAt = {420, -270};
// Between the top seat's place and the right one's, clear of the deck in the middle.
constexpr Vec2 kAlarmAsideAt = {250, 200};

Node Optional(Node layer, bool has, std::string_view path) {
  return has ? layer.Child(path) : Node{};
}

}  // namespace

TurnRoomControl::TurnRoomControl(TableCtrl& table, Node layer, TurnRoomRules rules,
                                 std::function<SeatControl*()> seats)
    : TableControl(table),
      layer_(layer),
      rules_(rules),
      seats_(std::move(seats)),
      tableInfo_(layer.Child("RoomBoard/TableInfo")),
      banker_(layer.Child("BankerIcon")),
      alarm_(Optional(layer, rules.hasTurnAlarm, "AlarmClock")),
      waitGame_(layer.Child("WaitGame")),
      waitLabel_(waitGame_.Child("Label")),
      gameStart_(Optional(layer, rules.hasStartEffect, "GameStart")),
      gamePass_(Optional(layer, rules.hasPassEffect, "GamePass")),
      passEffect_(Optional(gamePass_, rules.hasPassEffect, "PassEffect")),
      gameLewat_(Optional(gamePass_, rules.hasPassEffect, "GameLewat")),
      accountType_(Optional(layer, rules.hasEndTypes, "AccountType")),
      accountSprite_(Optional(accountType_, rules.hasEndTypes, "Sprite")),
      waitStart_(Optional(layer, rules.hasBetweenGames, "WaitStart")),
      rounder_(Optional(layer, rules.hasTurnPointer, "Rounder")),
      winEffect_(Optional(layer, rules.hasWinEffect, "PokerWinEffect")),
      btnTable_(Optional(layer, rules.waitPanel != WaitPanel::AfterSync, "BtnTable")),
      gameOver_(Optional(layer, rules.hasOverBanner, "GameOver")),
      alarmCount_(Optional(alarm_, rules.hasTurnAlarm, "LbTime"), {.roundsDown = true}),
      gosCount_(Optional(waitStart_, rules.hasBetweenGames, "CountDown"), {.roundsDown = true}) {
  if (rules.alarmAside) alarm_.SetLocalPosition(kAlarmAsideAt);
  banker_.SetActive(false);
  alarm_.SetActive(false);
  waitGame_.SetActive(false);
  gameStart_.SetActive(false);
  gamePass_.SetActive(false);
  accountType_.SetActive(false);
  waitStart_.SetActive(false);
  rounder_.SetActive(false);
  winEffect_.SetActive(false);
  btnTable_.SetActive(false);
  gameOver_.SetActive(false);
  // A watcher's way to another table; the tap sounds as every table control's does.
  if (btnTable_) AddClick(btnTable_, [] { Games().ChangeTable(); });
  Reset();
}

void TurnRoomControl::SetRoomConfig(int roomId, int64_t ante) {
  tableInfo_.SetLabel(Format(_txt("房间ID：%s   底注：%s"), roomId, numberFormat(ante)));
  SetOverGame(false);
}

void TurnRoomControl::SetRoomInfo(int bankerSeatId, bool isSync, bool isSettling) {
  bankerId_ = bankerSeatId;
  isSettling_ = isSettling;
  const SeatPlace* seat = seats() ? seats()->GetPlayerSeat(bankerSeatId) : nullptr;
  if (seat) banker_.MoveWorld(kBankerMoveSeconds, seat->GetBankerPosition());
  StopAccountType();
  gamePass_.SetActive(false);
  if (rules_.waitPanel == WaitPanel::AfterSync) return SetWaitAfterSync(isSync);
  SetWaitGame();
}

void TurnRoomControl::SetWaitGame() {
  // The alarm counts on: the seats change while it runs.
  if (rules_.waitPanel == WaitPanel::ReadyOrFull) return SetWaitOrFull();
  Reset();
  const SeatControl* seats = this->seats();
  if (!seats) return;
  if (!seats->GetSelfSeat()) {
    ShowWaiting(rules_.watching, kWaitWatching);
    btnTable_.SetLocalPosition(kChangeTableAt);
  } else if (seats->GetNumberOfPlayer() < seats->SeatCount()) {
    ShowWaiting(rules_.waitPlayers, kWaitSeated);
  } else if (isSettling_) {
    ShowWaiting(rules_.waitStart, kWaitSeated);
  }
}

void TurnRoomControl::ShowWaiting(std::string_view text, Vec2 place) {
  waitLabel_.SetLabel(_txt(text));
  waitGame_.SetLocalPosition(place);
}

void TurnRoomControl::SetWaitAfterSync(bool isSync) {
  const SeatControl* seats = this->seats();
  const SeatPlace* self = seats ? seats->GetSelfSeat() : nullptr;
  if (!isSync || !self || !self->IsSelf() || self->status() != SeatState::Ready) {
    waitGame_.SetActive(false);
    return;
  }
  const bool alone = seats->GetNumberOfPlayer() == 1;
  waitLabel_.SetLabel(_txt(alone ? rules_.waitAlone : rules_.waitOthers));
  if (rules_.waitAfterSyncAt) return waitGame_.SetLocalPosition(*rules_.waitAfterSyncAt);
  waitGame_.SetActive(true);
}

void TurnRoomControl::SetWaitOrFull() {
  const SeatControl* seats = this->seats();
  const SeatPlace* self = seats ? seats->GetSelfSeat() : nullptr;
  const bool waits = self && self->status() == SeatState::Ready;
  const bool full = seats && !self && seats->IsTableFull();
  waitGame_.SetActive(false);
  btnTable_.SetActive(false);
  if (waits) {
    const bool alone = seats->GetNumberOfPlayer() == 1;
    ShowWaiting(alone ? rules_.waitAlone : rules_.waitOthers, kWaitSeated);
  } else if (full) {
    btnTable_.SetLocalPosition(kFullTableChangeAt);
  }
}

void TurnRoomControl::SetGameStart() {
  // The server's count to the game is whole seconds and may outlast the start by a fraction: the
  // start ends it, so that no "0" stands under the start effect.
  if (mode_ == Mode::BetweenGames) StopCountdown();
  if (!rules_.hasStartEffect) return;
  effects_.Clear();
  gameStart_.SetLocalPosition({});
  gameStart_.PlayAnimation(kStartClip).Then(effects_, [this] { gameStart_.SetActive(false); });
  soundMgr().PlayEffect(SoundName::PropChess);
}

void TurnRoomControl::SetGamePass(int seatId) {
  const SeatPlace* seat = seats() ? seats()->GetPlayerSeat(seatId) : nullptr;
  if (!rules_.hasPassEffect || !seat) return;
  gamePass_.SetPosition(seat->GetPosition());
  passEffect_.PlayParticle();
  gameLewat_.StopTween();
  gameLewat_.PlayTween();
  soundMgr().PlayEffect(SoundName::CallCards4K);
}

void TurnRoomControl::SetAlarmClock(int seatId, double seconds) {
  roundId_ = seatId;
  const SeatPlace* seat = seats() ? seats()->GetPlayerSeat(seatId) : nullptr;
  if (!rules_.hasTurnAlarm || !seat) return;
  ownTurn_ = seat->IsSelf();
  alarm_.SetPosition(seat->GetAlarmPosition());
  StartCountdown(seconds);
}

void TurnRoomControl::StartCountdown(double seconds) {
  if (!rules_.hasTurnAlarm) return;
  StopCountdown();
  mode_ = Mode::Alarm;
  // Nothing left to count: the alarm stays hidden.
  if (seconds <= 0) return;
  alarm_.SetActive(true);
  alarmCount_.Start(
      seconds, [this] { StopCountdown(); }, [this](int second) { OnAlarmSecond(second); });
}

void TurnRoomControl::OnAlarmSecond(int second) {
  if (!ownTurn_ || shaken_ || second < 1 || second > rules_.shakeFrom) return;
  shaken_ = true;
  alarm_.PlayAnimation("shake");
  shaking_.After(second, [this] { alarm_.StopAnimation("shake"); });
  soundMgr().PlayEffect(SoundName::Countdown);
}

void TurnRoomControl::StartReadyCountdown(double seconds) {
  ownTurn_ = false;
  alarm_.SetLocalPosition({});
  StartCountdown(seconds);
}

void TurnRoomControl::StartGosCountdown(double seconds) {
  StopCountdown();
  if (!rules_.hasBetweenGames || seconds <= 0) return;
  mode_ = Mode::BetweenGames;
  waitStart_.SetLocalPosition({});
  gosCount_.Start(seconds, [this] { StopCountdown(); });
}

void TurnRoomControl::StopCountdown() {
  alarmCount_.Stop();
  gosCount_.Stop();
  if (mode_ == Mode::Alarm) {
    // Only the player's own last seconds ring, and only this run's shake has started that sound:
    // a new turn often names its seat before the old one has stopped.
    if (shaken_) soundMgr().StopEffect();
    shaken_ = false;
    shaking_.Clear();
    alarm_.StopAnimation("shake");
    alarm_.KillTweens();
    alarm_.SetRotation(0);
    alarm_.SetActive(false);
  } else {
    waitStart_.SetActive(false);
  }
}

void TurnRoomControl::PlayAccountType(std::optional<int> overType) {
  const int type = overType.value_or(1);
  if (type < 1 || type > static_cast<int>(rules_.endTypes.size())) return StopAccountType();
  accountSprite_.SetSprite(rules_.endTypes[type - 1]);
  accountType_.SetActive(true);
  accountType_.StopTween();
  accountType_.PlayTween();
}

void TurnRoomControl::StopAccountType() {
  accountType_.StopTween();
  accountType_.SetActive(false);
}

void TurnRoomControl::RoundTo(std::optional<int> seatId) {
  const SeatPlace* seat =
      seatId && *seatId >= 0 && seats() ? seats()->GetPlayerSeat(*seatId) : nullptr;
  if (!seatId || *seatId < 0) {
    rounder_.KillTweens();
    rounder_.SetActive(false);
    return;
  }
  if (!seat || !layer_) return;
  // Towards the seat as the middle of the room sees it.
  TurnPointerTo(rounder_, layer_.ToLocal(seat->GetPosition()) - rounder_.LocalPosition(),
                kPointerSeconds, seat->index() == 0 ? kPointerOwnScale : 1);
}

void TurnRoomControl::PlayWinEffect(int place) {
  if (place < 0 || place >= static_cast<int>(std::size(kWinEffectAt))) return;
  winEffect_.KillTweens();
  winEffect_.SetLocalPosition(kWinEffectAt[place]);
  winEffect_.SetScale(0);
  winEffect_.Scale(kWinEffectSeconds, place == 0 ? 1 : kWinEffectOtherScale);
}

void TurnRoomControl::CloseWinEffect() {
  winEffect_.KillTweens();
  winEffect_.SetActive(false);
}

void TurnRoomControl::SetOverGame(bool shown, double rate) {
  if (!rules_.hasOverBanner) return;
  gameOver_.KillTweens();
  if (!shown) return gameOver_.SetActive(false);
  soundMgr().PlayEffect(rules_.overSound);
  gameOver_.SetActive(true);
  gameOver_.SetScale(kOverPulseFrom);
  gameOver_.Scale(kOverPulseSeconds * rate, 1);
}

void TurnRoomControl::Reset() {
  StopCountdown();
  roundId_.reset();
  ownTurn_ = false;
  // A show cut short by the next game takes its banner with it.
  SetOverGame(false);
  if (rules_.waitPanel == WaitPanel::AfterSync) return;
  btnTable_.SetActive(false);
  waitGame_.SetActive(false);
  CloseWinEffect();
  rounder_.KillTweens();
  rounder_.SetActive(false);
}

void TurnRoomControl::OnClose() {
  StopCountdown();
  SetOverGame(false);
  roundId_.reset();
  ownTurn_ = false;
}

}  // namespace meja
