/*
 * Merges partial records into the state of one seat and redraws the widget from it. Records enter
 * through Take, which draws little itself; the calling methods then redraw what may have changed.
 * Layout and hand both follow from position_, which MoveSeat switches to the destination as soon
 * as a turn begins. From then until Settle, isMoving_ keeps the bet hidden and stops a player's
 * leaving from pulling the seat off its path.
 */
#include "GameBase/Seats/RingSeat.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/SoundName.h"
#include "Common/Whereabouts.h"
#include "GameBase/Seats/RingSeats.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kDimmedAlpha = 0.5;
constexpr double kSlideSeconds = 0.2;
constexpr double kWinEffectSeconds = 1.5;
constexpr double kFlashSeconds = 2;
constexpr double kEdgeOn = 90;

// Empty for a state in which the name shows.
std::string ActionLabel(SeatState state, TextKey foldLabel) {
  switch (state) {
    case SeatState::Folded:
      return _txt(foldLabel);
    case SeatState::Checked:
      return _txt("[56d3ed]过[-]");
    case SeatState::Called:
      return _txt("[b9d64f]跟注[-]");
    case SeatState::Raised:
      return _txt("[ffc230]加注[-]");
    case SeatState::AllIn:
      return "[ffc000]ALL IN[-]";
    default:
      return {};
  }
}

// Clearing the scope drops the pending switch-off of an earlier showing, so an effect restarted
// after 1 of its 1.5 seconds still gets the full 1.5.
void ShowFor(Scope& scope, Node effect, double seconds) {
  scope.Clear();
  effect.SetActive(true);
  scope.After(seconds, [effect] { effect.SetActive(false); });
}

}  // namespace

// The parts are kept as offsets from the widget, so that a seat can take over the layout of
// whichever place it moves to.
SeatLayout SeatLayout::Of(Node widget) {
  const auto offset = [widget](std::string_view part) {
    return widget.Child(part).Position() - widget.Position();
  };
  return {.seatPos = widget.LocalPosition(),
          .betingPos = offset("ChipsBeting"),
          .bankPos = offset("Banker_pos"),
          .giftPos = offset("IconGift")};
}

// The index of the first position becomes the seat id for good; later turns change position_ but
// not the id. The seat stays hidden until the ring decides which seats show.
RingSeat::RingSeat(RingSeats& ring, Node widget, const RingPosition& position)
    : SeatFace(ring, widget, position.index), view_{widget}, ring_(ring), position_(&position) {
  SetVisible(false);
}

bool RingSeat::IsPlaying() const { return ring_.rules().playing.Has(status_); }

const SeatLayout& RingSeat::layout() const {
  return IsSelf() ? position_->ownLayout : position_->layout;
}

// Reckoned from the layout rather than from the nodes, so that a seat still on its way gives the
// point where it will come to rest.
Vec2 RingSeat::GetBankerPosition() const {
  return view_.root.Parent().ToWorld(layout().seatPos + layout().bankPos);
}

Vec2 RingSeat::GetBetingPosition() const {
  return view_.root.Parent().ToWorld(layout().seatPos + layout().betingPos);
}

// A field that the record leaves out keeps its value. The player id is not taken here, so a caller
// that seats someone must set it first, or IsSelf would answer for the previous player.
void RingSeat::Take(const SeatRecord& record) {
  status_ = record.status.value_or(status_);
  player_.playerMoney = record.playerMoney.value_or(player_.playerMoney);
  player_.carryMoney = record.carryMoney.value_or(player_.carryMoney);
  player_.exp = record.exp.value_or(player_.exp);
  betingMoney_ = record.betingMoney.value_or(betingMoney_);
  addMoney_ = record.addMoney.value_or(addMoney_);
  rank_ = record.rank.value_or(rank_);
  if (record.cards) cards_ = *record.cards;
  if (record.publicInfo) SetPublicInfo(*record.publicInfo);
  if (record.isHosted) SetManageredStatus(*record.isHosted);
  // Comes after SetPublicInfo, which replaces the whole userInfo and with it the gameInfo written
  // here.
  if (const auto& stat = record.gameStat) {
    SetGameData(player_.userInfo.gameInfo, Where().type, stat->won_times, stat->lost_times);
    if (IsSelf()) SetGameData(Player().gameInfo, Where().type, stat->won_times, stat->lost_times);
  }
  // Needs the carry taken above, since CarryApart may add it to the sum.
  if (record.playerMoney) PassMoneyToPlayer();
  if (record.exp && IsSelf()) Player().UpdateExp(*record.exp);
}

