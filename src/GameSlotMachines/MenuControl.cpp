/*
 * Wires the menu's buttons and carries another player's jackpot win to the reward dialog. Fly
 * stores the win and sends a pooled sprite to the button, its landing shows the button, and a
 * click opens the dialog with the latest win. The leave button and the back key end in the same
 * logout request.
 */
#include "GameSlotMachines/MenuControl.h"

#include "Common/PlayerCache.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/ChatCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "GameSlotMachines/SlotHelpCtrl.h"
#include "GameSlotMachines/SlotJackpotRewardCtrl.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja::slot {
namespace {

constexpr std::string_view kFlightPrefab = "SlotJackpotFlight";
constexpr std::string_view kMiniFlights = "SlotMiniFlight";
constexpr std::string_view kMegaFlights = "SlotMegaFlight";
constexpr int kInitialFlights = 2;
constexpr int kMaxFlights = 10;

}  // namespace

MenuControl::MenuControl(TableCtrl& table, Node layer)
    : TableMenu(table),
      layer_(layer),
      mini_{.isMini = true, .button = layer.Child("BtnMini"), .flights = kMiniFlights},
      mega_{.isMini = false, .button = layer.Child("BtnMega"), .flights = kMegaFlights} {
  layer.Child("BtnLeave").AddClick(scope(), [this] { OnLeaveClick(); });
  AddClick(layer.Child("BtnHelp"), [] { Module<SlotHelpCtrl>().New(); });
  AddClick(layer.Child("BtnChat"), [] { Module<ChatCtrl>().Show(); });
  for (Jackpot* jackpot : {&mini_, &mega_}) {
    // Both pools must exist before the first win, since Fly takes its sprite from them by name.
    gameMgr().CreatePool(jackpot->flights, kInitialFlights, kMaxFlights, kFlightPrefab);
    jackpot->button.SetActive(false);
    AddClick(jackpot->button, [this, jackpot] { OnJackpotClick(*jackpot); });
  }
  // Only a stored "1" counts as seen; a missing or different value opens the help.
  if (Cache().GetValue(kHelpShownKey) != "1") scope().Run(ShowHelpOnFirstVisit());
}

// A frame after the loading screen has gone, so that the room is drawn before its help is built.
Task MenuControl::ShowHelpOnFirstVisit() {
  while (GameLoading().IsOpen()) co_await NextFrame();
  co_await NextFrame();
  Module<SlotHelpCtrl>().New();
  // Stored after the help has opened, so a player who leaves during loading still gets it next
  // time.
  Cache().SetValue(kHelpShownKey, "1");
}

void MenuControl::OnLeaveClick() {
  // Played here rather than in the click handler, so the back key sounds too.
  soundMgr().PlayEffect(SoundName::Touch);
  table().SendLeave(GameServerCmd::Logout_Room_Req);
}

void MenuControl::AskBeforeQuitting(Callback<> leaving) {
  table().SendLeave(GameServerCmd::Logout_Room_Req);
  // Runs as soon as the request is sent, without waiting for an answer.
  leaving();
}

// The menu lies under the room's dialogs on the controller stack, which take the key first.
void MenuControl::OnEscape() {
  // One press either closes something or leaves, never both.
  if (!table().CloseWhatIsOpen()) OnLeaveClick();
}

void MenuControl::UpdateMiniBtn(JackpotWin win) { Fly(mini_, std::move(win)); }

void MenuControl::UpdateMegaBtn(JackpotWin win) { Fly(mega_, std::move(win)); }

void MenuControl::Fly(Jackpot& jackpot, JackpotWin win) {
  // Read before `win` is moved away. A second win during a flight replaces the first, so the
  // button offers the later one.
  const Vec2 from = win.playerPos;
  jackpot.latest = std::move(win);
  const Node flight = GetPool(jackpot.flights, layer_);
  flight.SetSprite(jackpot.isMini ? "btn_mini" : "btn_mega");
  flight.SetDepth(1);
  flight.SetPosition(from);
  flight.SetScale(kFlightStartScale);
  flight.Scale(kFlightSeconds, 1);
  // The scope ends with the room, and with it a flight that has not landed.
  flight.MoveWorld(kFlightSeconds, jackpot.button.Position())
      .Then(scope(), [this, &jackpot, flight] {
        jackpot.button.SetActive(true);
        ReleasePool(flight);
      });
}

void MenuControl::OnJackpotClick(const Jackpot& jackpot) const {
  // Empty until the first win, and again after OnClose.
  if (!jackpot.latest) return;
  Module<SlotJackpotRewardCtrl>().New({.isMini = jackpot.isMini,
                                       .fromName = jackpot.latest->fromName,
                                       .rewardMoney = jackpot.latest->rewardMoney,
                                       .btn = jackpot.button});
}

void MenuControl::OnClose() {
  LeaveStack();
  Module<SlotHelpCtrl>().Close();
  Module<SlotJackpotRewardCtrl>().Close();
  mini_.latest.reset();
  mega_.latest.reset();
}

}  // namespace meja::slot
