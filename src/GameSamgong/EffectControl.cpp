/*
 * Plays the table's full-screen effects on nodes looked up once from the layer. The start, versus,
 * win and bust effects are single clips that are started and left to run, while the special hand
 * is a coroutine that moves and fades its parts step by step. isPlaying_ guards that coroutine
 * against a second start, and Reset cuts it short and returns every effect to rest, which also
 * happens at construction.
 */
#include "GameSamgong/EffectControl.h"

#include "Common/SoundName.h"
#include "GameBase/Seats/SeatSet.h"
#include "Host/Scene/SoundManager.h"

namespace meja::samgong {
namespace {

constexpr std::string_view kStartClip = "Start_Effect";
constexpr std::string_view kVersusClip = "Effect_VS";
constexpr std::string_view kWinClip = "Effect_Win";
// Reset plays the idle clips to take the start, versus and win effects back to rest; the bust has
// no idle clip and is stopped and hidden instead.
constexpr std::string_view kStartIdle = "Start_Idle";
constexpr std::string_view kVersusIdle = "VS_Idle";
constexpr std::string_view kWinIdle = "Win_Idle";
constexpr std::string_view kBustClip = "card_explode_animation";
constexpr double kPictureFadeSeconds = 0.1;
constexpr double kShineSeconds = 0.5;
constexpr double kLightTurnSeconds = 1;

}  // namespace

EffectControl::EffectControl(TableCtrl& table, Node layer)
    : TableControl(table),
      start_(layer.Child("EffectStart")),
      versus_(layer.Child("EffectVS")),
      win_(layer.Child("EffectWin")),
      special_(layer.Child("EffectSpecialCard")),
      specialPicture_(special_.Child("AnimSpecialCard")),
      backLight_(special_.Child("BgLight")),
      specialLabel_(special_.Child("SpecialCardLabel")),
      light_(special_.Child("EffectLight")),
      bust_(layer.Child("EffectCardExplode/CardExplodeEffect_0")),
      middle_(special_.LocalPosition()) {
  // middle_ has been read by now, before any show can move special_, so it keeps the resting place
  // that each rise ends at.
  Reset();
}

void EffectControl::PlayStartEffect() {
  soundMgr().PlayEffect(SoundName::SusunCompareStart);
  start_.PlayAnimation(kStartClip);
}

void EffectControl::PlayVSEffect() { versus_.PlayAnimation(kVersusClip); }

void EffectControl::PlaySelfWinEffect(int64_t ownResult) {
  // A draw against the house, a result of 0, shows no banner, and neither does a loss; the "+" in
  // the label relies on this.
  if (!table().IsSeated() || ownResult <= 0) return;
  soundMgr().PlayEffect(SoundName::Win);
  win_.Child("WinMoney").SetLabel("+" + numberFormat(ownResult));
  win_.PlayAnimation(kWinClip);
}

void EffectControl::PlaySpecialCardEffect(const std::string& text) {
  if (isPlaying_) return;
  isPlaying_ = true;
  specialTask_.Run(SpecialCardShow(text));
}

// The text is taken by value because the coroutine runs on after the caller's string may be gone.
// SpecialTimes counts from the start of the show, so each wait is the difference of two entries:
// 0.2, 0.385, 0.31, 0.5 and 1.2 seconds, 2.595 in all.
Task EffectControl::SpecialCardShow(std::string text) {
  using Times = SpecialTimes;
  soundMgr().PlayEffect(SoundName::SamSpecialcard);
  for (const Node& part : {specialPicture_, specialLabel_, light_}) part.SetAlpha(0);
  light_.SetRotation(0);
  backLight_.SetActive(false);
  specialLabel_.SetLabel(text);
  // Starts from middle_ and not from the current place, so a rise that was cut short cannot shift
  // the next one.
  special_.SetLocalPosition(middle_ - Vec2{0, kRiseFrom});
  special_.Move(Times::kRise, middle_);
  specialPicture_.Alpha(kPictureFadeSeconds, 1);

  co_await Seconds(Times::kFrames);
  // The rise takes 0.3 seconds and this comes at 0.2, so the frames start while the picture still
  // moves.
  specialPicture_.PlayFrame();
  co_await Seconds(Times::kBackLight - Times::kFrames);
  backLight_.SetActive(true);
  co_await Seconds(Times::kShine - Times::kBackLight);
  light_.Alpha(kShineSeconds, 1);
  light_.Rotation(kLightTurnSeconds, kLightTurn);
  specialLabel_.Alpha(kShineSeconds, 1);
  co_await Seconds(Times::kFade - Times::kShine);
  // The fade-in begun at 0.895 lasts 0.5 seconds and has just ended at 1.395; this fade and the
  // light's turn then both end at 1.895.
  light_.Alpha(kShineSeconds, 0);
  co_await Seconds(Times::kEnd - Times::kFade);
  backLight_.SetActive(false);
  special_.SetActive(false);
  isPlaying_ = false;
}

void EffectControl::PlayExplodeEffect() {
  soundMgr().PlayEffect(SoundName::SusunBust);
  bust_.PlayAnimation(kBustClip);
}

void EffectControl::Reset() {
  specialTask_.Clear();
  // A show that was cut short does not reach its own last line, so the flag is cleared here;
  // otherwise later special hands would be refused.
  isPlaying_ = false;
  // The tweens run apart from the coroutine, so ending the task alone would leave them moving the
  // nodes.
  for (const Node& part : {special_, specialPicture_, light_}) part.KillTweens();
  backLight_.SetActive(false);
  special_.SetActive(false);
  start_.PlayAnimation(kStartIdle);
  versus_.PlayAnimation(kVersusIdle);
  win_.PlayAnimation(kWinIdle);
  bust_.StopAnimation(kBustClip);
  bust_.SetActive(false);
}

}  // namespace meja::samgong
