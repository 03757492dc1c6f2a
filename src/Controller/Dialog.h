// The base of every dialog. It makes and binds the view, animates it in and out, wires "BtnClose"
// and the back key, closes at a logout, and keeps or destroys the view; a dialog adds only its own
// steps.
//
//   class PayRecordCtrl : public Dialog<PayRecordView> {
//    public:
//     PayRecordCtrl() : Dialog({.keepView = true}) {}
//    private:
//     void OnCreate() override;
//   };
#pragma once

#include "Controller/BaseCtrl.h"
#include "Host/Scene/ViewManager.h"

namespace meja {

struct DialogStyle {
  bool keepView = false;  // A kept view comes back as it was left; OnCreate resets it.
  Layer layer = Layer::Dialog;
  double openSeconds = kWindowSeconds;  // 0: no animation.
  double closeSeconds = kWindowSeconds;
};

class DialogBase : public BaseCtrl {
 public:
  // Closes with the animation, then runs `closed`.
  void Dismiss(std::function<void()> closed = {});

 protected:
  explicit DialogBase(DialogStyle style) : style_(style) {}

  // The view is there and bound. Runs at every opening.
  virtual void OnCreate() = 0;
  // The opening animation has ended.
  virtual void OnShown() {}
  // The player asked to close, by the close button or the back key.
  virtual void OnCloseClick() { Dismiss(); }
  // For a dialog with several looks; asked after the request has been stored.
  virtual std::string Prefab() const = 0;
  bool OnEscape() override;

  void ShowView();

 private:
  virtual void Bind(Node root) = 0;
  void ReleaseView() final;

  DialogStyle style_;
  Node root_;
};

struct NoRequest {};

template <class View, class Request = NoRequest>
class Dialog : public DialogBase {
 public:
  // Does nothing, and answers false, while the dialog is open.
  bool New(Request request = {}) {
    if (!Open()) return false;
    request_ = std::move(request);
    ShowView();
    return true;
  }

 protected:
  explicit Dialog(DialogStyle style = {}) : DialogBase(style) {}
  std::string Prefab() const override { return std::string(View::kPrefab); }

  View view_{};  // Still bound in OnClose; empty afterwards, so a late call on it does nothing.
  Request request_{};

 private:
  void Bind(Node root) final { view_ = View{root}; }
};

}  // namespace meja
