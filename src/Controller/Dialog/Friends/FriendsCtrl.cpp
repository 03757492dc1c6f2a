/*
 * Runs the friends dialog. OnCreate resets the state of the last opening, starts the listeners and
 * builds the tabs; selecting the first tab fetches the list. ShowFriends loads `friends_`, the
 * store the rows are drawn from, and the refresh, chat pushes, gifts and deletions change that
 * store before they call DrawList. Unread counts come from Chats() and are copied into the
 * records. Friend requests, deletions and chat lines also work while the dialog is closed, so the
 * paths among them that reach the view check IsOpen first.
 */
#include "Controller/Dialog/Friends/FriendsCtrl.h"

#include <algorithm>

#include "Common/BranchConfig.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Friends/FriendChats.h"
#include "Controller/GameCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Host/Io/NetworkManager.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

constexpr double kRowTouchSeconds = 0.5;
constexpr double kToastSeconds = 2;
constexpr double kSendFailedSeconds = 1.5;
constexpr double kDeletedSeconds = 1.5;
constexpr int kLeastLevelForHalls = 3;
constexpr int kReceiveChat = 1;
constexpr int kStopChat = 2;
constexpr int kTextMessage = 1;
// The latest Unix time that a chat line may carry: the year 9999.
constexpr int64_t kLatestLineTime = 253'402'300'799;
constexpr std::string_view kMessageTip = "friendsMessage";

constexpr Color kOnlineColor = Color::Hex(0xffd966);
constexpr Color kOfflineColor = Color::Hex(0xaab2dd);

bool IsHall(GameType game) { return game == GameType::BigSmall || game == GameType::Game99H; }

// Forbidden and No differ in the row's button: Forbidden keeps it live so that a tap can explain
// the ban, while No disables it.
enum class Followable { Yes, Forbidden, No };

Followable FollowOf(const FriendRecord& record) {
  const auto game = record.onlineState.Game();
  if (!game) return Followable::No;
  // The ban is tested before the name, so a banned game that has no name still gives Forbidden and
  // its toast.
  if (BranchConfig::IsUnfollowGame(*game)) return Followable::Forbidden;
  return GameName(*game).empty() ? Followable::No : Followable::Yes;
}

// The result of Send is not used: after a reconnection the kSocketConnected listener sends the
// receive flag again if the list is loaded.
void SendChatFlag(int flag) {
  SetChatMsgFlagReqMsg request;
  request.set_recv_flag(flag);
  Net().Send(GameServerCmd::ChatMsg_FlagReq, request);
}

}  // namespace

void FriendsCtrl::OnCreate() {
  // The same controller serves one opening after another, so each starts by dropping what the last
  // one left.
  friends_.Clear();
  friendLimit_ = kDefaultLimit;
  listAsked_ = refreshStarted_ = firstPushHandled_ = false;
  closeFront_ = {};
  view_.chat.root.SetActive(false);
  chat_.emplace(*this, view_.chat,
                [this](int64_t id, const std::string& text) { return SendLine(id, text); });

  // The key is live only if a feature has registered the panel in FriendsHooks.
  view_.btnAddFriends.SetButton(bool(FriendsHooks().addFriends));
  AddClick(view_.btnAddFriends, [this] {
    if (!FriendsHooks().addFriends) return;
    view_.addFriends.SetActive(true);
    FriendsHooks().addFriends().Show(*this, view_.addFriends);
  });
  Net().Listen<ChatpPushMsg>(opening(), GameServerCmd::FriendChat_Msg_Push,
                             [this](const ChatpPushMsg& push) { OnChatHandler(push); });
  Bus().Listen(opening(), EventMessage::Update_Reddot, [this] { tabs_.DrawDots(); });
  Bus().Listen(opening(), EventMessage::Login_Game, [this] { Dismiss(); });
  // A new connection may have forgotten that this client takes chat.
  Bus().Listen(opening(), kSocketConnected, [this] {
    // Until the list has loaded there is nothing to repeat, as ShowFriends sends the flag itself.
    if (friends_.loaded()) GetChatMsgReq();
  });
  SetTabs();
  // Comes after SetTabs, so that a change of the message dot is drawn on the tabs just built.
  CheckNoReadMsgRemain();
}

