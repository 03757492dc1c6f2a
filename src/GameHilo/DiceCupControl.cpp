/*
 * Plays the shake and the opening as coroutines of clips, waits and sounds. Both run in
 * `sequence_`, so restarting or clearing it also drops the callback of the one cut short. Each
 * lowers the cup before it calls back.
 */
#include "GameHilo/DiceCupControl.h"

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja::dice {

DiceCupControl::DiceCupControl(TableCtrl& table, Node cup)
    : TableControl(table),
      cup_(cup),
      dice_{cup.Child("Dice1"), cup.Child("Dice2"), cup.Child("Dice3")} {}

void DiceCupControl::ShakeDiceCup(std::function<void()> shaken) {
  sequence_.Restart(Shake(std::move(shaken)));
}

void DiceCupControl::OpenDiceCup(std::array<int, 3> points, std::function<void()> opened) {
  // A result can come in mid-shake, and the shake's own "untilt" step is then never reached, so
  // the cup is righted here.
  StandUpright();
  sequence_.Restart(Open(points, std::move(opened)));
}

void DiceCupControl::Stop() {
  sequence_.Clear();
  StandUpright();
  cup_.PlayAnimation("lower");
}

// What a shake cut short leaves tipped or rattling.
void DiceCupControl::StandUpright() {
  for (const char* clip : {"shake", "tilt", "lift"}) cup_.StopAnimation(clip);
  cup_.PlayAnimation("untilt");
}

// The waits add up to kShakeSeconds, 2 + 0.3 + 0.5 + 1.5 + 0.3 + 0.5 = 5.1; change them together.
Task DiceCupControl::Shake(std::function<void()> shaken) {
  co_await Seconds(2);
  cup_.PlayAnimation("cover");
  cup_.PlayAnimation("lift");
  co_await Seconds(0.3);
  cup_.PlayAnimation("tilt");
  co_await Seconds(0.5);
  soundMgr().PlayEffect(SoundName::Diceshake);
  cup_.PlayAnimation("shake");
  co_await Seconds(1.5);
  cup_.PlayAnimation("untilt");
  co_await Seconds(0.3);
  cup_.PlayAnimation("lower");
  co_await Seconds(0.5);
  if (shaken) shaken();
}

// The waits add up to kOpenSeconds, 2 + 0.5 + 2 = 4.5. `opened` is called without a check, so it
// must hold a function.
Task DiceCupControl::Open(std::array<int, 3> points, std::function<void()> opened) {
  co_await Seconds(2);
  cup_.PlayAnimation("lift");
  co_await Seconds(0.5);
  soundMgr().PlayEffect(SoundName::Diceopen);
  cup_.PlayAnimation("open");
  for (std::size_t i = 0; i < dice_.size(); ++i) {
    // A point that no face shows leaves the die blank rather than showing an old one.
    dice_[i].SetActive(dice_[i].TrySetSprite("point_" + std::to_string(points[i])));
  }
  co_await Seconds(2);
  cup_.PlayAnimation("lower");
  opened();
}

}  // namespace meja::dice
