/*
 * Runs the counter's button, stock label and sliding panel from three sources: the table sync, the
 * player's taps and the server's answers. A tap only sends a request; the counts and the panel
 * change when the answer reaches Take, or when a sync brings counts. From then on Count lowers the
 * numbers tile by tile, until Reset or an empty sync clears them. Three flags carry the state
 * between these calls: asked for, in use and charged.
 */
#include "GameGaple/CardCounter.h"

#include <string>

#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Navigator.h"
#include "GameBase/DominoTile.h"
#include "GameBase/TableControl.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Network.h"

namespace meja::gaple {
namespace {

constexpr Color kUnseen{0.843, 0.196, 0.129, 1};
constexpr Color kNoneLeft{0.694, 0.619, 0.466, 1};

}  // namespace

CardCounter::CardCounter(TableControl& owner, Node button, Node panel)
    : owner_(owner), button_(button), stock_(button.Child("count")), panel_(panel) {
  for (int pip = 0; pip < kCounterPips; ++pip) {
    // The label names start at 1 and the pips at 0, so pip 0 is drawn on point_1.
    labels_[pip] = panel_.Child("point_" + std::to_string(pip + 1));
  }
  owner_.AddClick(button_, [this] { OnTap(); });
  Bus().Listen(owner_.scope(), EventMessage::Update_Player, [this] { ShowStock(); });
  panel_.SetLocalPosition(kRestsAt);
  ShowStock();
}

void CardCounter::ShowStock() const { stock_.SetLabel(std::to_string(Player().notetoolGaple)); }

void CardCounter::Sync(const std::vector<PipCount>& counts) {
  ShowStock();
  isAsking_ = false;
  // A slide still running would go on moving the panel after it is placed below.
  panel_.KillTweens();
  if (counts.empty()) {
    isInUse_ = false;
    isCharged_ = false;
    ClearCounts();
    panel_.SetLocalPosition(kRestsAt);
    return;
  }
  isInUse_ = true;
  Apply(counts);
  panel_.SetLocalPosition(kShowsAt);
}

void CardCounter::SetShown(bool shown) {
  button_.SetActive(shown);
  if (!shown) Navigate().Open(ClosePropPayStep{});
}

void CardCounter::OnTap() {
  if (isInUse_ || isAsking_) return;
  if (Player().notetoolGaple <= 0) {
    Navigate().Open(PropPayScreen{PaymentScene::Proppay_RoomGaple, button_});
    return;
  }
  if (IsTouchDelay(kTapSeconds)) return;
  isAsking_ = true;
  Net().Send(CLIENT_MSGGAPLE_REQ_NOTE_TIP);
}

void CardCounter::Take(const std::vector<PipCount>& counts, int left) {
  isAsking_ = false;
  stock_.SetLabel(std::to_string(std::max(left, 0)));
  Apply(counts);
  // Slides up on the first answer only, since after a sync with counts the panel already shows.
  // The flag is set after this test for that reason.
  if (!isInUse_) panel_.Move(kSlideSeconds, kShowsAt);
  isInUse_ = true;
  // One use a game: an answer sent twice spends one counter.
  if (!std::exchange(isCharged_, true)) {
    Player().notetoolGaple = std::max(Player().notetoolGaple - 1, 0);
  }
}

void CardCounter::Count(int code) {
  if (!isInUse_) return;
  const auto tile = DecodeTile(code);
  if (!tile) return;
  Lower(tile->high);
  // A double bears its pip on one tile: 3-3 lowers pip 3 once, while 2-6 lowers 6 and then 2.
  if (tile->low != tile->high) Lower(tile->low);
}

void CardCounter::Reset() {
  panel_.KillTweens();
  panel_.SetLocalPosition(kRestsAt);
  SetShown(false);
  isInUse_ = false;
  isAsking_ = false;
  isCharged_ = false;
  ClearCounts();
}

void CardCounter::Apply(const std::vector<PipCount>& counts) {
  for (const PipCount& line : counts) {
    counts_[line.pip] = line.count;
    Redraw(line.pip);
  }
}

void CardCounter::Lower(int pip) {
  // A count stops at zero, so a tile too many never shows a negative number.
  if (counts_[pip] <= 0) return;
  --counts_[pip];
  Redraw(pip);
}

void CardCounter::ClearCounts() {
  for (int pip = 0; pip < kCounterPips; ++pip) {
    counts_[pip] = 0;
    Redraw(pip);
  }
}

void CardCounter::Redraw(int pip) const {
  labels_[pip].SetLabel(std::to_string(counts_[pip]));
  labels_[pip].SetColor(counts_[pip] > 0 ? kUnseen : kNoneLeft);
}

}  // namespace meja::gaple
