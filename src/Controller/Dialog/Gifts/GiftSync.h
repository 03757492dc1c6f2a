// Gifts at a table: tells the room of the player's own, and flies everybody's from seat to seat.
#pragma once

#include <functional>
#include <vector>

#include "Controller/CurrentGame.h"
#include "Controller/Dialog/Gifts/GiftSyncMessage.h"

namespace meja {

// The receiver's seat, while they still hold it. A hall's own-info panel counts as one.
TableSeat* SeatHeldBy(const GiftReceiver& receiver);
// False for no seat, and for an own-info panel.
bool IsSeated(const TableSeat* seat);

class GiftSync {
 public:
  // `onWornChanged` runs when a gift from the room has become the player's worn one.
  void InitSendGift(Node layer, std::function<void()> onWornChanged);
  void CloseSendGift();

  // Nothing shows until the message comes back. A player without a seat of any kind sends nothing.
  void Send(const MallGift& gift, std::vector<GiftReceiver> receivers) const;

 private:
  // Whether the player is among the receivers.
  bool Receive(const GiftSyncMessage& message);
  Task Fly(std::string icon, Vec2 from, Node iconOnSeat, GiftReceiver to);

  Node layer_;
  std::vector<Node> flying_;
  Scope table_;
};

}  // namespace meja
