#include "GameSamgong/StateControl.h"

#include "Common/SoundName.h"
#include "Controller/GameCtrl.h"
#include "Host/Scene/SoundManager.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::samgong {
namespace {

// The choices' counts show the whole seconds below the time left, down to 0 in their last second.
constexpr CountdownLook kWholeSeconds{.roundsDown = true};
// The wait for the next game shows the seconds still to come, so that it never says the game
// comes in 0 while it is still up to a second away, as on entering a table in that second.
constexpr CountdownLook kSecondsToCome{};

}  // namespace

StateControl::StateControl(TableCtrl& table, Node layer, std::function<OwnSeat()> ownSeat)
    : TableControl(table),
      ownSeat_(std::move(ownSeat)),
      waitGame_(layer.Child("WaitGame")),
      waitTable_(layer.Child("WaitTable")),
      waitStart_(layer.Child("WaitStart")),
      waitOperate_(layer.Child("WaitOperate")),
      countDownBg_(waitOperate_.Child("CountDownBg")),
      startCount_(waitStart_.Child("CountDown"), kSecondsToCome),
      operateCount_(waitOperate_.Child("CountDown"), kWholeSeconds) {
  AddClick(waitTable_.Child("BtnTable"), [] { Games().ChangeTable(); });
  waitGame_.SetActive(false);
  waitTable_.SetActive(false);
}

Node StateControl::CountdownBox() const {
  switch (roomState_) {
    case TABLE_STATE_READY:
      return waitStart_;
    case TABLE_STATE_BETTING:
    case TABLE_STATE_CHOICE:
      return waitOperate_;
    default:
      return {};
  }
}

void StateControl::StartCountdown(double seconds) {
  StopCountdown();
  const Node box = CountdownBox();
  if (seconds <= 0 || !box) return;
  box.SetLocalPosition({0, 0});
  if (roomState_ == TABLE_STATE_BETTING) countDownBg_.SetSprite("prompt_bg");
  if (roomState_ == TABLE_STATE_CHOICE) countDownBg_.SetSprite("prompt_bg2");
  running_ = box == waitStart_ ? &startCount_ : &operateCount_;
  running_->Start(
      seconds, [this] { StopCountdown(); }, [this](int second) { OnSecond(second); });
}

void StateControl::OnSecond(int second) {
  // The tick sounds as the label leaves 4, 3, 2 and 1, only while the players choose.
  if (roomState_ != TABLE_STATE_READY && lastShown_ >= 1 && lastShown_ <= 4) {
    soundMgr().PlayEffect(SoundName::SamCountdown);
  }
  lastShown_ = second;
}

void StateControl::StopCountdown() {
  if (running_) running_->Stop();
  running_ = nullptr;
  lastShown_ = 0;
  waitStart_.SetActive(false);
  waitOperate_.SetActive(false);
}

void StateControl::UpdateState() {
  waiting_ = Waiting::Default;
  const OwnSeat own = ownSeat_();
  if (own == OwnSeat::Waits && roomState_ != TABLE_STATE_READY) {
    waiting_ = Waiting::WaitGame;
    waitGame_.SetLabel(
        _txt(roomState_ == TABLE_STATE_STOPED ? "等待开局中..." : "请等待下一局开始！"));
  } else if (own == OwnSeat::None) {
    waiting_ = Waiting::WaitTable;
  }
  waitGame_.SetActive(waiting_ == Waiting::WaitGame);
  waitTable_.SetActive(waiting_ == Waiting::WaitTable);
}

}  // namespace meja::samgong
