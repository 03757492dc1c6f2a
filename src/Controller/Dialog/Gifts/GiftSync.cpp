/*
 * Sends the player's gifts to the room and animates the gifts that the room reports. InitSendGift
 * must run first: it sets the layer, the pool and the listener that feeds Receive. Receive starts
 * one flight for each seated receiver and stores the worn gift if the player is among them.
 * Flights and listener live in table_, while flying_ tracks the pooled nodes that are in the air,
 * so CloseSendGift can end it all at any moment.
 */
#include "Controller/Dialog/Gifts/GiftSync.h"

#include "Controller/GameCtrl.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"

namespace meja {
namespace {

constexpr std::string_view kPool = "Gifts";
constexpr int kInitialGifts = 1;
constexpr int kMaxGifts = 10;

constexpr double kStartScale = 0.6;
constexpr double kArrivalScale = 0.8;
constexpr double kFlightSeconds = 1.5;
constexpr double kRescaleSeconds = 0.3;
constexpr double kLandingSeconds = 1;

// The receiver may have left during the flight, or be the player on another seat by now.
void ShowOnSeat(const GiftReceiver& to, std::string_view icon) {
  TableSeat* seat = SeatHeldBy(to);
  if (!seat && to.playerId == Player().playerId) seat = Games().GetMySeat();
  if (seat) seat->SetGiftIconSprite(icon);
}

}  // namespace

TableSeat* SeatHeldBy(const GiftReceiver& receiver) {
  // The owner is compared as well as the seat, because somebody else may have sat down there
  // since. A negative seat id stands for the player's own seat or panel.
  if (!receiver.seatId || receiver.playerId <= 0) return nullptr;
  TableSeat* seat =
      *receiver.seatId < 0 ? Games().GetMySeat() : Games().GetPlayerSeat(*receiver.seatId);
  return seat && seat->player().playerId == receiver.playerId ? seat : nullptr;
}

bool IsSeated(const TableSeat* seat) { return seat && seat->player().seatId >= 0; }

void GiftSync::InitSendGift(Node layer, std::function<void()> onWornChanged) {
  // Starting again first drops the former listener and flights, so a message isn't handled twice.
  CloseSendGift();
  layer_ = layer;
  gameMgr().CreatePool(kPool, kInitialGifts, kMaxGifts, "FlyingGift");
  Net().ListenRaw(table_, GameServerCmd::Update_MsgSync_Push,
                  [this, onWornChanged](std::string_view body) {
                    const auto message = GiftSyncMessage::Read(body);
                    if (message && Receive(*message)) onWornChanged();
                  });
}

void GiftSync::CloseSendGift() {
  // The flights are stopped before their nodes go back to the pool. A stopped flight doesn't reach
  // its own release, which is why flying_ is emptied here.
  table_.Clear();
  for (const Node& gift : std::exchange(flying_, {})) gameMgr().ReleasePool(kPool, gift);
  layer_ = {};
}

void GiftSync::Send(const MallGift& gift, std::vector<GiftReceiver> receivers) const {
  const TableSeat* seat = Games().GetMySeat();
  if (!seat) return;
  const GiftSyncMessage message{Player().playerId, seat->player().seatId, std::move(receivers),
                                gift.icon, gift.id};
  Net().Send(GameServerCmd::Update_MsgSync_Req, message.Write());
}

bool GiftSync::Receive(const GiftSyncMessage& message) {
  // A negative id would make SeatHeldBy look at the player's own seat instead of a sender's.
  if (message.fromSeatId < 0) return false;
  const TableSeat* sender = SeatHeldBy({message.fromUid, message.fromSeatId});
  if (!IsSeated(sender)) return false;

  bool isForPlayer = false;
  for (const GiftReceiver& to : message.toPlayers) {
    if (IsSeated(SeatHeldBy(to))) {
      table_.Run(Fly(message.giftIcon.Text(), sender->GetPosition(), sender->goGift(), to));
    }
    // Counts even when no gift flies because the receiver's seat has changed.
    isForPlayer |= to.playerId == Player().playerId;
  }
  if (isForPlayer) SetWornGift(message.giftId, message.giftIcon);
  return isForPlayer;
}

// Receive has just found the receiver's seat, and this relies on it. The arguments are taken by
// value because the coroutine outlives the call.
Task GiftSync::Fly(std::string icon, Vec2 from, Node iconOnSeat, GiftReceiver to) {
  const TableSeat* seat = SeatHeldBy(to);
  const Node landing = seat->goGift();
  const Node gift = gameMgr().GetPool(kPool, layer_);
  // Makes the landed gift as wide as the sender's seat icon: an icon 60 wide at scale 0.5 and a
  // gift 100 wide give 0.5 * 60 / 100 = 0.3.
  const double endScale = iconOnSeat.Scale() * iconOnSeat.Size().x / gift.Size().x;
  flying_.push_back(gift);
  gift.SetSpriteOr(icon, kDefaultGiftSprite);
  gift.SetScale(kStartScale);
  gift.SetPosition(from);

  // Starts 1.5 - 0.3 = 1.2 seconds into the flight and so ends with it.
  gift.Scale(kRescaleSeconds, kArrivalScale).Delay(kFlightSeconds - kRescaleSeconds);
  co_await gift.MoveWorld(kFlightSeconds, seat->GetPosition()).Ease(Easing::InOutQuad);
  gift.Scale(kLandingSeconds, endScale);
  co_await gift.MoveWorld(kLandingSeconds, landing.Position());

  // Leaves flying_ before the release, or CloseSendGift could release the same node again.
  std::erase(flying_, gift);
  gameMgr().ReleasePool(kPool, gift);
  ShowOnSeat(to, icon);
}

}  // namespace meja
