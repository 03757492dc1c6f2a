// The banker QiuQiu hall: what is its own beside the banker hall that it shares with Samgong.
#pragma once

#include "GameBase/BankerHall/BankerHallCtrl.h"
#include "Net/Proto/RoomServer99H.pb.h"

namespace meja::game99h {

struct Game99HProtocol {
  MEJA_HALL_PROTOCOL(game99h);
};

}  // namespace meja::game99h

extern template class meja::BankerHallCtrl<meja::game99h::Game99HProtocol>;

namespace meja::game99h {

class Game99HCtrl : public BankerHallCtrl<Game99HProtocol> {
 public:
  Game99HCtrl();
};

void RegisterGame99H();

}  // namespace meja::game99h
