// The Samgong table's label and its banker's mark.
#pragma once

#include <functional>

#include "GameBase/TableControl.h"

namespace meja::samgong {

class RoomControl : public TableControl {
 public:
  // Where the seat of an id puts the banker's mark, in world coordinates; nothing for a seat that
  // does not exist. The house seat answers for its own id.
  using BankerPlace = std::function<std::optional<Vec2>(int seatId)>;

  RoomControl(TableCtrl& table, Node layer, BankerPlace bankerPlace);

  void SetTableInfo(int roomId, int64_t ante);
  // The mark moves to the seat, where it has turned to; a seat that does not exist leaves it where
  // it is.
  void SetBanker(int seatId);

 private:
  BankerPlace bankerPlace_;
  Node banker_;
  Node tableInfo_;
};

}  // namespace meja::samgong
