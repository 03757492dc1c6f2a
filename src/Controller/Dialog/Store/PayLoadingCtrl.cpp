#include "Controller/Dialog/Store/PayLoadingCtrl.h"

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/PartnerLog.h"
#include "Controller/Dialog/Store/PayErrors.h"
#include "Controller/MessageBox.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kCancelSeconds = 3;
constexpr double kTimeOutSeconds = 120;
constexpr double kOutcomeSeconds = 1;
constexpr double kLongestStepWait = 2;

}  // namespace

void PayLoadingCtrl::New(Callback<> continuation) {
  if (!Open()) return;
  view_ = viewMgr().Create<PayLoadingView>(Layer::Overlay);
  status_ = PayStatus::Loading;
  dealno_.clear();
  sdkMessage_.clear();
  pageOpen_ = false;
  outcome_.After(kTimeOutSeconds, [this] { Fail(CustomErrorCode::TimeOut); });
  // It would cover the login screen until its time-out. A receipt stays stored for its buyer, and a
  // confirmation's steps run all the same.
  Bus().Listen(opening(), EventMessage::Logout_Lobby, [this] { Close(); });
  if (continuation) opening().Run(CountDown(continuation));
}

Task PayLoadingCtrl::CountDown(Callback<> continuation) {
  view_.btnCancel.SetActive(true);
  AddClick(view_.btnCancel, [this] { Close(); });
  for (int left = kCancelSeconds; left > 0; --left) {
    view_.btnCancel.SetLabel(Format(_txt("取消%s"), left));
    co_await Seconds(1);
  }
  view_.btnCancel.SetActive(false);
  continuation();
}

void PayLoadingCtrl::PayCompleted(const Json& result) {
  if (status_ == PayStatus::PhpCallback) return;
  sdkMessage_ = result["msg"].Text();
  if (IsOpen()) status_ = PayStatus::SdkCallback;
  if (!IsOk(result)) {
    Fail(result["result"].Int(CustomErrorCode::Fail));
  } else if (IsOpen()) {
    outcome_.Restart(ShowSuccess());
  }
}

void PayLoadingCtrl::SetPaySuccessFunc(Callback<> deliver) {
  LogLumioEvent(LumioEvent::PurchaseComplete, dealno_);
  steps_.push_back(std::move(deliver));
  const std::size_t number = ++stepsArrived_;
  if (status_ == PayStatus::Closed) return RunSteps(number);
  if (pageOpen_) {
    // Unseen under the page; the player is shown it on coming back.
    status_ = PayStatus::PhpCallback;
    return;
  }
  // The end of the success runs it sooner; this holds however else the overlay goes.
  life().After(kLongestStepWait, [this, number] { RunSteps(number); });
  if (status_ != PayStatus::Loading) return;
  status_ = PayStatus::PhpCallback;
  outcome_.Restart(ShowSuccess());
}

void PayLoadingCtrl::RunSteps(std::size_t last) {
  while (stepsArrived_ - steps_.size() < last) {
    const Callback<> step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }
}

void PayLoadingCtrl::PayFinish() {
  if (std::exchange(pageOpen_, false) && status_ == PayStatus::PhpCallback) {
    outcome_.Restart(ShowSuccess());
    return;
  }
  Boxes().CreateMessage(_txt("请在购买页购买，如果购买成功，金币将稍后发放，请耐心等待"));
  Close();
}

void PayLoadingCtrl::PayCancelled() {
  // An outcome stays for its second, and an overlay without an order is a later purchase's.
  if (status_ != PayStatus::Loading || dealno_.empty()) return;
  dealno_.clear();
  Close();
}

Task PayLoadingCtrl::ShowSuccess() {
  ShowOutcome("success", _txt("支付成功"));
  co_await Seconds(kOutcomeSeconds);
  RunSteps(stepsArrived_);
  Close();
}

void PayLoadingCtrl::Fail(int code) {
  LogLumioEvent(LumioEvent::PurchaseFailed, dealno_);
  // An order is reported at most once.
  if (!dealno_.empty()) {
    Http().SendPaySdkCode(life(), std::exchange(dealno_, {}), code, std::exchange(sdkMessage_, {}));
  }
  if (IsOpen()) {
    outcome_.Restart(ShowFailure(code));
  } else {
    Boxes().CreateMessage(PayErrorText(code));
  }
}

Task PayLoadingCtrl::ShowFailure(int code) {
  ShowOutcome("failure", code == CustomErrorCode::TimeOut ? _txt("支付超时") : _txt("支付失败"));
  co_await Seconds(kOutcomeSeconds);
  Boxes().CreateMessage(PayErrorText(code));
  Close();
}

void PayLoadingCtrl::ShowOutcome(std::string_view icon, const std::string& text) {
  view_.waiting.SetActive(false);
  view_.icon.SetSprite(icon);
  view_.statusLabel.SetLabel(text);
}

void PayLoadingCtrl::OnClose() {
  status_ = PayStatus::Closed;
  viewMgr().CloseView(std::exchange(view_, {}).root, true);
}

}  // namespace meja
