/*
 * Adds the banker hall's buttons to the table menu and decides whether the player may leave, stand
 * up or change tables. The clicks call whatever SetActions has stored by then, and do nothing for
 * an empty action. The state kept by SetBankerState drives the banker button and is read again by
 * ConfirmDeparture.
 */
#include "GameBase/BankerHall/HallMenuControl.h"

#include "Common/SoundName.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr TextKey kLeaveTitle{"离开游戏"};
constexpr TextKey kBetsLost{"现在离开已下注的金币将不会返回\n是否退出?"};

std::optional<TextKey> BankerCaption(int state) {
  // Any int may be cast, as the enum's underlying type is int. A value without an enumerator falls
  // out of the switch and gets no caption, like None.
  switch (static_cast<BankerState>(state)) {
    case BankerState::MayApply:
      return TextKey{"申请上庄"};
    case BankerState::Banking:
      return TextKey{"申请下庄"};
    case BankerState::Queued:
      return TextKey{"取消排队"};
    case BankerState::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

HallMenuControl::HallMenuControl(TableCtrl& table, Node layer, MenuRules rules, int hitPoolTab,
                                 bool counterClicks, std::function<bool()> hasBets)
    : MenuControl(table, layer, rules),
      hasBets_(std::move(hasBets)),
      banker_(layer.Child("BtnBanker")),
      bankerLabel_(layer.Child("BtnBanker/BtnLabel")),
      hitPool_(layer.Child("hitPool")) {
  AddClick(layer.Child("BtnRecord"), [this] {
    if (actions_.openHistory) actions_.openHistory();
  });
  AddClick(banker_, [this] {
    if (actions_.openBankerQueue) actions_.openBankerQueue(bankerState_);
  });
  hitPool_.AddClick(scope(), [this, hitPoolTab, counterClicks] {
    if (counterClicks) soundMgr().PlayEffect(SoundName::Touch);
    if (actions_.openRules) actions_.openRules(hitPoolTab);
  });
  // Hides the banker button until a state arrives.
  SetBankerState(0);
}

void HallMenuControl::SetActions(HallMenuActions actions) {
  if (actions.openHistory) actions_.openHistory = std::move(actions.openHistory);
  if (actions.openBankerQueue) actions_.openBankerQueue = std::move(actions.openBankerQueue);
  if (actions.openRules) actions_.openRules = std::move(actions.openRules);
}

void HallMenuControl::SetBankerState(int state) {
  // The state is stored before the caption is looked up, so an unknown one such as 7 leaves the
  // button as it was but still counts in ConfirmDeparture and is passed on by a click.
  bankerState_ = state;
  if (state == 0) return banker_.SetActive(false);
  const auto caption = BankerCaption(state);
  if (!caption) return;
  banker_.SetActive(true);
  bankerLabel_.SetLabel(_txt(*caption));
}

void HallMenuControl::OpenRules() {
  if (actions_.openRules) actions_.openRules(1);
}

// `go` carries out the departure. It is called at once, handed to Ask with a question, or dropped
// after a toast. While banking, standing up asks, but leaving and changing tables are refused. In
// the queue only leaving asks.
void HallMenuControl::ConfirmDeparture(Departure departure, std::function<void()> go) {
  const auto tell = [](TextKey why) { Toasts().CreateDropDown(_txt(why), kTableToastSeconds); };
  if (departure == Departure::StandUp) {
    if (bankerState_ != static_cast<int>(BankerState::Banking)) return go();
    return Ask(kLeaveTitle, TextKey{"您正在坐庄\n当局结束后才能站起"}, go);
  }
  const bool isLeave = departure == Departure::Leave;
  switch (static_cast<BankerState>(bankerState_)) {
    case BankerState::Banking:
      return tell(isLeave ? TextKey{"您正在坐庄，当局结束后才能退出房间"}
                          : TextKey{"您当前正在坐庄，无法换桌"});
    case BankerState::Queued:
      if (!isLeave) return go();
      return Ask(kLeaveTitle, TextKey{"您正在上庄排队中，退出后将取消上庄排队"}, go);
    case BankerState::MayApply:
      // The bets are looked up only in this state, at the moment of departure. `hasBets_` is
      // called without a test, so the constructor needs a filled function.
      if (!hasBets_()) return go();
      if (isLeave) return Ask(kLeaveTitle, kBetsLost, go);
      return Ask(TextKey{"换桌"}, TextKey{"您当前正在换桌，已下注的金币将不会返回。是否继续换桌？"},
                 go);
    case BankerState::None:
      break;
  }
  // Without a banker button, or with a state that the bar does not know.
  if (isLeave) return Ask(kLeaveTitle, kBetsLost, go);
  go();
}

}  // namespace meja
