// The tiles of one seat's hand at the Gaple table, laid out along the side of the table where the
// seat sits. The player's own hand is kept sorted and takes taps only on the tiles that the server
// says may be laid; the other hands show their backs above a shadow.
#pragma once

#include <functional>
#include <vector>

#include "GameBase/DominoTile.h"
#include "GameBase/TurnTable/TurnHand.h"

namespace meja::gaple {

class PokerHand final : public TileHand, public TurnHand {
 public:
  // `allot` hands out the next free tile of the table, or none when all are taken.
  PokerHand(Node anchor, int place, std::function<DominoTile*()> allot);

  // TurnHand: the seat at this hand's screen place, and the codes that the server gave it.
  void BindSeatPlace(SeatPlace& seat) override;
  void SetPokerData(const SeatCards& cards) override { pokerValues_ = cards.pokerValue; }
  // Rebuilds the hand at once from its codes.
  void SyncHandCard() override;
  const std::vector<int>& pokerValues() const { return pokerValues_; }
  const std::vector<DominoTile*>& pokers() const { return pokers_; }

  void DealCard(DominoTile& tile);
  bool NeedPoker() const { return pokers_.size() < pokerValues_.size(); }
  int Count() const { return static_cast<int>(pokers_.size()); }
  // Enables the listed tiles and greys the rest.
  void RecommendPoker(const std::vector<int>& codes);
  // The tile that laid this code: its own, or for a hand of hidden tiles the first, which takes the
  // code. None for an empty hand.
  DominoTile* FindPoker(int code);
  void DoFollowPoker(DominoTile& tile, TileDir dir, Vec2 pos, int depth);
  void OperateCompleted();
  // Puts a laid tile of the player's own back where it was.
  void DoRecoverPoker(DominoTile& tile, Vec2 slot);
  void Recycle();

  // TileHand
  int place() const override { return place_; }
  bool IsSelf() const override;
  void OnCardSelected(int code) override;
  void UpdatePokerPos() override;

 private:
  void UpdateShadow();

  Node anchor_;
  Node shadow_;
  Vec2 pokerPos_;
  int place_;
  std::function<DominoTile*()> allot_;
  const SeatPlace* seat_ = nullptr;
  std::vector<int> pokerValues_;
  std::vector<DominoTile*> pokers_;
};

}  // namespace meja::gaple
