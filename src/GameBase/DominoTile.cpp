/*
 * Takes a pooled card through a game: a code becomes pips, a seat's look or a chain direction
 * dresses the card, and TransformTo or SetTransform moves it. Both of these stop the earlier
 * motion, put the tile on top and record its slot in targetPos_. In the player's own hand, taps
 * and drags become calls on TileHand and TilePlay, which decide what follows. motion_ holds what
 * waits for a tween and input_ the tap and drag handlers, so one can be cleared without the other.
 */
#include "GameBase/DominoTile.h"

#include <string>

#include "Common/SoundName.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr int kLowPipFactor = 256;
constexpr int kMostPips = 6;
constexpr int kTilesInASet = 28;
constexpr int kMostIdle = 50;

constexpr Vec2 kIdleSize{38, 80};
constexpr double kChainScale = 0.5;
constexpr double kRaise = 25;
constexpr int kDragLift = 100;
constexpr double kRaiseSeconds = 0.2;
constexpr double kLaySeconds = 0.5;
constexpr double kDealLayOutSeconds = 0.3;
constexpr double kFlipSeconds = 0.2;
constexpr Color kGrey{0.6, 0.6, 0.6, 1};

struct LookArt {
  const char* body;
  Vec2 size;
};

// By TileLook.
constexpr LookArt kLooks[] = {{"card_body_s", {64, 140}},
                              {"card_body_a", {36, 62}},
                              {"card_body_w", {36, 70}},
                              {"card_body_d", {36, 62}},
                              {"card_body_down", {36, 80}}};

struct DirArt {
  const char* body;
  int mirror;  // 1 turns the body about its vertical axis, 2 about its horizontal one.
  double rotation;
};

// By TileDir, from W. The low half is the upper one of the unrotated tile.
constexpr DirArt kDirs[] = {{"card_body_v", 0, 0},
                            {"card_body_v", 2, 180},
                            {"card_body_h", 1, 90},
                            {"card_body_h", 0, -90}};

// A tile on the chain keeps the size of the player's own, at half scale.
constexpr Vec2 kChainSize{64, 132};

std::string PipSprite(int pips) { return "point_v_" + std::to_string(pips); }

}  // namespace

std::optional<TilePips> DecodeTile(int code) {
  // The tile 3-5 has the code 3 * 256 + 8 = 776: the division gives 3, the remainder 8, and 8 - 3
  // gives 5. The sign needs its own check, because -256 would come out as -1 and 1 and pass the
  // other two.
  const int low = code / kLowPipFactor;
  const int high = code % kLowPipFactor - low;
  if (code < 0 || low > high || high > kMostPips) return {};
  return TilePips{low, high};
}

void ShowTile(Node tile, int code) {
  const std::optional<TilePips> pips = DecodeTile(code);
  tile.Set("faceUp", pips.has_value());
  if (!pips) return;
  tile.Set("first", pips->low);
  tile.Set("second", pips->high);
}

Vec2 DominoTile::SizeOf(TileLook look) { return kLooks[static_cast<int>(look)].size; }

DominoTile::DominoTile(TableControl& owner, Node parent, TileDepths& depths, TilePlay* play)
    : owner_(owner), parent_(parent), depths_(depths), play_(play), size_(kIdleSize) {
  gameMgr().CreatePool(kPool, kTilesInASet, kMostIdle, "GapleCard");
  card_ = owner.GetPool(kPool, parent);
  body_ = card_.Child("Body");
  minHalf_ = card_.Child("MinValue");
  maxHalf_ = card_.Child("MaxValue");
  card_.SetSize(size_);
  body_.SetSprite(kLooks[static_cast<int>(TileLook::Cover)].body);
  ShowHalves();
  card_.SetActive(false);
}

DominoTile::~DominoTile() { Release(); }

void DominoTile::SetCardValue(int code) {
  value_ = code;
  // A code that names no tile shows as a hidden one; the server has sent what no set holds.
  const std::optional<TilePips> pips = DecodeTile(code);
  // Negative codes are kept as they are, since IsHidden asks only for a value below zero. The pips
  // of a hidden tile fall to zeros, so its sort() equals that of the double blank.
  if (code >= 0 && !pips) value_ = kHiddenTile;
  pips_ = pips.value_or(TilePips{});
}

