// The five digit reels of the timed login reward. Reel 1 shows the units. Each holds two strips
// of the digits 9 down to 0; falling one cell shows the next digit, and the strip that has passed
// goes back above the other, so a reel can fall as far as it likes.
#pragma once

#include <array>

#include "View/Dialog/FreeGold/FreeGoldView.h"

namespace meja {

class DigitReels {
 public:
  static constexpr int kReels = 5;
  using Digits = std::array<int, kReels>;

  // The last five digits of a number, reel 1 first.
  static Digits DigitsOf(int64_t number);

  // Takes the reels as the prefab left them as their rest.
  void Attach(const LogInRewardView& view);
  void Rest();
  // Every reel falls whole turns and then to its digit.
  void Spin(const Digits& digits);
  // Every reel falls on, from the digit it shows, to its new one.
  void TurnOn(const Digits& digits);
  // Once a frame while the reels run.
  void Wrap();

 private:
  struct Reel {
    Node loop;
    std::array<Node, 2> strips;    // The lower one first.
    std::array<Node, 2> original;  // As the prefab has them.
    std::array<Vec2, 2> stripRest;
    Vec2 rest;
    Vec2 recorded;
    int shown = 0;
  };

  std::array<Reel, kReels> reels_;
  Node dollars_;
  double cell_ = 0;
};

}  // namespace meja
