/*
 * Holds one occupant's record with the gain still to be shown, and draws both. Sit-downs and
 * updates change the record first and the view after it; a delayed update leaves the drawing to
 * PlayAnimAndUpdateView. The player's own seat at the table passes money, experience, landed gains
 * and the gift icon on to the panel, and the panel writes money and experience to the player
 * record. Emptying the seat clears the scopes of running effects before it resets the nodes they
 * move.
 */
#include "GameBase/Hall/HallSeat.h"

#include "Common/Destinations/Vip.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/GameBoxCtrl.h"
#include "Controller/PlayerBadge.h"
#include "Controller/PromptBox.h"
#include "GameBase/Hall/HallSeats.h"
#include "GameBase/Hall/RisingLabels.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr Vec2 kPhotoAway{0, 100};
constexpr double kPhotoSeconds = 0.3;

constexpr Vec2 kGainRise{0, 60};
constexpr Vec2 kHitPotRise{0, 60};

constexpr Color kBankerName{233 / 255.0, 85 / 255.0, 1};

std::string SignedAmount(int64_t amount) {
  return amount > 0 ? "+" + numberFormat(amount) : numberFormat(amount);
}

}  // namespace

HallSeat::HallSeat(HallSeats& seats, Node widget, int seatId, Role role)
    : SeatFace(seats, widget, seatId), seats_(seats), view_{widget}, id_(seatId), role_(role) {
  player_.seatId = -1;
  // The face's own handlers know no house dealer and no panel.
  widget.AddClick(owner_.scope(), [this] { OnSeatClick(); });
  widget.Set("faceless", false);
  owner_.AddClick(face_.iconGift, [this] { OnGiftClick(); });
  // Only the panel's gold opens the payment scene; the labels at the table get no click handler.
  if (isMySeat()) {
    owner_.AddClick(view_.moneyLabel, [this] { Config().CheapPay(seats_.rules().ownMoneyScene); });
  }
  view_.goldAnimat.SetAlpha(0);
  view_.hitBigwin.SetActive(false);
  ClearPlayer();
}

HallSeat& HallSeat::panel() const { return seats_.ownInfo(); }

void HallSeat::PlayerSitDown(const SeatRecord& record, bool isNewBanker) {
  // The house dealer has no public info or gold to draw, so the seat is emptied and then marked
  // with his id. ClearPlayer also hides the root, which is why it is shown again afterwards.
  if (record.playerId == kHouseDealer) {
    if (!isBanker()) return;
    ClearPlayer();
    player_.playerId = kHouseDealer;
    player_.seatId = 0;
    view_.root.Set("faceless", true);
    view_.root.SetActive(true);
    Toasts().CreateDropDown(
        _txt(isNewBanker ? "[7add38]荷官[-] 成为了庄家" : "当前坐庄: [7add38]荷官[-]"),
        kTableToastSeconds);
    if (seats_.hooks().showDealer) seats_.hooks().showDealer(true);
    return;
  }
  // The last player's photo may still be fading out here, and that task must not go on under the
  // new one.
  fading_.Clear();
  view_.root.Set("faceless", false);
  player_.playerId = record.playerId;
  // The panel keeps -1 even while the player sits at the table; OnGiftClick looks up his real seat
  // for that reason.
  player_.seatId = isMySeat() ? -1 : record.seatId;
  // A sit-down starts a fresh record, so a missing amount counts as 0, whereas UpdatePlayer keeps
  // the old value.
  player_.playerMoney = record.playerMoney.value_or(0);
  player_.exp = record.exp.value_or(0);
  addMoney_ = record.addMoney.value_or(0);
  SetPublicInfo(record.publicInfo.value_or(""));
  if (isMySeat()) Player().UpdateMoney(player_.playerMoney);
  SetPlayerView();
  if (!isBanker()) return;
  if (seats_.hooks().showDealer) seats_.hooks().showDealer(false);
  const std::string name = EscapeMarkup(player_.userInfo.GetShortName());
  Toasts().CreateDropDown(
      Format(_txt(isNewBanker ? "[7add38]%s[-] 成为了庄家" : "当前坐庄: [7add38]%s[-]"), name),
      kTableToastSeconds);
}

