/*
 * Lists the players who ask to be friends and sends the player's replies. Show loads the list once
 * an opening; each row's two buttons lead to Answer, which waits for the server and then removes
 * the row and, on acceptance, hands the new friend to the dialog. The rows, the empty notice, the
 * notice of a full list and the red dot all follow requests_, so it is changed before they are
 * updated. Close resets the state for the next opening.
 */
#include "Controller/Dialog/Friends/FriendRequestsTab.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Friends/FriendPart.h"
#include "Controller/PromptBox.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kTouchSeconds = 0.5;
constexpr double kToastSeconds = 1.5;
constexpr double kCloseGap = 0.2;
constexpr int kFirstLimit = 100;
constexpr std::string_view kDot = "friendsRequest";

// This answer names its fields, unlike the positional friend lists. Without a readable id the
// record keeps 0, which Answer takes as no friend to add.
FriendRecord NewFriend(const Json& answer) {
  const std::string socialId = answer["fbuid"].Text();
  return {.playerId = ReadInteger(answer["mid"]).value_or(0),
          .name = answer["nick"].Text(),
          .sex = answer["sex"].Int(),
          .fbUid = socialId == "0" ? std::string() : socialId,
          .onlineState = {std::max(-1, answer["site"].Int(-1))},
          .roomAnte = std::max<int64_t>(0, ReadAmount(answer["ante"], 0)),
          .vipLv = std::max(0, answer["vip"].Int())};
}

}  // namespace

void FriendRequestsTab::Show(FriendsDialog& dialog, Node panel) {
  if (PlaceIn(view_, panel)) {
    // Both notices stay hidden until the answer tells whether either applies.
    view_.noRequests.SetActive(false);
    view_.full.SetActive(false);
  }
  if (!isAsked_) Load(dialog);
}

void FriendRequestsTab::Close() {
  view_ = {};
  requests_.clear();
  // The first limit stands only until a list brings the server's own.
  limit_ = kFirstLimit;
  isAsked_ = false;
}

void FriendRequestsTab::Load(FriendsDialog& dialog) {
  // Set ahead of the answer, so showing the tab again during the wait does not ask twice.
  isAsked_ = true;
  view_.loading.SetActive(true);
  Http().FriendsReqList(dialog.opening(), [this, &dialog](const Json& answer) {
    // A failed list is not asked again in this opening; the alert has said why.
    view_.loading.SetActive(false);
    if (!IsOk(answer)) return;
    // A negative limit becomes 0, which ShowLimit treats as none.
    limit_ = std::max(0, answer["qty"].Int());
    requests_ = ReadStrangers(answer["list"]);
    if (requests_.empty()) PutDotOut(kDot);
    ShowRows(dialog);
  });
}

void FriendRequestsTab::ShowRows(FriendsDialog& dialog) {
  view_.noRequests.SetActive(requests_.empty());
  view_.list.SetRows(dialog.opening(), requests_.size(), RowFill(dialog));
  ShowLimit();
}

std::function<void(Node, int)> FriendRequestsTab::RowFill(FriendsDialog& dialog) {
  return [this, &dialog](Node row, int index) {
    const Stranger& asker = requests_[index];
    const PlayerBadgeView badge{row.Child("Badge")};
    ShowBadge(badge, asker.Badge());
    AddProfileTap(dialog.opening(), row, asker.playerId);
    for (const Reply reply : {Accept, Refuse}) {
      const Node button = row.Child(reply == Accept ? "BtnAccept" : "BtnRefuse");
      // The asker and the reply are copied into the handler: the row's index shifts when rows
      // above leave, and the loop's reply is gone after its pass.
      dialog.AddPartClick(button, [this, &dialog, asker, reply] {
        if (!dialog.IsTouchDelay(kTouchSeconds)) Answer(dialog, asker, reply);
      });
    }
  };
}

// The toast tells what the server did, so it waits for its answer.
void FriendRequestsTab::Answer(FriendsDialog& dialog, Stranger asker, Reply reply) {
  Http().ReplyFriendsReq(
      dialog.opening(), reply, asker.playerId, [this, &dialog, asker, reply](const Json& answer) {
        if (!IsOk(answer)) return;
        Toasts().CreateDropDown(_txt(reply == Accept ? "添加好友成功" : "你已拒绝此玩家的好友请求"),
                                kToastSeconds);
        const FriendRecord added = NewFriend(answer);
        // A friend goes into the dialog's list only on acceptance, with a usable id, and when not
        // listed already. The row leaves after either reply.
        if (reply == Accept && added.playerId > 0 && !dialog.friends().Has(added.playerId)) {
          dialog.AddFriendAtTop(added);
        }
        Remove(dialog, asker.playerId);
        // This comes after Remove, so that answering the last request puts the dot out.
        if (requests_.empty()) PutDotOut(kDot);
      });
}

// The answered row leaves, and those below it close the gap.
void FriendRequestsTab::Remove(FriendsDialog& dialog, int64_t playerId) {
  const auto answered = std::ranges::find_if(
      requests_, [playerId](const Stranger& asker) { return asker.playerId == playerId; });
  // The row may have gone already, for instance when two replies to the same player were both
  // under way.
  if (answered == requests_.end()) return;
  // The index is taken before the erase invalidates the iterator, and RemoveRow then gets the
  // count without that row.
  const auto index = static_cast<int>(answered - requests_.begin());
  requests_.erase(answered);
  view_.list.RemoveRow(dialog.opening(), index, requests_.size(), RowFill(dialog), kCloseGap);
  view_.noRequests.SetActive(requests_.empty());
  ShowLimit();
}

void FriendRequestsTab::ShowLimit() {
  // Without a limit from the server there is none to reach.
  const bool isFull = limit_ > 0 && std::ssize(requests_) >= limit_;
  view_.full.SetActive(isFull);
  if (isFull) {
    view_.fullPrompt.SetLabel(Format(
        _txt("[1C5FF8]请求列表已满,请及时处理[-][000000] ( %s/%s )[-]"), requests_.size(), limit_));
  }
}

}  // namespace meja
