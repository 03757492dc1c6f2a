// The window in which the receiver of a transfer is chosen, from the list or by id.
#pragma once

#include <optional>
#include <vector>

#include "Controller/Dialog/Bank/BankVisit.h"
#include "View/Dialog/Bank/BankView.h"

namespace meja {

struct BankFriend {
  void ShowPhoto(Node photo) const;

  int64_t playerId = 0;
  std::string name;
  int sex = 0;
  std::string socialId;
  bool isOnline = false;
};

class FriendChooser {
 public:
  // `changed` runs at every change of the choice, confirmed or not.
  FriendChooser(BankVisit& visit, BankFriendsView view, std::function<void()> changed);

  const std::optional<BankFriend>& chosen() const { return chosen_; }
  // The friends are asked for once a visit.
  void Open();
  // A friend who was only found by id stays chosen.
  void DropListChoice();

 private:
  void ShowFriends(const Json& answer);
  void ShowList();
  void FillListCard(Node card, std::size_t index);
  void Toggle(std::size_t index);
  void Search();
  void ShowSearchResult(bool isShown) const;
  void Confirm();

  BankVisit& visit_;
  BankFriendsView view_;
  std::function<void()> changed_;
  bool hasAsked_ = false;
  std::vector<BankFriend> friends_;
  std::optional<BankFriend> chosen_;
  std::optional<std::size_t> chosenIndex_;  // Only for a friend chosen from the list.
};

}  // namespace meja
