/*
 * Runs the banner as a timed coroutine that starts the tweens of its parts one after another.
 * Reset stops the tweens and hides the banner; it runs on construction, around each play and on
 * close, so a show that was cut short leaves nothing behind for the next.
 */
#include "GameHilo/StartControl.h"

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja::dice {

StartControl::StartControl(TableCtrl& table, Node banner)
    : TableControl(table),
      banner_(banner),
      topLight_(banner.Child("TopLight")),
      bottomLight_(banner.Child("BottomLight")),
      backLeft_(banner.Child("TipsBackLeft")),
      backRight_(banner.Child("TipsBackRight")),
      label_(banner.Child("TipsLabel")),
      moveLight_(label_.Child("MoveLight")),
      leftLight_(label_.Child("LeftLight")),
      rightLight_(label_.Child("RightLight")) {
  Reset();
}

void StartControl::ShowTips() { sequence_.Restart(Play()); }

// The waits add up to kBannerSeconds, 0.3 + 0.2 + 0.18 + 0.5 + 0.3 = 1.48, so a change to one of
// them must be carried over to that constant.
Task StartControl::Play() {
  Reset();
  banner_.SetAlpha(1);
  backLeft_.PlayTween();
  backRight_.PlayTween();
  soundMgr().PlayEffect(SoundName::Gamestart);
  co_await Seconds(0.3);
  label_.PlayTween();
  co_await Seconds(0.2);
  topLight_.PlayTween();
  bottomLight_.PlayTween();
  leftLight_.SetActive(true);
  leftLight_.PlayTween();
  co_await Seconds(0.18);
  leftLight_.SetActive(false);
  moveLight_.SetActive(true);
  moveLight_.PlayTween();
  co_await Seconds(0.5);
  moveLight_.SetActive(false);
  rightLight_.SetActive(true);
  rightLight_.PlayTween();
  co_await Seconds(0.3);
  Reset();
}

void StartControl::Reset() {
  for (const Node& part : {topLight_, bottomLight_, backLeft_, backRight_, label_, moveLight_,
                           leftLight_, rightLight_}) {
    part.StopTween();
  }
  for (const Node& light : {moveLight_, leftLight_, rightLight_}) light.SetActive(false);
  banner_.SetAlpha(0);
}

void StartControl::OnClose() {
  // The sequence goes first, so that Play cannot resume after Reset and light the parts again.
  sequence_.Clear();
  Reset();
}

}  // namespace meja::dice
