// What the card-compare table shows of the room around the cards: the kit's room label, banker
// mark, turn alarm and waiting label, and beside them the heap's count and the four marks that a
// seat gets during a game: a linked throw, the comparison, and the winner or loser of the game.
#pragma once

#include <functional>

#include "GameBase/TurnTable/TurnRoomControl.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja {
class SeatPlace;
}  // namespace meja

namespace meja::game4a {

enum class Mark {
  Link = 1,
  Compare = 2,
  Result = 3,  // The winner's mark where the seat won in the settlement, else the loser's.
};

class RoomControl : public TurnRoomControl {
 public:
  // The seats and the heap are built after the room; `seats` answers null until then.
  RoomControl(TableCtrl& table, Node layer, std::function<meja::SeatControl*()> seats,
              std::function<void(int count)> setPokerCount);

  // The server's table state; kept for the table, which reads it as it needs.
  int state() const { return state_; }

  void SetRoomConfig(const RoomConfig& config);
  // A sync tells a seated player who waits that he does; a game start hides that.
  void SetRoomInfo(const RoomInfo& info, bool isSync);
  // The turn alarm at the seat; a seat that holds nobody leaves it as it was.
  void SetAlarmClock(int seatId, double seconds);
  // Nothing for a seat id that names no seat, -1 among them, or an empty one.
  void ShowEffect(int seatId, Mark kind);
  // Every deal, throw and game over: the alarm stops and the marks go.
  void Reset();

 private:
  // A mark with the end of its own tween, so that one mark played again keeps the others.
  struct MarkView {
    MarkView(Node layer, std::string_view name, Scope& parent)
        : node(layer.Child(name)), shown(parent) {}

    Node node;
    Scope shown;
  };

  meja::SeatControl* seats() const { return seats_ ? seats_() : nullptr; }
  // Null for a seat id that names no seat or an empty one.
  const meja::SeatPlace* PlayerAt(int seatId) const;
  static void Play(MarkView& mark, Vec2 place);
  static void Hide(MarkView& mark);

  std::function<meja::SeatControl*()> seats_;
  std::function<void(int)> setPokerCount_;
  MarkView link_;
  MarkView compare_;
  MarkView winner_;
  MarkView loser_;
  int state_ = TABLE_STATE_UNKNOWN;
};

}  // namespace meja::game4a
