/*
 * Turns the server's offer for a turn into buttons and sends the clicked choice back. SetControl
 * runs for turns at whichever seat: it moves the alarm, then remembers the acting seat and, on the
 * player's own turn, lays out the buttons and hands the recommended codes to his hand. A click
 * reads the raised cards from that same seat when it is a throw, and SendOperate ends the offer by
 * hiding the row.
 */
#include "Game4A/OperateControl.h"

#include <string>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/PromptBox.h"
#include "Game4A/ChoiceRow.h"
#include "Game4A/Game4ACtrl.h"
#include "Game4A/Game4ASeats.h"
#include "Game4A/PokerHand.h"
#include "Game4A/RoomControl.h"
#include "Host/Scene/SoundManager.h"
#include "Net/Network.h"

namespace meja::game4a {
namespace {

// Indexed by the choice number itself, so a new choice needs its name at its own place.
constexpr std::array<const char*, OPERA_TYPE_CALL + 1> kButtonNames = {"", "BtnComp", "BtnDeal",
                                                                       "BtnCard", "BtnCall"};

std::string Listed(const OperaInfo& turn) {
  std::string list;
  for (const int choice : turn.btn_info())
    list += (list.empty() ? "" : " ") + std::to_string(choice);
  return list;
}

// The cast holds because this table binds its seats to PokerHand objects.
PokerHand& HandOf(Game4ASeat& seat) { return static_cast<PokerHand&>(seat.handPoker()); }

}  // namespace

OperateControl::OperateControl(TableCtrl& table, Node layer)
    : TableControl(table),
      hosting_(*this, layer.Child("Hosting"), CLIENT_MSG4A_CANCLE_SYS_MANAGED,
               [this] { HideButtons(); }) {
  for (int choice = OPERA_TYPE_VS; choice <= OPERA_TYPE_CALL; ++choice) {
    buttons_[choice] = layer.Child(kButtonNames[choice]);
    AddClick(buttons_[choice], [this, choice] { OnOperateClick(choice); });
  }
  HideButtons();
}

void OperateControl::SetControl(const OperaInfo& turn, bool isSync) {
  auto& game = static_cast<Game4ACtrl&>(table());
  game.room().SetAlarmClock(turn.opera_seatid(), turn.count_down());
  // While the server plays, the clock above still moves, but acting_ and the buttons stay as they
  // are.
  if (IsHosted()) return;
  auto& seats = static_cast<Game4ASeats&>(game.seats());
  acting_ = seats.GetPlayerSeat(turn.opera_seatid());
  HideButtons();
  if (!acting_ || !acting_->IsSelf()) return;

  const ChoiceRow row = ReadChoiceRow({turn.btn_info().data(), size_t(turn.btn_info_size())});
  // The server's turn has no layout for the rest; the player still gets what fits.
  if (row.trimmed)
    logError("card-compare turn with choices beyond the four buttons: " + Listed(turn));
  const int count = std::ssize(row.choices);
  for (int slot = 0; slot < count; ++slot) {
    const Node button = buttons_[row.choices[slot]];
    // A slide left from an earlier turn would pull the button away from its new slot.
    button.KillTweens();
    button.SetLocalPosition(kChoiceStart);
    button.Move(kMoveSeconds, ChoiceSlot(count, slot));
  }

  const std::vector<int> codes(turn.recommend_poker().begin(), turn.recommend_poker().end());
  if (!isSync) return HandOf(*acting_).RecommendPoker(codes);
  // The codes are copied because the turn may be gone a second later; the own seat is looked up
  // again for the same reason.
  recommend_.After(kSyncRecommendDelay, [this, codes] {
    auto& seats = static_cast<Game4ASeats&>(static_cast<Game4ACtrl&>(table()).seats());
    if (Game4ASeat* self = seats.GetSelfSeat()) HandOf(*self).RecommendPoker(codes);
  });
}

void OperateControl::Reset() {
  recommend_.Clear();
  HideButtons();
}

void OperateControl::HideButtons() {
  for (int choice = OPERA_TYPE_VS; choice <= OPERA_TYPE_CALL; ++choice) {
    buttons_[choice].KillTweens();
    buttons_[choice].SetActive(false);
  }
}

void OperateControl::OnOperateClick(int choice) {
  soundMgr().PlayEffect(SoundName::PokerCheck);
  if (choice != OPERA_TYPE_THROW) return SendOperate(choice);
  // A throw with no seat or no raised card sends nothing, and the buttons stay for another try.
  const std::vector<int> codes = acting_ ? HandOf(*acting_).GetThrowValue() : std::vector<int>{};
  if (codes.empty()) {
    Toasts().CreateDropDown(_txt("请选择要出的牌！"), kNoCardSeconds);
    return;
  }
  SendOperate(choice, codes);
}

void OperateControl::SendOperate(int choice, const std::vector<int>& codes) {
  UserChoiceReqMsg request;
  request.set_opera_info(choice);
  for (const int code : codes) request.add_poker_data(code);
  log("card-compare choice", choice);
  Net().Send(CLIENT_MSG4A_REQ_CHOICE, request);
  HideButtons();
}

void OperateControl::OnClose() {
  recommend_.Clear();
  acting_ = nullptr;
}

}  // namespace meja::game4a
