/*
 * Plays queued messages one after another in a single coroutine: a message waits out its delay,
 * the bar slides in, the text crosses it and the holder hides. Being at a table or logged out
 * hides the whole view but does not stop the coroutine. MoveStrip works out the text's position
 * from scroll_, so it can be called whenever visibility changes.
 */
#include "Controller/Marquee.h"

#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Controller/BroadcastCtrl.h"
#include "Controller/Entry.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/ViewManager.h"
#include "Host/Sdk/WebView.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr Vec2 kResting{0, 28};
constexpr Vec2 kShowing{0, 0};
constexpr double kSlideSeconds = 0.1;
constexpr double kPauseSeconds = 0.2;

// Three fixed words open screens, an empty url opens the broadcasts, and anything else is taken
// for a web page. `scope` is held by reference until the page's callback, so it must outlive the
// page.
void OpenTarget(const std::string& url, Scope& scope) {
  if (url.empty()) {
    Broadcasts().New();
  } else if (url == "OpenQuiz") {
    Navigate().Open(QuizScreen{});
  } else if (url == "OpenSnatch") {
    Navigate().Open(IndianaScreen{});
  } else if (url == "OpenMatch") {
    Navigate().Open(TournamentScreen{});
  } else {
    // The page may have paid something out.
    Module<WebView>().OpenWebView(url, {scope, [&scope] { Http().GetGameInfo(scope); }});
  }
}

}  // namespace

void Marquee::New() {
  view_ = viewMgr().Create<MarqueeView>(Layer::Lobby);
  BlockBetween(EventMessage::Login_Game, EventMessage::Logout_Game, isAtTable_);
  BlockBetween(EventMessage::Logout_Lobby, EventMessage::Login_Lobby, isLoggedOut_);
}

// Each call guards one flag, and the bar shows only when both are clear: after a logout at a
// table, Login_Lobby alone does not bring it back. `isBlocked` is held by reference, so it must be
// a member.
void Marquee::BlockBetween(Event<> start, Event<> end, bool& isBlocked) {
  const auto block = [this, &isBlocked](bool blocks) {
    isBlocked = blocks;
    view_.root.SetActive(!isAtTable_ && !isLoggedOut_);
    MoveStrip();
  };
  Bus().Listen(life_, start, [block] { block(true); });
  Bus().Listen(life_, end, [block] { block(false); });
}

void Marquee::Broadcast(MarqueeMessage message) {
  queue_.push_back(std::move(message));
  // The head stays queued while it is on show, so a size of 1 means that no coroutine is running.
  // With 2 or more, the running one gets there by itself.
  if (queue_.size() == 1) life_.Run(ShowQueue());
}

Task Marquee::ShowQueue() {
  for (; !queue_.empty(); queue_.pop_front()) co_await Show(queue_.front());
}

Task Marquee::Show(MarqueeMessage message) {
  if (message.delay > 0) co_await Seconds(message.delay);
  // Moving the bar shows it, so it is its holder that hides.
  view_.holder.SetActive(!Broadcasts().isClear());
  SetBroadcastLabel(message);
  Broadcasts().DoChangeTable(message.line);

  view_.strip.Set("progress", 0);
  view_.bar.SetLocalPosition(kResting);
  co_await view_.bar.Move(kSlideSeconds, kShowing);
  co_await Seconds(kPauseSeconds);
  // Set only after the slide and the pause, so that a change of visibility before then does not
  // start the text early.
  scroll_ = {.start = GameTime(), .seconds = message.speed};
  MoveStrip();
  co_await Seconds(message.speed);
  scroll_.reset();
  MoveStrip();
  view_.holder.SetActive(false);
}

// Unseen, at a table, logged out or muted, the text keeps still while its time runs, and draws no
// frames; seen again, it stands where the time has taken it and moves on.
void Marquee::MoveStrip() {
  view_.strip.KillTweens();
  if (!scroll_) return;
  const double elapsed = std::min(GameTime() - scroll_->start, scroll_->seconds);
  // A 10 second text seen again after 4 seconds stands at 0.4 and crosses the rest in 6.
  view_.strip.Set("progress", elapsed / scroll_->seconds);
  if (view_.root.IsActive() && view_.holder.IsActive()) {
    view_.strip.Animate(scroll_->seconds - elapsed, "progress", 1).Ease(Easing::Linear);
  }
}

void Marquee::SetBroadcastLabel(const MarqueeMessage& message) {
  const BroadcastLine& line = message.line;
  view_.lbType.SetLabel(line.type);
  view_.lbName.SetLabel(line.name);
  view_.lbContent.SetLabel(line.content);
  view_.btnName.SetActive(message.isHorn && !line.name.empty() && Navigate().Has<PersonScreen>());
  AddEntry(life_, view_.btnName, PersonScreen{line.senderId});
  // The url is copied, because the click outlives the message.
  AddAudibleClick(life_, view_.bar, [this, url = message.url] { OpenTarget(url, life_); });
}

}  // namespace meja
