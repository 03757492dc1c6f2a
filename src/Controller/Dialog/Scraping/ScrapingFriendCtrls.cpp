/*
 * Holds the two dialogs behind a piece's slot: one asks friends for the piece by chat, the other
 * gives it to a friend. Both take the piece's record as their request, refuse one without an id,
 * and fill a fixed number of slots with friends the server proposes. Sending closes the dialog, so
 * what follows uses copied values and requests tied to life(). Chat and the list of recent friends
 * are reached through Navigator steps, which hand their result back through a reference before
 * Open returns. A completed gift passes its answer to ScrapingCtrl, which redraws its slots.
 */
#include "Controller/Dialog/Scraping/ScrapingFriendCtrls.h"

#include <algorithm>

#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Scraping/ScrapingCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kSendTouchSeconds = 1;
constexpr double kToastSeconds = 2;
constexpr double kSendFadeSeconds = 0.2;
constexpr Color kUnselectedName{0.66, 0.4, 0.15};
constexpr Color kSelectedName{0.18, 0.49, 0.19};

void Busy(const std::function<void()>& send) {
  Loading().DoCall(send, LoadingCtrl::kUsualDelay, {}, true);
}

void Toast(std::string_view key) { Toasts().CreateDropDown(_txt(key), kToastSeconds); }

// The nick and the avatar of a friend that the server proposes.
void ShowFriend(Node slot, const Json& entry) {
  // Players choose their own nicks, so markup in them is escaped before it reaches the label.
  slot.Child("LbName").SetLabel(EscapeMarkup(entry["nick"].Text()));
  slot.Child("Photo").SetUserPhoto(
      entry["sex"].Int(), Player().GetAvatarUrl(entry["mid"].Int64(), entry["fbuid"].Text()));
}

std::vector<Json> Entries(const Json& answer, std::size_t most) {
  std::vector<Json> entries;
  for (const Json& entry : answer["list"].Items()) {
    if (entries.size() == most) break;
    // Entries without a readable mid are skipped and don't use up a place: with most 3, a list of
    // good, bad, good, good still gives three. Callers can then read mid without checking it.
    if (entry.IsObject() && ReadInteger(entry["mid"])) entries.push_back(entry);
  }
  return entries;
}

// Both dialogs send the id to the server, so a record without one is logged and New returns false
// before anything opens.
bool IsPieceRecord(const Json& piece, std::string_view dialog) {
  if (piece.IsObject() && ReadInteger(piece["id"])) return true;
  logError(Format("invalid data in function %s.New", dialog));
  return false;
}

}  // namespace

// Asking friends for a piece.

bool ScrapingCallFriendCtrl::New(Json piece) {
  return IsPieceRecord(piece, "ScrapingCallFriendCtrl") && Dialog::New(std::move(piece));
}

void ScrapingCallFriendCtrl::OnCreate() {
  // The dialog object is used again for each opening, and the preselection in ShowFriends counts
  // on an empty list.
  selected_.clear();
  for (int number = 1; number <= ScrapingCallFriendView::kSlots; ++number) {
    view_.Friend(number).SetActive(false);
  }
  view_.noFriend.SetActive(false);
  view_.textInput.SetInput("");
  AddClick(view_.btnSend, [this] { OnSend(); });
  Busy([this] {
    Http().ScratchRandomFriends(opening(), [this](const Json& a) { ShowFriends(a); });
  });
}

void ScrapingCallFriendCtrl::OnClose() { Loading().DoStop(); }

void ScrapingCallFriendCtrl::ShowFriends(const Json& answer) {
  Loading().DoStop();
  if (!IsOk(answer)) return;
  const std::vector<Json> entries = Entries(answer, ScrapingCallFriendView::kSlots);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Node slot = view_.Friend(static_cast<int>(i) + 1);
    const int64_t id = entries[i]["mid"].Int64();
    slot.SetActive(true);
    slot.SetSprite("item_unselected");
    slot.Child("LbName").SetColor(kUnselectedName);
    ShowFriend(slot, entries[i]);
    AddClick(slot, [this, id, slot] { Toggle(id, slot); });
  }
  // The first friends are selected through Toggle, just as a tap would do it, so the list and the
  // look of the slots agree. The min covers answers with fewer friends than kPreselected.
  for (std::size_t i = 0; i < std::min<std::size_t>(entries.size(), kPreselected); ++i) {
    soundMgr().PlayEffect(SoundName::Touch);
    Toggle(entries[i]["mid"].Int64(), view_.Friend(static_cast<int>(i) + 1));
  }
  view_.noFriend.SetActive(entries.empty());
  const std::string name = request_["name"].Text();
  view_.textInput.SetInput(Format(_txt("江湖救急，只差一%s，送我一%s，涌泉相报"), name, name));
}

