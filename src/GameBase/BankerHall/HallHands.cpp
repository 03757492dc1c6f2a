/*
 * Runs the hands of a banker hall from the deal to the result. HallHands owns the hands and two
 * timed tasks, dealing and opening, each in a scope of its own, so that restarting one leaves the
 * other alone. HallHand keeps the shared steps of laying, flipping and showing the badge, and
 * leaves the pieces themselves to its virtual methods. A result goes from OpenAllCards through
 * OpenHand, which picks one hand's entries, to OpenPokerCards, whose flips end in SetPokerType.
 */
#include "GameBase/BankerHall/HallHands.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr double kPopSeconds = 0.15;
constexpr double kDealGap = 0.1;
constexpr double kOpenGap = 1.4;
constexpr std::string_view kHandPrefix = "Poker_";

// A hand is named "Poker_" and its number: the banker's 0, each area's its own.
int NumberOf(Node node) {
  // "Poker_3" gives 3. A name without the prefix, or with no number after it, gives 0 and so
  // counts as the banker's hand.
  const std::string name = node.Name();
  if (!name.starts_with(kHandPrefix)) return 0;
  return static_cast<int>(ToInteger(std::string_view(name).substr(kHandPrefix.size())).value_or(0));
}

}  // namespace

HallHand::HallHand(TableControl& owner, Node node, const HallHandHooks& hooks)
    : owner_(owner), view_{node}, hooks_(hooks), number_(NumberOf(node)) {
  view_.score.SetActive(false);
  view_.special.SetActive(false);
  view_.specialEffect.SetActive(false);
}

void HallHand::SyncPokerCards() {
  for (int index = 1; index <= Size(); ++index) LayClosed(index, kNoPieceCode);
  SetPokerType();
}

void HallHand::OpenPokerCards(const std::optional<HandRecord>& record, bool hasArea,
                              std::optional<int> winFlag) {
  // Without a record the hand keeps its type, its flags and any flip still running.
  if (!record) return;
  type_ = record->type;
  hasArea_ = hasArea;
  winFlag_ = winFlag;
  soundMgr().PlayEffect(SoundName::PokerOpen);
  // An earlier opening must stop before the pieces are laid again, or its flips would go on over
  // the new ones.
  motion_.Clear();
  for (int index = 1; index <= Size(); ++index) {
    // Pieces count from 1 and codes from 0. With three pieces and the codes {5, -1}, piece 1 gets
    // 5, and pieces 2 and 3 get kNoPieceCode.
    const bool hasCode = index <= std::ssize(record->codes) && record->codes[index - 1] >= 0;
    LayClosed(index, hasCode ? record->codes[index - 1] : kNoPieceCode);
  }
  motion_.Run(FlipAll());
}

Task HallHand::FlipAll() {
  // The pieces before the last flip in tasks of their own, all started without waiting. Only the
  // last is awaited, so the badge follows its turn; if it has no code, the badge is set at once.
  for (int index = 1; index < Size(); ++index) motion_.Run(FlipOne(index));
  if (!HasCode(Size())) {
    SetPokerType();
    co_return;
  }
  co_await Flip(Size());
  SetPokerType();
}

Task HallHand::FlipOne(int index) { co_await Flip(index); }

void HallHand::SetPokerType() {
  effects_.Clear();
  if (Held() == 0) {
    view_.score.SetActive(false);
    return;
  }
  const std::string_view special = SpecialSprite();
  if (!special.empty()) {
    view_.special.SetSprite(special);
    view_.special.SetActive(true);
    view_.score.SetActive(false);
    PlaySpecial();
  } else {
    const std::string text = ScoreText();
    view_.pointWin.SetLabel(text);
    view_.pointLose.SetLabel(text);
    // An area without a win flag takes the lose style, since an empty optional never equals 1.
    const bool wins = IsBanker() ? BankerShowsWin() : winFlag_ == 1;
    view_.pointWin.SetActive(wins);
    view_.pointLose.SetActive(!wins);
    view_.score.SetScale(0);
    view_.score.SetActive(true);
    view_.score.Scale(kPopSeconds, 1);
    view_.special.SetActive(false);
  }
  const bool isBankerMyself = hooks_.isBankerMyself && hooks_.isBankerMyself();
  // The area's result line comes only after the badge is set, and not when the player is the
  // banker. Both hooks may be empty.
  if (hasArea_ && !IsBanker() && !isBankerMyself && hooks_.showAreaResult) {
    hooks_.showAreaResult(number_);
  }
}

