/*
 * Plays two separate celebrations: the banner, a coroutine kept in playing_ and started over by
 * each PlayWinEffect, and the seat effect, which is fired without waiting and chosen by the type
 * of the hand. Reset clears the coroutine and hides the nodes of both.
 */
#include "GamePoker/EffectControl.h"

#include "GameBase/Seats/RingSeat.h"

namespace meja::poker {
namespace {

constexpr int kFlush = 5;
constexpr int kFourOfAKind = 7;

constexpr double kOpenSeconds = 0.6;
constexpr double kStaySeconds = 1.6;
constexpr double kGrowSeconds = 0.7;
constexpr double kFadeSeconds = 0.4;
constexpr double kFinalScale = 5;

}  // namespace

EffectControl::EffectControl(TableCtrl& table, Node banner, Node specialWin)
    : TableControl(table), banner_(banner), specialWin_(specialWin) {}

Task EffectControl::ShowBanner() {
  banner_.KillTweens();
  banner_.SetAlpha(0);
  banner_.Alpha(kOpenSeconds, 1);
  banner_.ShowWindow(kOpenSeconds);
  // Counted from the start of the opening, so the banner stands fully open for 1.6 - 0.6 = 1
  // second.
  co_await Seconds(kStaySeconds);
  // Not awaited: the fade runs beside the growth and ends 0.3 seconds before it.
  banner_.Alpha(kFadeSeconds, 0);
  co_await banner_.Scale(kGrowSeconds, kFinalScale);
  banner_.SetActive(false);
}

void EffectControl::PlaySeatEffect(RingSeat& seat) const {
  if (seat.addMoney() <= 0) return;
  const int pokerType = seat.cards().pokerType;
  if (pokerType < kFlush) return seat.PlayWinEffect(seat.addMoney());
  seat.hand().PlayGoldAnimat(seat.addMoney());
  const Node great = specialWin_.Child("EffectSpecialWin_1");
  const Node grand = specialWin_.Child("EffectSpecialWin_2");
  specialWin_.SetPosition(seat.GetPosition());
  (pokerType < kFourOfAKind ? grand : great).SetActive(false);
  (pokerType < kFourOfAKind ? great : grand).PlayParticle();
}

void EffectControl::Reset() {
  playing_.Clear();
  banner_.KillTweens();
  banner_.SetActive(false);
  specialWin_.SetActive(false);
}

}  // namespace meja::poker
