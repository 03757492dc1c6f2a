/*
 * Runs the end of a hand as one timed task. The results are stored in the seats first, since
 * opening and naming the cards read them from there. Then the cards open, the hands are named,
 * PayOut pays the winners in turn, and any time left is waited out. Seats are looked up again
 * after the waits, because a player may leave during them.
 */
#include "GamePoker/Showdown.h"

#include "Common/Amount.h"
#include "Controller/UpgradeCtrl.h"
#include "GamePoker/ChipsControl.h"
#include "GamePoker/EffectControl.h"
#include "GamePoker/PokerControl.h"

namespace meja::poker {
namespace {

constexpr double kBeforeOpening = 0.5;
constexpr double kBeforeNaming = 0.4;
constexpr double kBeforePaying = 0.6;
constexpr double kWinnerSeconds = 2;
constexpr double kRefundSeconds = 1.5;
// What the server's show time allows for each player's payout.
constexpr double kAllowedForAPlayer = 1.5;

void FlyShares(ShowdownControls table, const WinUserInfo& entry) {
  // The callback runs later, so it has its own copy of the player and looks for the seat anew.
  table.chips.PlayFlyChipsResult(entry, [table, player = entry.user_info()] {
    SeatPlace* seat = table.seats.Of(player);
    if (!seat) return;
    seat->ShowCarry();
    table.effects.PlaySeatEffect(*seat);
  });
}

void PayWinner(ShowdownControls table, const WinUserInfo& entry) {
  FlyShares(table, entry);
  SeatPlace* seat = table.seats.Of(entry.user_info());
  // The chips fly even when the player has gone; the rest needs his seat.
  if (!seat) return;
  seat->ShowWinPokerType();
  table.pokers.ShowBestCards(*seat, ReadCodes(entry.best_poker()));
  if (seat->IsSelf()) table.effects.PlayWinEffect();
}

Task PayOut(ShowdownControls table, GameOverPushMsg result) {
  for (const WinUserInfo& entry : result.user_info()) {
    // A change of 0 still counts as a win here.
    if (entry.add_money() < 0) continue;
    PayWinner(table, entry);
    co_await Seconds(kWinnerSeconds);
  }
  if (result.user_info_size() <= 1) co_return;

  // One who lost on the whole may still take a side pot.
  bool anyFlies = false;
  for (const WinUserInfo& entry : result.user_info()) {
    // One who bet 100 and takes back 40 from a side pot has a change of -60 but a share to fly.
    // These fly together, with a single wait for all.
    if (entry.add_money() >= 0 || entry.split_info().empty()) continue;
    FlyShares(table, entry);
    anyFlies = true;
  }
  if (anyFlies) co_await Seconds(kRefundSeconds);
}

}  // namespace

Task PlayShowdown(ShowdownControls table, GameOverPushMsg result) {
  for (const WinUserInfo& entry : result.user_info()) {
    SeatPlace* seat = table.seats.Of(entry.user_info());
    if (seat) seat->UpdateWinUserInfo(entry.user_info(), Amount(entry.add_money()));
  }
  co_await Seconds(kBeforeOpening);
  for (const WinUserInfo& entry : result.user_info()) {
    if (const SeatPlace* seat = table.seats.Of(entry.user_info())) table.pokers.OpenHandCard(*seat);
  }
  co_await Seconds(kBeforeNaming);
  for (SeatPlace* seat : table.seats.Players()) seat->ShowPokerType();
  co_await Seconds(kBeforePaying);
  co_await PayOut(table, result);
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();

  // With a show time of 10 and three players, 10 - 1.5 - 3 * 1.5 leaves 4 s. The allowance goes by
  // the number of entries, not by the time PayOut took, and a rest of 0 or less adds no wait.
  const double rest = result.show_time() - (kBeforeOpening + kBeforeNaming + kBeforePaying) -
                      kAllowedForAPlayer * result.user_info_size();
  if (rest > 0) co_await Seconds(rest);
}

}  // namespace meja::poker
