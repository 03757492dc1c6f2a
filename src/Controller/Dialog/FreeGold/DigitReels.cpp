/*
 * Runs five reels as pairs of strips that leapfrog, so a short column of digits can fall without
 * end. Attach must come first, since it records the rest positions and the cell height that the
 * other methods measure with. Spin expects reels at rest, TurnOn continues from the digits that
 * Spin left in shown, and Wrap has to run on each frame while either movement lasts.
 */
#include "Controller/Dialog/FreeGold/DigitReels.h"

#include <string>

namespace meja {
namespace {

constexpr int kCellsATurn = 10;
// Two whole turns, an offset of nine cells, and one more: the digit then stands in the window.
constexpr int kFirstFall = 30;
constexpr std::array<double, DigitReels::kReels> kSpinSeconds{1.4, 1.6, 1.8, 2.0, 2.2};
constexpr double kTurnOnSeconds = 0.5;
constexpr double kDollarSeconds = 8;
constexpr double kDollarFall = 4000;

}  // namespace

// The units come first and missing places become zeros: 123456 gives 6, 5, 4, 3, 2 and 7 gives 7,
// 0, 0, 0, 0. A negative number counts as 0.
DigitReels::Digits DigitReels::DigitsOf(int64_t number) {
  Digits digits{};
  uint64_t rest = number < 0 ? 0 : static_cast<uint64_t>(number);
  for (int& digit : digits) {
    digit = static_cast<int>(rest % 10);
    rest /= 10;
  }
  return digits;
}

void DigitReels::Attach(const LogInRewardView& view) {
  dollars_ = view.dollars;
  for (int index = 0; index < kReels; ++index) {
    Reel& reel = reels_[index];
    reel.loop = view.Reel(index + 1);
    reel.original = {reel.loop.Child("Num_1"), reel.loop.Child("Num_2")};
    reel.strips = reel.original;
    reel.stripRest = {reel.strips[0].LocalPosition(), reel.strips[1].LocalPosition()};
    reel.rest = reel.loop.LocalPosition();
    cell_ = reel.strips[0].Size().y / kCellsATurn;
  }
}

void DigitReels::Rest() {
  dollars_.KillTweens();
  dollars_.SetLocalPosition({});
  for (Reel& reel : reels_) {
    reel.loop.KillTweens();
    // Wrap may have left the pair swapped and renamed, so order, names and positions are all
    // restored together.
    reel.strips = reel.original;
    for (std::size_t strip = 0; strip < reel.strips.size(); ++strip) {
      reel.strips[strip].SetName("Num_" + std::to_string(strip + 1));
      reel.strips[strip].SetLocalPosition(reel.stripRest[strip]);
    }
    reel.loop.SetLocalPosition(reel.rest);
    reel.recorded = reel.rest;
    reel.shown = 0;
  }
}

void DigitReels::Spin(const Digits& digits) {
  dollars_.Move(kDollarSeconds, {0, -kDollarFall});
  for (int index = 0; index < kReels; ++index) {
    Reel& reel = reels_[index];
    reel.recorded = reel.loop.LocalPosition();
    reel.shown = digits[index];
    // Measured from the rest position, not from where the reel is: the digit 7 falls 37 cells.
    const double fall = cell_ * (kFirstFall + digits[index]);
    reel.loop.Move(kSpinSeconds[index], reel.rest - Vec2{0, fall});
  }
}

void DigitReels::TurnOn(const Digits& digits) {
  for (int index = 0; index < kReels; ++index) {
    Reel& reel = reels_[index];
    int cells = digits[index] - reel.shown;
    // A reel can only fall, so 8 to 3 takes 5 cells, and an unchanged digit makes a whole turn of
    // 10.
    if (cells <= 0) cells += kCellsATurn;
    reel.shown = digits[index];
    reel.loop.Move(kTurnOnSeconds, reel.loop.LocalPosition() - Vec2{0, cell_ * cells});
  }
}

void DigitReels::Wrap() {
  for (Reel& reel : reels_) {
    const Vec2 now = reel.loop.LocalPosition();
    if (reel.recorded.y - now.y <= cell_ * kCellsATurn) continue;
    reel.recorded = now;
    // Up in the reel's own terms, which count y upward.
    const Node passed = reel.strips[0];
    // Two strips are 20 cells high, so the passed one lands directly above the other. Only the
    // strip moves within the loop, which leaves the loop's running tween undisturbed.
    passed.SetLocalPosition(passed.LocalPosition() + Vec2{0, 2 * kCellsATurn * cell_});
    std::swap(reel.strips[0], reel.strips[1]);
    reel.strips[0].SetName("Num_1");
    reel.strips[1].SetName("Num_2");
  }
}

}  // namespace meja
