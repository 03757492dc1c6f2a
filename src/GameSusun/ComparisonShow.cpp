#include "GameSusun/ComparisonShow.h"

#include <algorithm>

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

constexpr int kServerSeats = PokerControl::kHandCount;

}  // namespace

ComparisonShow::ComparisonShow(TableCtrl& table, ShowParts parts)
    : TableControl(table), parts_(std::move(parts)) {}

void ComparisonShow::Play(SusunResult result) { show_.Restart(Show(std::move(result))); }

void ComparisonShow::Stop() { show_.Clear(); }

std::optional<int> ComparisonShow::PlaceOf(int seatId) const {
  const SeatPlace* seat = parts_.seats.GetPlayerSeat(seatId);
  if (!seat || seat->index() >= PokerControl::kHandCount) return {};
  return seat->index();
}

bool ComparisonShow::IsPlaying(int place) const {
  return place < parts_.seats.SeatCount() && parts_.seats.At(place).IsPlaying();
}

bool ComparisonShow::ComparesRows(const SusunResult& result, int place) const {
  if (!IsPlaying(place)) return false;
  const std::optional<int> seatId = parts_.seats.GetServerSeatId(place);
  const ResultPlayer* player = seatId ? result.AtSeat(*seatId) : nullptr;
  const int special = player ? player->specialType : parts_.poker.GetHandPoker(place).specialType();
  return special == 0;
}

Task ComparisonShow::Show(SusunResult result) {
  const ShowRates rates = GetCalcuRate(result.calcuProcess);
  parts_.closePanel();
  co_await Seconds(kPanelClosedFor * rates.bust);
  parts_.overBanner(true, rates.bust);
  co_await Seconds(kOverBannerFor * rates.bust);
  parts_.seats.Reset();
  parts_.overBanner(false, rates.bust);

  co_await PlayBustEffect(result, rates.bust);
  co_await PlayCompareStack(result, rates.rows);
  co_await PlayShootEffect(result, rates.shot);
  co_await Seconds(kBeforeSpecials * rates.special);
  co_await PlaySpecialHandPoker(result, rates.special);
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
Task ComparisonShow::PlayBustEffect(SusunResult result, double rate) {
  if (!IsFull(rate)) co_return;
  bool anyBust = false;
  for (const ResultPlayer& player : result.players) {
    if (!player.isBust || !PlaceOf(player.seatId)) continue;
    parts_.effects.PlayBustEffect(player.seatId);
    anyBust = true;
  }
  if (!anyBust) co_return;
  soundMgr().PlayEffect(SoundName::SusunBust);
  co_await Seconds(kBustFor);
}

Task ComparisonShow::PlayCompareStack(SusunResult result, std::array<double, kRowCount> rates) {
  for (int row = 1; row <= kRowCount; ++row) {
    const double rate = rates[row - 1];
    if (StartCompareStack(result, row, rate) > 0) co_await Seconds(kRowOpenFor * rate);
    if (EndCompareStack(result, row, rate) > 0) co_await Seconds(kRowClosedFor * rate);
  }
}

int ComparisonShow::StartCompareStack(const SusunResult& result, int row, double rate) {
  int opened = 0;
  for (int place = 0; place < PokerControl::kHandCount; ++place) {
    if (!ComparesRows(result, place)) continue;
    parts_.poker.GetHandPoker(place).OpenStackPokers(row, rate);
    ++opened;
    const std::optional<int> seatId = parts_.seats.GetServerSeatId(place);
    const ResultPlayer* player = seatId ? result.AtSeat(*seatId) : nullptr;
    if (!player || !player->rows[row - 1]) continue;
    const RowScore& score = *player->rows[row - 1];
    parts_.banners.ShowOrderType(place, score.type, row, score.IsWon());
    parts_.banners.ShowScore(place, score.first, score.second, row);
  }
  return opened;
}

int ComparisonShow::EndCompareStack(const SusunResult& result, int row, double rate) {
  int closed = 0;
  for (int place = 0; place < PokerControl::kHandCount; ++place) {
    if (!ComparesRows(result, place)) continue;
    parts_.poker.GetHandPoker(place).CloseStackPokers(row, rate);
    parts_.banners.HideOrderType(place);
    ++closed;
  }
  return closed;
}

Task ComparisonShow::PlayShootEffect(SusunResult result, double rate) {
  const ResultPlayer* allShooter = nullptr;
  for (int seatId = 0; seatId < kServerSeats; ++seatId) {
    const std::optional<int> place = PlaceOf(seatId);
    const ResultPlayer* player = result.AtSeat(seatId);
    if (!place || !player) continue;
    if (IsPlaying(*place)) co_await DoShootEffect(seatId, player->shots, rate);
    if (!player->allShot.empty()) allShooter = player;
  }
  if (!allShooter) co_return;
  if (IsFull(rate)) parts_.effects.PlayAllShootEffect();
  co_await Seconds(kAllShotFor * rate);
  UpdateScores(allShooter->seatId, allShooter->allShot);
}

Task ComparisonShow::DoShootEffect(int seatId, std::vector<ScoreEntry> shots, double rate) {
  for (const ScoreEntry& shot : shots) {
    if (IsFull(rate)) parts_.effects.PlayShootEffect(seatId, shot.seatId);
    if (const std::optional<int> shooter = PlaceOf(seatId)) {
      parts_.banners.UpdateScore(*shooter, shot.scorerTotal);
    }
    if (const std::optional<int> victim = PlaceOf(shot.seatId)) {
      parts_.banners.UpdateScore(*victim, shot.seatTotal);
    }
    co_await Seconds(kShotFor * rate);
  }
}

Task ComparisonShow::PlaySpecialHandPoker(SusunResult result, double rate) {
  for (int seatId = 0; seatId < kServerSeats; ++seatId) {
    const std::optional<int> place = PlaceOf(seatId);
    const ResultPlayer* player = result.AtSeat(seatId);
    if (!place || !player || player->specialType == 0 || !IsPlaying(*place)) continue;
    parts_.poker.GetHandPoker(*place).OpenSpecialType(rate);
    parts_.banners.HideOrderType(*place);
    co_await Seconds(kSpecialOpenFor * rate);
    if (IsFull(rate)) parts_.poker.PlaySpecialEffect(player->specialType);
    co_await Seconds(kSpecialBannerFor * rate);
    parts_.banners.ShowSpecialCardEffect(*place, player->specialType);
    UpdateScores(seatId, player->specials);
    co_await Seconds(kSpecialScoredFor * rate);
  }
}

void ComparisonShow::UpdateScores(int seatId, const std::vector<ScoreEntry>& scores) {
  for (const ScoreEntry& score : scores) {
    if (const std::optional<int> place = PlaceOf(score.seatId)) {
      parts_.banners.UpdateScore(*place, score.seatTotal);
    }
  }
  if (scores.empty()) return;
  if (const std::optional<int> place = PlaceOf(seatId)) {
    parts_.banners.UpdateScore(*place, scores.back().scorerTotal);
  }
}

}  // namespace meja::susun
