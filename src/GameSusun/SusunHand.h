// The one record of a Susun hand: which of its thirteen cards stands at which position, the code
// that each card shows, and what the server said of the hand. The seat's fan of cards on the table
// and the arrangement panel are views of it: they keep no order of their own, each draws card k
// where `PositionOf(k)` puts it with the code `CodeOf(k)`, and every change goes through here.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "GameSusun/RowCheck.h"

namespace meja::susun {

// Positions run from 1 to 13 (front 1-3, middle 4-8, back 9-13), rows from 1 to 3, cards from 0
// to 12; a card keeps its number for as long as the hand lives, wherever it stands.
inline constexpr int kNoCard = -1;
inline constexpr int kHiddenCode = 0;  // A card whose face this player may not see.

// The server's result for one row.
struct RowResult {
  int pokerType = 0;  // A `PokerType`; 0 for a wrong row.
  int scores1 = 0;
  int scores2 = 0;

  bool Won() const { return scores1 + scores2 > 0; }
  bool operator==(const RowResult&) const = default;
};

// A seat's running total after a shot or a special hand: the scorer's and the seat's.
struct ScoreEntry {
  int seatId = -1;
  int shotScoreA = 0;
  int shotScoreB = 0;

  bool operator==(const ScoreEntry&) const = default;
};

struct SettleLists {
  std::vector<ScoreEntry> allShot;
  std::vector<ScoreEntry> shotList;
  std::vector<ScoreEntry> specialList;
};

// A hand as the server (or a suggestion) sends it.
struct HandData {
  std::vector<int> codes;  // In position order; unknown cards are 0, missing ones count as 0.
  int specialType = 0;
  std::vector<RowResult> groups;  // Front first.
  std::optional<bool> isBust;     // Only where the server sends it.
};

// One swap as the server hears of it: positions from 0, and the codes that stood there before.
struct Exchange {
  int startPoker = 0;
  int startPos = 0;
  int endData = 0;
  int endPos = 0;

  bool operator==(const Exchange&) const = default;
};

// A view of a hand hears of each change after it is made.
class HandWatcher {
 public:
  // The card at the position has taken its code, and comes from the deck.
  virtual void OnCardDealt(int /*position*/) {}
  // Every card may show another code: the view draws them all again where they stand.
  virtual void OnHandSynced() {}
  // The cards at the two positions have traded places.
  virtual void OnCardsSwapped(int /*first*/, int /*second*/) {}
  // The row's cards have taken the server's codes for its comparison.
  virtual void OnRowOpened(int /*row*/) {}
  // The hand is empty again.
  virtual void OnHandCleared() {}

 protected:
  ~HandWatcher() = default;
};

class SusunHand {
 public:
  SusunHand();
  SusunHand(const SusunHand&) = delete;
  SusunHand& operator=(const SusunHand&) = delete;

  // A watcher stays until it is removed; it must go before the hand does.
  void AddWatcher(HandWatcher& watcher);
  void RemoveWatcher(HandWatcher& watcher);

  // The server's record: codes, special hand, row results and, when sent, the bust flag. The
  // codes wait in `pokerValues` until a deal, a sync or an opened row puts them on the cards.
  void SetPokerData(const HandData& data);
  // The same without the bust flag.
  void SetBasePokerData(const HandData& data);
  void SetCalcuInfo(SettleLists lists);
  // The arranging push names each seat's special hand, 0 for none.
  void SetSpecialType(int specialType) { specialType_ = specialType; }
  // A suggestion: its codes, special hand and row types go on the cards where they stand.
  void ApplySuggestion(const HandData& suggestion);

  // The card at the position takes the code of `pokerValues` there. Nothing outside 1 to 13.
  void DealCard(int position);
  // Every card takes the code of `pokerValues` at its position. Nothing while there are no codes.
  void SyncHandCard();
  // The cards at the two positions trade places and keep their codes. The record holds the codes
  // as they stood before; none, and no change, for a position outside 1 to 13 or one position
  // twice.
  std::optional<Exchange> SwapPoker(int first, int second);
  // The middle and back rows trade places: 4 with 9, ..., 8 with 13, in that order.
  std::vector<Exchange> SwitchRows();
  // The cards of the row take their codes by position from `pokerValues` (another player's cards
  // hold no codes until the server shows them). Nothing for a row outside 1 to 3.
  void OpenRow(int row);
  // Empties the hand: no codes, no special hand, no row results, no bust, no settlement lists. The
  // cards go back to positions 1 to 13 in their own order.
  void Recycle();

  // The codes as the cards now stand, in position order.
  std::array<int, kHandSize> ToValues() const;
  // The same for the row check.
  std::array<RowCard, kHandSize> ToRowCards() const;
  RowVerdict Verify() const;
  // All thirteen cards show known codes.
  bool IsKnown() const;

  int CardAt(int position) const;  // kNoCard outside 1 to 13.
  int PositionOf(int card) const;  // 0 for a card outside 0 to 12.
  int CodeOf(int card) const;      // 0 for a card outside 0 to 12.
  int CodeAt(int position) const { return CodeOf(CardAt(position)); }

  bool HasCodes() const { return !pokerValues_.empty(); }
  const std::vector<int>& pokerValues() const { return pokerValues_; }
  int specialType() const { return specialType_; }
  const std::vector<RowResult>& pokerGroup() const { return pokerGroup_; }
  // The server's result for a row 1 to 3, when it sent one.
  std::optional<RowResult> GroupOf(int row) const;
  bool isBust() const { return isBust_; }
  const SettleLists& settleLists() const { return settle_; }

 private:
  int ValueAt(int position) const;
  template <typename Call>
  void Tell(Call call);

  std::array<int, kHandSize> cardAt_{};  // By position from 0.
  std::array<int, kHandSize> codes_{};   // By card.
  std::vector<int> pokerValues_;
  int specialType_ = 0;
  std::vector<RowResult> pokerGroup_;
  bool isBust_ = false;
  SettleLists settle_;
  std::vector<HandWatcher*> watchers_;
};

}  // namespace meja::susun
