// The fruit slot beside a table: its bar under the menu, the panel that slides out from the left,
// the help box and the back key. The table's menu makes it and closes it.
#pragma once

#include "Controller/BaseCtrl.h"
#include "Controller/Dialog.h"
#include "Controller/MiniSlot/SlotMachinesPanel.h"
#include "View/MiniSlot/SlotMachinesView.h"

namespace meja {

class SlotMachinesCtrl : public BaseCtrl {
 public:
  // Puts the bar under `holder` where the room offers the slot; elsewhere it makes nothing.
  void New(Node holder);
  void Show();
  void OnCloseClick();
  void OnHelpClick();

  bool IsShown() const { return isShown_; }
  const SlotMachinesPanel& panel() const { return panel_; }

 private:
  bool OnEscape() override;
  void OnClose() override;
  Task BuildPanelLater();
  void BuildPanel();

  SlotMachinesPanel panel_{life()};
  Node bar_;
  Node view_;
  Vec2 rest_;
  bool isShown_ = false;
  bool isGuide_ = false;
  Scope slide_{opening()};
  Scope building_{opening()};
};

class SlotMachinesHelpCtrl : public Dialog<SlotMachinesHelpView> {
 private:
  void OnCreate() override {}
};

}  // namespace meja
