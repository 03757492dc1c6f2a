// What a turn table sets for the kit's seats, room control and settlement box. The defaults are
// those of the domino table; another turn table changes what it does otherwise.
#pragma once

#include <array>
#include <string_view>

#include "GameBase/Seats/SeatRecord.h"

namespace meja {

// Which money change of the game-over record counts the game as won or lost.
enum class TallyField { AllAddMoney, CurAddMoney };

struct TurnSeatRules {
  int seatCount = 4;
  // The player's own seat is always screen place 0. Otherwise it is set only when a table sync
  // lists the player, and without it he watches.
  bool selfSeatFixed = true;
  // The states in which a seat shows fully opaque.
  SeatStates playing = {SeatState::Choosing, SeatState::WaitingForOthers};
  // Given to every listed seat at a game start, before its record. Unknown forces none.
  SeatState startState = SeatState::WaitingForOthers;
  TallyField tally = TallyField::AllAddMoney;
  // A seat that wins plays its own effect; at some tables the room control plays it.
  bool winnerEffect = true;
};

// The end-type banner's sprite for each end type from 1; the first also stands for none.
using EndTypeSprites = std::array<std::string_view, 5>;

struct TurnRoomRules {
  // The waiting panel's texts after a sync, for a player alone at the table and among others.
  std::string_view waitAlone = "等待开局中...";
  std::string_view waitOthers = "请等待下一局开始！";
  // What the table has beside the room label, the banker mark and the waiting panel.
  bool hasTurnAlarm = true;
  bool hasBetweenGames = true;
  bool hasStartEffect = true;
  bool hasPassEffect = true;
  EndTypeSprites endTypes = {"single_x1", "double_x2", "triple_x3", "quartet_x4", "dead_end_x1"};
  // The player's last seconds of a turn: from this whole second down the alarm shakes and rings.
  int shakeFrom = 3;
};

// Who is the winner of a result.
enum class SettlementWinner {
  HighestFirst,   // The highest change; of equal ones, the earliest.
  LastAboveZero,  // The last with a gain; none when nobody gained.
};

// Which row each result takes.
enum class SettlementOrder {
  OwnFirst,  // The player's own in the first row, the others after it in their order.
  // The winner's in the first row, then the others in their order. When nobody won, the first row
  // stays empty unless every row is needed.
  WinnerFirst,
};

struct SettlementRules {
  int rows = 4;
  SettlementOrder order = SettlementOrder::OwnFirst;
  SettlementWinner winner = SettlementWinner::HighestFirst;
  // Whether a change of 0 shows as a gain, with its "+".
  bool zeroIsGain = false;
};

}  // namespace meja