void DominoTile::ShowHalves() {
  minHalf_.SetSprite(PipSprite(IsHidden() ? 0 : pips_.low));
  maxHalf_.SetSprite(PipSprite(IsHidden() ? 0 : pips_.high));
}

void DominoTile::SetLookAtView(TileLook look) {
  lookAt_ = look;
  const LookArt& art = kLooks[static_cast<int>(look)];
  body_.SetSprite(art.body);
  body_.Set("mirror", 0);
  size_ = art.size;
  // The side seats' tiles lie across their column, each as high as the column's step.
  const bool isSide = look == TileLook::A || look == TileLook::D;
  // Only the card's box is turned: look A gives a card of 62 by 36, while size_ keeps 36 by 62.
  card_.SetSize(isSide ? Vec2{size_.y, size_.x} : size_);
  ShowHalves();
  card_.SetScale(1);
  SetDepth();
  dirAt_ = TileDir::None;
  card_.SetButton(false);
  // The player's own tile starts out grey and deaf to taps until SetActive switches it on.
  if (hand_ && hand_->IsSelf()) {
    InstallHandlers();
    isUp_ = false;
    SetActive(false, true);
  }
}

void DominoTile::SetDirAtView(TileDir dir, Vec2 pos, int depth, bool animate) {
  if (dir == TileDir::None) return;
  dirAt_ = dir;
  // The directions count from 6, so TileDir::A, which is 8, picks entry 2. None, which is 5, would
  // give the index -1 and has to be turned away first.
  const DirArt& art = kDirs[static_cast<int>(dir) - static_cast<int>(TileDir::W)];
  body_.SetSprite(art.body);
  body_.Set("mirror", art.mirror);
  card_.SetSize(kChainSize);
  if (!animate) {
    SetTransform({pos, art.rotation, kChainScale});
    return;
  }
  // It flies above the chain and takes its place in the chain's order on arrival.
  TransformTo({pos, art.rotation, kChainScale}, kLaySeconds, [this, depth] { SetDepth(depth); });
}

void DominoTile::SyncPokerCard(int code, TileHand& hand) {
  hand_ = &hand;
  SetCardValue(code);
  SetLookAtView(static_cast<TileLook>(hand.place()));
}

void DominoTile::DealPokerCard(int code, TileHand& hand) {
  hand_ = &hand;
  SetCardValue(code);
  size_ = SizeOf(static_cast<TileLook>(hand.place()));
  // size_ is set before this call, so that a hand that lays out by size() finds the final measure.
  // The flip comes after it, because TransformTo and SetTransform kill the card's tweens and would
  // take the turn with them.
  hand.UpdatePokerPos();
  soundMgr().PlayEffect(SoundName::PokerDeal);
  FlipCardView();
}

void DominoTile::FlipCardView() {
  soundMgr().PlayEffect(SoundName::PokerOpen);
  card_.Rotation(kFlipSeconds, 0).Then(motion_, [this] {
    if (hand_ && card_) SetLookAtView(static_cast<TileLook>(hand_->place()));
  });
}

void DominoTile::SetDepth(std::optional<int> depth) {
  // Without an argument the shared counter moves on by two and the tile rises above those that
  // drew from it earlier. A given depth leaves the counter alone.
  depth_ = depth.value_or(depths_.Next());
  // The halves are the card's children, and so always drawn above its body.
  card_.SetDepth(depth_);
}

void DominoTile::TransformTo(TileTarget target, double seconds, std::function<void()> done) {
  // Clearing the scope drops the callback of an interrupted move, so that a tile taken up again is
  // not sent to the depth the earlier move had in store. `done` is therefore meant for a move that
  // reaches its end.
  motion_.Clear();
  card_.KillTweens();
  SetDepth();
  if (target.rotation) card_.Rotation(seconds, *target.rotation);
  if (target.scale) card_.Scale(seconds, *target.scale);
  // The slot is recorded at once, while GetPosition still tells where the card is on its way.
  targetPos_ = target.pos;
  const Tween move = card_.Move(seconds, target.pos);
  if (done) move.Then(motion_, std::move(done));
}

void DominoTile::SetTransform(TileTarget target) {
  motion_.Clear();
  card_.KillTweens();
  SetDepth();
  if (target.rotation) card_.SetRotation(*target.rotation);
  if (target.scale) card_.SetScale(*target.scale);
  targetPos_ = target.pos;
  card_.SetLocalPosition(target.pos);
}