void FriendsCtrl::SetTabs() {
  const FlagTable& tips = Config().reddottips;
  // The inner function reads the table when it is called, so the dots follow later changes. It
  // keeps the bare key pointer, which is why the keys are string literals.
  const auto tipOf = [&tips](const char* key) { return [&tips, key] { return tips.IsOn(key); }; };
  std::vector<TabShell::Page> pages{{.id = FriendsParts::Friends,
                                     .panel = view_.myFriends,
                                     .show = [this](Node) { SetMyFriendsView(); },
                                     .putAway = [] {},
                                     .hasDot = tipOf("friendsMessage")}};
  const std::pair<int, Node> slots[] = {{FriendsParts::FriendsRequest, view_.requests},
                                        {FriendsParts::FriendsGift, view_.gifts},
                                        {FriendsParts::FriendsShare, view_.share}};
  // The share tab has no dot of its own.
  const char* tipKeys[] = {"friendsRequest", "friendsGift", nullptr};
  // `slots` and `tipKeys` run in parallel, so a new tab needs an entry at the same index in both.
  for (std::size_t i = 0; i < std::size(slots); ++i) {
    const auto [id, panel] = slots[i];
    const auto found = FriendsHooks().tabs.find(id);
    // The key's node is named by the tab's id: FriendsRequest is 2, so its key is "Tab_2".
    const Node key = view_.tabBar.Child("Tab_" + std::to_string(id));
    panel.SetActive(false);
    key.SetButton(found != FriendsHooks().tabs.end());
    if (found == FriendsHooks().tabs.end()) continue;
    // A copy of the getter, held by the page's functions; the tab's controller is looked up only
    // when one of them runs.
    const auto tab = found->second;
    pages.push_back(
        {.id = id,
         .panel = panel,
         .show = [this, tab](Node shown) { tab().Show(*this, shown); },
         .putAway = [tab] { tab().Hide(); },
         .hasDot = tipKeys[i] ? tipOf(tipKeys[i]) : std::function<bool()>([] { return false; })});
  }
  view_.myFriends.SetActive(false);
  tabs_.SetPages(view_.tabBar, std::move(pages));
  tabs_.BindKeys([this](Node key, std::function<void()> tapped) { AddClick(key, tapped); });
  tabs_.Select(FriendsParts::Friends);
  tabs_.DrawDots();
}

void FriendsCtrl::OnClose() {
  Chats().Save();
  // Closes the registered tabs whether or not they were visited, so a tab's Close must also work
  // without a Show before it.
  for (const auto& [id, tab] : FriendsHooks().tabs) tab().Close();
  if (FriendsHooks().addFriends) FriendsHooks().addFriends().Close();
  tabs_.Forget();
  chat_.reset();
  friends_.Clear();
  // Dropped without being run, as the panels it could put away have just been closed with the
  // rest.
  closeFront_ = {};
  SendChatFlag(kStopChat);
}

bool FriendsCtrl::OnEscape() {
  if (IsFadeOut()) return false;
  soundMgr().PlayEffect(SoundName::Touch);
  // The first press puts away the panel in front; only a press with none there closes the dialog.
  if (closeFront_) {
    BackToMain();
  } else {
    OnCloseClick();
  }
  return false;
}

void FriendsCtrl::AddPartClick(Node button, std::function<void()> handler) {
  AddClick(button, std::move(handler));
}

void FriendsCtrl::PutInFront(std::function<void()> close) {
  // An empty `close` cannot push out a panel that is already in front.
  if (closeFront_ && !close) return;
  // One panel is in front at a time, so the old one closes first. The member is emptied before its
  // function runs, because that function calls BackToMain, which would otherwise run it again
  // without end.
  if (closeFront_) std::exchange(closeFront_, {})();
  closeFront_ = std::move(close);
}

void FriendsCtrl::BackToMain() {
  if (closeFront_) std::exchange(closeFront_, {})();
}

// The friend list.

