// A Samgong seat: a ring seat that shows the player's whole gold, for there is no carry-in. It
// holds the hand that the server names, throws its bet chip, marks a player who has stood, and
// shows what a result has brought.
#pragma once

#include "GameBase/Seats/RingSeats.h"
#include "GameSamgong/SamgongRules.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::samgong {

SeatState ReadSeatState(int userStatus);

// A hand's type and points count only where the server names the points; elsewhere the record's
// type is SeatCards' unnamed one, and the seat keeps what it had.
template <class Message>
SeatRecord ReadSeat(const Message& message) {
  SeatRecord record = SeatRecord::From(message, ReadSeatState);
  if (!message.has_poker_point()) record.cards->pokerType = SeatCards().pokerType;
  return record;
}

template <class Messages>
std::vector<SeatRecord> ReadSeats(const Messages& messages) {
  std::vector<SeatRecord> records;
  for (const auto& message : messages) records.push_back(ReadSeat(message));
  return records;
}

// The hand's codes, and its type and points where `sent` names them.
SeatCards TakeHand(const SeatCards& held, const SeatCards& sent);

extern const RingRules kSeatRules;

class SeatPlace : public RingSeat {
 public:
  SeatPlace(RingSeats& ring, Node widget, const RingPosition& position);

  // Takes and draws the player.
  void SetPlayerInfo(SeatRecord record);
  void SetPokerData(const SeatCards& cards);
  // Takes the result without drawing it: the gold shows when the chips have come.
  void UpdateWinUserInfo(SeatRecord result);
  // The bet's chip flies from the seat to its place.
  void PlayBetingAnim(int64_t bet);
  // Only for a result above 0: the gain rises over the seat.
  void PlayWinEffect();
  void OperateSure();
  void HideBetChip() { view_.chipsBeting.SetActive(false); }
  // Ready for the next game: the cards and the effects go, the bet stays until the next refresh.
  void Reset();

 private:
  Task FlyBetChip();

  Node goldAnimat_ = view_.root.Child("GoldAnimat");
  Node flyingChip_ = view_.root.Child("FlyingChip");
  Scope betFlight_{owner_.scope()};
  Scope winLabel_{owner_.scope()};
};

}  // namespace meja::samgong