// An empty seat returns here as well, so a repeated stand-up does not start a second fade. The
// panel is emptied without any fade.
void HallSeat::PlayerStandUp() {
  if (!HoldsPlayer()) return;
  const bool wasFaceShown = !isMySeat();
  ClearPlayer();
  if (!wasFaceShown) return;
  // The photo leaves as the seat empties, and then the empty seat shows or goes.
  view_.root.SetActive(true);
  view_.root.Set("leaving", true);
  fading_.Run(FadeOutPhoto());
}

// ClearPlayer has just put the photo away and made it transparent, so it goes back to its place
// before it leaves. Fade and move take the same 0.3 seconds, and awaiting the move covers both.
// The seat is checked again after the wait, because someone may have sat down meanwhile.
Task HallSeat::FadeOutPhoto() {
  face_.playerPhoto.SetLocalPosition({});
  face_.playerPhoto.SetAlpha(1);
  face_.playerPhoto.Alpha(kPhotoSeconds, 0);
  co_await face_.playerPhoto.Move(kPhotoSeconds, kPhotoAway);
  view_.root.Set("leaving", false);
  if (!IsEmpty()) co_return;
  face_.playerPhoto.SetActive(false);
  SetNilSeatActive(!seats_.IsSeated());
}

void HallSeat::ClearPlayer() {
  fading_.Clear();
  gain_.Clear();
  hitPot_.Clear();
  ClearFace();
  player_.seatId = -1;
  addMoney_ = 0;
  view_.root.Set("faceless", false);
  view_.root.Set("leaving", false);
  view_.moneyLabel.SetLabel("");
  view_.goldAnimat.SetAlpha(0);
  view_.hitBigwin.SetActive(false);
  if (!isMySeat()) {
    face_.playerPhoto.SetLocalPosition(kPhotoAway);
    face_.playerPhoto.SetAlpha(0);
  }
  view_.root.SetActive(false);
}

// Redraws the face and gold from the record. At the table the photo then slides in from 100 above
// its place, the way FadeOutPhoto sends it off; the panel's photo stays put.
void HallSeat::SetPlayerView() {
  if (HoldsHouseDealer()) return;
  DrawFace();
  ShowHallName();
  view_.moneyLabel.SetLabel(isMySeat() ? numberFormat(player_.playerMoney)
                                       : numberString(player_.playerMoney));
  view_.root.SetActive(true);
  if (isMySeat()) return;
  face_.playerPhoto.SetLocalPosition(kPhotoAway);
  face_.playerPhoto.SetAlpha(0);
  face_.playerPhoto.Move(kPhotoSeconds, {});
  face_.playerPhoto.Alpha(kPhotoSeconds, 1);
}

void HallSeat::ShowHallName() {
  ShowPlayerName(face_.playerName, player_.userInfo.GetShortName(), player_.userInfo.vipLv,
                 isBanker() ? kBankerName : Color{});
}

// The banker's seat stays hidden while empty, and the panel is never touched. An empty seat that
// is shown has no photo.
void HallSeat::SetNilSeatActive(bool isActive) {
  if (!IsEmpty() || isMySeat()) return;
  view_.root.SetActive(isActive && !isBanker());
  if (isActive) face_.playerPhoto.SetActive(false);
}

// Fields missing from the record keep their value. For the player's own seat the panel gets the
// merged amounts, and through it the player record. With 1000 shown, a delayed record of 1500 and
// a gain of 500 is stored at once, but the label stays at 1000 until PlayAnimAndUpdateView draws
// 1500 and lets +500 rise.
void HallSeat::UpdatePlayer(const SeatRecord& record, bool isDelay) {
  if (IsEmpty()) return;
  player_.playerMoney = record.playerMoney.value_or(player_.playerMoney);
  addMoney_ = record.addMoney.value_or(addMoney_);
  if (IsOwnRealSeat()) {
    panel().UpdatePlayer({.playerMoney = player_.playerMoney, .addMoney = addMoney_}, isDelay);
  } else if (isMySeat()) {
    Player().UpdateMoney(player_.playerMoney);
  }
  if (!isDelay) UpdatePlayerView();
}