void FriendsCtrl::SetMyFriendsView() {
  // Only the first visit in an opening asks for the list; later visits find the rows that are
  // already drawn.
  if (std::exchange(listAsked_, true)) return;
  view_.loading.SetActive(true);
  view_.noFriends.SetActive(false);
  view_.friendsFull.SetActive(false);
  Http().GetFriendsList(opening(), [this](const Json& answer) {
    if (IsOk(answer)) ShowFriends(answer);
  });
}

void FriendsCtrl::ShowFriends(const Json& answer) {
  // A negative quantity becomes 0, and with 0 SetFullFriends shows the note whatever the list's
  // size.
  friendLimit_ = std::max(0, answer["qty"].Int());
  std::vector<FriendRecord> records = ReadFriends(answer["list"]);
  // The counts are filled in before Load, so the first drawing already shows them.
  for (FriendRecord& record : records) record.noReadNum = Chats().Unread(record.playerId);
  friends_.Load(std::move(records));
  view_.loading.SetActive(false);
  DrawList();
  view_.list.ResetScroll();
  SetFullFriends();
  // Asked for only after Load, because TakeUnreadCounts passes over pushes that come before the
  // list.
  GetChatMsgReq();
  if (!std::exchange(refreshStarted_, true)) StartRefresh(answer["refresh_interval"].Number());
  DeleteUnuseChatData();
}

// The test reads !(seconds > 0) instead of seconds <= 0 so that NaN stops here too.
void FriendsCtrl::StartRefresh(double seconds) {
  // Without a positive interval the next refresh would follow every answer at once.
  if (!(seconds > 0)) return;
  refresh_.After(seconds, [this, seconds] { RefreshFriendsInfo(seconds); });
}

void FriendsCtrl::RefreshFriendsInfo(double seconds) {
  Http().RefreshFriendsInfo(opening(), [this, seconds](const Json& answer) {
    if (!IsOk(answer)) return;
    // The next wait begins when an answer has come, so requests do not overlap: with an interval
    // of 30 seconds and an answer after 2, they start 32 seconds apart.
    StartRefresh(seconds);
    friends_.Refresh(answer["list"]);
    DrawList();
  });
}

void FriendsCtrl::DrawList() {
  view_.noFriends.SetActive(friends_.size() == 0);
  view_.list.SetRows(opening(), friends_.size(), [this](Node row, int index) {
    if (index < static_cast<int>(friends_.size())) DrawRow(row, friends_.records()[index]);
  });
}

void FriendsCtrl::DrawRow(Node row, const FriendRecord& record) {
  const FriendRowView parts{row};
  const bool online = record.onlineState.IsOnline();
  row.Set("online", online);
  // A row remembers whose badge it shows and redraws it only for another player, which spares the
  // photo at each refresh. What can change for the same friend is set below on every draw.
  if (row.Get("shownId").Int64() != record.playerId) {
    ShowBadge({row}, record.Badge());
    row.Set("shownId", record.playerId);
  }
  parts.iconOnline.SetActive(online);
  parts.position.SetLabel(EscapeMarkup(record.onlineState.Text(record.roomAnte)));
  parts.position.SetColor(online ? kOnlineColor : kOfflineColor);

  const Followable follow = FollowOf(record);
  parts.btnJoin.SetSprite(follow == Followable::Forbidden ? "icon_fllowlimit"
                          : follow == Followable::Yes     ? "icon_fllow"
                                                          : "icon_unfllow");
  parts.btnJoin.SetButton(follow != Followable::No);
  // A gift can be sent once, and only if a feature has registered the sender; the sprite shows the
  // first condition alone.
  const bool maySend = !record.isSentGift && FriendsHooks().sendGift;
  parts.btnSend.SetSprite(record.isSentGift ? "icon_unsend" : "icon_send");
  parts.btnSend.SetButton(maySend);
  // Capped to fit the bubble's two digits: 150 waiting lines show as 99.
  parts.unread.SetLabel(std::to_string(std::min(record.noReadNum, 99)));
  parts.unread.SetActive(record.noReadNum > 0);

  const int64_t id = record.playerId;
  // All four share one handler, which tells them apart by node name; the row itself stands for a
  // tap beside the buttons. They carry the id and not the record, which a refresh or a deletion
  // may move.
  for (const Node& button : {parts.btnJoin, parts.btnChat, parts.btnSend, row}) {
    AddClick(button, [this, button, id] { OnFriendsBtnClick(button, id); });
  }
}

