// The total on the table, on a counter whose digits only ever roll upward.
#pragma once

#include <cstdint>

#include "GameBase/TableControl.h"

namespace meja::game99 {

class TotalControl : public TableControl {
 public:
  TotalControl(TableCtrl& table, Node layer) : TableControl(table), layer_(layer) {}

  void SetTotal(int64_t amount);
  void ClearTotal() { SetTotal(0); }

 private:
  const Node layer_;
  int64_t shown_ = 0;
};

}  // namespace meja::game99
