/*
 * Holds card events back while a deal runs, then passes them on in order. Draws, throws, turns and
 * sorts go through AfterDeal, which runs them at once or queues them in afterDeal_ while dealing_
 * is set. PlayShuffleAnim or DealHandCards sets that flag; EndDeal clears it and drains the queue.
 * Cards travel between the hands and the discard pile by unique_ptr, so a card has one owner at a
 * time. The pile keeps two: curDiscard_ on top and coveredDiscard_ under it until the top lands.
 */
#include "GameRemi/PokerControl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Runtime/Log.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja::remi {
namespace {

constexpr double kPileTapGuard = 1;
// Has to match the constant of the same name in PokerHand.cpp, the time SyncHandCard gives the
// spread. A shorter value would let held events move cards that are still spreading.
constexpr double kDealSpreadSeconds = 1;
constexpr double kWinnerShowSeconds = 2.5;
constexpr double kAfterWinnerSeconds = 0.5;
constexpr int kPoolAhead = 30;
constexpr int kPoolMost = 100;

}  // namespace

PokerControl::PokerControl(TableCtrl& table, Node layer, PokerHooks hooks)
    : TableControl(table),
      hooks_(std::move(hooks)),
      layer_(layer),
      heap_(layer.Child("PokerHeap")),
      lbLast_(heap_.Child("LbLast")),
      discard_(layer.Child("PokerDiscard")),
      shuffle_(layer.Child("PokerShuffle")) {
  // The card style in RemiCard.cpp names the same pool, so the two strings change together.
  gameMgr().CreatePool("RemiPoker", kPoolAhead, kPoolMost, "PlayingCard");
  heapPosition_ = heap_.Position();
  const Node marks = layer.Child("PokerMark");
  for (int place = 0; place < kMaxHands; ++place) {
    hands_[place] =
        std::make_unique<PokerHand>(*this, marks.Child(Format("Poker_%d", place)), place);
  }
  shuffle_.SetActive(false);
  ResetPokerHeapBtn();
  heap_.AddClick(scope(), [this] { OnPokerHeapClick(Pile::Draw); });
  discard_.AddClick(scope(), [this] { OnPokerHeapClick(Pile::Discard); });
}

PokerHand* PokerControl::HandOfSeat(int seatId) {
  const std::optional<int> place = hooks_.placeOf ? hooks_.placeOf(seatId) : std::nullopt;
  if (!place || *place < 0 || *place >= kMaxHands) return nullptr;
  return hands_[*place].get();
}

void PokerControl::SetPokerCount(int count) {
  lbLast_.SetLabel(std::to_string(std::max(count, 0)));
}

// Sets dealing_ already here, so events that arrive during the shuffle wait. The end of the
// shuffle does not clear the flag: DealHandCards has to follow for the queue to run.
void PokerControl::PlayShuffleAnim(std::function<void()> ended) {
  dealing_ = true;
  shuffle_.SetActive(true);
  shuffle_.PlayFrame().Then(shuffling_, [this, ended = std::move(ended)] {
    shuffle_.StopAnimation("frame");
    shuffle_.SetActive(false);
    if (ended) ended();
  });
}

void PokerControl::StopShuffleAnim() {
  shuffling_.Clear();
  shuffle_.StopAnimation("frame");
  shuffle_.SetActive(false);
}

void PokerControl::SetPokerHeapBtnActive(bool active) {
  heap_.SetActive(active);
  discard_.SetActive(active);
}

void PokerControl::ResetPokerHeapBtn() {
  heap_.SetButton(false);
  discard_.SetButton(false);
}

// The seat is looked up when the step runs, not when it is queued. Another seat's turn switches
// both piles off; a seat without a screen place leaves them as they are.
void PokerControl::RoundToGettingCard(int seatId) {
  AfterDeal([this, seatId] {
    PokerHand* hand = HandOfSeat(seatId);
    if (!hand) return;
    heap_.SetButton(hand->IsSelf());
    discard_.SetButton(hand->IsSelf());
  });
}

void PokerControl::OnPokerHeapClick(Pile pile) {
  if (IsTouchDelay(kPileTapGuard)) return;
  if (hooks_.sendDraw) hooks_.sendDraw(pile);
  if (hooks_.pileTapped) hooks_.pileTapped();
}

void PokerControl::AfterDeal(std::function<void()> step) {
  if (!dealing_) return step();
  afterDeal_.push_back(std::move(step));
}

void PokerControl::DealHandCards() {
  dealing_ = true;
  for (const auto& hand : hands_) hand->SyncHandCard();
  dealt_.After(kDealSpreadSeconds, [this] { EndDeal(); });
}

// A step leaves the queue before it runs, so it may itself add to the queue or clear it. If a step
// starts a new deal, dealing_ is set again, the loop stops and the rest wait for that deal's end.
void PokerControl::EndDeal() {
  dealing_ = false;
  while (!afterDeal_.empty() && !dealing_) {
    const std::function<void()> step = std::move(afterDeal_.front());
    afterDeal_.pop_front();
    step();
  }
}

