/*
 * Wires the table's menu buttons according to MenuRules and puts the needed question between a
 * player's wish to go and the request that does it. Leaving, standing up and changing table each
 * pass an action to ConfirmDeparture, which runs it at once or hands it to Ask to run on
 * confirmation. question_ remembers the text of the last question so that it can be withdrawn. The
 * network sign, clock and red dot are drawn once at construction and then follow a timer or bus
 * events. OnClose takes back the question and closes the boxes the menu works with.
 */
#include "GameBase/MenuControl.h"

#include <utility>

#include "Common/Destinations/Games.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/ChatCtrl.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/OnOffSwitch.h"
#include "GameBase/RulesBox.h"
#include "GameBase/Seats/SeatSet.h"
#include "Host/Runtime/Clock.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr int kFairDelayMs = 100;
constexpr int kPoorDelayMs = 500;

// Meant for small places: 1 to 3 have their own suffix, and any other number gets "th".
std::string_view RankSuffix(int rank) {
  return rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th";
}

}  // namespace

MenuControl::MenuControl(TableCtrl& table, Node layer, MenuRules rules)
    : TableMenu(table), rules_(rules), view_{layer}, list_(scope(), view_.listMenu) {
  AddClick(view_.btnMenu, [this] {
    // Seating changes during the stay, so the entry is refreshed at each opening. `this->` is
    // needed because the constructor's parameter hides the method table().
    view_.btnStandup.SetButton(this->table().IsSeated());
    list_.Open();
  });
  AddClick(view_.btnChat, [] { Module<ChatCtrl>().Show(); });
  AddClick(view_.btnChest, [] { Module<RoomRewardsCtrl>().Show(); });
  AddClick(view_.btnPay, [this] { Config().CheapPay(rules_.payScene); });
  // Whether the button reacts depends on the pay screen being present; whether it shows depends on
  // the rules alone.
  view_.btnPay.SetButton(Navigate().Has<CheapPayScreen>());
  view_.btnPay.SetActive(rules_.hasPay);
  FillList();

  // A tournament table gets the match bar in place of the room activity and the mini slot, even if
  // the rules ask for those.
  if (MatchGame(Where().type)) {
    AddMatchButtons();
  } else {
    if (rules_.hasRoomActivity) Navigate().Open(ShowRoomActivityStep{view_.btnRoomActivity});
    if (rules_.hasMiniSlot) Navigate().Open(ShowMiniSlotStep{view_.btnBar});
  }
  // An empty node leaves the rewards box where it was laid out.
  Module<RoomRewardsCtrl>().New(rules_.rewardsBesideChest ? view_.btnChest : Node{});

  ShowSignalAndTime();
  scope().Every(rules_.indicatorSeconds, [this](double) { ShowSignalAndTime(); });
  // The timer alone could leave an outdated sign for a whole interval after the connection
  // changes.
  Bus().Listen(scope(), kConnectionDown, [this](bool) { ShowSignalAndTime(); });
  SetReddotTips();
  Bus().Listen(scope(), EventMessage::Update_Reddot, [this] { SetReddotTips(); });
}

void MenuControl::FillList() {
  list_.Add(view_.btnLeave, [this] { OnLeaveClick(); });
  if (rules_.hasRules) list_.Add(view_.btnPokers, [this] { OpenRules(); });
  // standUp is also the command that OnStandUpClick sends, so 0 must not get an entry.
  if (rules_.standUp != 0) list_.Add(view_.btnStandup, [this] { OnStandUpClick(); });
  if (rules_.hasChangeTable) list_.Add(view_.btnTable, [this] { OnChangeTableClick(); });
  if (rules_.hasFeedback) list_.Add(view_.btnFeedBack, [] { Navigate().Open(FeedbackScreen{}); });
  view_.btnFeedBack.SetButton(Navigate().Has<FeedbackScreen>());

  view_.btnSound.SetActive(rules_.hasSoundSwitch);
  AddClick(view_.btnSound, [this] {
    soundMgr().SetPlayEffect(!soundMgr().isPlayEffect());
    ShowSoundSwitch();
  });
  ShowSoundSwitch();
}

void MenuControl::AddMatchButtons() {
  view_.matchBar.SetActive(true);
  view_.btnClose.AddClick(scope(), [this] { OnLeaveClick(); });
  AddClick(view_.lbAudience, [] { Navigate().Open(SpectatorListScreen{}); });
}

// The menu lies under the table's panels and dialogs on the controller stack, which take the key
// first. What the table has open beside them closes next; only then does the player leave.
void MenuControl::OnEscape() {
  if (table().CloseWhatIsOpen()) return;
  // Until the table is ready the key can close what is open, but it does not start a departure.
  if (table().IsReady()) OnLeaveClick();
}

bool MenuControl::CloseWhatIsOpen() {
  if (!list_.IsOpen()) return false;
  list_.Shut();
  return true;
}

void MenuControl::OnLeaveClick() {
  if (IsTouchDelay(rules_.debounceSeconds)) return;
  soundMgr().PlayEffect(SoundName::Touch);
  // While the connection is down the server can neither answer a leave nor refuse it, so no
  // question or refusal holds the player at the table.
  if (Net().IsDown()) return table().SendLeave(rules_.leave);
  ConfirmDeparture(Departure::Leave, [this] { table().SendLeave(rules_.leave); });
}

