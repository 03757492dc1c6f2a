// The bar of buttons that every table shows, with its drop-down list, the questions before leaving,
// and the back key.
#pragma once

#include <string>

#include "Common/PaymentScene.h"
#include "Controller/BaseCtrl.h"
#include "GameBase/MenuList.h"
#include "GameBase/TableMenu.h"
#include "View/GameBase/TableMenuView.h"

namespace meja {

struct MenuRules {
  int leave = GameServerCmd::Logout_Room_Req;
  int standUp = 0;  // 0: the list has no such entry.
  PaymentScene payScene;
  std::string_view rulesView;
  bool hasPay = true;
  bool hasRules = true;
  bool hasChangeTable = true;
  bool hasFeedback = false;
  bool hasSoundSwitch = false;
  // These two never show at a tournament table.
  bool hasRoomActivity = false;
  bool hasMiniSlot = false;
  // Whether leaving, standing up or changing table may ask first, as when it would lose a bet. The
  // turn tables let the player go at once.
  bool asksBeforeLeaving = true;
  // Whether the room rewards box opens beside the chest button, or where it was laid out.
  bool rewardsBesideChest = true;
  // Leaving, standing up and changing table ignore a tap that follows the last one sooner.
  double debounceSeconds = 0;
  // How often the network sign and the clock are redrawn.
  double indicatorSeconds = 5;
};

class MenuControl : public TableMenu, private TouchDelay {
 public:
  MenuControl(TableCtrl& table, Node layer, MenuRules rules);

  void OnLeaveClick() override;
  // The leave of a player who closes the application: no tap is too soon, and a second request
  // replaces the question of the first.
  void AskBeforeQuitting(Callback<> leaving) override;
  bool CloseWhatIsOpen() override;
  // A question before leaving belongs to the stay at the table: it goes when the stay ends another
  // way, while a box that tells why stays.
  void WithdrawQuestion() override;
  // These change nothing outside a tournament. Rank 0 hides the rank.
  void UpdateMatchRank(int rank);
  void UpdateAudienceNum(int count);

 protected:
  enum class Departure { Leave, StandUp, ChangeTable };

  // Lets the player go: at once, or after a question when that would lose a bet or a tournament. A
  // game with other questions, or with a refusal, derives its menu.
  virtual void ConfirmDeparture(Departure departure, std::function<void()> go);
  void Ask(TextKey title, TextKey question, std::function<void()> confirmed);
  // The list's rules entry.
  virtual void OpenRules();

 private:
  void FillList();
  void AddMatchButtons();
  void OnEscape() override;
  void OnStandUpClick();
  void OnChangeTableClick();
  void ShowSoundSwitch();
  void ShowSignalAndTime();
  void SetReddotTips();
  void OnClose() override;

  MenuRules rules_;
  std::string question_;
  TableMenuView view_;
  MenuList list_;
};

}  // namespace meja
