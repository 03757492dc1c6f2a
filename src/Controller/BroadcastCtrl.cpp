/*
 * Runs the horn dialog on top of state that outlives it: the history, the mute and a horn request
 * still awaiting its answer. Lines enter the history whether or not the dialog is open, and
 * OnCreate draws what has gathered. `sending_` is both the lifetime of the request and the sign
 * that one is under way, so clearing it is what allows the next horn.
 */
#include "Controller/BroadcastCtrl.h"

#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/PlayerCache.h"
#include "Controller/MessageBox.h"
#include "Host/Runtime/Clock.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr std::size_t kHistoryLimit = 100;
constexpr int64_t kMuteSeconds = 7 * 24 * 3600;
constexpr auto kMuteKey = "isClear";
constexpr auto kMuteTimeKey = "timeClear";

}  // namespace

void BroadcastCtrl::DoChangeTable(BroadcastLine line) {
  history_.push_back(std::move(line));
  // One line comes in at a time, so one removal is enough: the 101st line pushes out the oldest.
  if (history_.size() > kHistoryLimit) history_.pop_front();
  if (IsOpen()) ShowHistory();
}

void BroadcastCtrl::ClearBroadcast(bool isClear) {
  isClear_ = isClear;
  Cache().SetValue(kMuteKey, isClear ? "true" : "false");
  // The time is stored when a mute is lifted too, but it counts only while the stored mute is
  // "true".
  Cache().SetValue(kMuteTimeKey, Module<Clock>().UnixSeconds());
}

// Reads values kept per player, so the cache must know the new player's id before this runs. With
// nothing stored the text is empty, which means not muted. A mute ends at an age of exactly 604800
// seconds or more, and the call with false also stores that end.
void BroadcastCtrl::ClearBroadcast() {
  isClear_ = Cache().GetValue(kMuteKey) == "true";
  const int64_t age = Module<Clock>().UnixSeconds() - Cache().GetNumber(kMuteTimeKey);
  if (isClear_ && age >= kMuteSeconds) ClearBroadcast(false);
}

void BroadcastCtrl::OnCreate() {
  input_ = view_.input;
  AddClick(view_.btnSend, [this] { Send(); });
  AddClick(view_.btnDelete, [this] { AskToDelete(); });
  Bus().Listen(opening(), EventMessage::Update_Player, [this] { ShowHorns(); });
  ShowHorns();
  ShowHistory();
}

void BroadcastCtrl::ShowHistory() {
  view_.list.SetRows(opening(), history_.size(), [this](Node root, int index) {
    const BroadcastRow row{root};
    const BroadcastLine& line = history_[index];
    row.lbType.SetLabel(line.type);
    row.lbName.SetLabel(line.name);
    row.lbContent.SetLabel(line.content);
    row.btnName.SetActive(!line.name.empty() && Navigate().Has<PersonScreen>());
    // Takes a copy of the id rather than the line, which may have dropped out of the history by
    // the time of the tap.
    AddClick(row.btnName, [senderId = line.senderId] { Navigate().Open(PersonScreen{senderId}); });
  });
}

void BroadcastCtrl::ShowHorns() const { view_.lbHorns.SetLabel(numberFormat(Player().horn)); }

void BroadcastCtrl::Send() {
  // The text stays in the field until the answer, so a second tap would pay for it again.
  if (!sending_.IsEmpty()) return;
  if (Player().horn <= 0) return OfferHorns();
  const std::string text = input_.Input();
  if (text.empty()) return;
  // A late answer must not set the next player's count.
  Bus().Listen(sending_, EventMessage::Logout_Lobby, [this] { sending_.Clear(); });
  Http().SendHorn(sending_, text, [this](const Json& answer) {
    // Cleared before the result is looked at, so that a refused horn can be sent again; its text
    // is still in the field.
    sending_.Clear();
    if (!IsOk(answer)) return;
    // An answer without `horn` leaves the count as it was.
    Player().horn = answer["horn"].Int(Player().horn);
    input_.SetInput("");
    ShowHorns();
  });
}

void BroadcastCtrl::OfferHorns() {
  const auto goToStore = [this] {
    Close();
    Navigate().Open(
        StoreScreen{.scene = PaymentScene::Store_BroadcastHorn, .tabId = StoreScreen::kToolsTab});
  };
  // Bound to this opening, so that an agreement given after the dialog has closed does not lead to
  // the store.
  Boxes().CreateMessage(_txt("您的喇叭不足,前往购买？"), {opening(), goToStore});
}

void BroadcastCtrl::AskToDelete() {
  const auto clear = [this] {
    history_.clear();
    ShowHistory();
  };
  Boxes().CreateCustomConfirm({.message = _txt("确定要删除广播么？")}, {opening(), clear});
}

BroadcastCtrl& Broadcasts() { return Module<BroadcastCtrl>(); }

}  // namespace meja
