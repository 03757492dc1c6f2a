// A table that is never entered, for tests that build a table's controls on their own layers.
#pragma once

#include "GameBase/TableCtrl.h"

namespace meja {

struct StandInTable : TableCtrl {
  explicit StandInTable(int loginSuccess = GameServerCmd::Login_Room_Res)
      : TableCtrl({.loginSuccess = loginSuccess}) {}
  std::string_view Scene() const override { return {}; }
  void AddEvent() override {}
  void CreateControls(Node) override {}

  // A control that the others find through the table, as its seats.
  template <class Control, class... Args>
  Control& Add(Args&&... args) {
    return AddControl<Control>(std::forward<Args>(args)...);
  }
};

}  // namespace meja