void HallHand::Release() {
  // The flips stop before the pieces go, so that no task still turns a piece that is taken away.
  motion_.Clear();
  effects_.Clear();
  ReleasePieces();
  type_ = kUnknownHandType;
  hasArea_ = false;
  winFlag_.reset();
  view_.score.KillTweens();
  view_.score.SetActive(false);
  view_.special.SetActive(false);
  view_.specialEffect.SetActive(false);
}

HallHands::HallHands(TableCtrl& table, Node layer, int pieces, HandMaker make, HallHandHooks hooks)
    : TableControl(table),
      pieces_(pieces),
      hooks_(std::move(hooks)),
      heap_(layer.Child("PokerHeap")) {
  const std::vector<Node> marks = layer.Child("PokerMark").Children();
  // Seven marks still give five hands, and three give hands 0 to 2. Each hand keeps a reference to
  // the hooks, so it gets the member hooks_, which is declared before hands_ and outlives them.
  for (int number = 0; number < std::min<int>(std::ssize(marks), kHallHands); ++number) {
    hands_.push_back(make(*this, layer.Child(Format("PokerMark/Poker_%d", number)), hooks_));
  }
}

void HallHands::DealHandCards() { dealing_.Restart(Deal()); }

Task HallHands::Deal() {
  for (int index = 1; index <= pieces_; ++index) {
    for (const auto& hand : hands_) {
      hand->DealCard(index, GetHeapPosition());
      // The gap follows each piece, so two pieces for five hands take ten gaps, about one second.
      co_await Seconds(kDealGap);
    }
  }
}

void HallHands::SyncAllCards(int hands) {
  for (int number = 0; number < std::min(hands, HandCount()); ++number) {
    hands_[number]->SyncPokerCards();
  }
}

void HallHands::OpenAllCards(HandsResult result, std::function<void(int)> perHand,
                             std::function<void()> done) {
  opening_.Restart(Open(std::move(result), std::move(perHand), std::move(done)));
}

// The parameters are values because the coroutine goes on after its caller has returned;
// references could dangle across the waits.
Task HallHands::Open(HandsResult result, std::function<void(int)> perHand,
                     std::function<void()> done) {
  for (int number = 0; number < HandCount(); ++number) {
    OpenHand(number, result);
    if (perHand) perHand(number);
    co_await Seconds(kOpenGap);
  }
  // The wait also follows the last hand, so with five hands this comes about 7 seconds after the
  // start.
  if (done) done();
}

void HallHands::OpenHand(int number, const HandsResult& result) {
  if (number < 0 || number >= HandCount()) return;
  std::optional<HandRecord> record;
  if (number < std::ssize(result.hands)) record = result.hands[number];
  const int area = number;
  std::optional<int> winFlag;
  // The flags begin at area 1: area 3 reads winFlags[2], and the banker's hand gets none.
  if (area > 0 && area <= std::ssize(result.winFlags)) winFlag = result.winFlags[area - 1];
  hands_[number]->OpenPokerCards(record, area > 0 && area <= result.areaRecords, winFlag);
}

void HallHands::Release() {
  // Both tasks stop first, so that neither deals to nor opens a hand just emptied. The hand
  // objects stay for the next round.
  dealing_.Clear();
  opening_.Clear();
  for (const auto& hand : hands_) hand->Release();
}

}  // namespace meja