void FriendsCtrl::SetFullFriends() {
  const bool full = static_cast<int>(friends_.size()) >= friendLimit_;
  view_.friendsFull.SetActive(full);
  if (full) {
    view_.lbFull.SetLabel(Format(_txt("[1C5FF8]当前好友数量已达上限[-][000000] ( %s/%s )[-]"),
                                 friends_.size(), friendLimit_));
  }
}

void FriendsCtrl::OnFriendsBtnClick(Node button, int64_t playerId) {
  // The delay is shared by all rows, so a tap on a second friend within half a second of the first
  // is dropped as well.
  if (IsTouchDelay(kRowTouchSeconds)) return;
  const FriendRecord* record = friends_.Find(playerId);
  // The friend may have been removed since the row was drawn.
  if (!record) return;
  if (button.Name() == "BtnJoin") return FollowFriend(*record);
  if (button.Name() == "BtnChat") {
    chat_->Open(*record);
    // Unread lines are noted in three places, the chat store, the record and the message flag, and
    // all three are brought up to date here before the redraw.
    Chats().MarkRead(playerId);
    friends_.Find(playerId)->noReadNum = 0;
    CheckNoReadMsgRemain();
    return DrawList();
  }
  if (button.Name() == "BtnSend") {
    if (FriendsHooks().sendGift) FriendsHooks().sendGift(*this, button.Parent(), *record);
    return;
  }
  OpenProfile(playerId);
}

void FriendsCtrl::FollowFriend(const FriendRecord& record) {
  // Worked out anew, since the friend may have changed games after the button was drawn.
  const Followable follow = FollowOf(record);
  if (follow == Followable::Forbidden) {
    return Toasts().CreateDropDown(_txt("该游戏禁止好友追踪"), kToastSeconds);
  }
  const auto game = record.onlineState.Game();
  if (follow != Followable::Yes || !game) return;
  // Level 2 gets the toast for the two halls, level 3 goes in; other games have no such bar here.
  if (Player().level < kLeastLevelForHalls && IsHall(*game)) {
    return Toasts().CreateDropDown(_txt("要达到Level 3才解锁此游戏哟"), kToastSeconds);
  }
  Games().FllowFriendLoginGame(record.playerId);
}

void FriendsCtrl::AddFriendAtTop(FriendRecord record) {
  // Nothing is lost by leaving early: the list is fetched from the server for each opening.
  if (!IsOpen() || !friends_.loaded()) return;
  record.noReadNum = Chats().Unread(record.playerId);
  if (!friends_.AddAtTop(std::move(record))) return;
  DrawList();
  SetFullFriends();
}

void FriendsCtrl::SetGiftSent(int64_t playerId) {
  FriendRecord* record = friends_.Find(playerId);
  if (!record) return;
  record->isSentGift = true;
  DrawList();
}

// Services that work whether the dialog is open or not.

void FriendsCtrl::AddFriend(int64_t playerId, Callback<> sent) {
  // Bound to life() and not to opening(), so the toast and `sent` still come when the dialog is
  // closed.
  Http().AddFriends(life(), playerId, [sent](const Json& answer) {
    if (!IsOk(answer)) return;
    Toasts().CreateDropDown(_txt("申请成功！请等待对方回复"), kToastSeconds);
    sent();
  });
}

void FriendsCtrl::DeleteFriend(int64_t playerId) {
  Http().DeleteFriend(life(), playerId, [this](const Json& answer) {
    if (!IsOk(answer)) return;
    Boxes().CreateNotice(_txt("删除成功!"), kDeletedSeconds);
    // The row to drop is named by the answer, not by the argument; an answer without a readable id
    // leaves the list as it is.
    if (const auto gone = ReadInteger(answer["tomid"]); gone && IsOpen()) RemoveFriend(*gone);
  });
}

void FriendsCtrl::RemoveFriend(int64_t playerId) {
  if (!friends_.Remove(playerId)) return;
  // If the chat with this friend is open, it is put away before its stored lines go.
  if (chat_ && chat_->partnerId() == playerId) BackToMain();
  // Must follow Remove: the chats kept are those of the ids still in the list. SetFullFriends then
  // takes the note away, for instance when 100 of 100 becomes 99.
  DeleteUnuseChatData();
  DrawList();
  SetFullFriends();
}

