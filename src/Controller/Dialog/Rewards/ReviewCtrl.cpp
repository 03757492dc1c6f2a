/*
 * Counts lobby logins and consecutive wins in the player cache, and queues the rating prompt once
 * both reach three. AddListener starts the counting and AddReviewAction reads the counters; both
 * stop doing anything once the cache holds the opened mark. While the prompt is up, choice_ keeps
 * the answer that OnClose reports to analytics.
 */
#include "Controller/Dialog/Rewards/ReviewCtrl.h"

#include "Common/ActionQueue.h"
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/GameType.h"
#include "Common/PlayerCache.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/App.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr auto kReview = "Review";
constexpr auto kOpened = "Opened";
constexpr auto kTotalLogin = "TotalLogin";
constexpr auto kContinWin = "ContinWin";
constexpr int64_t kLoginsNeeded = 3;
constexpr int64_t kWinsNeeded = 3;

void CountLogin() { Cache().SetValue(kTotalLogin, Cache().GetNumber(kTotalLogin) + 1); }

}  // namespace

bool ReviewCtrl::IsCounting() const {
  return Config().switches.IsOn("rating") && Cache().GetValue(kReview) != kOpened;
}

void ReviewCtrl::AddListener() {
  // A filled scope means that the listener below already counts this login; going on would count
  // it twice and register a second pair of listeners.
  if (!IsCounting() || !counting_.IsEmpty()) return;
  // The login that is being published now reaches only the listeners that were there before it.
  CountLogin();
  Bus().Listen(counting_, EventMessage::Login_Lobby, [] { CountLogin(); });
  Bus().Listen(counting_, EventMessage::Game_Result, [](bool isWin, GameType type) {
    // Such a result neither adds to the row nor breaks it: two wins, a loss here and another win
    // still make three.
    if (MatchGame(type)) return;
    Cache().SetValue(kContinWin, isWin ? Cache().GetNumber(kContinWin) + 1 : 0);
  });
}

void ReviewCtrl::AddReviewAction() {
  if (!IsCounting()) return;
  if (Cache().GetNumber(kTotalLogin) < kLoginsNeeded) return;
  if (Cache().GetNumber(kContinWin) < kWinsNeeded) return;
  AddAction([this] {
    // Set before the dialog is tried, so IsCounting is false from here on whether or not New
    // succeeds.
    Cache().SetValue(kReview, kOpened);
    if (!New()) DoAction();
  });
}

void ReviewCtrl::OnCreate() {
  choice_ = LogEvent::Review_Close;
  AddClick(view_.btnGo, [this] {
    Choose(LogEvent::Review_Review, [] { Module<App>().OpenURL(Config().appUrl); });
  });
  view_.btnFeedback.SetButton(Navigate().Has<FeedbackScreen>());
  AddClick(view_.btnFeedback, [this] {
    Choose(LogEvent::Review_Feedback, [] { Navigate().Open(FeedbackScreen{}); });
  });
}

void ReviewCtrl::Choose(std::string_view choice, std::function<void()> then) {
  // Must come before Dismiss, because OnClose reports whatever choice_ holds.
  choice_ = choice;
  Dismiss(std::move(then));
}

void ReviewCtrl::OnClose() {
  Module<Analytics>().LogEvent(LogEvent::Event_Review, choice_);
  counting_.Clear();
}

}  // namespace meja
