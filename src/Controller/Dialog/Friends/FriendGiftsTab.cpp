/*
 * Lists the gifts a player has received, accepts them, and sends gifts from a friend's row. Show
 * asks the server once an opening, and the answer fills gifts_, from which the rows are drawn.
 * Accepting credits the money first and then hands over to Taken, which removes the row. Send is
 * static and uses none of the tab's state. Close resets it all, so the next opening asks again.
 */
#include "Controller/Dialog/Friends/FriendGiftsTab.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Friends/FriendPart.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/ForThisPlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kTouchSeconds = 0.3;
constexpr std::size_t kNameBytes = 15;
constexpr double kFlightStep = 0.4;
constexpr double kRise = 60;
constexpr double kCloseGap = 0.2;
constexpr std::string_view kDot = "friendsGift";

// The gift's icon rises from the button and fades; then the button is used up.
void Fly(Node row, Scope& scope, const std::function<void()>& landed) {
  const Node icon = row.Child("IconSend");
  // The starting place is kept because the icon belongs to the row and must be back there, hidden,
  // for another flight.
  const Vec2 home = icon.LocalPosition();
  icon.SetAlpha(0);
  icon.SetActive(true);
  // Both movements start together and end together: the fade takes 0.4 seconds up and 0.4 down,
  // the rise 2 * 0.4 = 0.8.
  icon.Alpha(kFlightStep, 1).Then(scope, [icon] { icon.Alpha(kFlightStep, 0.3); });
  icon.Move(2 * kFlightStep, home + Vec2{0, kRise}).Then(scope, [icon, home, landed] {
    icon.SetLocalPosition(home);
    icon.SetActive(false);
    landed();
  });
}

}  // namespace

std::vector<FriendGiftsTab::Gift> FriendGiftsTab::ReadGifts(const Json& list) {
  std::vector<Gift> gifts;
  for (const Json& entry : list.Items()) {
    // The day stands at position 0, ahead of the sender's fields. An entry whose sender cannot be
    // read is left out.
    if (auto sender = ReadStranger(entry, 1)) gifts.push_back({entry.At(0), std::move(*sender)});
  }
  return gifts;
}

void FriendGiftsTab::Show(FriendsDialog& dialog, Node panel) {
  dialog_ = &dialog;
  if (PlaceIn(view_, panel)) {
    // Until the answer is in, nobody knows whether there are gifts, so the notice stays hidden and
    // the prompt blank.
    view_.noGifts.SetActive(false);
    view_.prompt.SetLabel("");
  }
  if (!isAsked_) Load(dialog);
}

void FriendGiftsTab::Close() {
  view_ = {};
  gifts_.clear();
  isAsked_ = false;
  dialog_ = nullptr;
}

void FriendGiftsTab::Load(FriendsDialog& dialog) {
  // Set before the request goes out, so coming back to the tab while it is under way sends no
  // second one. A failed answer leaves it set until Close.
  isAsked_ = true;
  view_.loading.SetActive(true);
  Http().GetFriendGiftList(dialog.opening(), [this, &dialog](const Json& answer) {
    view_.loading.SetActive(false);
    if (!IsOk(answer)) return;
    gifts_ = ReadGifts(answer["list"]);
    if (gifts_.empty()) PutDotOut(kDot);
    view_.prompt.SetLabel(Format(_txt("每日可以领取[fcff00]%s金币[-]"),
                                 numberString(ReadBalance(answer["max_accept_money"], 0))));
    ShowRows(dialog);
  });
}

void FriendGiftsTab::ShowRows(FriendsDialog& dialog) {
  view_.noGifts.SetActive(gifts_.empty());
  view_.list.SetRows(dialog.opening(), gifts_.size(), RowFill(dialog));
}

// The filler looks gifts_ up by index when a row is filled, so gifts_ must change before the list
// is told to redraw.
std::function<void(Node, int)> FriendGiftsTab::RowFill(FriendsDialog& dialog) {
  return [this, &dialog](Node row, int index) {
    const Gift& gift = gifts_[index];
    const Stranger& sender = gift.sender;
    ShowPlayerPhoto(row.Child("PlayerHead"), sender.sex, sender.Badge().avatar, sender.vipLv);
    row.Child("Prompt1").SetLabel(Format(_txt("[683212FF][e0360f]%s[-]给你赠送了一份神秘礼物![-]"),
                                         EscapeMarkup(Ellipsize(sender.name, kNameBytes))));
    row.Child("Prompt2").SetLabel(EscapeMarkup(gift.day.Text()));
    AddProfileTap(dialog.opening(), row, sender.playerId);
    // The handler keeps a copy of the gift, since the index no longer fits once a row above has
    // gone.
    dialog.AddPartClick(row.Child("BtnReceive"), [this, &dialog, gift] {
      if (!dialog.IsTouchDelay(kTouchSeconds)) Accept(dialog, gift);
    });
  };
}

// The gold counts however late the answer comes; the row and the pop-up only while the dialog is
// open.
void FriendGiftsTab::Accept(FriendsDialog& dialog, const Gift& gift) {
  // Two lifetimes meet here: the request hangs on the dialog's life, while the step that touches
  // the view hangs on this opening. Closing the dialog therefore cancels only the second.
  const Callback<int64_t> taken{dialog.opening(),
                                [this, gift](int64_t reward) { Taken(gift, reward); }};
  const auto credited = ForThisPlayer([taken](const Json& answer) {
    if (!IsOk(answer)) return;
    Player().UpdateMoney(answer["money"]);
    Bus().Publish(EventMessage::Update_Player);
    taken(ReadAmount(answer["reward"], 0));
  });
  Http().AcceptFriendGift(dialog.life(), gift.sender.playerId, gift.day, credited);
}

// Past the day's cap the server gives nothing, and the gift stays for another day.
void FriendGiftsTab::Taken(const Gift& gift, int64_t reward) {
  if (reward <= 0 || !dialog_) return;
  Module<RewardEffectCtrl>().New({.money = reward});
  // The gift is searched for again because other rows may have left during the wait. Sender and
  // day must both match, as one friend can have gifts from several days in the list.
  const auto taken = std::ranges::find_if(gifts_, [&gift](const Gift& shown) {
    return shown.sender.playerId == gift.sender.playerId && shown.day == gift.day;
  });
  if (taken == gifts_.end()) return;
  // The index is worked out before the erase, which invalidates the iterator; the list then gets
  // the new, smaller count.
  const auto index = static_cast<int>(taken - gifts_.begin());
  gifts_.erase(taken);
  view_.list.RemoveRow(dialog_->opening(), index, gifts_.size(), RowFill(*dialog_), kCloseGap);
  view_.noGifts.SetActive(gifts_.empty());
  if (gifts_.empty()) PutDotOut(kDot);
}

void FriendGiftsTab::Send(FriendsDialog& dialog, Node row, const FriendRecord& record) {
  // The friend is marked only after the icon has landed, and a failed answer changes nothing. The
  // id is copied because the record is a reference that may not last until the answer.
  Http().SendGiftToFriend(dialog.opening(), record.playerId,
                          [&dialog, row, id = record.playerId](const Json& answer) {
                            if (!IsOk(answer)) return;
                            Fly(row, dialog.opening(), [&dialog, id] { dialog.SetGiftSent(id); });
                          });
}

}  // namespace meja
