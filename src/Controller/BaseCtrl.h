// The base of every controller that stands on the controller stack while it is open.
#pragma once

#include "Controller/TouchDelay.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/Node.h"

namespace meja {

inline constexpr double kWindowSeconds = 0.3;

class BaseCtrl : protected TouchDelay {
 public:
  virtual ~BaseCtrl() = default;

  bool IsActive() const { return state_ == State::Active; }
  bool IsFadeOut() const { return state_ == State::FadeOut; }
  bool IsOpen() const { return state_ != State::Default; }

  // Closes at once: leaves the stack, runs one step of the action queue, then its own close steps.
  // A controller that is not open runs only its own steps.
  void Close();

  // Walks the back key down the stack, and tells every active controller of a pause or resume.
  static void DoEscape();
  static void DoPause(bool paused);

 protected:
  // Goes on top of the stack. False, and nothing happens, when it is open already.
  [[nodiscard]] bool Open();
  // Plays the view's closing animation, closes, and then runs `closed`. Only an active controller
  // fades out; one whose view is gone closes at once.
  void FadeOut(Node view, std::function<void()> closed = {}, double seconds = kWindowSeconds);

  // Wires a button for this opening. It clicks audibly, and is deaf during the closing animation.
  void AddClick(Node button, std::function<void()> handler);
  void DoLater(double seconds, std::function<void()> action);
  void DoUpdate(double interval, std::function<void(double elapsed)> update);

  // Cleared at every close, so that nothing of one opening reaches a later one.
  Scope& opening() { return opening_; }
  // Never cleared: for what must happen even after a close, such as crediting gold.
  Scope& life() { return life_; }

  virtual void OnClose() {}
  // True passes the back key on to the controller below.
  virtual bool OnEscape() { return false; }
  virtual void OnPause(bool /*paused*/) {}
  // For a view that is drawn above those opened after it, and so takes the back key before them.
  virtual bool StaysOnTop() const { return false; }
  // The queue step of a close.
  virtual void DoAction();

 private:
  friend class DialogBase;
  enum class State { Default, Active, FadeOut };

  void Push();
  void RunCloseSteps();
  virtual void ReleaseView() {}

  State state_ = State::Default;
  bool owesCloseSteps_ = false;
  // Owns nothing. The stack points at it weakly, so a controller leaves when closed or destroyed.
  std::shared_ptr<BaseCtrl> stackEntry_;
  Scope opening_;
  Scope life_;
};

}  // namespace meja
