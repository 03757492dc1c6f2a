// The card counter: a tool that, once used in a game, shows for each pip value how many tiles with
// it the player has not seen, and counts them down as the others lay. The server sells it, counts
// the tiles and answers each use; the player's stock is the player record's.
#pragma once

#include <array>
#include <vector>

#include "Controller/TouchDelay.h"
#include "GameGaple/GapleReaders.h"
#include "Host/Scene/Node.h"

namespace meja {
class TableControl;
}

namespace meja::gaple {

class CardCounter : private TouchDelay {
 public:
  // Where the panel rests below the stage, and where it shows, in the operate layer: left of the
  // player's hand, which it would otherwise cover.
  static constexpr Vec2 kRestsAt{-357, -420};
  static constexpr Vec2 kShowsAt{-357, -282};
  static constexpr double kSlideSeconds = 0.5;
  // A tap soon after an accepted one is taken for the same tap.
  static constexpr double kTapSeconds = 2;

  CardCounter(TableControl& owner, Node button, Node panel);

  // The table sync. Counts mean that a counter is in use in this game: they show, counting, and a
  // tap asks for nothing. Without, the counter is as at a new table.
  void Sync(const std::vector<PipCount>& counts);
  // The button shows from a game's start to its end.
  void SetShown(bool shown);
  // The server's answer to a use.
  void Take(const std::vector<PipCount>& counts, int left);
  // A tile that another player laid. A pass's negative code counts nothing.
  void Count(int code);
  // The game is over: the panel goes back below the stage, the button hides, and the counts clear.
  void Reset();

  bool IsInUse() const { return isInUse_; }
  bool IsAsking() const { return isAsking_; }
  int CountOf(int pip) const { return counts_[pip]; }

 private:
  void OnTap();
  void ShowStock() const;
  void Apply(const std::vector<PipCount>& counts);
  void Redraw(int pip) const;
  void Lower(int pip);
  void ClearCounts();

  TableControl& owner_;
  Node button_;
  Node stock_;
  Node panel_;
  std::array<Node, kCounterPips> labels_;
  std::array<int, kCounterPips> counts_{};
  bool isInUse_ = false;
  // A use is asked for and not answered yet; no second goes out until the answer, a sync or the
  // game's end, so that one tap never spends two counters.
  bool isAsking_ = false;
  // The stock has been lowered for this game's use.
  bool isCharged_ = false;
};

}  // namespace meja::gaple
