/*
 * Drives the nodes of a single card: its two sides, its turns and its moves. The turns and moves
 * start a tween and return it at once, so the caller decides whether to wait and in which order
 * they follow. Settle ends them and brings the card back to home_, the place it had when it was
 * constructed.
 */
#include "Controller/Dialog/Promotions/PestaCard.h"

#include "Common/Functions.h"
#include "Controller/Dialog/Promotions/PestaRules.h"

namespace meja {
namespace {

constexpr Vec2 kEdgeOn{0, 90};
constexpr int kRaisedDepth = 2;
constexpr double kWonScale = 1.3;
constexpr double kEmphasisSeconds = 0.2;
constexpr double kStarSeconds = 1;

}  // namespace

PestaCard::PestaCard(Node root)
    : root_(root),
      plate_(root.Child("Plate")),
      face_(root.Child("Face")),
      amount_(root.Child("LbAmount")),
      wipe_(root.Child("Wipe")),
      star_(root.Child("Star")),
      home_(root.LocalPosition()) {}

void PestaCard::ShowFace(int64_t amount, int rank, double flipPrice) const {
  plate_.SetSprite("poker_p");
  face_.SetActive(true);
  face_.Child("Icon").SetSprite(Format("award_%s", rank));
  face_.Child("LbPrice").SetLabel(numberFormat(flipPrice));
  amount_.SetLabel(numberFormat(amount));
  // ShowBack does not switch the button on again; the lottery does that once the card may be
  // bought.
  root_.SetButton(false);
}

void PestaCard::ShowBack() const {
  plate_.SetSprite("poker_b");
  face_.SetActive(false);
}

void PestaCard::Settle(double seconds) const {
  // Killed before the values are reset, or a running tween would write over them.
  root_.KillTweens();
  root_.SetFlip({});
  root_.SetDepth(0);
  amount_.KillTweens();
  amount_.SetScale(1);
  wipe_.SetActive(false);
  star_.SetActive(false);
  // Only the way home takes time; flip, depth and scale jump back at once.
  if (seconds > 0) {
    MoveHome(seconds);
  } else {
    root_.SetLocalPosition(home_);
  }
}

// Stops at 90 degrees, where neither side is seen, so that the picture can be swapped before
// TurnFlat.
Tween PestaCard::TurnEdgeOn(double seconds) const { return root_.Flip(seconds, kEdgeOn); }
Tween PestaCard::TurnFlat(double seconds) const { return root_.Flip(seconds, {}); }
Tween PestaCard::Shuffle(double seconds) const {
  return root_.MovePath(seconds, ShufflePath(home_));
}
Tween PestaCard::MoveToCentre(double seconds) const { return root_.Move(seconds, {0, home_.y}); }
Tween PestaCard::MoveHome(double seconds) const { return root_.Move(seconds, home_); }

void PestaCard::Raise() const { root_.SetDepth(kRaisedDepth); }

void PestaCard::Emphasise(bool isOn) const {
  amount_.Scale(kEmphasisSeconds, isOn ? kWonScale : 1);
}

Task PestaCard::Glint() const {
  co_await wipe_.PlayFrame();
  wipe_.SetActive(false);
  star_.PlayParticle();
  co_await Seconds(kStarSeconds);
  star_.SetActive(false);
}

}  // namespace meja
