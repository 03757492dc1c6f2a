// What a turn table sets for the kit's seats, room control and settlement box. The defaults are
// those of the domino table; another turn table changes what it does otherwise.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "Common/PaymentScene.h"
#include "Common/SoundName.h"
#include "GameBase/Seats/SeatRecord.h"
#include "Host/Scene/Geometry.h"

namespace meja {

// Which money change of the game-over record counts the game as won or lost.
enum class TallyField { AllAddMoney, CurAddMoney };

// What the label under a seat says while its player is in a state, and whether in gold or in the
// plain grey-white.
struct SeatStateLabel {
  SeatState state;
  std::string_view text;
  bool gold = false;
};

struct TurnSeatRules {
  int seatCount = 4;
  // The player's own seat is always screen place 0. Otherwise it is set only when a table sync
  // lists the player, and without it he watches.
  bool selfSeatFixed = true;
  // The states in which a seat shows fully opaque.
  SeatStates playing = {SeatState::Choosing, SeatState::WaitingForOthers};
  // A seat plays while its hand holds cards, whatever its state.
  bool playingByHand = false;
  // An emptied seat gives its hand back and forgets its player's card.
  bool clearReleasesHand = false;
  // Given to every listed seat at a game start, before its record. Unknown forces none.
  SeatState startState = SeatState::WaitingForOthers;
  TallyField tally = TallyField::AllAddMoney;
  // A seat that wins plays its own effect; at some tables the room control plays it.
  bool winnerEffect = true;
  // Whether the game over's records write the balance at once, or only once the seat's money
  // label rises after the chips have flown.
  bool accountWritesBalance = true;
  // The settlement's money label rises to its place and stays there until the seat is reset.
  bool accountLabelStays = false;
  // A payment during the game rises from this point of the seat by `transferRise`; without one it
  // rises to the label's place as the settlement's does. Either fades out after a while.
  std::optional<Vec2> transferFrom = {};
  double transferRise = 0;
  double transferFadeSeconds = 0.5;
  // Played on the player's own seat when his turn starts.
  std::string_view turnSound = SoundName::Betstart;

  // Where the player may watch. A tap on an empty seat sends this request for its server seat;
  // without one, empty seats take no tap.
  void (*sendSitDown)(int seatId) = nullptr;
  // The quick pay offered when the player lacks the room's least carry to sit, and when he has been
  // stood up for lack of money and lacks even the bankrupt line.
  PaymentScene sitDownScene = PaymentScene::None;
  PaymentScene bankruptScene = PaymentScene::None;
  // A sync that does not list the player keeps the turn of the last one that did, also that of an
  // earlier visit where the table keeps it between visits; otherwise the seats show as the server
  // numbers them.
  bool keepsOffset = false;
  // The player's own seat greets him when a sync seats him.
  bool sitdownAnim = false;
  // Where the seat names what its player is doing; in any other state the label hides.
  std::span<const SeatStateLabel> stateLabels = {};
};

// The end-type banner's sprite for each end type from 1; the first also stands for none.
using EndTypeSprites = std::array<std::string_view, 5>;

// When the waiting panel shows.
enum class WaitPanel {
  // After a sync, to a seated player who waits for the next game.
  AfterSync,
  // Whenever the table asks: to a seated player while seats are free or the table settles, and to
  // a watcher always, with the change-table button.
  BySeats,
  // Whenever the table asks: to a seated player who waits for the next game, with the texts for one
  // alone and among others; a watcher at a full table gets the change-table button alone.
  ReadyOrFull,
};

struct TurnRoomRules {
  WaitPanel waitPanel = WaitPanel::AfterSync;
  // The waiting panel's texts after a sync, for a player alone at the table and among others.
  std::string_view waitAlone = "等待开局中...";
  std::string_view waitOthers = "请等待下一局开始！";
  // Where that panel stands, from the middle of the layer; none keeps the prefab's place.
  std::optional<Vec2> waitAfterSyncAt = std::nullopt;
  // Its texts by the seats: free seats, a table that settles, and a watcher.
  std::string_view waitPlayers = "等待玩家进入";
  std::string_view waitStart = "等待游戏开始...";
  std::string_view watching = "您当前处于旁观状态...";
  // What the table has beside the room label, the banker mark and the waiting panel.
  bool hasTurnAlarm = true;
  bool hasBetweenGames = true;
  bool hasStartEffect = true;
  bool hasPassEffect = true;
  bool hasEndTypes = true;
  // A pointer in the middle that turns to the seat whose turn it is.
  bool hasTurnPointer = false;
  // The winner's effect in front of his seat, where the seats have none of their own.
  bool hasWinEffect = false;
  // The turn alarm stands aside, above and right of the middle, where a deck lies.
  bool alarmAside = false;
  // The banner that opens the show of a game's end, with its sound.
  bool hasOverBanner = false;
  std::string_view overSound;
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
