// The banker Samgong hall: what is its own beside the banker hall that it shares with QiuQiu.
#pragma once

#include "GameBase/BankerHall/BankerHallCtrl.h"
#include "Net/Proto/RoomServerSakongH.pb.h"
#include "Net/Proto/RoomServerSakongH_part3.pb.h"

namespace meja::sakongh {

struct GameSakongHProtocol {
  MEJA_HALL_PROTOCOL(sakongh);
};

}  // namespace meja::sakongh

extern template class meja::BankerHallCtrl<meja::sakongh::GameSakongHProtocol>;

namespace meja::sakongh {

class GameSakongHCtrl : public BankerHallCtrl<GameSakongHProtocol> {
 public:
  GameSakongHCtrl();
};

void RegisterGameSakongH();

}  // namespace meja::sakongh
