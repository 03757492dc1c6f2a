#include "Game4A/Game4ASeats.h"

#include "Common/Functions.h"

namespace meja::game4a {
namespace {

// The bottom seat's board stands right of its hand; the others' beside the seat, towards the
// middle.
constexpr Vec2 kOwnBoardFrom{585, -150};
constexpr Vec2 kOwnBoardAt{585, 20};
constexpr Vec2 kOwnMoneyBesideBoard{320, 130};
// Another seat's board grows from beside the seat, towards the middle, to its place: past the inner
// end of the row of a seat at the side, whose cards lie level with it, whatever their number; level
// with an upper seat's photo, whose cards lie below it. A seat's money shows above it, an upper
// seat's nearer, clear of the room label.
constexpr double kBoardX = 100;
constexpr double kBoardY = 10;
constexpr double kSideBoardX = 290;
constexpr double kUpperBoardX = 160;
constexpr double kUpperBoardY = -40;
constexpr double kUpperSeatY = 100;  // Above the stage's middle, at least.
constexpr double kMoneyBesideBoardX = 30;
constexpr double kMoneyBesideBoardY = 80;
constexpr double kUpperMoneyX = 170;
constexpr double kUpperMoneyY = 40;
// Over the special hand's cards.
constexpr Vec2 kOwnMoneyOverSpecial{0, 180};
constexpr Vec2 kMoneyOverSpecial{0, 100};

}  // namespace

Game4ASeat::Game4ASeat(SeatControl& seats, Node widget, int place)
    : SeatPlace(seats, widget, place), parts_{widget}, specialPos_(parts_.specialCard.Position()) {
  parts_.specialCard.SetDepth(0);
  Reset();
}

void Game4ASeat::ShowBoardPoint(int point, double /*offset*/) {
  const Node board = parts_.pointBoard;
  board.KillTweens();
  parts_.lbPoint.SetLabel(std::to_string(point));
  if (IsBottom()) {
    board.SetScale(1);
    board.SetLocalPosition(kOwnBoardFrom);
    board.Move(kOwnBoardSeconds, kOwnBoardAt);
    SetMoneyPlace(kOwnMoneyBesideBoard);
    return;
  }
  // Towards the middle of the table: rightwards from a seat on the left half.
  const double side = widget().LocalPosition().x < 0 ? 1 : -1;
  const bool isUpper = widget().LocalPosition().y > kUpperSeatY;
  board.SetScale(0);
  board.SetLocalPosition({side * kBoardX, kBoardY});
  const Vec2 at =
      isUpper ? Vec2{side * kUpperBoardX, kUpperBoardY} : Vec2{side * kSideBoardX, kBoardY};
  board.Move(kBoardSeconds, at).Delay(kBoardDelay);
  board.Scale(kBoardSeconds, kBoardScale).Delay(kBoardDelay);
  SetMoneyPlace(isUpper ? Vec2{side * kUpperMoneyX, kUpperMoneyY}
                        : Vec2{side * kMoneyBesideBoardX, kMoneyBesideBoardY});
}

void Game4ASeat::ShowSpecialCard(std::string text, std::function<void()> done) {
  banner_.Clear();
  const Node effect = parts_.specialEffect;
  effect.KillTweens();
  parts_.lbSpecial.SetLabel(text);
  parts_.starEffect.PlayParticle();
  effect.SetActive(true);
  effect.SetScale(0);
  effect.Scale(kBannerGrowSeconds, 1);
  banner_.After(kBannerSeconds, [this, text = std::move(text), done = std::move(done)] {
    parts_.specialEffect.SetActive(false);
    parts_.specialCard.SetActive(true);
    parts_.specialName.SetLabel(text);
    const Vec2 over = IsBottom() ? kOwnMoneyOverSpecial : kMoneyOverSpecial;
    SetMoneyPlace(widget().ToLocal(specialPos_) + over);
    if (done) done();
  });
}

void Game4ASeat::Reset() {
  SeatPlace::Reset();
  banner_.Clear();
  parts_.pointBoard.KillTweens();
  parts_.pointBoard.SetActive(false);
  parts_.specialCard.SetActive(false);
  parts_.specialEffect.KillTweens();
  parts_.specialEffect.SetActive(false);
}

void Game4ASeat::OnClose() {
  SeatPlace::OnClose();
  banner_.Clear();
}

Game4ASeats::Game4ASeats(TableCtrl& table, Node layer, std::function<TurnHand*(int place)> handAt)
    : SeatControl(table, layer, kSeatRules, std::move(handAt),
                  [](SeatControl& seats, Node widget, int place) {
                    return std::make_unique<Game4ASeat>(seats, widget, place);
                  }) {}

Game4ASeat* Game4ASeats::GetPlayerSeat(int seatId) const {
  return static_cast<Game4ASeat*>(SeatControl::GetPlayerSeat(seatId));
}

Game4ASeat* Game4ASeats::GetSelfSeat() const {
  return static_cast<Game4ASeat*>(SeatControl::GetSelfSeat());
}

Game4ASeat& Game4ASeats::At(int place) const {
  return static_cast<Game4ASeat&>(SeatControl::At(place));
}

}  // namespace meja::game4a