int64_t RingSeat::CarryApart() const {
  // A match's chips are no gold.
  const bool addsCarry = ring_.rules().moneyExcludesCarry && !MatchGame(Where().type);
  return addsCarry ? player_.carryMoney : 0;
}

// With the carry reported apart, a seat money of 500 and a carry of 200 make 700 in the player
// record; UpdateSelf takes the 200 off again.
void RingSeat::PassMoneyToPlayer() const {
  if (IsSelf()) Player().UpdateMoney(player_.playerMoney + CarryApart());
}

void RingSeat::PlayerSitDown(const SeatRecord& record) {
  // Clears the former player's values, which Take would otherwise keep wherever the new record is
  // silent. The same player sitting down again keeps them.
  if (record.playerId != player_.playerId) PlayerStandUp();
  player_.playerId = record.playerId;
  Take(record);
  StopTimer();
  DrawFace();
  UpdatePlayerView();
}

void RingSeat::UpdatePlayerInfo(const SeatRecord& record) {
  Take(record);
  if (record.publicInfo) DrawFace();
  UpdatePlayerView();
}

void RingSeat::UpdateOperate(const SeatRecord& action) {
  // Goes first, because the test for a fold below reads the status that this action brings.
  UpdatePlayerInfo(action);
  StopTimer();
  hand().StopShake();
  if (status_ != SeatState::Folded) return;
  hand().FoldCards();
  // Or the next turn of the ring would lay another player's folded hand out again.
  if (!IsSelf()) cards_ = {};
}

void RingSeat::UpdatePlayer(SeatMoney money) {
  Take({.playerMoney = money.playerMoney, .carryMoney = money.carryMoney});
  ShowCarry();
}

void RingSeat::UpdateBetInfo(int64_t bet) {
  betingMoney_ = bet;
  SetBetView();
}

// A seat that shows the whole gold shows it as it changes; one that shows the carried gold keeps
// showing that.
void RingSeat::UpdateSelf() {
  player_.playerMoney = Balance(Player().money - CarryApart());
  if (ring_.rules().showsWholeGold) ShowCarry();
}

void RingSeat::SetManageredStatus(bool isHosted) { view_.hosting.SetActive(isHosted && !IsSelf()); }

void RingSeat::PlayerStandUp() {
  // Resets the player, so IsSelf is false from here on and the layout used below is the ordinary
  // one, no longer that of the own seat.
  ClearFace();
  status_ = SeatState::Standing;
  betingMoney_ = addMoney_ = rank_ = 0;
  cards_ = {};
  StopTimer();
  for (const Node& mark : {view_.hosting, view_.winEffect, view_.sitdownAnim}) {
    mark.SetActive(false);
  }
  UpdatePlayerView();
  hand().Release();
  // Slides a seat at rest back from the own layout. A travelling one is left to its path, and
  // Settle places it.
  if (!isMoving_) TakePlace();
}

void RingSeat::UpdatePlayerView() {
  ShowCarry();
  SetBetView();
  SetStatusView();
}

void RingSeat::ShowCarry() {
  const bool whole = ring_.rules().showsWholeGold;
  view_.carryLabel.SetLabel(numberString(whole ? player_.playerMoney : player_.carryMoney));
}

