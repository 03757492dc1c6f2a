/*
 * Shows one friend's conversation over the friends dialog and takes the player's input. Open
 * copies the stored lines into lines_, and Redraw builds the rows from that copy; Append extends
 * it with lines that are already stored, so the store is not read again. partner_ doubles as the
 * open flag: sending, appending and deleting do nothing without it.
 */
#include "Controller/Dialog/Friends/FriendChatPanel.h"

#include "Common/Functions.h"
#include "Controller/BaseCtrl.h"
#include "Controller/Dialog/Friends/FriendsTab.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kNoChatSeconds = 2;

}  // namespace

FriendChatPanel::FriendChatPanel(FriendsDialog& dialog, FriendChatView view,
                                 std::function<bool(int64_t, const std::string&)> send)
    : dialog_(dialog), view_(std::move(view)), send_(std::move(send)), fade_(dialog.opening()) {
  dialog_.AddPartClick(view_.btnBack, [this] { dialog_.BackToMain(); });
  dialog_.AddPartClick(view_.btnDelete, [this] { AskToDelete(); });
  dialog_.AddPartClick(view_.btnSend, [this] { Send(); });
  view_.input.On("accepted", dialog_.opening(), [this] { Send(); });
}

std::optional<int64_t> FriendChatPanel::partnerId() const {
  if (!partner_) return std::nullopt;
  return partner_->playerId;
}

void FriendChatPanel::Open(const FriendRecord& partner) {
  partner_ = partner;
  // An earlier close may still be fading, and its last step would hide the window just opened, so
  // that step is dropped first.
  fade_.Clear();
  dialog_.PutInFront([this] { CloseChatView(); });
  view_.root.ShowWindow(kWindowSeconds);
  view_.titleLabel.SetLabel(EscapeMarkup(partner.name));
  const BadgePlayer badge = partner.Badge();
  view_.titlePhoto.SetUserPhoto(badge.sex, badge.avatar);
  view_.input.SetInput("");
  lines_ = Chats().Lines(partner.playerId);
  Redraw();
}

void FriendChatPanel::CloseChatView() {
  // The partner goes before the fade starts, so IsOpen is false while the window is still on
  // screen.
  partner_.reset();
  lines_.clear();
  view_.list.ClearRows();
  view_.root.CloseWindow(kWindowSeconds).Then(fade_, [view = view_.root] {
    view.SetActive(false);
  });
}

void FriendChatPanel::Append(const std::vector<ChatLine>& lines) {
  if (!partner_ || lines.empty()) return;
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  // The copy keeps to the same limit as the store: 198 lines and 5 new ones make 203, so the
  // oldest 3 go.
  if (lines_.size() > FriendChats::kMostLines) {
    lines_.erase(lines_.begin(), lines_.end() - FriendChats::kMostLines);
  }
  Redraw();
}

void FriendChatPanel::Redraw() {
  const BadgePlayer partner = partner_ ? partner_->Badge() : BadgePlayer{};
  // The row filler holds its own copy of the lines and the partner's badge, so a row filled later
  // does not depend on what lines_ or partner_ have become.
  view_.list.SetRows(dialog_.opening(), lines_.size(),
                     [lines = lines_, partner](Node row, int index) {
                       const ChatLine& line = lines[index];
                       row.Set("mine", line.msgIsSend);
                       row.Child("Time").SetLabel(EscapeMarkup(line.msgTime));
                       row.Child("Msg").SetLabel(EscapeMarkup(line.msgCont));
                       const Node photo = row.Child("PlayerHead");
                       if (line.msgIsSend) {
                         photo.SetUserPhoto(Player().sex, Player().avatar);
                       } else {
                         photo.SetUserPhoto(partner.sex, partner.avatar);
                       }
                     });
}

void FriendChatPanel::Send() {
  const std::string text = view_.input.Input();
  if (!partner_ || text.empty()) return;
  // The text stays for another try when the line could not leave.
  if (send_(partner_->playerId, text)) view_.input.SetInput("");
}

void FriendChatPanel::AskToDelete() {
  if (!partner_) return;
  // The id is fixed before the question is asked. By the time of the answer another chat may be
  // open: the one asked about is deleted, and the screen is emptied only if it still shows that
  // friend.
  const int64_t id = partner_->playerId;
  if (!Chats().Has(id))
    return Toasts().CreateDropDown(_txt("没有可删除的聊天记录"), kNoChatSeconds);
  Boxes().CreateConfirm(_txt("系统提示"), _txt("确认删除与该玩家的聊天记录吗?"),
                        {dialog_.opening(), [this, id] {
                           Chats().Delete(id);
                           if (partner_ && partner_->playerId == id) {
                             lines_.clear();
                             Redraw();
                           }
                         }});
}

}  // namespace meja
