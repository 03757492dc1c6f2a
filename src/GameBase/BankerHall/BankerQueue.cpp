/*
 * Shows who banks and who waits, and sends the player's choice through the callbacks in the
 * request. Opening keeps the window hidden, subscribes, asks for the list and starts a timer. The
 * first list stops the timer and reveals the window, and later ones refill the rows; if none comes
 * in time, the dialog reports a network error and closes. Each list also brings the player's
 * state, which sets the button's caption and decides what a submit sends.
 */
#include "GameBase/BankerHall/BankerQueue.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/PlayerBadge.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kRowStep = 90;
constexpr double kFirstRowY = 243;
constexpr double kDropDownSeconds = 2;
constexpr Color kPlainName{0.478, 0.196, 0.071};
// A queue that the server makes longer than this is cut: no one scrolls so far.
constexpr int kMostRows = 100;

}  // namespace

std::string_view BankerStateCaption(int state) {
  switch (state) {
    case kMayApply:
      return "申请上庄";
    case kIsBanker:
      return "申请下庄";
    case kInQueue:
      return "取消排队";
    default:
      return {};
  }
}

void BankerControl::OnCreate() {
  state_ = request_.state;
  patience_.Clear();
  // Nothing shows, nor stands in the way of a tap, until the list has come.
  view_.root.SetActive(false);
  view_.promptLabel.SetActive(false);
  for (const Node& row : view_.bankers.Children()) row.SetActive(false);
  const BankerLine& line = request_.line;
  if (line.listenList) {
    line.listenList(opening(), [this](const BankerList& list) { ShowList(list); });
  }
  if (line.listenQueued) line.listenQueued(opening(), [this](int waiting) { OnQueued(waiting); });
  AddClick(view_.btnBack, [this] { OnCloseClick(); });
  AddClick(view_.btnSubmit, [this] { OnSubmitClick(); });
  SetState(state_);
  // Asked only after the listeners are in place, so that even an immediate answer is heard.
  if (line.askList) line.askList();
  patience_.After(kListPatience, [this] {
    Toasts().CreateDropDown(_txt("网络错误，请检查网络后重试!"), kDropDownSeconds);
    Close();
  });
}

// A state without a caption, such as kNoBankerAction, leaves the label as it was.
void BankerControl::SetState(int state) {
  state_ = state;
  const std::string_view caption = BankerStateCaption(state);
  if (!caption.empty()) view_.submitLabel.SetLabel(_txt(caption));
}

void BankerControl::ShowList(const BankerList& list) {
  // A timer still pending marks the first list, so this has to be read before the Clear below;
  // later lists do not replay the opening animation.
  const bool isFirst = !patience_.IsEmpty();
  patience_.Clear();
  if (isFirst) view_.root.ShowWindow(kWindowSeconds);
  view_.descLabel.SetLabel(
      Format(_txt("上庄需要%s(每轮坐庄%s局)"), numberFormat(list.minMoney), list.maxBanks));
  view_.promptLabel.SetActive(list.entries.empty());
  const int rows = std::min<int>(std::ssize(list.entries), kMostRows);
  for (int place = 1; place <= rows; ++place) {
    // Rows are found by name and reused; only a missing one is created and placed, the first at y
    // 153, the second at 63.
    Node row = view_.bankers.Find(Format("Banker%d", place));
    if (!row) {
      row = viewMgr().CreatePrefab("BankerRow", view_.bankers);
      row.SetName(Format("Banker%d", place));
      row.SetScale(1);
      row.SetLocalPosition({0, kFirstRowY - kRowStep * place});
    }
    ShowRow(row, place, list.entries[place - 1]);
  }
  // Hides the rows left from a longer list. After five entries shrink to three, Banker4 and
  // Banker5 are hidden and the missing Banker6 ends the loop, so the names must run on without a
  // hole.
  for (int place = rows + 1;; ++place) {
    const Node row = view_.bankers.Find(Format("Banker%d", place));
    if (!row) break;
    row.SetActive(false);
  }
  SetState(list.state);
  if (request_.line.setState) request_.line.setState(list.state);
}

void BankerControl::ShowRow(Node row, int place, const BankerEntry& entry) const {
  row.SetActive(true);
  // The list puts the banker first, with the times banked in place of a number; the first player
  // waiting is therefore numbered 2.
  const bool isBanker = place == 1;
  row.Child("IconSprite").SetActive(isBanker);
  row.Child("BankerCount").SetActive(isBanker);
  row.Child("BankerWait").SetActive(!isBanker);
  row.Child("LabelIndex").SetActive(!isBanker);
  if (isBanker) row.Child("BankerCount").SetLabel(std::to_string(entry.bankTimes));
  if (!isBanker) row.Child("LabelIndex").SetLabel(std::to_string(place));
  const PlayerPublicInfo& player = entry.player;
  ShowPlayerName(row.Child("PlayerName"), player.GetShortName(), player.vipLv, kPlainName);
  row.Child("MoneyLabel").SetLabel(numberFormat(entry.money));
  ShowPlayerSex(row.Child("Sex"), player.sex);
  row.SetSprite(entry.uid == Player().playerId ? "noseat_itembg1" : "noseat_itembg2");
  ShowPlayerPhoto(row.Child("PlayerPhoto"), player.sex, player.avatar, player.vipLv);
}

void BankerControl::OnSubmitClick() {
  const BankerLine& line = request_.line;
  if (state_ == kMayApply) {
    if (line.send) line.send(kApply);
  } else {
    // Any state but kMayApply sends this one flag, whether the player banks or only waits; the
    // notice that stepping down takes effect after the round is for the sitting banker alone.
    if (line.send) line.send(kStepDown);
    if (state_ == kIsBanker) Toasts().CreateDropDown(_txt("当局结束后下庄"), kDropDownSeconds);
  }
  OnCloseClick();
}

void BankerControl::OnQueued(int waitCount) {
  SetState(kInQueue);
  if (request_.line.setState) request_.line.setState(kInQueue);
  Toasts().CreateDropDown(Format(_txt("申请上庄成功,您前面还有[ffe25d]%s[-]位"), waitCount),
                          kDropDownSeconds);
}

}  // namespace meja
