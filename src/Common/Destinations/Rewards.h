// Navigator's destinations in rewards, events, the lottery and sports guessing.
#pragma once

#include <optional>

#include "Common/Navigator.h"
#include "Host/Runtime/Json.h"

namespace meja {

class Node;

struct RegisterRewardScreen {};
struct RecallGiftScreen {};
struct PushRewardScreen {};

struct FreeGoldScreen {
  static constexpr int kLogInRewardTab = 3;

  std::optional<int> tabId = {};  // The first tab with a red dot when absent.
};

struct ActivityScreen {};
struct LuckwheelScreen {};
struct MonopolyScreen {};
struct VideoAdScreen {};
// The bankrupt relief's video, which the video offer runs for a bankrupt player whose own videos
// are used up.
struct BankruptVideoStep {};

// Each of these three shows something or runs the next queued action.
struct DailyActivityStep {};
struct BankruptCheckStep {};
struct GuideStep {};

// After a sign-in, the rating prompt and the win-streak share start counting.
struct WatchForReviewStep {};
struct WatchWinStreakStep {};
// After a game, each queues its dialog when that is due.
struct QueueReviewStep {};
struct QueueStreakShareStep {};

// Puts the running room activity's button, if there is one, under the holder.
struct ShowRoomActivityStep {
  const Node& holder;
};

// A purchase of the play gift's offer was delivered.
struct PlayGiftPaidStep {};

// Sports guessing.
struct QuizScreen {};
// The lottery hall.
struct IndianaScreen {};
// One issue of a lottery item. The records open it without a hall slot.
struct IndianaItemScreen {
  Json gid;
  Json bid;
  Json gpos;
  std::optional<int> slot;
};
// The player's lottery entries and prize claims.
struct IndianaRecordScreen {};
// A buy on the item page closed the sale of the item in this hall slot.
struct IndianaSaleClosedStep {
  int slot;
};
// The lottery records' red flag changed.
struct IndianaRecordDotStep {
  int flag;
};

// The server has changed an item of the lottery hall.
struct IndianaUpdateStep {
  enum class Kind { Times = 3, Result = 4, Next = 5 };

  Kind kind;
  Json item;
};

}  // namespace meja
