// A domino tile: what its code says, how a Tile widget shows it, and the pooled tile of the turn
// tables, which lies face down in a heap, in a seat's hand seen from that seat's side, or on a
// chain in one of four orientations, and which the player lays by dragging it or by tapping it
// twice.
#pragma once

#include <memory>
#include <optional>

#include "GameBase/TableControl.h"
#include "Host/Scene/Node.h"

namespace meja {

struct TilePips {
  int low = 0;
  int high = 0;

  int sum() const { return low + high; }
  bool IsDouble() const { return low == high; }
  // The order of a sorted hand: the double blank first, then 0-1, 1-1, 0-2 and so on.
  int sort() const { return high * 10 + low; }
  bool Has(int pips) const { return low == pips || high == pips; }
  bool operator==(const TilePips&) const = default;
};

// A code is the low pip times 256 plus the pip sum. Nothing for a number that names no tile.
std::optional<TilePips> DecodeTile(int code);
constexpr int TileCode(int low, int high) { return low * 256 + low + high; }

inline constexpr int kHiddenTile = -1;

// Face down for a code that names no tile.
void ShowTile(Node tile, int code);

// How a tile looks off the chain. The hand looks are numbered by the screen place of the seat.
enum class TileLook { S = 0, A = 1, W = 2, D = 3, Cover = 4 };
// How a tile lies on the chain, where it is drawn at half size. The low half is at the top (W), at
// the bottom (S), on the left (A) or on the right (D).
enum class TileDir { None = 5, W = 6, S = 7, A = 8, D = 9 };

// The running draw order that a table's tiles share: each move puts a tile above those before it.
class TileDepths {
 public:
  int Next() { return counter_ += 2; }
  void Restart() { counter_ = kFirst; }

 private:
  static constexpr int kFirst = 200;
  int counter_ = kFirst;
};

class DominoTile;

// What a tile in a hand needs of the hand.
class TileHand {
 public:
  virtual int place() const = 0;  // The seat's screen place, which names the look.
  virtual bool IsSelf() const = 0;
  // Raises the tile with this code and lowers the others.
  virtual void OnCardSelected(int code) = 0;
  virtual void UpdatePokerPos() = 0;

 protected:
  ~TileHand() = default;
};

// What the player's own tiles tell the table when they are raised, dragged, dropped or tapped
// again.
class TilePlay {
 public:
  virtual void DoDragCard(DominoTile& tile) = 0;
  virtual void DoDropCard(DominoTile& tile) = 0;
  virtual void DoClickUpCard(DominoTile& tile) = 0;
  virtual void DoClickDealCard(DominoTile& tile) = 0;

 protected:
  ~TilePlay() = default;
};

struct TileTarget {
  Vec2 pos;
  std::optional<double> rotation = {};
  std::optional<double> scale = {};
};

class DominoTile {
 public:
  static constexpr std::string_view kPool = "Gaple";

  // A table tile, idle and face down under `parent`. `play` hears the player's own tiles.
  DominoTile(TableControl& owner, Node parent, TileDepths& depths, TilePlay* play);
  ~DominoTile();
  DominoTile(const DominoTile&) = delete;
  DominoTile& operator=(const DominoTile&) = delete;

  Node card() const { return card_; }
  int value() const { return value_; }
  // Zeros for an idle or hidden tile.
  TilePips pips() const { return pips_; }
  bool IsHidden() const { return value_ < 0; }
  int sort() const { return pips_.sort(); }
  bool Contain(int pips) const { return !IsHidden() && pips_.Has(pips); }
  Vec2 size() const { return size_; }
  TileLook lookAt() const { return lookAt_; }
  TileDir dirAt() const { return dirAt_; }
  int depth() const { return depth_; }
  Vec2 targetPos() const { return targetPos_; }
  bool selected() const { return selected_; }
  bool active() const { return active_; }
  bool grey() const { return grey_; }
  TileHand* hand() const { return hand_; }
  void SetHand(TileHand* hand) { hand_ = hand; }
  // Where the tile was in its hand before it went onto the chain; for taking the lay back.
  std::optional<int> tableIndex;

  void SetCardValue(int code);
  void SetLookAtView(TileLook look);
  void SetDirAtView(TileDir dir, Vec2 pos, int depth, bool animate);
  // Joins the hand and shows its seat's look at once.
  void SyncPokerCard(int code, TileHand& hand);
  // Joins the hand during the deal: takes its final size, lets the hand make room, then turns over.
  void DealPokerCard(int code, TileHand& hand);
  void FlipCardView();
  void SetDepth(std::optional<int> depth = std::nullopt);
  void TransformTo(TileTarget target, double seconds, std::function<void()> done = {});
  void SetTransform(TileTarget target);
  void SetSelected(bool selected);
  // Back to its slot after a drop or a second tap that laid nothing; a selected tile stays raised.
  void BackToSlot(double seconds);
  void SetActive(bool active, bool grey);
  Vec2 GetPosition() const { return card_.LocalPosition(); }
  void SetParent(Node parent) const { card_.SetParent(parent); }
  // Idle again, for the next game.
  void Recycle();
  // Back to the pool; harmless when done before.
  void Release();

  static Vec2 SizeOf(TileLook look);

 private:
  void ShowHalves();
  void Tint(bool grey);
  void InstallHandlers();
  void RemoveHandlers();
  void OnDrag(bool isStarting);
  void OnTap();

  TableControl& owner_;
  Node parent_;
  TileDepths& depths_;
  TilePlay* play_;
  Node card_;
  Node body_;
  Node minHalf_;
  Node maxHalf_;
  int value_ = 0;
  TilePips pips_;
  Vec2 size_;
  TileLook lookAt_ = TileLook::Cover;
  TileDir dirAt_ = TileDir::None;
  int depth_ = 0;
  Vec2 targetPos_;
  TileHand* hand_ = nullptr;
  bool selected_ = false;
  bool isUp_ = false;
  bool active_ = false;
  bool grey_ = false;
  Scope motion_{owner_.scope()};
  Scope input_{owner_.scope()};
};

}  // namespace meja
