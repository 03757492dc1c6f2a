/*
 * Deals the table's tiles by way of one queue. The first deal and the fourth tile both put entries
 * into it, and a single task takes them out at a fixed gap, handing each to the hand at its seat's
 * current position. The seat records hold what a hand should contain, so a seat that is moving is
 * skipped here and drawn from its record when the move ends. Stop ends the queue and leaves the
 * tiles, while Release also clears hands and records.
 */
#include "Game99/PokerControl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Game99/Pairs.h"
#include "GameBase/DominoTile.h"
#include "GameBase/Seats/RingSeats.h"
#include "Net/Proto/RoomServer99.pb.h"

namespace meja::game99 {
namespace {

constexpr double kDealGap = 0.2;

}  // namespace

PokerControl::PokerControl(TableCtrl& table, Node layer, RingSeats& seats,
                           const DealerControl& dealer)
    : TableControl(table), seats_(seats), heap_(layer.Child("PokerHeap")) {
  for (int position = 0; position < seats.SeatCount(); ++position) {
    const Node widget = layer.Child(Format("PokerMark/Poker_%d", position));
    // Each hand is allocated on its own, so the reference given to the seats stays valid when
    // hands_ grows.
    seats.SetHand(position,
                  *hands_.emplace_back(std::make_unique<PokerHand>(*this, widget, dealer)));
  }
  // Answers the request that a tap on four tiles sends from PokerHand::ResetCardPos.
  table.AddListener<ChangePointRepMsg>(SERVER_MSG99_REPOND_CHANGE_PT, [this](const auto& reply) {
    ownHand().ChangeCardPos({reply.poker_data().begin(), reply.poker_data().end()},
                            reply.poker_type());
  });
  // The seats have just drawn all their tiles at rest.
  Bus().Listen(scope(), EventMessage::Seat_MoveEnd, [this] { undealt_.clear(); });
}

std::vector<RingSeat*> PokerControl::InDealingOrder(const std::vector<int>& seatIds,
                                                    int bankerId) const {
  std::vector<RingSeat*> order = seats_.InDealingOrder(bankerId);
  // Keeps the ring's order and drops the seats not listed, so the order of seatIds has no effect
  // and a repeated id does not deal twice.
  std::erase_if(order,
                [&](auto* seat) { return std::ranges::count(seatIds, seat->seatId()) == 0; });
  return order;
}

void PokerControl::DealHandCards(const std::vector<int>& seatIds, int bankerId) {
  const std::vector<RingSeat*> order = InDealingOrder(seatIds, bankerId);
  // Goes round the table once for each place: seats A and B get A0, B0, A1, B1 and so on.
  for (int place = 0; place < kHandSize; ++place) {
    for (RingSeat* seat : order) {
      const SeatCards& cards = seat->cards();
      if (place >= cards.pokerCount) continue;
      // A record may count more tiles than it has codes for; those are dealt hidden and stay face
      // down.
      const bool hasCode = place < std::ssize(cards.pokerValue);
      Deal({seat, hasCode ? cards.pokerValue[place] : kHiddenTile, place});
    }
  }
}

void PokerControl::DealLastCards(const DealPokerPushMsg& push, int bankerId) {
  std::vector<int> seatIds;
  for (const BetInfo& bet : push.bet_info()) {
    RingSeat* seat = seats_.GetPlayerSeat(bet.seat_id());
    if (seat && seat->HasPlayer()) seat->UpdateBetInfo(Amount(bet.bet_money()));
    seatIds.push_back(bet.seat_id());
  }
  for (RingSeat* seat : InDealingOrder(seatIds, bankerId)) {
    Tile tile{seat, kHiddenTile, kHandSize - 1};
    SeatCards& cards = seat->cards();
    // The record is completed before the tile flies. If the ring turns meanwhile, the redraw from
    // the record already includes the fourth tile.
    cards.pokerCount = kHandSize;
    if (seat->IsSelf()) {
      tile.code = push.last_poker();
      // The new pairing travels with the tile, to be applied once it is open. Other seats get a
      // hidden tile and no order.
      tile.order.assign(push.poker_data().begin(), push.poker_data().end());
      cards.pokerValue = tile.order;
      cards.pokerType = push.poker_type();
    }
    Deal(std::move(tile));
  }
}

// A tile waits for those before it, so that an early fourth tile cannot cut the first deal short.
void PokerControl::Deal(Tile tile) {
  // The end of its move draws the tiles at rest.
  if (tile.seat->isMoving()) return;
  undealt_.push_back(std::move(tile));
  // A running task also picks up tiles added behind it, so a second one would only deal out of
  // step.
  if (dealing_.IsEmpty()) dealing_.Run(DealWaitingTiles());
}

Task PokerControl::DealWaitingTiles() {
  while (!undealt_.empty()) {
    Tile tile = std::move(undealt_.front());
    undealt_.pop_front();
    const RingSeat& seat = *tile.seat;
    // Checked again here, because the seat may have folded or lost its tiles while this one
    // waited.
    const bool hasLeftTheHand = seat.status() == SeatState::Folded || seat.cards().pokerCount == 0;
    if (hasLeftTheHand || seat.isMoving()) continue;
    // The position is read at the last moment, since a seat's place on the ring can change while
    // its tile waits.
    hands_[seat.moveId()]->DealCard(tile.code, tile.place, heap_.Position(), std::move(tile.order));
    co_await Seconds(kDealGap);
  }
}

void PokerControl::Stop() {
  dealing_.Clear();
  undealt_.clear();
  ownHand().StopPrompts();
}

void PokerControl::Release() {
  // Stopping comes first, or a waiting tile could land in a hand that has just been emptied.
  Stop();
  for (const auto& hand : hands_) hand->Release();
  seats_.ClearPokerData();
}

}  // namespace meja::game99
