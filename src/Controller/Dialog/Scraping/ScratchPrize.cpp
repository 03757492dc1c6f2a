/*
 * Turns a prize record from the server into changes to the player record and the piece counts, and
 * tells the caller how to show it. The server sends new totals in "amount" and the winnings in
 * "num": totals overwrite what is stored, while winnings only feed the popup. Piece counts are
 * filled in bulk from a pieces object or set one by one as pieces are won.
 */
#include "Controller/Dialog/Scraping/ScratchPrize.h"

#include <algorithm>
#include <limits>

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GamePlayer.h"

namespace meja::scratch {
namespace {

constexpr int kSortCards = 2;
constexpr int kHorns = 5;
constexpr int kRemiNotes = 6;
constexpr int kGapleNotes = 7;
// Both ends belong to the range: 15, 16 and 17 are gifts.
constexpr int kFirstGift = 15;
constexpr int kLastGift = 17;

// An item count as the server gives it, within what the record holds.
std::optional<int> ReadCount(const Json& value) {
  // An unreadable count stays empty, so callers can tell it from zero. A larger number is capped
  // and does not wrap: 3000000000 would become 2147483647.
  const std::optional<int64_t> number = ReadBalance(value);
  if (!number) return std::nullopt;
  return static_cast<int>(std::min<int64_t>(*number, std::numeric_limits<int>::max()));
}

}  // namespace

const PieceColour* ColourOf(int code) {
  const auto found = std::ranges::find(kColours, code, &PieceColour::code);
  // Points into the constant table, so the result stays valid for as long as the program runs.
  return found == kColours.end() ? nullptr : &*found;
}

const Json& PiecesObject(const Json& puzzles) {
  const auto& items = puzzles.Items();
  // Only a list of exactly one is unwrapped; an empty or longer list comes back as it is. The
  // result refers into the argument, which must outlive it.
  return puzzles.IsList() && items.size() == 1 ? items.front() : puzzles;
}

void PieceCounts::Record(const Json& puzzles) {
  for (const Json::Member& entry : PiecesObject(puzzles).Members()) {
    if (!entry.value.IsObject()) continue;
    const std::optional<int64_t> id = ReadInteger(entry.value["id"]);
    // A record without a readable id is skipped, while one without an amount counts as zero and so
    // keeps the set incomplete.
    if (id) Set(*id, ReadBalance(entry.value["amount"], 0));
  }
}

void PieceCounts::Set(int64_t pieceId, int64_t amount) { counts_[pieceId] = Balance(amount); }

int64_t PieceCounts::Count(int64_t pieceId) const {
  // Looks up without inserting: `counts_[pieceId]` would add a zero entry, and IsComplete would
  // then fail.
  const auto found = counts_.find(pieceId);
  return found == counts_.end() ? 0 : found->second;
}

bool PieceCounts::IsComplete() const {
  // `all_of` is true for an empty map, hence the first test. Counts of 2 and 0 are not complete.
  return !counts_.empty() &&
         std::ranges::all_of(counts_, [](const auto& entry) { return entry.second > 0; });
}

AppliedPrize ApplyPrize(const Json& prize, PieceCounts& counts) {
  GamePlayer& player = Player();
  AppliedPrize applied;
  const int code = prize["type"].Int(-1);
  const std::optional<int> total = ReadCount(prize["amount"]);
  const int64_t won = ReadBalance(prize["num"], 0);
  // With an "amount" of 12 and a "num" of 2, the field becomes 12 and the popup shows 2. Without a
  // readable total the field keeps its value, but the popup still appears.
  const auto setItem = [&](int& field, std::optional<int64_t> RewardItems::*shown) {
    if (total) field = *total;
    applied.show = AppliedPrize::Show::Popup;
    applied.popup.*shown = won;
  };
  switch (code) {
    case kGold:
      // Read directly, without the `int` cap that ReadCount puts on items.
      if (const auto money = ReadBalance(prize["amount"])) player.money = *money;
      applied.show = AppliedPrize::Show::Popup;
      applied.popup.money = won;
      break;
    case kSortCards:
      setItem(player.trimtool, &RewardItems::sortcard);
      break;
    case kHorns:
      setItem(player.horn, &RewardItems::horn);
      break;
    case kRemiNotes:
      setItem(player.notetoolRemi, &RewardItems::remi_note);
      break;
    case kGapleNotes:
      setItem(player.notetoolGaple, &RewardItems::gaple_note);
      break;
    default:
      if (const PieceColour* colour = ColourOf(code)) {
        if (const auto id = ReadInteger(prize["id"])) counts.Set(*id, total.value_or(0));
        applied.show = AppliedPrize::Show::Flight;
        applied.colour = colour;
      } else if (code >= kFirstGift && code <= kLastGift) {
        player.giftIcon = prize["icon"].Text();
        player.giftId = ReadInteger(prize["id"]);
        applied.show = AppliedPrize::Show::Popup;
        applied.popup.gifts.push_back({prize["icon"].Text(), prize["name"].Text()});
      }
      break;
  }
  Bus().Publish(EventMessage::Update_Player);
  return applied;
}

}  // namespace meja::scratch
