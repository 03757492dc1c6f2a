/*
 * Keeps one fixed set of tiles and moves them from the heap to the hands and on to the chain. When
 * the player picks a tile, a candidate is worked out for each open end that it fits; LayOwn then
 * moves the tile and sends the lay, and OnFollowCard later accepts it or takes it back. `ends_` is
 * what the chain stands at, `pendingEnds_` what an end becomes when ConfirmEnd runs. `dragPoker_`
 * and `dragPlace_` carry the player's own lay from the sending to the confirmation. Recycle has to
 * run between games, since a deal draws on from `dealIndex_`.
 */
#include "GameGaple/PokerControl.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Host/Runtime/Log.h"

namespace meja::gaple {
namespace {

constexpr double kDealGap = 0.1;
constexpr double kDealtPause = 0.5;
constexpr double kBackSeconds = 0.3;
constexpr double kCentreSeconds = 0.3;
constexpr double kDropLine = -110;
constexpr double kHeapLeft = -252;
constexpr double kHeapStep = 36;
constexpr double kHeapLift = 3;

bool Stands(TileDir dir) { return dir == TileDir::W || dir == TileDir::S; }

double SquaredDistance(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

PokerControl::PokerControl(TableCtrl& table, Node layer,
                           std::function<std::optional<int>(int)> placeOf,
                           std::function<void(int, int)> sendLay)
    : TableControl(table),
      placeOf_(std::move(placeOf)),
      sendLay_(std::move(sendLay)),
      layer_(layer),
      goTable_(layer.Child("PokerTable")),
      goHead_(goTable_.Child("goHead")),
      goTail_(goTable_.Child("goTail")) {
  // The tiles are made once and reused, and each has its own allocation, so the plain pointers in
  // the hands and the chain stay good until this control goes.
  for (int number = 1; number <= kMaxPokers; ++number) {
    pokerCards_.push_back(std::make_unique<DominoTile>(*this, layer, depths_, this));
    pokerCards_.back()->card().SetName(Format("Tile_%d", number));
  }
  for (int place = 0; place < kMaxHands; ++place) {
    hands_[place] = std::make_unique<PokerHand>(layer.Child(Format("Poker_%d", place)), place,
                                                [this] { return AllotPokerCard(); });
  }
  goHead_.AddClick(scope(), [this] { OnClickDealCard(kHeadPlace); });
  goTail_.AddClick(scope(), [this] { OnClickDealCard(kTailPlace); });
  goHead_.SetActive(false);
  goTail_.SetActive(false);
}

// Null when the seat has no screen place or one outside 0 to 3; callers must test it.
PokerHand* PokerControl::HandOfSeat(int seatId) {
  const std::optional<int> place = placeOf_(seatId);
  if (!place || *place < 0 || *place >= kMaxHands) return nullptr;
  return hands_[*place].get();
}

DominoTile* PokerControl::AllotPokerCard() {
  if (dealIndex_ >= kMaxPokers) return nullptr;
  return pokerCards_[dealIndex_++].get();
}

void PokerControl::ResetCardsHeap() {
  for (int number = kMaxPokers; number >= 1; --number) {
    DominoTile& tile = *pokerCards_[number - 1];
    tile.SetLookAtView(TileLook::Cover);
    // Fourteen stacks of two: an odd tile lies on the even one before it.
    const int stack = (kMaxPokers - (number + number % 2)) / 2;
    // Tiles 28 and 27 make stack 0 at x = -252, lying at -3 and +3; tiles 2 and 1 make stack 13 at
    // -252 + 13 * 36 = 216.
    const double lift = number % 2 == 0 ? -kHeapLift : kHeapLift;
    tile.SetTransform({{kHeapLeft + stack * kHeapStep, lift}});
  }
}

void PokerControl::DealHandCards(int bankerSeat) {
  ResetCardsHeap();
  pendingRecommend_.reset();
  dealing_.Restart(Deal(bankerSeat));
}

Task PokerControl::Deal(int bankerSeat) {
  for (int cycle = 0; cycle < kPerHands; ++cycle) {
    for (int step = 0; step < kMaxHands; ++step) {
      // Reduced first: the server's seat may be any number.
      const int seatId = (bankerSeat % kMaxHands + kMaxHands + step) % kMaxHands;
      PokerHand* hand = HandOfSeat(seatId);
      // A seat without a hand, or with a full one, is passed over without a pause.
      if (!hand || !hand->NeedPoker()) continue;
      DominoTile* tile = AllotPokerCard();
      if (!tile) continue;
      hand->DealCard(*tile);
      co_await Seconds(kDealGap);
    }
  }
  co_await Seconds(kDealtPause);
  // What was not dealt leaves the heap: after two hands of seven, `dealIndex_` is 14 and the last
  // fourteen tiles go.
  for (int number = dealIndex_; number < kMaxPokers; ++number) pokerCards_[number]->Recycle();
  dealReady_ = true;
  // The exchange empties the waiting list, so it is used once; if several came during the deal,
  // only the last was kept.
  if (auto codes = std::exchange(pendingRecommend_, std::nullopt)) ownHand().RecommendPoker(*codes);
}

void PokerControl::SetRecommends(std::vector<int> codes) {
  if (dealReady_) return ownHand().RecommendPoker(codes);
  pendingRecommend_ = std::move(codes);
}

void PokerControl::SetFirstPoker(DominoTile& tile, PokerHand* hand) {
  const Placement at = FirstPlacement(tile.pips());
  if (hand) {
    hand->DoFollowPoker(tile, at.dir, at.pos, at.depth);
  } else {
    tile.SetDirAtView(at.dir, at.pos, at.depth, false);
  }
  ends_ = FirstEnds(tile.pips());
  // The first tile sets both ends without a confirmation, so no end worked out earlier may be left
  // for ConfirmEnd to apply.
  pendingEnds_ = {};
}

Follow PokerControl::FindFollowData(const DominoTile& tile, int place) {
  const Follow follow = FollowAt(tile.pips(), ends_.At(place));
  // Head 1 and tail 2 map to indexes 0 and 1, and no other place may come here. `ends_` is
  // untouched, so trying a tile at an end as often as the finger moves changes nothing in the
  // chain.
  pendingEnds_[place - 1] = follow.next;
  return follow;
}

void PokerControl::ConfirmEnd(int place) {
  // Taking the value out means that a second confirmation without a new FindFollowData leaves the
  // end alone.
  if (auto next = std::exchange(pendingEnds_[place - 1], std::nullopt)) ends_.At(place) = *next;
}

// Starts the ends afresh but neither `dealIndex_` nor `tablePokers_`, so it counts on Recycle
// having run before.
void PokerControl::SyncTableCards(const std::vector<ChainLay>& lays) {
  ends_ = {};
  pendingEnds_ = {};
  for (const ChainLay& lay : lays) {
    const std::optional<TilePips> pips = DecodeTile(lay.code);
    // A second first tile, or one that no set holds, would undo the chain.
    if (!pips || (!IsEndPlace(lay.place) && !ends_.IsEmpty())) continue;
    DominoTile* tile = AllotPokerCard();
    if (!tile) break;
    tile->SetParent(goTable_);
    tile->SetCardValue(lay.code);
    tile->SetLookAtView(TileLook::S);
    if (ends_.IsEmpty()) {
      SetFirstPoker(*tile, nullptr);
      tablePokers_.push_back(tile);
      continue;
    }
    const Follow follow = FindFollowData(*tile, lay.place);
    tile->SetDirAtView(follow.placement.dir, follow.placement.pos, follow.placement.depth, false);
    // The list runs from head to tail: a first tile A, then B at the head and C at the tail, gives
    // B, A, C.
    if (lay.place == kHeadPlace) {
      tablePokers_.insert(tablePokers_.begin(), tile);
    } else {
      tablePokers_.push_back(tile);
    }
    // These lays are already played, so the end moves on at once; the next lay is placed from it.
    ConfirmEnd(lay.place);
  }
  goTable_.KillTweens();
  goTable_.SetLocalPosition({goTable_.LocalPosition().x, 0});
  UpdateTable();
  ResetDrag();
  // No deal runs here, so recommendations must go straight to the hand instead of waiting for one
  // to finish.
  dealReady_ = true;
}

void PokerControl::UpdateTable() {
  // A lone tile stays where FirstPlacement put it. From two on, the table moves to the centre
  // worked out from `ends_`, so the ends have to be confirmed before this.
  if (tablePokers_.size() < 2) return;
  goTable_.Move(kCentreSeconds, {goTable_.LocalPosition().x, CentredY(ends_)});
}

void PokerControl::ShowMarker(Node marker, const Placement& at) {
  marker.SetLocalPosition(at.pos);
  marker.SetRotation(Stands(at.dir) ? 0 : 90);
}

// Clears the candidates but keeps `dragPoker_` and `dragPlace_`, by which OnFollowCard still has
// to recognise a lay already sent.
void PokerControl::ResetDrag() {
  headNext_.reset();
  tailNext_.reset();
  goHead_.SetActive(false);
  goTail_.SetActive(false);
}

void PokerControl::DoClickUpCard(DominoTile& tile) {
  ResetDrag();
  dragPoker_ = &tile;
  dragPlace_ = 0;
  tile.tableIndex.reset();
  if (ends_.IsEmpty()) {
    ShowMarker(goHead_, FirstPlacement(tile.pips()));
    return;
  }
  // A tile that fits both ends gets two candidates, and the place where it is let go decides
  // between them.
  if (tile.Contain(ends_.head.value)) {
    headNext_ = FindFollowData(tile, kHeadPlace);
    ShowMarker(goHead_, headNext_->placement);
  }
  if (tile.Contain(ends_.tail.value)) {
    tailNext_ = FindFollowData(tile, kTailPlace);
    ShowMarker(goTail_, tailNext_->placement);
  }
}

void PokerControl::DoDragCard(DominoTile& tile) { DoClickUpCard(tile); }

void PokerControl::DoDropCard(DominoTile& tile) {
  // The server laid it for the player while his finger held it (hosted play after a time-out): it
  // is on its way to the chain, and the finger lets go of nothing that is still his to lay.
  if (tile.dirAt() != TileDir::None) {
    if (&tile == dragPoker_) ResetDrag();
    return;
  }
  // Let go at y = -120 the tile goes back to its slot; at exactly -110 it is laid.
  if (tile.GetPosition().y < kDropLine || !tile.active()) {
    tile.BackToSlot(kBackSeconds);
    ResetDrag();
    return;
  }
  DealAt(tile, tile.GetPosition());
}

void PokerControl::DoClickDealCard(DominoTile& tile) { DealAt(tile, tile.GetPosition()); }

// Lays the tile at the candidate nearer to where it is; the head wins a tie.
void PokerControl::DealAt(DominoTile& tile, Vec2 at) {
  // An empty chain has no candidates; the missing Follow tells LayOwn that this is the first tile.
  if (ends_.IsEmpty()) return LayOwn(tile, std::nullopt);
  std::optional<Follow> chosen = headNext_;
  if (tailNext_ && (!headNext_ || SquaredDistance(at, tailNext_->placement.pos) <
                                      SquaredDistance(at, headNext_->placement.pos))) {
    chosen = tailNext_;
  }
  if (!chosen) {
    tile.BackToSlot(kBackSeconds);
    ResetDrag();
    return;
  }
  LayOwn(tile, chosen);
}

void PokerControl::OnClickDealCard(int place) {
  if (!dragPoker_) return;
  if (ends_.IsEmpty()) return LayOwn(*dragPoker_, std::nullopt);
  const std::optional<Follow>& at = place == kHeadPlace ? headNext_ : tailNext_;
  if (at) LayOwn(*dragPoker_, at);
}

// Moves the tile before the server has answered. `tablePokers_` waits for OnFollowCard, and so
// does the end, except for a first tile, which sets both ends here.
void PokerControl::LayOwn(DominoTile& tile, const std::optional<Follow>& at) {
  dragPoker_ = &tile;
  tile.SetParent(goTable_);
  if (at) {
    ownHand().DoFollowPoker(tile, at->placement.dir, at->placement.pos, at->placement.depth);
    dragPlace_ = at->placement.place;
  } else {
    SetFirstPoker(tile, &ownHand());
    dragPlace_ = kHeadPlace;
  }
  sendLay_(tile.value(), dragPlace_);
  // The first tile sets both ends as it is laid; what it is confirmed with does not matter.
  if (!at) dragPlace_ = -1;
  // Must stay last: `at` can refer to `headNext_` or `tailNext_` themselves, which this empties.
  ResetDrag();
}

void PokerControl::TakeBackOwnLay() {
  DominoTile& tile = *dragPoker_;
  const std::optional<int> index = tile.tableIndex;
  const std::vector<DominoTile*>& hand = ownHand().pokers();
  // Its slot is the one it left, which the tiles after it have closed up.
  Vec2 slot = tile.targetPos();
  // If the tile left index 2, the one now at index 2 stands on its slot. If it was the last, no
  // tile has moved there and its own target still holds.
  if (index && *index < std::ssize(hand)) slot = hand[*index]->targetPos();
  std::erase(tablePokers_, &tile);
  ownHand().DoRecoverPoker(tile, slot);
  // A first tile set both ends as it was laid; the chain is empty again.
  if (dragPlace_ < 0) {
    ends_ = {};
    pendingEnds_ = {};
  }
  dragPlace_ = 0;
}

void PokerControl::OnFollowCard(const ConfirmedLay& lay) {
  PokerHand* hand = HandOfSeat(lay.seatId);
  if (!hand) return;
  if (lay.code >= 0 && !DecodeTile(lay.code)) {
    return LogError(Format("OnFollowCard: no tile has the code %d", lay.code));
  }
  const bool isOwn = hand == &ownHand() && hand->IsSelf();
  // True while a tile of the player's lies on the table unconfirmed.
  const bool ownLaid = dragPoker_ && dragPoker_->dirAt() != TileDir::None && dragPlace_ != 0;
  // Another tile, or the same at the other end (hosted play can race the player): what stands is
  // what the server names.
  const bool stands = ownLaid && isOwn && lay.code == dragPoker_->value() &&
                      (dragPlace_ < 0 || dragPlace_ == lay.place);
  // The player's own first tile has already filled `ends_`; without this exception its
  // confirmation would be refused below as a second first tile.
  const bool isOwnFirst = stands && dragPlace_ < 0;
  // Comes before the check below, because taking back a first tile empties the ends, and the
  // server's own first tile can then be laid. A lay or a pass from another seat takes the tile
  // back too.
  if (ownLaid && !stands) TakeBackOwnLay();
  if (lay.code >= 0 && !IsEndPlace(lay.place) && !ends_.IsEmpty() && !isOwnFirst) {
    return LogError(Format("OnFollowCard: a second first tile, place %d", lay.place));
  }
  if (lay.code >= 0) {
    // Asked again rather than reusing `ownLaid`, since the tile may just have gone back to the
    // hand.
    const bool alreadyLaid = isOwn && dragPoker_ && dragPoker_->dirAt() != TileDir::None;
    if (!alreadyLaid) {
      DominoTile* tile = hand->FindPoker(lay.code);
      if (!tile) return;
      tile->SetParent(goTable_);
      if (ends_.IsEmpty()) {
        if (IsEndPlace(lay.place)) {
          LogError(Format("OnFollowCard error:%sArgs.poker is nil. tablePokers length:%d",
                          lay.place == kHeadPlace ? "head" : "tail",
                          static_cast<int>(tablePokers_.size())));
        }
        SetFirstPoker(*tile, hand);
        tablePokers_.push_back(tile);
      } else {
        const Follow follow = FindFollowData(*tile, lay.place);
        hand->DoFollowPoker(*tile, follow.placement.dir, follow.placement.pos,
                            follow.placement.depth);
        if (lay.place == kHeadPlace) {
          tablePokers_.insert(tablePokers_.begin(), tile);
        } else {
          tablePokers_.push_back(tile);
        }
        ConfirmEnd(lay.place);
      }
    } else if (IsEndPlace(lay.place) && dragPlace_ > 0) {
      if (lay.place == kHeadPlace) {
        tablePokers_.insert(tablePokers_.begin(), dragPoker_);
      } else {
        tablePokers_.push_back(dragPoker_);
      }
      ConfirmEnd(lay.place);
    } else {
      tablePokers_.push_back(dragPoker_);
    }
    UpdateTable();
  } else {
    hand->OperateCompleted();
  }
  // Reached after another player's move as well, so a tile that was merely picked up has to be
  // picked again, against the new ends.
  dragPoker_ = nullptr;
  dragPlace_ = 0;
  ResetDrag();
}

void PokerControl::Recycle() {
  // The deal stops first; otherwise it would wake from its pause and go on drawing from the reset
  // `dealIndex_`.
  dealing_.Clear();
  pendingRecommend_.reset();
  for (const auto& hand : hands_) hand->Recycle();
  for (const auto& tile : pokerCards_) tile->Recycle();
  tablePokers_.clear();
  dealIndex_ = 0;
  dealReady_ = false;
  ends_ = {};
  pendingEnds_ = {};
  goTable_.KillTweens();
  goTable_.SetLocalPosition({goTable_.LocalPosition().x, 0});
  dragPoker_ = nullptr;
  dragPlace_ = 0;
  ResetDrag();
}

void PokerControl::OnClose() {
  // Stopped before the tiles are released, so that no deal wakes later and hands them out.
  dealing_.Clear();
  for (const auto& hand : hands_) hand->Recycle();
  for (const auto& tile : pokerCards_) tile->Release();
  ends_ = {};
  dealIndex_ = 0;
  dealReady_ = false;
  tablePokers_.clear();
  dragPoker_ = nullptr;
}

}  // namespace meja::gaple
