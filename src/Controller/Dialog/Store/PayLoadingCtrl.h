// The overlay that covers a purchase until its outcome. It waits for two independent answers, the
// billing's result and the server's confirmation, and shows whichever comes first.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "Controller/BaseCtrl.h"
#include "View/Dialog/Store/PayLoadingView.h"

namespace meja {

class PayLoadingCtrl : public BaseCtrl {
 public:
  // With a continuation the player first has three seconds to cancel; it runs when they are up.
  // Does nothing while the overlay is open.
  void New(Callback<> continuation = {});
  // The order that a failure is reported against.
  void SetDealno(std::string dealno) { dealno_ = std::move(dealno); }
  // The billing's success or failure.
  void PayCompleted(const Json& result);
  // The server has confirmed a purchase. Its delivery step runs once the overlay has shown the
  // success, or at once without an overlay: every step exactly once, in order of arrival.
  void SetPaySuccessFunc(Callback<> deliver);
  // The payment page now covers the game: a success that arrives meanwhile waits until it closes.
  void PageOpened() { pageOpen_ = true; }
  // The payment page has closed. A success that came while it was open shows now; otherwise the
  // outcome is not known yet.
  void PayFinish();
  // The player has backed out of an app store's sheet: no answer will come, and nothing has failed.
  void PayCancelled();

 private:
  enum class PayStatus { Closed, Loading, SdkCallback, PhpCallback };

  Task CountDown(Callback<> continuation);
  Task ShowSuccess();
  Task ShowFailure(int code);
  void ShowOutcome(std::string_view icon, const std::string& text);
  void Fail(int code);
  // Runs the waiting steps up to the one that arrived as this number.
  void RunSteps(std::size_t last);
  void OnClose() override;

  PayLoadingView view_{};
  PayStatus status_ = PayStatus::Closed;
  std::string dealno_;
  std::string sdkMessage_;
  std::deque<Callback<>> steps_;
  std::size_t stepsArrived_ = 0;
  bool pageOpen_ = false;
  Scope outcome_{opening()};  // The time-out, and then the outcome that replaces it.
};

}  // namespace meja
