// The one road of every free reward: "Base.getMoneyReward" with a claim type. A record per type
// says how its claim goes; the feature adds its request fields and the work on its own view.
//
//   Claims().Claim(kTaskDaily, *this, {.fields = {.taskId = task.id}, .shown = {opening(), ...}});
#pragma once

#include <functional>
#include <string_view>

#include "Controller/TouchDelay.h"
#include "Http/Data/RewardItems.h"
#include "Http/Http.h"

namespace meja {

enum class ClaimPopup {
  Never,       // The feature tells of the reward in its own way.
  Always,      // Also after its view has gone.
  WhileShown,  // Only while the view's part still runs.
  ByView,      // The view's part shows the record itself, when its own show has ended.
};

struct ClaimKind {
  std::string_view type;
  double touchSeconds = 0;  // A tap this soon after the last accepted one is ignored; 0 for none.
  bool isBusy = false;      // The player waits under the busy overlay.
  bool isGoldOnly = false;  // The answer brings "money", the balance, and "reward", the gold won.
  ClaimPopup popup = ClaimPopup::WhileShown;
  bool needsGold = false;        // The pop-up shows only when the claim brought gold.
  std::string_view reddot = {};  // The red-dot key that goes out with the last reward.
};

namespace claim {

inline constexpr ClaimKind kLoginWeek{.type = "loginweek",
                                      .touchSeconds = 1,
                                      .isBusy = true,
                                      .isGoldOnly = true,
                                      .needsGold = true,
                                      .reddot = "login"};
inline constexpr ClaimKind kLoginWeekSum{
    .type = "loginweeksum", .touchSeconds = 1, .isBusy = true, .reddot = "login"};
inline constexpr ClaimKind kTaskDaily{
    .type = "taskdaily", .touchSeconds = 1.2, .popup = ClaimPopup::Always, .reddot = "task"};
inline constexpr ClaimKind kWelfare{.type = "welfare",
                                    .touchSeconds = 2,
                                    .isBusy = true,
                                    .isGoldOnly = true,
                                    .popup = ClaimPopup::ByView,
                                    .reddot = "welfare"};
// Guarded as the push reward is: a second tap before the overlay masks the tab would claim twice.
inline constexpr ClaimKind kPlayGifts{
    .type = "playgifts", .touchSeconds = 2, .isBusy = true, .reddot = "playGifts"};
inline constexpr ClaimKind kBankrupt{.type = "bankrupt",
                                     .touchSeconds = 1,
                                     .isBusy = true,
                                     .isGoldOnly = true,
                                     .popup = ClaimPopup::Always,
                                     .needsGold = true};
inline constexpr ClaimKind kRegister{
    .type = "register", .touchSeconds = 3, .isGoldOnly = true, .popup = ClaimPopup::Never};
inline constexpr ClaimKind kRecall{
    .type = "recall", .touchSeconds = 2, .isBusy = true, .popup = ClaimPopup::Always};
inline constexpr ClaimKind kPush{
    .type = "push", .touchSeconds = 2, .isBusy = true, .popup = ClaimPopup::Always};
// A gift code: the gold reaches the player however late the answer, the pop-up only an open dialog.
inline constexpr ClaimKind kFansCode{
    .type = "fanscode", .touchSeconds = 3, .isGoldOnly = true, .needsGold = true};
// A mail's reward. The mail tab guards its row buttons itself, and puts out "msgMoney" when it has
// counted the last unclaimed reward mail away.
inline constexpr ClaimKind kMessage{.type = "message"};

}  // namespace claim

struct ClaimSteps {
  RewardClaim fields = {};
  // Whether this claim took the last reward that the red dot stood for. Without it every good
  // claim puts the dot out.
  std::function<bool(const Json& answer)> isLast = {};
  // Runs at every good answer, even after the view has gone: the feature's own records.
  std::function<void(const Json& answer)> applied = {};
  // The view's part, at every answer while its scope lasts, before the pop-up. It may add what
  // runs once the pop-up has closed, or, for `ByView`, show the record itself.
  Callback<const Json&, RewardItems&> shown = {};
};

class RewardClaims {
 public:
  // False when the tap came too soon and nothing was sent.
  bool Claim(const ClaimKind& kind, TouchDelay& taps, ClaimSteps steps);
  // Puts a red dot out and tells the menus and tabs.
  static void ClearDot(std::string_view key);

 private:
  void Apply(const ClaimKind& kind, const ClaimSteps& steps, const Json& answer);

  Scope life_;  // Answers count however late they come.
};

RewardClaims& Claims();

}  // namespace meja
