/*
 * Fetches the player's friends for the visit and lets one be chosen, either by a tap on a card or
 * by a search for an id. Both ways end in chosen_, which the owner reads through chosen(). Beside
 * it, chosenIndex_ is set only for a choice from the list and decides which card bears the mark. A
 * change of the choice redraws the list and then calls changed_. Search looks through the friends
 * already loaded and asks the server nothing.
 */
#include "Controller/Dialog/Bank/FriendChooser.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Bank/ShareGame.h"
#include "Controller/Dialog/Friends/FriendRecord.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr std::size_t kColumns = 2;

std::vector<BankFriend> ReadBankFriends(const Json& list) {
  std::vector<BankFriend> friends;
  for (const FriendRecord& record : ReadFriends(list)) {
    friends.push_back({.playerId = record.playerId,
                       .name = record.name,
                       .sex = record.sex,
                       .socialId = record.fbUid,
                       .isOnline = record.onlineState.IsOnline()});
  }
  return friends;
}

void FillCard(const BankFriendCardView& card, const BankFriend& person, bool isMarked) {
  card.root.Set("online", person.isOnline);
  card.lbName.SetLabel(EscapeMarkup(person.name));
  card.lbId.SetLabel(Format("ID %s", person.playerId));
  card.onlineIcon.SetActive(person.isOnline);
  card.lbState.SetLabel(person.isOnline ? "Online" : "Offline");
  card.mark.SetActive(isMarked);
  person.ShowPhoto(card.photo);
}

}  // namespace

void BankFriend::ShowPhoto(Node photo) const {
  photo.SetUserPhoto(sex, Player().GetAvatarUrl(playerId, socialId));
}

FriendChooser::FriendChooser(BankVisit& visit, BankFriendsView view, std::function<void()> changed)
    : visit_(visit), view_(std::move(view)), changed_(std::move(changed)) {
  using enum BankVisit::Sound;
  visit_.AddClick(view_.btnClose, [this] { visit_.CloseOverlay(view_.root); });
  visit_.AddClick(view_.btnSearch, [this] { Search(); });
  visit_.AddClick(view_.btnAllFriends, [this] { ShowSearchResult(false); });
  // Silent, because Confirm plays the touch sound itself, and only when a friend is chosen.
  visit_.AddClick(
      view_.btnConfirm, [this] { Confirm(); }, Silent);
  visit_.AddClick(
      view_.btnShare, [this] { ShareGame(visit_.life()); }, Silent);
}

void FriendChooser::Open() {
  view_.root.ShowWindow(kWindowSeconds);
  visit_.front = BankVisit::Window::Friends;
  // The flag goes up before the request is sent, so every later opening only shows the window.
  if (std::exchange(hasAsked_, true)) return;
  Http().GetFriendsList(visit_.opening(),
                        visit_.Await({}, [this](const Json& answer) { ShowFriends(answer); }));
}

void FriendChooser::ShowFriends(const Json& answer) {
  friends_ = ReadBankFriends(answer["list"]);
  view_.noFriends.SetActive(friends_.empty());
  view_.btnConfirm.SetActive(!friends_.empty());
  ShowList();
}

void FriendChooser::ShowList() {
  // Rounds up: 5 friends give (5 + 1) / 2 = 3 rows, and no friends give none.
  const std::size_t rows = (friends_.size() + kColumns - 1) / kColumns;
  view_.list.SetRows(visit_.opening(), rows, [this](Node row, int rowIndex) {
    // Row 2 starts at friend 4. This holds only while each row has kColumns cards.
    std::size_t index = rowIndex * kColumns;
    for (const Node& card : row.Children()) FillListCard(card, index++);
  });
}

void FriendChooser::FillListCard(Node card, std::size_t index) {
  // With 5 friends the second card of row 2 has index 5 and is hidden. The return below also keeps
  // friends_[index] in range.
  card.SetActive(index < friends_.size());
  if (index >= friends_.size()) return;
  // An empty chosenIndex_ equals no index, so then no card is marked.
  FillCard({card}, friends_[index], index == chosenIndex_);
  visit_.AddClick(card, [this, index] { Toggle(index); });
}

void FriendChooser::Toggle(std::size_t index) {
  if (index == chosenIndex_) return DropListChoice();
  chosenIndex_ = index;
  chosen_ = friends_[index];
  ShowList();
  changed_();
}

void FriendChooser::DropListChoice() {
  // A friend found by id has no index, so the choice survives and changed_ does not run.
  if (!chosenIndex_) return;
  chosenIndex_.reset();
  chosen_.reset();
  ShowList();
  changed_();
}

void FriendChooser::Search() {
  const auto wanted = ToInteger(view_.inputId.Input());
  // Text that is not a number gets the same notice as an id that no friend has.
  const auto found =
      wanted ? std::ranges::find(friends_, *wanted, &BankFriend::playerId) : friends_.end();
  if (found == friends_.end()) return ShowBankNotice(_txt("你没有该好友"));
  FillCard(view_.found, *found, false);
  ShowSearchResult(true);
  chosen_ = *found;
  // Or the list would go on marking a friend whom the transfer does not pay.
  chosenIndex_.reset();
  ShowList();
  changed_();
}

void FriendChooser::ShowSearchResult(bool isShown) const {
  view_.searchResult.SetActive(isShown);
  view_.list.SetActive(!isShown);
}

void FriendChooser::Confirm() {
  if (!chosen_) return ShowBankNotice(_txt("请选择一位好友"));
  soundMgr().PlayEffect(SoundName::Touch);
  visit_.CloseOverlay(view_.root);
}

}  // namespace meja
