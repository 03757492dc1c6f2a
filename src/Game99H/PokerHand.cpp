/*
 * Lays out one hand of four pooled tile sprites and works out its points from the tiles' codes. A
 * dealt tile flies in face down without a code; a tile laid closed gets its code, and only such a
 * tile can be flipped. Sprites are fetched when a place is first used and handed back together, so
 * an empty sprite means that the place holds no tile. Tile indexes count from 1, the array from 0.
 */
#include "Game99H/PokerHand.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/DominoTile.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja::game99h {
namespace {

constexpr auto kPool = "QiuQiuHPoker";
constexpr int kReadyTiles = 20;
constexpr int kMostIdle = 40;

constexpr double kBankerScale = 1;
constexpr double kAreaScale = 0.8;
// The second pair stands a little further off than the first, so that the pairs stand apart.
constexpr double kBankerStep = 49;
constexpr double kBankerGaps[] = {22, 27};
constexpr double kAreaStep = 39;
constexpr double kAreaGaps[] = {17, 22};
constexpr int kDepthStep = 5;

constexpr double kDealSeconds = 0.5;
constexpr double kHalfFlipSeconds = 0.3;
constexpr Vec2 kEdgeOn{0, 90};

constexpr int kPointsOf = 10;
constexpr std::string_view kSpecialSprites[] = {"Special_QiuQiu", "Special_Big", "Special_Small",
                                                "Special_Twin", "Special_6666"};

std::optional<int> PipSum(int code) {
  if (code < 0) return {};
  const std::optional<TilePips> pips = DecodeTile(code);
  if (!pips) return {};
  return pips->sum();
}

}  // namespace

// One missing, negative or undecodable code hides both pairs, even if the other pair is known;
// codes past the fourth are ignored. Only the last digit of a pair's pips counts: sums of 6, 7, 12
// and 7 give 13 and 19, so "3 : 9".
std::string PairPointsText(const std::vector<int>& codes) {
  std::array<int, kTilesPerHand> sums{};
  bool isKnown = std::ssize(codes) >= kTilesPerHand;
  for (int place = 0; isKnown && place < kTilesPerHand; ++place) {
    const std::optional<int> sum = PipSum(codes[place]);
    isKnown = sum.has_value();
    sums[place] = sum.value_or(0);
  }
  if (!isKnown) return Format(_txt("%s : %s"), "?", "?");
  return Format(_txt("%s : %s"), (sums[0] + sums[1]) % kPointsOf, (sums[2] + sums[3]) % kPointsOf);
}

std::string_view SpecialHandSprite(int pokerType) {
  return SpecialSpriteOf(kSpecialSprites, pokerType);
}

std::unique_ptr<HallHand> PokerHand::Make(TableControl& owner, Node node,
                                          const HallHandHooks& hooks) {
  gameMgr().CreatePool(kPool, kReadyTiles, kMostIdle, "HallTile");
  return std::make_unique<PokerHand>(owner, node, hooks);
}

int PokerHand::Held() const {
  return static_cast<int>(std::ranges::count_if(
      tiles_, [](const Tile& tile) { return static_cast<bool>(tile.sprite); }));
}

std::string PokerHand::GetPointSum() const {
  std::vector<int> codes;
  for (const Tile& tile : tiles_) codes.push_back(tile.sprite ? tile.code : kNoPieceCode);
  return PairPointsText(codes);
}

// An empty list gives the unknown text, so this holds only once all four tiles have readable
// codes.
bool PokerHand::BankerShowsWin() const { return GetPointSum() != PairPointsText({}); }

// The gaps centre the hand on the pointer. For the banker, tiles 1 to 4 stand at -76, -27, 27 and
// 76: 49 apart within a pair and 54 between the pairs. For an area they stand at -61, -22, 22 and
// 61.
Vec2 PokerHand::GetDestinationInfo(int index) const {
  const bool isBanker = IsBanker();
  const double step = isBanker ? kBankerStep : kAreaStep;
  const double gap = (isBanker ? kBankerGaps : kAreaGaps)[index <= 2 ? 0 : 1];
  const double shift = (index - 3) * step + gap;
  return view_.pointer.LocalPosition() + Vec2{shift, 0};
}

// An index outside 1 to 4 throws from at(); a place that already has a sprite keeps it.
PokerHand::Tile& PokerHand::Take(int index) {
  Tile& tile = tiles_.at(index - 1);
  if (!tile.sprite) tile.sprite = owner_.GetPool(kPool, view_.root);
  return tile;
}

void PokerHand::CloseCardView(const Tile& tile, int index) const {
  ShowTile(tile.sprite, kHiddenTile);
  tile.sprite.SetDepth(index * kDepthStep);
  tile.sprite.SetScale(IsBanker() ? kBankerScale : kAreaScale);
}

void PokerHand::DealCard(int index, Vec2 heap) {
  Tile& tile = Take(index);
  tile.code = kNoPieceCode;
  CloseCardView(tile, index);
  tile.sprite.SetLocalPosition(view_.root.ToLocal(heap));
  tile.sprite.SetRotation(0);
  soundMgr().PlayEffect(SoundName::PokerDeal);
  motion_.Run(Arrive(index));
}

// Only the last tile's arrival updates the hand's type, so the tiles must be dealt in order, the
// fourth last.
Task PokerHand::Arrive(int index) {
  co_await tile(index).Move(kDealSeconds, GetDestinationInfo(index));
  if (index == kTilesPerHand) SetPokerType();
}

void PokerHand::LayClosed(int index, int code) {
  Tile& tile = Take(index);
  // A deal flight or a flip may still be running; it has to stop first, or it would go on moving
  // the tile after it is placed here.
  tile.sprite.KillTweens();
  tile.sprite.SetFlip({});
  tile.code = code;
  CloseCardView(tile, index);
  tile.sprite.SetLocalPosition(GetDestinationInfo(index));
  tile.sprite.SetRotation(0);
}

bool PokerHand::HasCode(int index) const {
  const Tile& tile = tiles_.at(index - 1);
  return tile.sprite && tile.code >= 0;
}

Task PokerHand::Flip(int index) {
  if (!HasCode(index)) co_return;
  const Node sprite = tile(index);
  // The picture changes while the tile stands edge-on, when neither face can be seen; the second
  // half then turns it back flat.
  co_await sprite.Flip(kHalfFlipSeconds, kEdgeOn);
  ShowTile(sprite, tiles_.at(index - 1).code);
  co_await sprite.Flip(kHalfFlipSeconds, Vec2());
}

void PokerHand::ReleasePieces() {
  for (Tile& tile : tiles_) {
    // The exchange empties the place as its sprite is handed back, so a second call releases
    // nothing twice and the next Take fetches a new sprite.
    if (tile.sprite) owner_.ReleasePool(std::exchange(tile.sprite, {}));
    tile.code = kNoPieceCode;
  }
}

void PokerHand::PlaySpecial() {
  const Node effect = view_.specialEffect;
  effect.SetActive(true);
  effect.PlayFrame().Then(effects_, [effect] { effect.SetActive(false); });
}

}  // namespace meja::game99h
