/*
 * Keeps two parallel lists, the codes the server gave and the tiles holding them, and treats a
 * shorter tile list as a hand still to be filled. Codes must be set before tiles are dealt or
 * synced, since without them no tile is taken. Laying a tile removes it and remembers its index,
 * and recovering it uses that index. Both then lay out the remaining tiles and the shadow again.
 */
#include "GameGaple/PokerHand.h"

#include <algorithm>

#include "Common/SoundName.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "Host/Scene/SoundManager.h"

namespace meja::gaple {
namespace {

constexpr double kLayOutSeconds = 0.3;
constexpr double kOwnGap = 2;
constexpr double kShadowGap = 2;

}  // namespace

PokerHand::PokerHand(Node anchor, int place, std::function<DominoTile*()> allot)
    : anchor_(anchor),
      shadow_(anchor.Find("Shadow")),
      pokerPos_(anchor.LocalPosition()),
      place_(place),
      allot_(std::move(allot)) {
  shadow_.SetActive(false);
}

void PokerHand::BindSeatPlace(SeatPlace& seat) {
  seat_ = &seat;
  place_ = seat.index();
}

bool PokerHand::IsSelf() const { return seat_ && seat_->IsSelf(); }

void PokerHand::DealCard(DominoTile& tile) {
  if (!NeedPoker()) return;
  pokers_.push_back(&tile);
  // The index is the number of tiles dealt before this one, so the third tile takes
  // pokerValues_[2].
  tile.DealPokerCard(pokerValues_[pokers_.size() - 1], *this);
}

void PokerHand::SyncHandCard() {
  for (const int code : pokerValues_) {
    if (!NeedPoker()) break;
    DominoTile* tile = allot_();
    if (!tile) break;
    pokers_.push_back(tile);
    tile->SyncPokerCard(code, *this);
  }
  UpdatePokerPos();
}

void PokerHand::UpdatePokerPos() {
  if (IsSelf()) {
    // Sorting must come before the slots are handed out, as a tile's slot follows from its index.
    std::ranges::stable_sort(pokers_, {}, [](const DominoTile* tile) { return tile->sort(); });
  }
  const int count = Count();
  const double gap = count == 0 ? 0 : pokers_.front()->size().x + (place_ == 0 ? kOwnGap : 0);
  const bool isRow = place_ % 2 == 0;
  for (int i = 0; i < count; ++i) {
    // Centres the row on the anchor: three tiles 40 wide at place 0 have a gap of 42 and offsets
    // -42, 0 and 42.
    const double offset = -(count - 1) * gap / 2 + i * gap;
    const Vec2 slot = pokerPos_ + (isRow ? Vec2{offset, 0} : Vec2{0, -offset});
    pokers_[i]->TransformTo({slot, 0}, kLayOutSeconds);
  }
  UpdateShadow();
}

void PokerHand::UpdateShadow() {
  if (IsSelf() || pokers_.empty()) return shadow_.SetActive(false);
  shadow_.SetSize({(pokers_.front()->size().x + kShadowGap) * Count(), shadow_.Size().y});
  shadow_.SetActive(true);
}

void PokerHand::RecommendPoker(const std::vector<int>& codes) {
  for (DominoTile* tile : pokers_) {
    const bool playable = std::ranges::count(codes, tile->value()) > 0;
    tile->SetActive(playable, !playable);
  }
}

DominoTile* PokerHand::FindPoker(int code) {
  if (pokers_.empty()) return nullptr;
  const auto found = std::ranges::find(pokers_.rbegin(), pokers_.rend(), code, &DominoTile::value);
  if (found != pokers_.rend()) return *found;
  // No tile shows this code, so the front one takes it; a later DoFollowPoker can then match it by
  // value.
  DominoTile* first = pokers_.front();
  first->SetCardValue(code);
  first->SetLookAtView(TileLook::S);
  return first;
}

void PokerHand::DoFollowPoker(DominoTile& tile, TileDir dir, Vec2 pos, int depth) {
  const auto found =
      std::ranges::find(pokers_.rbegin(), pokers_.rend(), tile.value(), &DominoTile::value);
  if (found != pokers_.rend()) {
    DominoTile& laid = **found;
    // A reverse iterator's base lies one past its element: for a match at index 3 it points to 4,
    // so step back before erasing.
    const auto at = std::prev(found.base());
    laid.tableIndex = static_cast<int>(at - pokers_.begin());
    pokers_.erase(at);
    laid.SetDirAtView(dir, pos, depth, true);
    laid.SetActive(false, false);
  }
  UpdatePokerPos();
  OperateCompleted();
  soundMgr().PlayEffect(SoundName::GapleCard);
}

void PokerHand::OperateCompleted() {
  if (!IsSelf()) return;
  for (DominoTile* tile : pokers_) tile->SetActive(false, true);
}

void PokerHand::DoRecoverPoker(DominoTile& tile, Vec2 slot) {
  tile.SetParent(anchor_.Parent());
  tile.SetTransform({slot, 0, 1});
  tile.SetHand(this);
  tile.SetLookAtView(TileLook::S);
  if (std::ranges::find(pokers_, &tile) == pokers_.end()) {
    // The hand may have shrunk since: index 6 with four tiles left becomes 4, the end. A tile
    // without an index also goes last.
    const int at = std::clamp(tile.tableIndex.value_or(Count()), 0, Count());
    pokers_.insert(pokers_.begin() + at, &tile);
  }
  tile.tableIndex.reset();
  UpdatePokerPos();
}

void PokerHand::OnCardSelected(int code) {
  for (DominoTile* tile : pokers_) tile->SetSelected(tile->value() == code);
}

void PokerHand::Recycle() {
  shadow_.SetActive(false);
  pokerValues_.clear();
  pokers_.clear();
}

}  // namespace meja::gaple
