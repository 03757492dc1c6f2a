/*
 * Fetches the friend list behind a loading cover, narrows it as the player types and publishes the
 * one chosen record. `records_` holds the answer and `matches_` holds indices into it, so a new
 * list needs a new filter run before its rows are drawn. `chosen_` holds a player id instead of an
 * index, so a choice survives a change of filter even while its row is hidden. A change of filter
 * or of choice ends in ShowMatches, which binds the rows again.
 */
#include "Controller/Dialog/Friends/FriendSelectCtrl.h"

#include <algorithm>
#include <cctype>

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Bank/ShareGame.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/PlayerBadge.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kPromptSeconds = 2;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower takes no negative value but EOF, and a byte of a UTF-8 name may be a negative
  // char, hence the inner cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

bool FriendSelectCtrl::Matches(const FriendRecord& record, std::string_view typed) {
  if (typed.empty()) return true;
  const std::string wanted = Lower(typed);
  // The filter may sit anywhere in the id's digits: "23" finds player 1234.
  return std::to_string(record.playerId).find(wanted) != std::string::npos ||
         Lower(record.name).find(wanted) != std::string::npos;
}

Json FriendSelectCtrl::ToJson(const FriendRecord& record) {
  return {{"playerId", record.playerId},
          {"name", record.name},
          {"sex", record.sex},
          {"fbUid", record.fbUid},
          {"onlineState", record.onlineState.value}};
}

void FriendSelectCtrl::OnCreate() {
  records_.clear();
  matches_.clear();
  chosen_.reset();
  view_.input.SetInput("");
  // All four stay hidden until ShowFriends picks between the list and the empty note; a failed
  // answer leaves them so.
  for (const Node& part : {view_.input, view_.list, view_.noFriend, view_.btnConfirm}) {
    part.SetActive(false);
  }
  view_.list.ClearRows();
  Loading().DoCall(
      [this] {
        Http().GetFriendsList(opening(), [this](const Json& answer) {
          // Stops before the answer is judged, so that a failed one lifts the cover too.
          Loading().DoStop();
          if (IsOk(answer)) ShowFriends(answer);
        });
      },
      LoadingCtrl::kUsualDelay, {}, true);
}

void FriendSelectCtrl::OnClose() {
  // The answer's callback ends with the opening, so a close in mid-request has to lift the cover
  // here.
  Loading().DoStop();
  records_.clear();
  matches_.clear();
  chosen_.reset();
}

void FriendSelectCtrl::ShowFriends(const Json& answer) {
  records_ = ReadFriends(answer["list"]);
  const bool none = records_.empty();
  view_.noFriend.SetActive(none);
  view_.btnConfirm.SetActive(!none);
  view_.input.SetActive(!none);
  view_.list.SetActive(!none);
  if (none) {
    AddClick(view_.btnFBShare, [this] { ShareGame(opening()); });
  } else {
    AddClick(view_.btnConfirm, [this] { OnConfirmBtnClick(); });
  }
  view_.input.On("edited", opening(), [this] { OnSearchValueChange(); });
  view_.input.On("accepted", opening(), [this] { OnSearchValueChange(); });
  // OnCreate emptied the input, so this first run matches every friend and fills the list.
  OnSearchValueChange();
}

void FriendSelectCtrl::OnSearchValueChange() {
  if (records_.empty()) return;
  const std::string typed = view_.input.Input();
  matches_.clear();
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (Matches(records_[i], typed)) matches_.push_back(i);
  }
  ShowMatches();
  // Only a new filter goes back to the top; a tap on a row redraws through ShowMatches and keeps
  // its place.
  view_.list.ResetScroll();
}

void FriendSelectCtrl::ShowMatches() {
  view_.list.SetRows(opening(), matches_.size(), [this](Node row, int index) {
    if (index >= static_cast<int>(matches_.size())) return;
    const FriendRecord& record = records_[matches_[index]];
    const bool online = record.onlineState.IsOnline();
    row.Set("online", online);
    row.Child("IconOnline").SetActive(online);
    row.Child("LbUid").SetLabel(
        Format("[%s]UID:%s[-]", online ? "706CB2" : "3D3D3D", record.playerId));
    row.Child("LbName").SetLabel(
        Format("[%s]%s[-]", online ? "683212" : "3D3D3D", EscapeMarkup(record.name)));
    const BadgePlayer badge = record.Badge();
    row.Child("Photo").SetUserPhoto(badge.sex, badge.avatar);
    row.Child("IconSelect")
        .SetSprite(chosen_ == record.playerId ? "icon_selected" : "icon_selectbg");
    // The id is copied, because `record` refers into `records_`, which OnClose empties.
    AddClick(row, [this, id = record.playerId] { OnSelectedClick(id); });
  });
}

void FriendSelectCtrl::OnSelectedClick(int64_t playerId) {
  // A second tap on the chosen friend clears the choice: with 7 chosen, 7 gives none and 9 gives
  // 9.
  chosen_ = chosen_ == playerId ? std::nullopt : std::optional(playerId);
  ShowMatches();
}

void FriendSelectCtrl::OnConfirmBtnClick() {
  // Searches `records_` and not `matches_`, so a chosen friend whom the filter now hides can still
  // be confirmed.
  const auto found =
      chosen_ ? std::ranges::find(records_, *chosen_, &FriendRecord::playerId) : records_.end();
  if (found == records_.end()) {
    return Toasts().CreateDropDown(_txt("请选择一位好友"), kPromptSeconds);
  }
  // Copied before Dismiss, since OnClose clears `records_` and would leave `found` dangling.
  const Json chosen = ToJson(*found);
  Dismiss();
  Bus().Publish(EventMessage::Select_Friend, chosen);
}

}  // namespace meja
