/*
 * Holds what the bank's windows share during one opening: guarded clicks, the wait for a server
 * answer and the return from an overlay.
 */
#include "Controller/Dialog/Bank/BankVisit.h"

#include "Common/SoundName.h"
#include "Controller/MessageBox.h"
#include "Host/Io/Encoding.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"
#include "Http/ForThisPlayer.h"

namespace meja {

void ShowBankNotice(std::string message) {
  Boxes().CreateNotice(std::move(message), kBankNoticeSeconds);
}

void BankVisit::AddClick(Node button, std::function<void()> handler, Sound sound) {
  button.AddClick(opening_, [this, sound, handler = std::move(handler)] {
    if (!bank_.IsActive()) return;
    if (sound == Sound::Click) soundMgr().PlayEffect(SoundName::Touch);
    handler();
  });
}

// Wraps a request's two handlers into one. `record` runs first, so `show` finds the new figures in
// place. `show` is tied to this opening and `record` to the player, so what has to be stored does
// not depend on the window. A failed answer runs neither, but still ends the loading sign.
BankVisit::AnswerHandler BankVisit::Await(AnswerHandler record, AnswerHandler show) {
  loading_.SetActive(true);
  const Callback<const Json&> finish(opening_, [this, show = std::move(show)](const Json& answer) {
    loading_.SetActive(false);
    if (IsOk(answer)) show(answer);
  });
  return [record = ForThisPlayer(std::move(record)), finish](const Json& answer) {
    if (IsOk(answer)) record(answer);
    finish(answer);
  };
}

void BankVisit::CloseOverlay(Node overlay) {
  overlay.KillTweens();
  // `front` changes when the closing animation is over, so until then a close tap still goes to
  // the overlay.
  overlay.CloseWindow(kWindowSeconds).Then(opening_, [this, overlay] {
    overlay.SetActive(false);
    front = Window::Operate;
  });
}

std::string BankVisit::PasswordDigest() const { return Md5(strLastPwd); }

}  // namespace meja
