/*
 * Draws one seat from the records its seat set hands in and runs the timed effects over it.
 * SetPlayerInfo merges a record into the stored player, money, hand and score, then redraws
 * through ShowSeat. PlayMoneyEffect and UpdateGameInfo read the money changes stored there, so the
 * record has to come first. The money, winner and greeting timers have a scope each, cleared
 * before a new run so that an old timer can't end a newer effect. How much ClearPlayer forgets
 * depends on the table's rules.
 */
#include "GameBase/TurnTable/SeatPlace.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Room/GameBoxCtrl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kDimmedAlpha = 0.5;
constexpr double kMoneyRise = 100;
constexpr double kMoneyFadeInSeconds = 0.6;
constexpr double kMoneyRiseSeconds = 0.8;
constexpr double kMoneyStaySeconds = 2;
constexpr double kMoneyFadeOutSeconds = 0.5;
constexpr double kWinnerEffectSeconds = 1.5;
constexpr double kSitdownDelaySeconds = 0.2;
constexpr double kSitdownSeconds = 1.5;

}  // namespace

// The three positions are read from view_, which must therefore stay declared before them.
// moneyPlace_ has to be taken here, before PlayMoneyEffect first moves the label.
SeatPlace::SeatPlace(SeatControl& seats, Node widget, int place)
    : SeatFace(seats, widget, kNoSeat),
      seats_(seats),
      view_{widget},
      place_(place),
      alarmPos_(view_.alarmPos.Position()),
      bankerPos_(view_.bankerPos.Position()),
      moneyPlace_(view_.goldAnimat.LocalPosition()) {
  widget.AddClick(owner_.scope(), [this] {
    if (!HasPlayer()) return OnEmptySeatClick();
    soundMgr().PlayEffect(SoundName::Touch);
    Module<GameBoxCtrl>().Show(GameBoxCtrl::Player, this);
  });
  // Inside the constructor this runs SeatPlace's own Reset, not a derived seat's override.
  Reset();
  view_.root.SetActive(false);
}

void SeatPlace::SetStatus(SeatState status) {
  status_ = status;
  ShowStateLabel();
}

void SeatPlace::ShowStateLabel() {
  const auto& labels = seats_.rules().stateLabels;
  // The first label listed for the state wins; a state without one hides the label.
  const auto label = std::ranges::find(labels, status_, &SeatStateLabel::state);
  view_.orderState.SetActive(label != labels.end());
  if (label == labels.end()) return;
  view_.orderState.SetLabel(_txt(label->text));
  view_.orderState.Set("gold", label->gold);
}

bool SeatPlace::IsPlaying() const {
  return seats_.rules().playingByHand ? hand_->HoldsCards() : seats_.rules().playing.Has(status_);
}

void SeatPlace::BindHandPoker(TurnHand& hand) {
  hand_ = &hand;
  hand.BindSeatPlace(*this);
}

void SeatPlace::OnEmptySeatClick() { seats_.OnEmptySeatClick(place_); }

void SeatPlace::SetPlayerInfo(const SeatRecord& record, bool writesMoney) {
  player_.playerId = record.playerId;
  player_.seatId = record.seatId;
  if (record.status) SetStatus(*record.status);
  if (record.publicInfo) {
    // Info that is no JSON gives the default name and photo.
    SetPublicInfo(*record.publicInfo);
    DrawFace();
    face_.iconGift.SetActive(true);
  }
  if (record.gameStat) {
    winTimes_ = record.gameStat->won_times;
    loseTimes_ = record.gameStat->lost_times;
  }
  SetGoShielding();
  // One money field is enough, and the others keep their values: a record with addMoney -50 alone
  // sets curAddMoney_ to -50 and leaves the balance as it was.
  if (record.playerMoney || record.addMoney || record.allAddMoney) {
    player_.playerMoney = record.playerMoney.value_or(player_.playerMoney);
    curAddMoney_ = record.addMoney.value_or(curAddMoney_);
    addMoney_ = record.allAddMoney.value_or(addMoney_);
    if (IsSelf()) Player().UpdateMoney(player_.playerMoney);
    if (writesMoney) UpdateMoney();
  }
  if (record.cards) hand_->SetPokerData(*record.cards);
  player_.exp = record.exp.value_or(player_.exp);
  score_ = record.score.value_or(score_);
  // Comes last because the seat's alpha depends on IsPlaying, which reads either the status or the
  // cards set above.
  ShowSeat();
}

void SeatPlace::ShowSeat() {
  view_.root.Set("occupied", HasPlayer());
  view_.root.SetActive(HasPlayer());
  view_.root.SetAlpha(IsPlaying() ? 1 : kDimmedAlpha);
}

void SeatPlace::UpdateMoney() { view_.lbChips.SetLabel(numberFormat(player_.playerMoney)); }

void SeatPlace::ClearPlayer() {
  player_.playerId = 0;
  // The level goes even where the rest of userInfo stays.
  player_.userInfo.vipLv = 0;
  view_.root.SetActive(false);
  face_.iconShielding.SetActive(false);
  face_.iconGift.SetActive(false);
  view_.orderState.SetActive(false);
  if (seats_.rules().clearReleasesHand) {
    player_.userInfo = {};
    hand_->Release();
  }
  // A fixed self seat stops here and keeps its status, face and score, as no place to sit is
  // shown.
  if (seats_.rules().selfSeatFixed) return;
  // Where one may sit down next, the seat forgets its player wholly and shows the place to sit.
  status_ = SeatState::Unknown;
  ClearFace();
  view_.root.SetAlpha(1);
  sitdown_.Clear();
  view_.sitdownAnim.SetActive(false);
  HideScore();
  Reset();
}

