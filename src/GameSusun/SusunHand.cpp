/*
 * Keeps three layers apart: the codes received (`pokerValues_`, by position), the codes shown
 * (`codes_`, by card) and the order of the cards (`cardAt_`). Setters fill the first layer in
 * silence; dealing, syncing or opening a row copies from it to the cards and then tells the
 * watchers. A swap changes the order alone, so the received codes no longer match the positions
 * after it. State is always changed before `Tell`, because watchers read the hand back while they
 * are being told.
 */
#include "GameSusun/SusunHand.h"

#include <algorithm>
#include <numeric>

namespace meja::susun {
namespace {

bool IsPosition(int position) { return position >= 1 && position <= kHandSize; }

}  // namespace

// Card k starts at position k + 1, the same order that `Recycle` restores.
SusunHand::SusunHand() { std::iota(cardAt_.begin(), cardAt_.end(), 0); }

void SusunHand::AddWatcher(HandWatcher& watcher) {
  // Adding a watcher twice keeps one entry, so it hears of each change once.
  if (std::ranges::find(watchers_, &watcher) == watchers_.end()) watchers_.push_back(&watcher);
}

void SusunHand::RemoveWatcher(HandWatcher& watcher) { std::erase(watchers_, &watcher); }

template <typename Call>
void SusunHand::Tell(Call call) {
  // A watcher may leave while it hears of the change.
  for (HandWatcher* watcher : std::vector(watchers_)) {
    // The loop runs over a copy, so a call may add or remove watchers without breaking it. This
    // second look in the live list skips one that an earlier call removed and that may be gone by
    // now. One added during the loop first hears of the next change.
    if (std::ranges::find(watchers_, watcher) != watchers_.end()) call(*watcher);
  }
}

void SusunHand::SetPokerData(const HandData& data) {
  SetBasePokerData(data);
  // A record without the flag leaves the earlier one standing until `Recycle`.
  if (data.isBust) isBust_ = *data.isBust;
}

void SusunHand::SetBasePokerData(const HandData& data) {
  pokerValues_ = data.codes;
  // Longer lists are cut to thirteen; shorter ones stay short, and `ValueAt` gives `kHiddenCode`
  // for the rest.
  if (pokerValues_.size() > kHandSize) pokerValues_.resize(kHandSize);
  specialType_ = data.specialType;
  pokerGroup_ = data.groups;
}

void SusunHand::SetCalcuInfo(SettleLists lists) { settle_ = std::move(lists); }

void SusunHand::ApplySuggestion(const HandData& suggestion) {
  SetBasePokerData(suggestion);
  SyncHandCard();
}

int SusunHand::ValueAt(int position) const {
  // Position 0 wraps to a huge index, so the one bounds check below covers both ends.
  const auto index = static_cast<size_t>(position - 1);
  return index < pokerValues_.size() ? pokerValues_[index] : kHiddenCode;
}

void SusunHand::DealCard(int position) {
  if (!IsPosition(position)) return;
  // Without a received code the card takes `kHiddenCode`, and the watchers still hear of the deal.
  // This is how a hand with unseen faces is dealt.
  codes_[static_cast<size_t>(CardAt(position))] = ValueAt(position);
  Tell([&](HandWatcher& watcher) { watcher.OnCardDealt(position); });
}

void SusunHand::SyncHandCard() {
  // Without this return, a sync before any codes came would hide every card.
  if (!HasCodes()) return;
  for (int position = 1; position <= kHandSize; ++position) {
    // Codes go by position, not by card. After a swap of 4 and 9, card 8 stands at 4 and takes
    // `pokerValues_[3]`.
    codes_[static_cast<size_t>(CardAt(position))] = ValueAt(position);
  }
  Tell([](HandWatcher& watcher) { watcher.OnHandSynced(); });
}

std::optional<Exchange> SusunHand::SwapPoker(int first, int second) {
  if (!IsPosition(first) || !IsPosition(second) || first == second) return std::nullopt;
  // Taken before the swap, since `CodeAt` would give the exchanged codes afterwards. Positions go
  // out from 0: a swap of 4 and 9 is recorded as 3 and 8.
  const Exchange exchange{CodeAt(first), first - 1, CodeAt(second), second - 1};
  std::swap(cardAt_[static_cast<size_t>(first - 1)], cardAt_[static_cast<size_t>(second - 1)]);
  Tell([&](HandWatcher& watcher) { watcher.OnCardsSwapped(first, second); });
  return exchange;
}

std::vector<Exchange> SusunHand::SwitchRows() {
  std::vector<Exchange> exchanges;
  const RowSpan middle = kRows[1];
  const RowSpan back = kRows[2];
  for (int i = 0; i < middle.size; ++i) {
    // The positions are in range and differ, so the optional always holds a value. Watchers hear
    // of each of the five swaps by itself.
    exchanges.push_back(*SwapPoker(middle.first + i + 1, back.first + i + 1));
  }
  return exchanges;
}

void SusunHand::OpenRow(int row) {
  if (row < 1 || row > kRowCount) return;
  const RowSpan span = kRows[static_cast<size_t>(row - 1)];
  for (int position = span.first + 1; position <= span.first + span.size; ++position) {
    codes_[static_cast<size_t>(CardAt(position))] = ValueAt(position);
  }
  Tell([&](HandWatcher& watcher) { watcher.OnRowOpened(row); });
}

void SusunHand::Recycle() {
  // The order and the codes are reset together; the watchers stay registered for the next hand.
  std::iota(cardAt_.begin(), cardAt_.end(), 0);
  codes_.fill(kHiddenCode);
  pokerValues_.clear();
  specialType_ = 0;
  pokerGroup_.clear();
  isBust_ = false;
  settle_ = {};
  Tell([](HandWatcher& watcher) { watcher.OnHandCleared(); });
}

std::array<int, kHandSize> SusunHand::ToValues() const {
  std::array<int, kHandSize> values{};
  for (int position = 1; position <= kHandSize; ++position) {
    values[static_cast<size_t>(position - 1)] = CodeAt(position);
  }
  return values;
}

std::array<RowCard, kHandSize> SusunHand::ToRowCards() const {
  std::array<RowCard, kHandSize> cards{};
  std::ranges::transform(ToValues(), cards.begin(), RowCardOf);
  return cards;
}

RowVerdict SusunHand::Verify() const {
  const std::array<RowCard, kHandSize> cards = ToRowCards();
  return VerifyPokers(cards);
}

bool SusunHand::IsKnown() const {
  return std::ranges::all_of(codes_, [](int code) { return IsKnownCard(RowCardOf(code)); });
}

int SusunHand::CardAt(int position) const {
  return IsPosition(position) ? cardAt_[static_cast<size_t>(position - 1)] : kNoCard;
}

int SusunHand::PositionOf(int card) const {
  const auto found = std::ranges::find(cardAt_, card);
  // The 0 for a missing card is no position, so `ValueAt` and `CardAt` treat it as out of range.
  return found == cardAt_.end() ? 0 : static_cast<int>(found - cardAt_.begin()) + 1;
}

int SusunHand::CodeOf(int card) const {
  return card >= 0 && card < kHandSize ? codes_[static_cast<size_t>(card)] : kHiddenCode;
}

std::optional<RowResult> SusunHand::GroupOf(int row) const {
  // The server may have sent fewer than three rows, so the bound is the list's own size.
  if (row < 1 || row > static_cast<int>(pokerGroup_.size())) return std::nullopt;
  return pokerGroup_[static_cast<size_t>(row - 1)];
}

}  // namespace meja::susun