void HallSeat::UpdatePlayerView() {
  if (!HoldsPlayer()) return;
  view_.moneyLabel.SetLabel(isMySeat() ? numberFormat(player_.playerMoney)
                                       : numberString(player_.playerMoney));
  // The chips depend on the player's gold, so they are rechecked when it is drawn, not when a
  // delayed update stores it.
  if ((isMySeat() || IsOwnRealSeat()) && seats_.hooks().recheckChips) seats_.hooks().recheckChips();
}

void HallSeat::UpdatePlayerExp(int64_t exp) {
  if (IsEmpty()) return;
  player_.exp = exp;
  if (IsOwnRealSeat()) panel().UpdatePlayerExp(exp);
  if (isMySeat()) Player().UpdateExp(exp);
}

void HallSeat::UpdateHitPotPlayer(const SeatRecord& record) {
  if (!HoldsPlayer() || !seats_.rules().hasHitPot) return;
  view_.hitLable.SetLabel("+" + numberFormat(record.addMoney.value_or(0)));
  // The record is captured by value, since the callback may run after the caller's record is gone.
  // Only the label takes its money; the held amount stays, and the next UpdatePlayerView draws
  // that one.
  RiseBubble(hitPot_, view_.hitBigwin, {}, kHitPotRise, [this, record] {
    if (!HoldsPlayer()) return;
    view_.moneyLabel.SetLabel(isMySeat() ? numberFormat(record.playerMoney.value_or(0))
                                         : numberString(record.playerMoney.value_or(0)));
  });
}

void HallSeat::PlayAnimAndUpdateView() {
  if (IsEmpty()) return;
  UpdatePlayerView();
  // A loss rises only over a banker who is not the player; elsewhere a negative change shows just
  // the new gold. Setting the change to 0 keeps a second landing in the same round from showing
  // the gain again.
  if (addMoney_ > 0 || (isBanker() && !IsSelf())) {
    PlayGoldAnimat(addMoney_);
    addMoney_ = 0;
  }
  if (IsOwnRealSeat()) panel().PlayAnimAndUpdateView();
}

void HallSeat::ClearGain() { addMoney_ = 0; }

void HallSeat::PlayGoldAnimat(int64_t amount) {
  if (amount == 0) return;
  view_.goldAnimat.Set("loss", amount < 0);
  view_.goldAnimat.SetLabel(SignedAmount(amount));
  RiseAndFade(view_.goldAnimat, {}, kGainRise);
}

void HallSeat::SetGiftIconSprite(std::string_view name) {
  // The name may be this seat's own, which the first call replaces.
  const std::string icon(name);
  SeatFace::SetGiftIconSprite(icon);
  if (IsOwnRealSeat()) panel().SetGiftIconSprite(icon);
}

void HallSeat::OnSeatClick() {
  if (HoldsHouseDealer()) return;
  if (!IsEmpty()) {
    soundMgr().PlayEffect(SoundName::Touch);
    return Module<GameBoxCtrl>().Show(GameBoxCtrl::Player, this);
  }
  // A tap only sends the request; the seat fills when PlayerSitDown is called. A player who
  // already sits, or a hall without a sit message, sends nothing.
  if (isMySeat() || seats_.IsSeated() || !seats_.rules().sendSit) return;
  seats_.rules().sendSit(id_);
}

void HallSeat::OnGiftClick() {
  // The panel's gift is the player's wherever he sits.
  const TableSeat* from = isMySeat() ? seats_.GetSelfSeat() : this;
  Navigate().Open(GiftMallScreen{.playerId = player_.playerId, .seatId = from->player().seatId});
}

void HallSeat::OnClose() {
  fading_.Clear();
  gain_.Clear();
  hitPot_.Clear();
}

}  // namespace meja
