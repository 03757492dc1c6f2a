// The five seats of the card-compare table: the turn-table kit's seats, each bound to the hand at
// its screen place, which also show that hand's point on a board and a special hand on a banner.
// The player's own seat is the bottom one only once a sync lists him; a spectator has none.
#pragma once

#include <functional>
#include <string>

#include "Game4A/HandSeat.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "View/Game4A/Game4ASeatView.h"

namespace meja::game4a {

// A seat plays while its hand holds cards; one that empties gives its cards back. The settlement
// stays over the seat until the table resets; a payment for a linked throw rises from the seat's
// foot and fades. The room control's alarm shows whose turn it is.
inline constexpr TurnSeatRules kSeatRules{
    .seatCount = 5,
    .selfSeatFixed = false,
    .playingByHand = true,
    .clearReleasesHand = true,
    .startState = SeatState::Unknown,
    .tally = TallyField::AllAddMoney,
    .accountLabelStays = true,
    .transferFrom = Vec2{0, 10},
    .transferRise = 70,
    .transferFadeSeconds = 0.7,
    .turnSound = {},
};

class Game4ASeat final : public SeatPlace, public HandSeat {
 public:
  // Times of the point board and the special banner.
  static constexpr double kOwnBoardSeconds = 0.2;
  static constexpr double kBoardDelay = 0.2;
  static constexpr double kBoardSeconds = 0.5;
  static constexpr double kBoardScale = 0.8;
  static constexpr double kBannerGrowSeconds = 0.5;
  static constexpr double kBannerSeconds = 2;

  Game4ASeat(SeatControl& seats, Node widget, int place);

  // Where the special hand's cards lie, in world coordinates.
  Vec2 specialPos() const override { return specialPos_; }

  // The hand's point beside the seat; `offset` is how far the hand reaches out from it.
  void ShowBoardPoint(int point, double offset) override;
  // The banner of a special hand bursts in, then settles over the seat; `done` lays the cards
  // under it. A second banner stops the first one's settling.
  void ShowSpecialCard(std::string text, std::function<void()> done) override;

  void Reset() override;
  void OnClose() override;

 private:
  bool IsBottom() const { return index() == 0; }

  Game4ASeatView parts_;
  Vec2 specialPos_;
  Scope banner_{owner_.scope()};
};

class Game4ASeats final : public SeatControl {
 public:
  // The layer "PlayerSeats"; `handAt` gives the hand of each screen place.
  Game4ASeats(TableCtrl& table, Node layer, std::function<TurnHand*(int place)> handAt);

  Game4ASeat* GetPlayerSeat(int seatId) const override;
  Game4ASeat* GetSelfSeat() const override;
  Game4ASeat& At(int place) const;
};

}  // namespace meja::game4a