void DominoTile::SetSelected(bool selected) {
  selected_ = selected;
  const Vec2 at{GetPosition().x, targetPos_.y + (selected ? kRaise : 0)};
  // TransformTo writes the raised spot into targetPos_, so the slot is set aside and put back
  // afterwards. With a slot at y 0 the tile rises to 25 and is lowered to 0 again; without the
  // restore, lowering would leave it at 25.
  const Vec2 slot = targetPos_;
  if (selected && play_) play_->DoClickUpCard(*this);
  TransformTo({at}, kRaiseSeconds);
  // The slot stays where the hand laid the tile out.
  targetPos_ = slot;
}

void DominoTile::BackToSlot(double seconds) {
  const Vec2 slot = targetPos_;
  TransformTo({slot + Vec2{0, selected_ ? kRaise : 0}}, seconds);
  targetPos_ = slot;
}

void DominoTile::SetActive(bool active, bool grey) {
  active_ = active;
  // Only the marks are reset here; the card itself does not move.
  selected_ = false;
  isUp_ = false;
  card_.SetButton(active);
  Tint(!active && grey);
}

void DominoTile::Tint(bool grey) {
  grey_ = grey;
  const Color color = grey ? kGrey : Color{};
  for (const Node& part : {body_, minHalf_, maxHalf_}) part.SetColor(color);
}

void DominoTile::InstallHandlers() {
  card_.AddClick(input_, [this] { OnTap(); });
  card_.AddDragEvent(input_, [this](bool isStarting) { OnDrag(isStarting); });
}

void DominoTile::RemoveHandlers() {
  input_.Clear();
  card_.RemoveDragEvent();
}

void DominoTile::OnDrag(bool isStarting) {
  if (!play_) return;
  if (isStarting) {
    // The finger carries the tile from here.
    motion_.Clear();
    card_.KillTweens();
    SetDepth(depth_ + kDragLift);
    play_->DoDragCard(*this);
    return;
  }
  // The lift comes off before the table hears of the drop, because a move begun there draws a
  // fresh depth, which must not be lowered by 100. The subtraction gives back the old depth only
  // if nothing else set it during the drag.
  SetDepth(depth_ - kDragLift);
  play_->DoDropCard(*this);
}

void DominoTile::OnTap() {
  if (!active_ || !play_) return;
  // The first tap sets isUp_ and has the hand raise the tile; the next finds both marks set and
  // offers the tile to the table. If it stays raised after that, isUp_ is false and a further tap
  // lowers it. A tile raised without a tap is likewise lowered by its first one.
  if (!selected_) {
    isUp_ = true;
    if (hand_) hand_->OnCardSelected(value_);
  } else if (!isUp_) {
    SetSelected(false);
  } else {
    isUp_ = false;
    play_->DoClickDealCard(*this);
  }
}

void DominoTile::Recycle() {
  // The counter belongs to all tiles of the table, so the next depth drawn by any of them is 202
  // again.
  depths_.Restart();
  value_ = 0;
  pips_ = {};
  hand_ = nullptr;
  tableIndex.reset();
  active_ = false;
  card_.SetButton(false);
  card_.SetParent(parent_);
  motion_.Clear();
  card_.KillTweens();
  card_.SetLocalPosition({});
  card_.SetRotation(0);
  card_.SetScale(1);
  card_.SetActive(false);
  selected_ = false;
  isUp_ = false;
  RemoveHandlers();
  if (grey_) Tint(false);
}

void DominoTile::Release() {
  if (!card_) return;
  // The pool may hand this card to another tile, so tint, handlers, tweens and scale are undone
  // while card_ still names it.
  if (grey_) Tint(false);
  RemoveHandlers();
  motion_.Clear();
  card_.KillTweens();
  card_.SetScale(1);
  // The exchange empties card_, so a second call, such as the destructor's after an explicit
  // Release, returns at the check above.
  owner_.ReleasePool(std::exchange(card_, {}));
  depths_.Restart();
  value_ = 0;
  pips_ = {};
  selected_ = isUp_ = active_ = false;
  hand_ = nullptr;
}

}  // namespace meja
