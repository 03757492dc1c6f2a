// The settlement box of a turn table: it owns the table's result view, which it makes at the first
// result and keeps, hidden between games, until the table closes. The back key hides an open view
// and goes no further.
//
// `View` is the table's result view: made from the prefab `View::kPrefab` as
// View(owner, root, hooks), it has SetView(result, seconds) or, without a countdown,
// SetView(result), and Hide(), OnGoonClick(), Close() and IsActive().
#pragma once

#include <memory>

#include "GameBase/TableControl.h"
#include "Host/Scene/ViewManager.h"

namespace meja {

template <class View>
class AccountControl : public TableControl {
 public:
  using Result = typename View::Result;
  using Hooks = typename View::Hooks;

  // The view is made inside `parent`. With `hidesByContinuing`, hiding it is its continue button's
  // tap, sound and all.
  AccountControl(TableCtrl& table, Node parent, Hooks hooks, bool hidesByContinuing = false)
      : TableControl(table),
        parent_(parent),
        hooks_(std::move(hooks)),
        hidesByContinuing_(hidesByContinuing) {}

  // Fills the view and opens it, making it first.
  void Show(const Result& result, double seconds) { MadeView().SetView(result, seconds); }
  // The same for a view without a countdown, which stays until it is hidden.
  void Show(const Result& result) { MadeView().SetView(result); }
  void Hide() {
    if (!view_) return;
    hidesByContinuing_ ? view_->OnGoonClick() : view_->Hide();
  }
  // Whether the result view shows.
  bool GetIsHideView() const { return view_ && view_->IsActive(); }
  View* view() const { return view_.get(); }

  bool CloseWhatIsOpen() override {
    if (!GetIsHideView()) return false;
    Hide();
    return true;
  }

 private:
  View& MadeView() {
    if (!view_) {
      root_ = viewMgr().CreatePrefab(View::kPrefab, parent_);
      view_ = std::make_unique<View>(*this, root_, hooks_);
    }
    return *view_;
  }

  void OnClose() override {
    if (!view_) return;
    view_->Close();
    view_.reset();
    viewMgr().CloseView(std::exchange(root_, {}), true);
  }

  Node parent_;
  Hooks hooks_;
  bool hidesByContinuing_;
  Node root_;
  std::unique_ptr<View> view_;
};

}  // namespace meja