// New choices go to the end, so the list keeps the order of the taps. Tapping A, B and then A
// again leaves only B, who becomes the first to be written to in OnSend.
void ScrapingCallFriendCtrl::Toggle(int64_t playerId, Node slot) {
  const auto found = std::ranges::find(selected_, playerId);
  const bool isSelected = found == selected_.end();
  if (isSelected) {
    selected_.push_back(playerId);
  } else {
    selected_.erase(found);
  }
  slot.SetSprite(isSelected ? "item_selected" : "item_unselected");
  slot.Child("LbName").SetColor(isSelected ? kSelectedName : kUnselectedName);
}

void ScrapingCallFriendCtrl::OnSend() {
  if (selected_.empty()) return Toast("请选择至少一个玩家");
  const std::string text = view_.textInput.Input();
  if (text.empty()) return Toast("请输入您想发送的消息");
  // Checked last, so taps that only bring up a toast don't reach the touch delay.
  if (IsTouchDelay(kSendTouchSeconds)) return;
  // The first line tells whether the chat can go out at all. While the socket is down nothing is
  // sent, nothing stored and nothing announced: the player reads the network prompt and may try
  // again.
  bool isSent = false;
  Navigate().Open(SendChatLineStep{selected_.front(), text, isSent});
  if (!isSent) return;
  // The choice and the piece's id are copied before Dismiss, so the rest does not depend on what
  // closing leaves in the dialog.
  const std::vector<int64_t> asked = selected_;
  const int pieceId = request_["id"].Int();
  Dismiss();
  // Tied to life(), since the opening has just ended and the toast should still appear.
  Http().ScratchCacheChatFriends(life(), pieceId, asked, [](const Json& answer) {
    if (IsOk(answer)) Toast("发送成功,请关注您的好友回信");
  });
  // Starts at 1 because the first friend already has the line: of three friends, 1 and 2 are left.
  // Their results are not looked at.
  for (std::size_t i = 1; i < asked.size(); ++i) {
    bool sent = false;
    Navigate().Open(SendChatLineStep{asked[i], text, sent});
  }
}

// Giving a piece.

bool ScrapingSendFriendCtrl::New(Json piece) {
  return IsPieceRecord(piece, "ScrapingSendFriendCtrl") && Dialog::New(std::move(piece));
}

void ScrapingSendFriendCtrl::OnCreate() {
  pieceId_ = request_["id"].Int();
  target_.reset();
  view_.debrisIcon.SetSpriteOr(request_["icon"].Text());
  view_.debrisName.SetLabel(request_["name"].Text());
  view_.targetName.SetLabel("");
  view_.targetPhoto.SetActive(false);
  view_.iconAdd.SetActive(true);
  view_.lbPrompt.SetActive(false);
  // Stays hidden until ShowTarget has a friend who can still receive a gift today.
  view_.btnSend.SetActive(false);
  view_.noFriend.SetActive(false);
  for (int number = 1; number <= ScrapingSendFriendView::kRecentSlots; ++number) {
    view_.Recent(number).SetActive(false);
  }
  AddClick(view_.target, [] { Navigate().Open(FriendPickerScreen{}); });
  AddClick(view_.btnSend, [this] { OnSend(); });
  // Tied to the opening, because the event is public and a pick should reach this dialog only
  // while it is open.
  Bus().Listen(opening(), EventMessage::Select_Friend,
               [this](const Json& picked) { OnFriendPicked(picked); });
  Busy([this] {
    std::vector<int64_t> recent;
    // The step fills the list before Open returns, so the request below can already send it.
    Navigate().Open(RecentChatFriendsStep{recent});
    Http().ScratchRecentFriends(opening(), recent, [this](const Json& a) { ShowRecent(a); });
  });
}

