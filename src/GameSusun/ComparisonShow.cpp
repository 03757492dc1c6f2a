/*
 * Plays a game's end as one coroutine in which each step is awaited before the next. The hands
 * take the result first, and the later steps read busts, row results, shots and special types back
 * from them. A rate scales a step's pauses, and below 1 it also drops the explosions, shots and
 * special effects, while the score banners are still updated. Results name server seats but
 * banners go by the hand's index, so HandAt stands between the two.
 */
#include "GameSusun/ComparisonShow.h"

#include <utility>

#include "Common/SoundName.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/SettleSeats.h"
#include "GameSusun/EffectControl.h"
#include "GameSusun/PokerControl.h"
#include "GameSusun/SeatBanners.h"
#include "Host/Runtime/Task.h"
#include "Host/Scene/SoundManager.h"

namespace meja::susun {
namespace {

// As many server seats as hands, but the same number in both need not mean the same hand: a seat
// goes through HandAt, a screen place straight to GetHandPoker.
constexpr int kServerSeats = PokerControl::kHandCount;

}  // namespace

ComparisonShow::ComparisonShow(TableCtrl& table, ShowParts parts)
    : TableControl(table), parts_(std::move(parts)) {}

PokerHand* ComparisonShow::HandAt(int seatId) const { return parts_.poker.HandOfSeat(seatId); }

// Splits the hands between two steps: type 0 goes through the three rows, and any other type waits
// for PlaySpecialHandPoker.
bool ComparisonShow::ComparesRows(const PokerHand& hand) const {
  return hand.IsPlaying() && hand.hand().specialType() == 0;
}

Task ComparisonShow::Show(SusunResult result, ShowRates rates) {
  // This must come before every other step, since they ask the hands and not this parameter. The
  // coroutine keeps its own copy of the result for the chips at the end.
  parts_.poker.TakeResult(result);
  if (parts_.closePanel) parts_.closePanel();
  co_await Seconds(kPanelClosedFor * rates.bust);
  if (parts_.overBanner) parts_.overBanner(true, rates.bust);
  co_await Seconds(kOverBannerFor * rates.bust);
  parts_.seats.Reset();
  if (parts_.overBanner) parts_.overBanner(false, rates.bust);

  co_await PlayBustEffect(rates.bust);
  co_await PlayCompareStack({rates.group1, rates.group2, rates.group3});
  co_await PlayShootEffect(rates.shot);
  co_await Seconds(kBeforeSpecials * rates.special);
  co_await PlaySpecialHandPoker(rates.special);
  co_await Seconds(kBeforeScoresHide * rates.shot);
  parts_.banners.HideScore();

  // The chips and the last pause always take their full time.
  std::vector<SettledMoney> after;
  for (const ResultPlayer& player : result.players) {
    after.push_back({.playerId = player.playerId, .seatId = player.seatId, .money = player.money});
  }
  co_await parts_.chips.Settle(result.Changes(), SettleSeatHooks(parts_.seats, std::move(after)));
  co_await Seconds(kClearedAfter);
  ClearTable();
}

void ComparisonShow::ClearTable() {
  parts_.poker.Recycle();
  parts_.effects.Reset();
  parts_.banners.HideSpecialCardEffect();
  parts_.chips.Release();
}

// Only a step run in full shows the explosions; one that the server has passed is skipped.
Task ComparisonShow::PlayBustEffect(double rate) {
  if (rate < 1) co_return;
  bool anyBust = false;
  for (int place = 0; place < PokerControl::kHandCount; ++place) {
    // The loop runs over screen places but the effect wants a server seat; a place without one is
    // passed over.
    const std::optional<int> seatId = parts_.seats.GetServerSeatId(place);
    if (!seatId || !parts_.poker.GetHandPoker(place).hand().isBust()) continue;
    parts_.effects.PlayBustEffect(*seatId);
    anyBust = true;
  }
  // Without a bust the step takes no time at all.
  if (!anyBust) co_return;
  soundMgr().PlayEffect(SoundName::SusunBust);
  co_await Seconds(kBustFor);
}

Task ComparisonShow::PlayCompareStack(std::array<double, kRowCount> rates) {
  for (int row = 1; row <= kRowCount; ++row) {
    const double rate = rates[row - 1];
    // A row that no hand opens, as when all hands are special, costs no pause. At rate 0.5 a row
    // stays open for 2 * 0.5 = 1 second and closed for 0.5.
    if (StartCompareStack(row, rate) > 0) co_await Seconds(kRowOpenFor * rate);
    if (EndCompareStack(row, rate) > 0) co_await Seconds(kRowClosedFor * rate);
  }
}

int ComparisonShow::StartCompareStack(int row, double rate) {
  int opened = 0;
  for (int place = 0; place < PokerControl::kHandCount; ++place) {
    PokerHand& hand = parts_.poker.GetHandPoker(place);
    if (!ComparesRows(hand)) continue;
    hand.OpenStackPokers(row, rate);
    ++opened;
    const std::optional<RowResult> score = hand.hand().GroupOf(row);
    // A hand without a result for this row still opens and counts towards the pause; it only shows
    // no type or score.
    if (!score) continue;
    parts_.banners.ShowOrderType(place, score->pokerType, row, score->Won());
    parts_.banners.ShowScore(place, score->scores1, score->scores2, row);
  }
  return opened;
}

int ComparisonShow::EndCompareStack(int row, double rate) {
  int closed = 0;
  for (int place = 0; place < PokerControl::kHandCount; ++place) {
    PokerHand& hand = parts_.poker.GetHandPoker(place);
    if (!ComparesRows(hand)) continue;
    hand.CloseStackPokers(row, rate);
    parts_.banners.HideOrderType(place);
    ++closed;
  }
  return closed;
}

Task ComparisonShow::PlayShootEffect(double rate) {
  std::optional<int> allShooter;
  for (int seatId = 0; seatId < kServerSeats; ++seatId) {
    const PokerHand* hand = HandAt(seatId);
    if (!hand) continue;
    const SettleLists& lists = hand->hand().settleLists();
    if (hand->IsPlaying()) co_await DoShootEffect(seatId, lists.shotList, rate);
    // Should several seats carry an all-shot list, the one with the highest seat number is kept.
    // It is shown after all the single shots.
    if (!lists.allShot.empty()) allShooter = seatId;
  }
  if (!allShooter) co_return;
  if (rate >= 1) parts_.effects.PlayAllShootEffect();
  co_await Seconds(kAllShotFor * rate);
  if (const PokerHand* hand = HandAt(*allShooter)) {
    UpdateScores(*allShooter, hand->hand().settleLists().allShot);
  }
}

// The shots come by value, so the list lives in this coroutine through its pauses, whatever
// happens to the hand it was read from.
Task ComparisonShow::DoShootEffect(int seatId, std::vector<ScoreEntry> shots, double rate) {
  for (const ScoreEntry& shot : shots) {
    if (rate >= 1) parts_.effects.PlayShootEffect(seatId, shot.seatId);
    // Both hands are looked up again for each shot, because a seat may empty during the pause
    // before it. A missing hand loses only its score update; the pause stays.
    if (const PokerHand* shooter = HandAt(seatId)) {
      parts_.banners.UpdateScore(shooter->index(), shot.shotScoreA);
    }
    if (const PokerHand* victim = HandAt(shot.seatId)) {
      parts_.banners.UpdateScore(victim->index(), shot.shotScoreB);
    }
    co_await Seconds(kShotFor * rate);
  }
}

Task ComparisonShow::PlaySpecialHandPoker(double rate) {
  for (int seatId = 0; seatId < kServerSeats; ++seatId) {
    PokerHand* hand = HandAt(seatId);
    if (!hand || !hand->IsPlaying() || hand->hand().specialType() == 0) continue;
    // Copied before the first pause, so that the effect and the banner need not ask a hand that
    // may be gone by then.
    const int special = hand->hand().specialType();
    hand->OpenSpecialType(rate);
    parts_.banners.HideOrderType(hand->index());
    co_await Seconds(kSpecialOpenFor * rate);
    if (rate >= 1) parts_.poker.PlaySpecialEffect(special);
    co_await Seconds(kSpecialBannerFor * rate);
    // The hand may have gone with its seat meanwhile.
    if (PokerHand* still = HandAt(seatId)) {
      parts_.banners.ShowSpecialCardEffect(still->index(), special);
      UpdateScores(seatId, still->hand().settleLists().specialList);
    }
    co_await Seconds(kSpecialScoredFor * rate);
  }
}

// Each entry sets the score of the seat it names to its shotScoreB, and seatId itself takes
// shotScoreA from the last entry only. With shotScoreA of 3, 6 and 9 in three entries, its banner
// goes straight to 9, where DoShootEffect would show each in turn.
void ComparisonShow::UpdateScores(int seatId, const std::vector<ScoreEntry>& scores) {
  for (const ScoreEntry& score : scores) {
    if (const PokerHand* hand = HandAt(score.seatId)) {
      parts_.banners.UpdateScore(hand->index(), score.shotScoreB);
    }
  }
  // An empty list changes no score, and back() must not be called on it.
  if (scores.empty()) return;
  if (const PokerHand* hand = HandAt(seatId)) {
    parts_.banners.UpdateScore(hand->index(), scores.back().shotScoreA);
  }
}

}  // namespace meja::susun