void RingSeat::SetBetView() {
  view_.betLabel.SetLabel(numberString(betingMoney_));
  view_.chipsBeting.SetLocalPosition(layout().betingPos);
  // Hidden during a turn because the chips already have the layout of the destination while the
  // widget is still under way.
  view_.chipsBeting.SetActive(betingMoney_ > 0 && !isMoving_ && status_ != SeatState::Out);
}

void RingSeat::SetStatusView() {
  const std::string action = ActionLabel(status_, ring_.rules().foldLabel);
  action.empty() ? ShowName() : ShowInsteadOfName(action);
  // Sets full alpha in the other case too, so that a seat loses its dimming when the state changes
  // or the player leaves.
  face_.figure.SetAlpha(HasPlayer() && ring_.rules().dimmed.Has(status_) ? kDimmedAlpha : 1);
  view_.allInEffect.SetActive(status_ == SeatState::AllIn);

  view_.lbOut.SetActive(status_ == SeatState::Out);
  if (status_ != SeatState::Out) return;
  view_.lbOut.SetLabel(Format("No.%s", rank_));
  SetManageredStatus(false);
  cards_ = {};
  hand().Release();
}

void RingSeat::DoRoundOperate(double seconds) {
  // Other players' turns only fill the progress; the sounds and the shaking hand are for the
  // player's own turn.
  if (!IsSelf()) return view_.progress.PlayFillProgress(seconds);
  soundMgr().PlayEffect(SoundName::GameRound);
  view_.progress.PlayFillProgress(seconds, owner_.scope(),
                                  [this](Node::TimerStage stage) { OnTimerStage(stage); });
}

void RingSeat::OnTimerStage(Node::TimerStage stage) {
  switch (stage) {
    case Node::TimerStage::Urge:
      return soundMgr().PlayEffect(SoundName::GameUrge);
    case Node::TimerStage::StartShaking:
      return hand().PlayShake();
    case Node::TimerStage::StopShaking:
      return hand().StopShake();
  }
}

void RingSeat::PlayWinEffect(int64_t amount) {
  if (amount <= 0) return;
  hand().PlayGoldAnimat(amount);
  // The gold animation follows the amount passed in, but this effect depends on the winnings that
  // the last record stored.
  if (addMoney_ > 0) ShowFor(winEffect_, view_.winEffect, kWinEffectSeconds);
}

void RingSeat::PlaySitdownFlash() { ShowFor(flash_, view_.sitdownAnim, kFlashSeconds); }

void RingSeat::OnEmptySeatClick() { ring_.DoSitdown(seatId()); }

// Edge-on rather than switched off, because moving a widget switches it on again.
void RingSeat::SetVisible(bool visible) { view_.root.SetFlip({visible ? 0 : kEdgeOn, 0}); }

void RingSeat::MoveSeat(const RingPosition& position, std::vector<Vec2> path, double seconds) {
  position_ = &position;
  isMoving_ = true;
  // The position has changed by now, so this is the hand at the destination: it is released from
  // the seat that had it before being bound to this one. The cards are drawn only in Settle.
  hand().Release();
  hand().Bind(*this);
  face_.iconGift.SetActive(false);
  UpdatePlayerView();
  move_.Kill();
  move_ = view_.root.MovePath(seconds, std::move(path));
}

void RingSeat::Settle() {
  // After a turn the seat is put exactly on its end point. A seat that did not travel skips this
  // and slides there in TakePlace, for example to the own layout.
  if (std::exchange(isMoving_, false)) view_.root.SetLocalPosition(layout().seatPos);
  TakePlace();
  UpdatePlayerView();
  hand().Bind(*this);
  hand().SyncPokerCards();
}

void RingSeat::TakePlace() {
  // Ends a running path or slide first, so that two tweens do not pull at the same widget.
  move_.Kill();
  move_ = view_.root.Move(kSlideSeconds, layout().seatPos);
  face_.iconGift.SetLocalPosition(layout().giftPos);
}

}  // namespace meja
