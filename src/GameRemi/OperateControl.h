// The player's own controls at the Remi table: the discard, pass and win buttons of a turn, the
// draw prompt, the two sort buttons, the card tool with its discard record, and hosted play. The
// server says what each turn allows and alone orders the hand; this control shows what it allows
// and sends the player's choice.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Controller/TouchDelay.h"
#include "GameBase/TableControl.h"
#include "GameBase/TurnTable/HostedPlay.h"

namespace meja::remi {

// What the control asks of the seats and the hand.
struct OperateHooks {
  // The server's seat of the player, while he holds one.
  std::function<std::optional<int>()> ownSeat;
  // Whether the player holds a seat and plays the hand under way.
  std::function<bool()> isPlaying;
  // The code of the card that the player has selected in his hand.
  std::function<std::optional<int>()> selectedCard;
};

class OperateControl : public TableControl, private TouchDelay {
 public:
  // Where the elements show, in the operate layer: in a row between the piles and the own hand.
  static constexpr Vec2 kPromptAt{0, -90};
  static constexpr Vec2 kDiscardAt{0, -85};
  static constexpr Vec2 kPassAt{-110, -85};
  static constexpr Vec2 kWinAt{110, -85};
  // The floating "-1" of the first use in a hand rises beside the card tool button, clear of its
  // caption.
  static constexpr Vec2 kSpentFrom{62, -16.6};
  static constexpr Vec2 kSpentTo{62, 19};
  static constexpr double kSpentSeconds = 1;
  static constexpr double kGridSeconds = 0.3;
  // A tap on any of the six buttons this soon after the last accepted one is ignored.
  static constexpr double kTapSeconds = 0.2;
  static constexpr double kNoCardSeconds = 2;
  static constexpr int kSuits = 4;
  static constexpr int kLowRank = 2;
  static constexpr int kHighRank = 14;

  OperateControl(TableCtrl& table, Node layer, OperateHooks hooks);

  // A turn, from the turn push, the draw broadcast or the sync: for the player's own seat the
  // buttons that `action` allows. During hosted play the server chooses, and none shows.
  void SetControl(int seatId, int action);
  // Hides the discard, pass and win buttons and the prompt.
  void Reset();
  // The sort and card tool group shows only for a seated player who plays the hand.
  void SetMyOperateBtnsActive(bool wish);
  void ManagedChange(int status);
  bool IsHosted() const { return hosting_.IsOn(); }
  // Whether the card tool has been opened in the hand under way; redraws the count.
  void IsUsedCardtool(bool used);
  // The server's answer to a use: the cards discarded so far. Opens the record.
  void SetCardtoolView(const std::vector<int>& pushed);
  // Marks (1) or unmarks (0) one card while the record is open.
  void UpdateCardtoolView(int code, int mark);
  void CloseCardtoolView();

  bool IsRecordOpen() const { return isRecordOpen_; }
  bool IsGridExpanded() const { return isGridExpanded_; }
  bool IsUsed() const { return isUsed_; }
  bool IsMarked(int code) const;

 private:
  enum class Button { Card, Pass, Win, Straight, Samevalue, Cardtool };

  void OnButton(Button button);
  void OnDiscard();
  void OnCardtool();
  // A tap on the icon toggles; a wish sets.
  void OnCardtoolIconClick(std::optional<bool> expand = std::nullopt);
  void UpdateRemiCardTool() const;
  void DrawRow(int suit) const;
  void ClearMarks();

  OperateHooks hooks_;
  Node btnCard_;
  Node btnPass_;
  Node btnWin_;
  Node prompt_;
  Node group_;
  Node btnCardtool_;
  Node toolCount_;
  Node spent_;
  Node record_;
  Node grid_;
  std::array<Node, kSuits> rows_;
  HostedPlay hosting_;
  bool isRecordOpen_ = false;
  bool isGridExpanded_ = true;
  bool isUsed_ = false;
  // By suit and rank: 1 for a card that is out of the draw pile's reach.
  std::array<std::array<int, kHighRank + 1>, kSuits + 1> marks_{};
};

}  // namespace meja::remi
