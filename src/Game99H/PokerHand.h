// One hand of the banker QiuQiu hall: four tiles read as two pairs, with their points or the
// hand's special picture.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "GameBase/BankerHall/HallHands.h"

namespace meja::game99h {

inline constexpr int kTilesPerHand = 4;

// The pairs' points in the server's order, "3 : 9", or "? : ?" while a tile is not known.
std::string PairPointsText(const std::vector<int>& codes);
// The picture of a special hand; empty for any other type.
std::string_view SpecialHandSprite(int pokerType);

class PokerHand final : public HallHand {
 public:
  using HallHand::HallHand;
  static std::unique_ptr<HallHand> Make(TableControl& owner, Node node, const HallHandHooks& hooks);

  void DealCard(int index, Vec2 heap) override;
  std::string GetPointSum() const;
  // Where tile `index` stands in the hand.
  Vec2 GetDestinationInfo(int index) const;
  Node tile(int index) const { return tiles_.at(index - 1).sprite; }

 private:
  struct Tile {
    Node sprite;
    int code = kNoPieceCode;
  };

  int Size() const override { return kTilesPerHand; }
  int Held() const override;
  void LayClosed(int index, int code) override;
  bool HasCode(int index) const override;
  Task Flip(int index) override;
  void ReleasePieces() override;
  std::string ScoreText() const override { return GetPointSum(); }
  bool BankerShowsWin() const override;
  std::string_view SpecialSprite() const override { return SpecialHandSprite(pokerType()); }
  void PlaySpecial() override;

  Tile& Take(int index);
  void CloseCardView(const Tile& tile, int index) const;
  Task Arrive(int index);

  std::array<Tile, kTilesPerHand> tiles_;
};

}  // namespace meja::game99h
