// Sends the props that the player throws, and plays those that the server pushes.
#pragma once

#include "GameBase/OwnMessages.h"
#include "GameBase/TableControl.h"

namespace meja {

class DealerControl;

struct PropRules {
  int toPlayer = GameServerCmd::Prop_ToPlayer_Req;
  int toPlayerPush = GameServerCmd::Prop_ToPlayer_Res;
  int toDealer = GameServerCmd::Prop_ToDealer_Req;
  int toDealerPush = GameServerCmd::Prop_ToDealer_Res;
  SpectatorRule spectators = SpectatorRule::Toast;
  // What the player without a seat is told, where the rule tells him.
  TextKey refusal = TextKey{"旁观玩家不能发互动道具！"};
  // A table whose props at a player travel in its own bodies names them; else the shared ones.
  const PropMessages* messages = nullptr;
};

class PropControl : public TableControl {
 public:
  // A table without a dealer passes none.
  PropControl(TableCtrl& table, PropRules rules, const DealerControl* dealer = nullptr);

  // The server takes the price; nothing changes here until its push.
  void SendToPlayer(int propId, int count, int seatId, int propType);
  void SendToDealer(int propId, int count, int propType);

 private:
  // Fills in the price and what is thrown; false, and nothing sent, for a spectator.
  bool Prepare(PropRequest& request, int propId, int count, int propType) const;
  void Play(const PropPush& push, std::optional<Vec2> target);

  PropRules rules_;
};

}  // namespace meja