void SeatPlace::SetVisible(bool visible) {
  // An occupied seat's visibility is left to ShowSeat and ClearPlayer.
  if (!HasPlayer()) view_.root.SetActive(visible);
}

void SeatPlace::PlayMoneyEffect(std::optional<int64_t> amount) {
  const TurnSeatRules& rules = seats_.rules();
  const int64_t change = amount.value_or(curAddMoney_);
  const Node group = view_.goldAnimat;
  const Node shown = change > 0 ? view_.goldWin : view_.goldLose;
  // The previous label's fade-out may still be waiting and would otherwise hide the group during
  // this run.
  moneyEffect_.Clear();
  group.KillTweens();
  // A change of 0 counts as a loss here and takes the goldLose label, without a plus sign.
  view_.goldWin.SetLabel(change > 0 ? "+" + numberFormat(change) : "");
  view_.goldLose.SetLabel(change > 0 ? "" : numberFormat(change));
  if (change > 0 && !amount && rules.winnerEffect) PlayWinnerEffect();
  const bool fromSeat = amount && rules.transferFrom;
  // With moneyPlace_ at y 40 the group starts at -60 and rises 100 to its place. A payment under
  // transferFrom starts at that point instead and rises by transferRise.
  const Vec2 from = fromSeat ? *rules.transferFrom : moneyPlace_ - Vec2{0, kMoneyRise};
  group.SetLocalPosition(from);
  group.SetAlpha(1);
  shown.SetAlpha(0);
  shown.Alpha(kMoneyFadeInSeconds, 1);
  group.Move(kMoneyRiseSeconds, fromSeat ? from + Vec2{0, rules.transferRise} : moneyPlace_);
  if (amount || !rules.accountLabelStays) {
    const double fadeOut = amount ? rules.transferFadeSeconds : kMoneyFadeOutSeconds;
    moneyEffect_.After(kMoneyStaySeconds, [this, group, fadeOut] {
      group.Alpha(fadeOut, 0).Then(moneyEffect_, [group] { group.SetActive(false); });
    });
  }
  if (amount) {
    player_.playerMoney = Balance(player_.playerMoney + Amount(*amount));
    UpdateMoney();
  } else if (!rules.accountWritesBalance) {
    // At such tables the settlement record changed the stored balance but not its text, which
    // catches up here.
    UpdateMoney();
  }
}

void SeatPlace::PlayWinnerEffect() {
  winnerEffect_.Clear();
  view_.effect1.StopTween();
  view_.effect2.StopTween();
  view_.winEffect.SetActive(true);
  view_.effect1.PlayTween();
  view_.effect2.PlayTween();
  winnerEffect_.After(kWinnerEffectSeconds, [this] {
    view_.effect1.StopTween();
    view_.effect2.StopTween();
    view_.winEffect.SetActive(false);
  });
}

void SeatPlace::UpdateGameInfo() {
  const int64_t tally = seats_.rules().tally == TallyField::AllAddMoney ? addMoney_ : curAddMoney_;
  // A tally of 0 counts as lost: won is 0, so 1 - won adds one loss.
  const int64_t won = tally > 0 ? 1 : 0;
  GameStats& stats = player_.userInfo.gameInfo;
  // A player card without a list of games keeps none.
  if (!stats.empty()) AddGameData(stats, Where().type, won, 1 - won);
  if (IsSelf()) AddGameData(Player().gameInfo, Where().type, won, 1 - won);
}

void SeatPlace::RoundOperate() {
  if (IsSelf()) soundMgr().PlayEffect(seats_.rules().turnSound);
}

void SeatPlace::DoRoundOperate(double seconds) {
  RoundOperate();
  view_.progress.PlayFillProgress(seconds);
}

void SeatPlace::UpdateScore(bool isEnd) {
  const int64_t score = isEnd ? score_.end : score_.before;
  const bool gain = score >= 0;
  // to_string gives a negative score its sign, so only gains need one added: 0 reads "+0" and -12
  // reads "-12".
  view_.totalScore.SetLabel(gain ? "+" + std::to_string(score) : std::to_string(score));
  view_.totalScore.Set("gain", gain);
  view_.scoreBg.SetSprite(gain ? "point_bg1" : "point_bg2");
  view_.totalScore.SetActive(true);
  view_.totalScore.StopTween();
  view_.totalScore.PlayTween();
}

void SeatPlace::HideScore() {
  score_ = {};
  view_.totalScore.StopTween();
  view_.totalScore.SetActive(false);
}

void SeatPlace::PlaySitdownAnim() {
  if (place_ != 0) return;
  sitdown_.Clear();
  sitdown_.After(kSitdownDelaySeconds, [this] {
    view_.sitdownAnim.SetActive(true);
    view_.sitdownAnim.StopTween();
    view_.sitdownAnim.PlayTween();
    // Shares the scope of the delay before it, so one Clear cancels whichever stage is waiting.
    // The greeting ends 1.7 seconds after the call.
    sitdown_.After(kSitdownSeconds, [this] {
      view_.sitdownAnim.StopTween();
      view_.sitdownAnim.SetActive(false);
    });
  });
}

void SeatPlace::Reset() {
  // sitdown_ is left alone, so a reset at the start of a turn doesn't cut the greeting short.
  moneyEffect_.Clear();
  winnerEffect_.Clear();
  view_.goldAnimat.KillTweens();
  view_.goldAnimat.SetActive(false);
  view_.winEffect.SetActive(false);
  view_.orderState.SetActive(false);
  // The turn's ring and the running score; both show only where the game has them.
  view_.progress.StopFillSprite();
  HideScore();
}

void SeatPlace::OnClose() {
  // The waiting callbacks hold this seat's pointer, so they are dropped when the table closes.
  moneyEffect_.Clear();
  winnerEffect_.Clear();
  sitdown_.Clear();
}

}  // namespace meja
