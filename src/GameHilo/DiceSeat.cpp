/*
 * Draws one seat and handles its gold in two stages: UpdatePlayer stores the gold and any gain,
 * and UpdatePlayerView shows them, at once or, after a delayed update, when the winnings land.
 * Between the two the gain waits in `addMoney_`. `gain_` holds the completion of the rise under
 * way, so clearing it keeps an old animation from touching the label. On the player's own seat,
 * changes also reach the player record and the chip recheck.
 */
#include "GameHilo/DiceSeat.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/GameBoxCtrl.h"
#include "GameHilo/DiceSeats.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja::dice {
namespace {

constexpr Vec2 kGainTop{0, 80};
constexpr double kGainFadeSeconds = 0.5;
constexpr double kGainRiseSeconds = 1;

}  // namespace

DiceSeat::DiceSeat(DiceSeats& seats, Node widget, int place)
    : SeatFace(seats, widget, kNoSeat), seats_(seats), view_{widget}, place_(place) {
  // An empty seat takes no tap: the server seats whoever enters.
  widget.AddClick(owner_.scope(), [this] {
    if (!HasPlayer()) return;
    soundMgr().PlayEffect(SoundName::Touch);
    Module<GameBoxCtrl>().Show(GameBoxCtrl::Player, this);
  });
  if (isOwnPlace()) {
    owner_.AddClick(view_.playerGold, [this] { Config().CheapPay(seats_.ownMoneyScene()); });
  }
  view_.root.SetActive(false);
  face_.playerPhoto.SetActive(false);
  view_.goldIcon.SetActive(false);
  view_.playerGold.SetLabel("");
  view_.goldAnimat.SetAlpha(0);
}

void DiceSeat::PlayerSitDown(const SeatRecord& record) {
  gain_.Clear();
  player_ = {.playerId = record.playerId,
             .seatId = record.seatId,
             .exp = record.exp.value_or(0),
             .playerMoney = record.playerMoney.value_or(0)};
  addMoney_ = 0;
  // Info that is not JSON leaves the default name and photo.
  SetPublicInfo(record.publicInfo.value_or(""));
  SetPlayerView();
}

void DiceSeat::PlayerStandUp() {
  addMoney_ = 0;
  // The player's own place keeps showing him, whatever the server says of it.
  if (isOwnPlace()) {
    // The record is emptied without a call to SetPlayerView, so the face and gold already drawn
    // stay on screen.
    player_ = {.seatId = kNoSeat};
    return;
  }
  gain_.Clear();
  ClearFace();
  player_.seatId = kNoSeat;
  SetPlayerView();
}

void DiceSeat::SetPlayerView() {
  if (!HasPlayer()) {
    if (isOwnPlace()) return;
    view_.playerGold.SetLabel("");
    view_.goldIcon.SetActive(false);
    face_.playerPhoto.SetActive(false);
    view_.root.SetActive(false);
    return;
  }
  DrawFace();
  face_.playerPhoto.SetActive(true);
  view_.goldIcon.SetActive(true);
  view_.playerGold.SetLabel(numberFormat(player_.playerMoney));
  view_.root.SetActive(true);
}

// A delayed record with gold 1500 and a gain of 500 stores both and draws nothing; the later
// UpdatePlayerView shows the 1500 and plays the 500.
void DiceSeat::UpdatePlayer(const SeatRecord& record, bool isDelay) {
  if (!HasPlayer()) return;
  player_.playerMoney = record.playerMoney.value_or(player_.playerMoney);
  // A later record overwrites the gain; one without a gain leaves that of the result waiting.
  addMoney_ = record.addMoney.value_or(addMoney_);
  // Runs for a delayed update too: the player record has the new gold before the label shows it.
  PassMoneyToPlayer();
  if (!isDelay) UpdatePlayerView();
}

void DiceSeat::PassMoneyToPlayer() const {
  if (IsSelf()) Player().UpdateMoney(player_.playerMoney);
}

void DiceSeat::UpdatePlayerView() {
  if (!HasPlayer()) return;
  view_.playerGold.SetLabel(numberFormat(player_.playerMoney));
  if (IsSelf()) seats_.RecheckChips();
  // Zeroed as it is taken, so a later redraw does not play the same gain twice.
  if (addMoney_ > 0) PlayGoldAnimat(std::exchange(addMoney_, 0));
}

void DiceSeat::UpdatePlayerExp(int64_t exp) {
  if (!HasPlayer()) return;
  player_.exp = exp;
  if (IsSelf()) Player().UpdateExp(exp);
}

void DiceSeat::PlayGoldAnimat(int64_t amount) {
  const Node label = view_.goldAnimat;
  // Drops the completion of a rise still under way, which could otherwise hide the label in the
  // middle of this one.
  gain_.Clear();
  label.KillTweens();
  label.Set("loss", false);
  label.SetLabel("+" + numberFormat(amount));
  label.SetLocalPosition({});
  label.SetAlpha(0);
  label.Alpha(kGainFadeSeconds, 1);
  view_.particleEffect.PlayParticle();
  view_.boardEffect.PlayTween();
  label.Move(kGainRiseSeconds, kGainTop).Then(gain_, [label] {
    label.SetAlpha(0);
    label.SetLocalPosition({});
  });
}

void DiceSeat::OnClose() { gain_.Clear(); }

}  // namespace meja::dice
