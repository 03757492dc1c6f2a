// What a table reaches of its menu, whichever menu it has: the kit's bar with its drop-down list,
// or a room's own row of buttons. The menu also holds the table's place on the controller stack,
// under the table's panels and dialogs, so the back key comes to it only after they have had it.
#pragma once

#include "Controller/BaseCtrl.h"
#include "GameBase/TableControl.h"

namespace meja {

class TableMenu : public TableControl {
 public:
  virtual void OnLeaveClick() = 0;
  // The leave of a player who closes the application.
  virtual void AskBeforeQuitting(Callback<> leaving) = 0;
  // A question before leaving belongs to the stay at the table; a menu without questions has none.
  virtual void WithdrawQuestion() {}

 protected:
  explicit TableMenu(TableCtrl& table);

  // The back key, once nothing above the menu took it.
  virtual void OnEscape() = 0;
  // Leaves the controller stack.
  void LeaveStack() { backKey_.Close(); }

 private:
  class BackKey : public BaseCtrl {
   public:
    void New(Callback<> pressed);

   private:
    bool OnEscape() override;

    Callback<> pressed_;
  };

  BackKey backKey_;
};

}  // namespace meja
