// The two piece dialogs of the scratch cards, each opened from a piece's slot with its record:
// asking friends for a missing piece by private chat, and giving a spare one to a friend.
#pragma once

#include <optional>
#include <vector>

#include "Controller/Dialog.h"
#include "View/Dialog/Scraping/ScrapingView.h"

namespace meja {

class ScrapingCallFriendCtrl : public Dialog<ScrapingCallFriendView, Json> {
 public:
  static constexpr int kPreselected = 3;

  // Without a piece record it only logs.
  bool New(Json piece);

 private:
  void OnCreate() override;
  void OnClose() override;

  void ShowFriends(const Json& answer);
  void Toggle(int64_t playerId, Node slot);
  void OnSend();

  std::vector<int64_t> selected_;  // In the order chosen.
};

class ScrapingSendFriendCtrl : public Dialog<ScrapingSendFriendView, Json> {
 public:
  // Without a piece record it only logs.
  bool New(Json piece);

 private:
  void OnCreate() override;
  void OnClose() override;

  void ShowRecent(const Json& answer);
  void ShowTarget(const Json& record);
  void OnFriendPicked(const Json& picked);
  void OnSend();

  int pieceId_ = 0;
  std::optional<int64_t> target_;
};

}  // namespace meja