void ScrapingSendFriendCtrl::OnClose() {
  Loading().DoStop();
  target_.reset();
}

void ScrapingSendFriendCtrl::ShowRecent(const Json& answer) {
  Loading().DoStop();
  if (!IsOk(answer)) return;
  const std::vector<Json> entries = Entries(answer, ScrapingSendFriendView::kRecentSlots);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Node slot = view_.Recent(static_cast<int>(i) + 1);
    slot.SetActive(true);
    ShowFriend(slot, entries[i]);
    // The entry is copied into the handler, since the list ends with this method while the slot
    // stays clickable.
    AddClick(slot, [this, entry = entries[i]] { ShowTarget(entry); });
  }
  view_.noFriend.SetActive(entries.empty());
}

void ScrapingSendFriendCtrl::ShowTarget(const Json& record) {
  view_.targetPhoto.SetActive(true);
  ShowFriend(view_.target, record);
  view_.iconAdd.SetActive(false);
  const int64_t sent = record["sent_times"].Int64();
  const int64_t limit = record["send_limit"].Int64();
  // Stops the fade of the previous target. Otherwise a friend at the limit, followed within 0.2
  // seconds by one who is not, could have the button hidden again when the first fade ends.
  view_.btnSend.KillTweens();
  // Having sent 2 of 3 offers the button, while 3 of 3 shows the prompt and fades the button out.
  // A limit of 0 refuses as well.
  if (sent >= limit) {
    view_.sendTo.PlayAnimation("back");
    view_.lbPrompt.SetLabel(Format(_txt("本日已赠送给该玩家%s/%s次"), sent, limit));
    view_.lbPrompt.SetActive(true);
    view_.btnSend.SetButton(false);
    view_.btnSend.Alpha(kSendFadeSeconds, 0).Then(opening(), [this] {
      view_.btnSend.SetActive(false);
    });
  } else {
    view_.btnSend.SetActive(true);
    view_.btnSend.SetButton(true);
    view_.btnSend.PlayTween();
    view_.btnSend.SetAlpha(0);
    view_.btnSend.Alpha(kSendFadeSeconds, 1);
    view_.sendTo.PlayTween();
    view_.lbPrompt.SetActive(false);
  }
  target_ = record["mid"].Int64();
}

void ScrapingSendFriendCtrl::OnFriendPicked(const Json& picked) {
  const std::optional<int64_t> id = ReadInteger(picked["playerId"]);
  if (!picked.IsObject() || !id) return;
  view_.targetPhoto.SetActive(true);
  view_.targetName.SetLabel(EscapeMarkup(picked["name"].Text()));
  view_.targetPhoto.SetUserPhoto(picked["sex"].Int(),
                                 Player().GetAvatarUrl(*id, picked["fbUid"].Text()));
  view_.iconAdd.SetActive(false);
  view_.lbPrompt.SetActive(false);
  view_.btnSend.KillTweens();
  // The picker's record is not used for the day's gift count, so the button is hidden until the
  // server has answered for this one friend and ShowTarget decides.
  view_.btnSend.SetActive(false);
  Busy([this, id = *id] {
    Http().ScratchRecentFriends(opening(), {id}, [this](const Json& answer) {
      Loading().DoStop();
      if (!IsOk(answer)) return;
      const std::vector<Json> entries = Entries(answer, 1);
      if (!entries.empty()) ShowTarget(entries.front());
    });
  });
}

void ScrapingSendFriendCtrl::OnSend() {
  if (IsTouchDelay(kSendTouchSeconds) || !target_) return;
  const int pieceId = pieceId_;
  const int64_t target = *target_;
  // Must come after the copies and before Busy: OnClose resets target_ and stops the loading,
  // which would end the indicator of the gift itself.
  Dismiss();
  Busy([this, pieceId, target] {
    Http().ScratchSendPuzzle(life(), pieceId, target, [](const Json& answer) {
      Loading().DoStop();
      if (!IsOk(answer)) return;
      Toast("赠送成功");
      // The answer carries the pieces after the gift; if the scratch dialog has been closed
      // meanwhile, UpdateDebris ignores them.
      Module<ScrapingCtrl>().UpdateDebris(answer);
    });
  });
}

}  // namespace meja
