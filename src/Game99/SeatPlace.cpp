/*
 * Moves a seat through arranging, confirming and showdown by giving it a new status and then
 * deriving its icons from that status, which keeps the two in step.
 */
#include "Game99/SeatPlace.h"

namespace meja::game99 {
namespace {

constexpr double kConfirmSeconds = 0.3;

}  // namespace

void SeatPlace::BeginAdjustPoint() {
  Take({.status = SeatState::Arranging});
  SetAdjustIcon();
}

void SeatPlace::AffirmPoint() {
  Take({.status = SeatState::Confirmed});
  SetAdjustIcon();
}

void SeatPlace::UpdateWinUserInfo(SeatRecord result) {
  result.status = SeatState::Settling;
  Take(result);
  view_.chipsBeting.SetActive(false);
  SetAdjustIcon();
  StopTimer();
  hand().StopShake();
  // A moving seat is left out, because its tiles are drawn when the move ends.
  if (!isMoving()) hand().SyncPokerCards();
}

void SeatPlace::UpdatePlayerView() {
  RingSeat::UpdatePlayerView();
  SetAdjustIcon();
}

void SeatPlace::SetAdjustIcon() {
  adjustIcon_.SetActive(status() == SeatState::Arranging && !isMoving());
  if (status() != SeatState::Confirmed || isMoving()) {
    sureIcon_.StopFillSprite();
  } else if (!sureIcon_.IsActive()) {
    sureIcon_.PlayFillAmount(kConfirmSeconds);
  }
}

}  // namespace meja::game99
