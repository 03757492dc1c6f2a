// The action panel of a betting table (prefab ActionPanel): the choices of the player's turn, the
// raise drawer, the pre-actions and the hosted-play panel. It decides no legality itself.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "GameBase/Betting/Actions.h"
#include "GameBase/TableControl.h"
#include "View/GameBase/ActionPanel.h"

namespace meja {

// How a game uses the six slots of a turn, counted from 0. Slot 0 folds; slot 1 checks or calls.
struct OperateRules {
  struct QuickRaise {
    int slot;
    const char* button;
  };

  int choiceCommand;
  int raiseSlot;  // Raise or all in.
  std::array<QuickRaise, 3> quickRaises;
  std::string (*quickLabel)(const ActionSlot& slot);
  // Whether a disabled slot is drawn grey, rather than left out.
  bool showsDisabled = true;
  // The caption of a raise slot that offers a fixed amount. Without one, such a slot is
  // an all-in.
  std::string (*fixedRaiseLabel)(int64_t amount) = nullptr;
};

class OperateControl : public TableControl {
 public:
  OperateControl(TableCtrl& table, Node layer, const OperateRules& rules);

  // The player's turn. No slots reset the panel.
  void SetControl(ActionSlots slots, std::optional<int64_t> callMoney = {});
  // Another player's turn.
  void SetPreControl(bool show, std::optional<int64_t> callMoney);
  void Reset();
  void ManagedChange(bool isHosted) const { view_.hosting.SetActive(isHosted); }
  // Shuts the raise drawer.
  bool CloseWhatIsOpen() override;

 private:
  const ActionSlot& CallSlot() const;
  const ActionSlot& RaiseSlot() const { return slots_[rules_.raiseSlot]; }
  bool IsFixedRaise() const;

  void AddClicks();
  void ShowButtons();
  bool Offer(Node button, const ActionSlot& slot) const;
  void ResetControl();
  void Send(Choice choice) const;

  void OnRaiseClick();
  void OpenDrawer();
  void CloseDrawer();
  void OnSliderMoved();
  int64_t SliderAmount() const;
  int64_t OwnCarry() const;

  void Arm(PreAction action);
  void DropStaleCall(std::optional<int64_t> callMoney);
  void ShowPreActions(bool show) const;

  const OperateRules rules_;
  const ActionPanel view_;
  ActionSlots slots_;
  PreAction armed_ = PreAction::NoPre;
  std::optional<int64_t> preCallMoney_ = 0;
  bool isDrawerOpen_ = false;
  bool isSliderAtTop_ = false;
};

}  // namespace meja