void PokerControl::DealSingleCard(DrawnCard drawn) {
  AfterDeal([this, drawn = std::move(drawn)] {
    // Comes before the seat check, so the piles stop taking taps even when the drawer has no
    // screen place.
    ResetPokerHeapBtn();
    PokerHand* hand = HandOfSeat(drawn.seatId);
    if (!hand) return;
    if (drawn.pile == Pile::Draw) {
      SetPokerCount(drawn.leftCard);
      return hand->DealCardFromHeap(drawn.oneCard, drawn.hand);
    }
    if (drawn.pile != Pile::Discard) return;
    // The card that the top covers has no pile left to lie on.
    ReleaseCoveredDiscard();
    hand->DealCardFromDiscard(std::move(curDiscard_), drawn.oneCard, drawn.hand);
  });
}

// Say A lies on top and B is thrown: A becomes the covered card, B the top, and A is released when
// B lands. If C is thrown before that, A is released at once and B is covered.
void PokerControl::ThrowHandCards(ThrownCard thrown) {
  AfterDeal([this, thrown = std::move(thrown)] {
    PokerHand* hand = HandOfSeat(thrown.seatId);
    if (!hand) return;
    // A discard still in flight is covered at once; its covered card would otherwise be lost.
    ReleaseCoveredDiscard();
    coveredDiscard_ = std::move(curDiscard_);
    curDiscard_ = hand->DiscardPoker(thrown.code, thrown.hand);
    soundMgr().PlayEffect(SoundName::ThrowPoker4K);
    if (!curDiscard_) {
      // The hand held no such card: the pile shows it as a sync would.
      ReleaseCoveredDiscard();
      PutOnDiscard(thrown.code);
    }
  });
}

void PokerControl::DiscardLanded(const PokerCard& card) {
  // A discard that a newer one covered before it landed is itself the covered card now.
  if (&card == curDiscard_.get()) ReleaseCoveredDiscard();
}

void PokerControl::ReleaseCoveredDiscard() {
  if (!coveredDiscard_) return;
  if (hooks_.markDiscarded) hooks_.markDiscarded(coveredDiscard_->number());
  coveredDiscard_.reset();
}

void PokerControl::UpdatePokers(HandData hand) {
  AfterDeal([this, hand = std::move(hand)] {
    PokerHand& own = *hands_[kBottom];
    if (!own.IsSelf()) return;
    // An order that lists a card the hand lacks shows it too, face up at its slot.
    if (const std::optional<int> slot = own.UpdateCard(hand)) {
      PokerCard& card = own.GetPoker(*slot);
      card.SyncPokerCard(own.cardsInfo()[*slot]);
      const SlotPose pose = own.GetTransByIndex(static_cast<int>(own.cardsInfo().size()), *slot);
      card.SetTransform(pose.point, pose.tilt, kHandScale);
    }
    own.UpdatePokerPos();
  });
}

void PokerControl::PutOnDiscard(int code) {
  curDiscard_ = std::make_unique<PokerCard>(*this, discard_, nullptr);
  curDiscard_->SetCardValue({code, 0});
  curDiscard_->SetTransform({}, 0.0, kDiscardScale);
  curDiscard_->SetDepth();
  curDiscard_->OpenCardView(kDiscardScale);
}

void PokerControl::SyncDiscard(std::optional<int> code) {
  if (code) PutOnDiscard(*code);
}

// Takes `over` by value because the coroutine still reads it after its waits. On a win the winner
// opens first and the others follow 2.5 + 0.5 = 3 seconds later; without a screen hand for the
// winner there is no wait. On Finish the winSeat is not skipped.
Task PokerControl::OpenHandCard(OpenHands over) {
  const auto handOf = [this](int seatId) { return HandOfSeat(seatId); };
  const auto open = [this](PokerHand& hand, const HandData& data, std::function<void()> then) {
    hand.SetHandData(data);
    hand.OpenHandCard(std::move(then), [this, &hand] {
      if (hooks_.handOpened) hooks_.handOpened(hand.index());
    });
  };
  if (over.overType == OverType::Win) {
    for (const auto& [seatId, data] : over.hands) {
      PokerHand* winner = seatId == over.winSeat ? handOf(seatId) : nullptr;
      if (!winner) continue;
      open(*winner, data, [this, winner] {
        if (hooks_.playWinEffect) hooks_.playWinEffect(winner->index());
      });
      // Counted from the start of the opening: the jump takes 0.6 seconds and the unfolding 0.6,
      // so the win effect starts after about 1.2 and has about 1.3 left.
      co_await Seconds(kWinnerShowSeconds);
      if (hooks_.closeWinEffect) hooks_.closeWinEffect();
      winner->RiseMarkPoker();
      co_await Seconds(kAfterWinnerSeconds);
      break;
    }
  }
  for (const auto& [seatId, data] : over.hands) {
    if (over.overType != OverType::Finish && seatId == over.winSeat) continue;
    PokerHand* hand = handOf(seatId);
    if (!hand) continue;
    open(*hand, data, [hand] { hand->RiseMarkPoker(); });
  }
}

// The shuffle and the deal timer stop before the cards go, so neither callback reaches an emptied
// table.
void PokerControl::Release() {
  if (!layer_) return;
  StopShuffleAnim();
  dealt_.Clear();
  dealing_ = false;
  afterDeal_.clear();
  for (const auto& hand : hands_) hand->Release();
  coveredDiscard_.reset();
  curDiscard_.reset();
  ResetDepth();
}

void PokerControl::OnClose() {
  for (const auto& hand : hands_) hand->OnClose();
  coveredDiscard_.reset();
  curDiscard_.reset();
  afterDeal_.clear();
}

}  // namespace meja::remi