void MenuControl::AskBeforeQuitting(Callback<> leaving) {
  // The earlier question goes first, so its box does not stay beside the new one. If the departure
  // needs no question, the leave is sent within this call.
  WithdrawQuestion();
  ConfirmDeparture(Departure::Leave, [this, leaving] {
    table().SendLeave(rules_.leave);
    // Runs after the leave request has been handed over, and not at all if the player declines.
    leaving();
  });
}

void MenuControl::OnStandUpClick() {
  if (IsTouchDelay(rules_.debounceSeconds) || !table().IsSeated()) return;
  ConfirmDeparture(Departure::StandUp, [this] { Net().Send(rules_.standUp); });
}

void MenuControl::OnChangeTableClick() {
  if (IsTouchDelay(rules_.debounceSeconds)) return;
  ConfirmDeparture(Departure::ChangeTable, [] { Games().ChangeTable(); });
}

// `go` may run before this returns, so callers must be ready for the departure at once. The checks
// go from general to particular: rules that never ask, then leaving a tournament, then a bet that
// would be lost.
void MenuControl::ConfirmDeparture(Departure departure, std::function<void()> go) {
  if (!rules_.asksBeforeLeaving) return go();
  const SeatSet& seats = table().seatSet();
  if (departure == Departure::Leave && MatchGame(Where().type)) {
    // Someone at a tournament table who is not in the match, such as a spectator, has no chips to
    // lose and goes unasked.
    if (!seats.IsInMatch()) return go();
    return Ask(TextKey{"退出比赛"},
               TextKey{"当前正在比赛过程中,退出比赛将损失比赛中的所有筹码,且不会返回参赛金额\n"
                       "是否确认退出比赛?"},
               go);
  }
  // Standing up and changing table are judged by this test at tournament tables too.
  if (seats.IsFreeToLeave()) return go();
  switch (departure) {
    case Departure::Leave:
      return Ask(TextKey{"离开游戏"}, TextKey{"现在离开已下注的金币将不会返回\n是否退出?"}, go);
    case Departure::StandUp:
      return Ask(TextKey{"站起"}, TextKey{"现在站起已下注的金币将不会返回\n是否站起?"}, go);
    case Departure::ChangeTable:
      return Ask(TextKey{"换桌"}, TextKey{"现在换桌已下注的金币将不会返回\n是否换桌?"}, go);
  }
}

void MenuControl::OpenRules() { Module<RulesBox>().New({rules_.rulesView}); }

void MenuControl::Ask(TextKey title, TextKey question, std::function<void()> confirmed) {
  // The translated text is kept because WithdrawQuestion names the box by it; both must use the
  // same string.
  question_ = _txt(question);
  // The confirmation is bound to the menu's scope, as the action captures the menu.
  Boxes().CreateConfirm(_txt(title), question_, {scope(), std::move(confirmed)});
}

void MenuControl::WithdrawQuestion() {
  // The exchange empties question_, so a second call withdraws nothing.
  if (!question_.empty()) Boxes().Withdraw(std::exchange(question_, {}));
}

void MenuControl::UpdateMatchRank(int rank) {
  view_.rankPlate.SetActive(rank > 0);
  view_.lbRank.SetLabel(std::to_string(rank));
  view_.lbRank2.SetLabel(RankSuffix(rank));
}

void MenuControl::UpdateAudienceNum(int count) { view_.lbAudience.SetLabel(std::to_string(count)); }

void MenuControl::ShowSoundSwitch() { ShowSwitch(view_.btnSound, soundMgr().isPlayEffect()); }

void MenuControl::ShowSignalAndTime() {
  const int delay = Net().GetNetDelay();
  // A delay of 99 ms gives wifi_2, 100 to 499 gives wifi_1, and 500 or more gives wifi_0, which
  // also blinks.
  view_.wifi.SetSprite(delay < kFairDelayMs   ? "wifi_2"
                       : delay < kPoorDelayMs ? "wifi_1"
                                              : "wifi_0");
  view_.wifi.Set("blinking", delay >= kPoorDelayMs);
  view_.time.SetLabel(Module<Clock>().Format("%H:%M"));
}

void MenuControl::SetReddotTips() {
  const FlagTable& tips = Config().reddottips;
  const bool isOn = tips.IsOn("task") || tips.IsOn("playbox") || tips.IsOn("welfare");
  // Compared with the dot's old state, so this must come before SetActive: the chest shakes when
  // the dot appears, not at each update while it stays on.
  if (isOn && !view_.redDot.IsActive()) view_.btnChest.PlayAnimation("shake");
  view_.redDot.SetActive(isOn);
}

void MenuControl::OnClose() {
  // A question left on screen could otherwise outlast the stay it asks about.
  WithdrawQuestion();
  LeaveStack();
  Module<RulesBox>().Close();
  if (rules_.hasMiniSlot) Navigate().Open(CloseMiniSlotStep{});
  Module<RoomRewardsCtrl>().Close();
}

}  // namespace meja
