#include "Controller/LoadingCtrl.h"

#include "Host/Scene/ViewManager.h"

namespace meja {
namespace {

constexpr double kQuietSeconds = 0.5;

}  // namespace

void LoadingCtrl::DoCall(const std::function<void()>& func, double delay, Callback<> handler,
                         bool closeMask) {
  DoStop(true);
  // The old handler may have opened an overlay of its own, which then covers this call too.
  if (Open()) {
    complete_ = std::move(handler);
    isCloseMask_ = closeMask;
    opening().Run(Wait(delay));
  }
  if (func) func();
}

void LoadingCtrl::DoStop(bool isComplete) {
  if (!isComplete) complete_ = {};
  Close();
}

Task LoadingCtrl::Wait(double delay) {
  co_await Seconds(kQuietSeconds);
  root_ = viewMgr().CreateBox("LoadingView", Layer::Overlay);
  root_.Child("Mask").SetActive(!isCloseMask_);
  co_await Seconds(delay);
  Close();
}

void LoadingCtrl::OnClose() {
  viewMgr().CloseView(root_, true);
  std::exchange(complete_, {})();
}

LoadingCtrl& Loading() { return Module<LoadingCtrl>(); }

}  // namespace meja
