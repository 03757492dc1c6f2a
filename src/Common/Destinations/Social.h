// Navigator's destinations in friends, profile, settings and customer service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Navigator.h"
#include "Host/Runtime/Scope.h"

namespace meja {

struct FriendsScreen {};
// The wealth rank, on all players (1) or the player's friends (2); any other tab means the first.
struct RankScreen {
  int tabId = 1;
};
struct SettingsScreen {};
// Scratch cards.
struct ScrapingScreen {};

// A player's profile.
struct PersonScreen {
  std::optional<int64_t> playerId = {};  // The signed-in player when absent.
};

struct FeedbackScreen {
  enum class Topic { HotRoot = 1, PayRoot = 2, FriendRoot = 3, ElseRoot = 4 };
  enum class Page { FAQRoot = 1, QuestionRoot = 2 };

  Topic tabId = Topic::HotRoot;
  Page tabRootId = Page::FAQRoot;
};

// The choice of one friend, which comes back as Select_Friend.
struct FriendPickerScreen {};

// Sends a friend request; `sent` runs when the server has accepted it.
struct AddFriendStep {
  int64_t playerId;
  Callback<> sent = {};
};

// Ends a friendship, without waiting for the server's answer.
struct DeleteFriendStep {
  int64_t playerId;
};

// The friends dialog asks the server for the private messages that are waiting. `fetched` is left
// false when the dialog is not open.
struct FetchChatMessagesStep {
  bool& fetched;
};

// A private chat line to a friend, as the chat sends it. `sent` is left false, with the network
// prompt and nothing stored, while the socket is down.
struct SendChatLineStep {
  int64_t friendId;
  std::string text;
  bool& sent;
};

// The ids of up to five recent chat partners, newest first.
struct RecentChatFriendsStep {
  std::vector<int64_t>& ids;
};

}  // namespace meja
