/*
 * Collects the digits of the password, sends their digest as soon as the last one is typed, and
 * reports through passed_ when the server has accepted them and the window has closed. A refusal
 * leaves the digits in place, so the player deletes and types again to send another try.
 */
#include "Controller/Dialog/Bank/PasswordCheck.h"

#include "Common/EventMessage.h"
#include "Controller/Dialog/Bank/Keypad.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {

PasswordCheck::PasswordCheck(BankVisit& visit, BankCheckView view, std::function<void()> passed)
    : visit_(visit), view_(std::move(view)), passed_(std::move(passed)) {
  BindKeypad(
      visit_, view_.keypad, [this](KeyPress key) { OnKey(key); }, BankVisit::Sound::Silent);
  visit_.front = BankVisit::Window::Check;
  view_.root.ShowWindow(kWindowSeconds);
}

void PasswordCheck::OnKey(KeyPress key) {
  // The closing window still takes taps, which must not replace the accepted password.
  if (isAccepted_ || !key.Edit(strCheckPwd_, kBankPasswordLength)) return;
  std::size_t index = 0;
  for (const Node& slot : view_.slots.Children()) {
    slot.Child("Star").SetActive(index++ < strCheckPwd_.size());
  }
  if (strCheckPwd_.size() == kBankPasswordLength) Check();
}

void PasswordCheck::Check() {
  // PasswordDigest works from strLastPwd, so this must come before the request is built.
  visit_.strLastPwd = strCheckPwd_;
  // Captures nothing, because it may run after the bank and this object are gone.
  const auto record = [](const Json& answer) {
    Player().UpdateSafeBox(answer);
    Bus().Publish(EventMessage::Update_Player);
  };
  Http().SendSafeBoxCheckPassword(visit_.life(), visit_.PasswordDigest(),
                                  visit_.Await(record, [this](const Json&) { Pass(); }));
}

void PasswordCheck::Pass() {
  isAccepted_ = true;
  strCheckPwd_.clear();
  view_.root.KillTweens();
  view_.root.CloseWindow(kWindowSeconds).Then(visit_.opening(), [this] {
    view_.root.SetActive(false);
    passed_();
  });
}

}  // namespace meja