// Chat.

void FriendsCtrl::GetChatMsgReq() { SendChatFlag(kReceiveChat); }

std::vector<int64_t> FriendsCtrl::GetRecentChatFriends() { return Chats().RecentPartners(); }

bool FriendsCtrl::SendMsgToFriend(int64_t friendId, const std::string& text) {
  soundMgr().PlayEffect(SoundName::Touch);
  return SendLine(friendId, text);
}

// The chat panel's own send button has already clicked.
bool FriendsCtrl::SendLine(int64_t friendId, const std::string& text) {
  ChatReqMsg request;
  request.set_recv_uid(static_cast<int32_t>(friendId));
  request.set_msg_cont(text);
  request.set_msg_type(kTextMessage);
  if (!Net().Send(GameServerCmd::FriendChat_Msg_Req, request)) {
    Toasts().CreateDropDown(_txt("网络错误，请检查网络后重试!"), kSendFailedSeconds);
    return false;
  }
  const ChatLine line = FriendChats::Line(text, true);
  // Stored only after Send has succeeded, and with 0 unread, since the player wrote the line. This
  // happens with the dialog closed too, so the next opening finds it.
  Chats().Merge(friendId, {line}, 0);
  if (IsOpen()) {
    if (chat_ && chat_->partnerId() == friendId) chat_->Append({line});
    CheckNoReadMsgRemain();
  }
  return true;
}

void FriendsCtrl::OnChatHandler(const ChatpPushMsg& push) {
  const std::optional<int64_t> partner = chat_ ? chat_->partnerId() : std::nullopt;
  for (const MsgArry& sender : push.chat_msg()) {
    const int64_t id = sender.send_uid();
    // Ids that are not positive and the player's own id cannot name a friend's chat.
    if (id <= 0 || id == Player().playerId) continue;
    std::vector<ChatLine> lines;
    for (const MsgInfo& info : sender.msg_info()) {
      // Times outside the range are pulled to its ends: -5 becomes 0.
      const int64_t time = std::clamp<int64_t>(info.msg_time(), 0, kLatestLineTime);
      lines.push_back(FriendChats::Line(info.msg_cont(), false, time));
    }
    if (lines.empty()) continue;
    const bool isPartner = partner == id;
    // Three lines from friend 7 while the chat with 8 is open add 3 unread to 7; three from 8 add
    // none and go straight into the panel.
    Chats().Merge(id, lines, isPartner ? 0 : static_cast<int>(lines.size()));
    if (isPartner) chat_->Append(lines);
  }
  // Before the list has loaded every stored chat would look like a stranger's; the list's own
  // clean-up follows its load.
  if (!std::exchange(firstPushHandled_, true) && friends_.loaded()) DeleteUnuseChatData();
  TakeUnreadCounts();
  CheckNoReadMsgRemain();
}

void FriendsCtrl::TakeUnreadCounts() {
  if (!friends_.loaded()) return;
  const std::optional<int64_t> partner = chat_ ? chat_->partnerId() : std::nullopt;
  for (const int64_t id : friends_.Ids()) {
    // The friend being read keeps the 0 set when the chat was opened. With no chat open `partner`
    // is empty and differs from every id, so all are updated.
    if (id != partner) friends_.Find(id)->noReadNum = Chats().Unread(id);
  }
  DrawList();
}

void FriendsCtrl::CheckNoReadMsgRemain() {
  if (!IsOpen()) return;
  // The friends tab's dot reads this same flag, and the event makes the open dialog draw it anew.
  Config().reddottips.Set(kMessageTip, Chats().AnyUnread() ? 1 : 0);
  Bus().Publish(EventMessage::Update_Reddot, false);
}

void FriendsCtrl::DeleteUnuseChatData() {
  if (!friends_.loaded()) return;
  // The chats dropped may have held the last unread lines, so the flag is worked out again, but
  // only if KeepOnly reports a change.
  if (Chats().KeepOnly(friends_.Ids())) CheckNoReadMsgRemain();
}

}  // namespace meja
