/*
 * Turns movements of money into pooled chip nodes that fly from one point to another. The public
 * calls take the ends of a flight from the seats and the pots and pass them to Fly, which keeps
 * the chip in flying_ until it lands and then gives it back to the pool. The pots' amounts change
 * along the way: after a gathering as its first chip lands, for a share before its chip leaves.
 */
#include "GamePoker/ChipsControl.h"

#include "Common/Amount.h"
#include "Common/SoundName.h"
#include "GamePoker/TableLook.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"
#include "Net/Proto/RoomServerPoker.pb.h"

namespace meja::poker {
namespace {

constexpr auto kPool = "PokerChip";
constexpr int kReadyChips = 20;
constexpr int kMostIdle = 80;

constexpr double kBetSeconds = 0.3;
constexpr double kGatherSeconds = 0.5;
constexpr double kShareSeconds = 0.7;

}  // namespace

ChipsControl::ChipsControl(TableCtrl& table, Node layer, const SeatControl& seats,
                           const PondControl& ponds)
    : TableControl(table), layer_(layer), seats_(seats), ponds_(ponds) {
  gameMgr().CreatePool(kPool, kReadyChips, kMostIdle, kPool);
}

void ChipsControl::Fly(int64_t amount, Vec2 from, Vec2 to, double seconds,
                       std::function<void()> landed) {
  const Node chip = flying_.emplace_back(GetPool(kPool, layer_));
  chip.SetSprite(ChipSprite(amount, bigBlind_));
  chip.SetPosition(from);
  chip.MoveWorld(seconds, to).Then(scope(), [this, chip, landed = std::move(landed)] {
    // The chip leaves flying_ and returns to the pool before landed runs, so a callback that calls
    // Recycle does not release it twice.
    std::erase(flying_, chip);
    ReleasePool(chip);
    if (landed) landed();
  });
}

void ChipsControl::BetingChips(int seatId, int64_t amount, bool isBlind) {
  const SeatPlace* seat = seats_.At(seatId);
  if (amount <= 0 || !seat || !seat->HasPlayer()) return;
  Fly(amount, seat->GetPosition(), seat->GetBetingPosition(), kBetSeconds);
  soundMgr().PlayEffect(isBlind ? SoundName::ChipsAnte : SoundName::ChipsBet);
}

void ChipsControl::SplitChipsToPond(std::vector<int64_t> ponds) {
  std::function<void()> layOut = [this, ponds = std::move(ponds)] { ponds_.SyncPond(ponds); };
  for (SeatPlace* seat : seats_.Players()) {
    if (seat->betingMoney() <= 0) continue;
    // exchange empties layOut at the first flight, so it serves as a first-time flag too: with
    // bets of 0, 50 and 100, the 50 gets the sound and the callback, the 100 neither.
    if (layOut) soundMgr().PlayEffect(SoundName::ChipsFly);
    Fly(seat->betingMoney(), seat->GetBetingPosition(), ponds_.GetPondCenterPosition(),
        kGatherSeconds, std::exchange(layOut, {}));
    // Cleared after Fly has read the amount.
    seat->UpdateBetInfo(0);
  }
}

void ChipsControl::PlayFlyChipsResult(const WinUserInfo& entry, std::function<void()> landed) {
  const SeatPlace* seat = seats_.At(entry.user_info().seat_id());
  int sharesLeft = entry.split_info_size();
  if (seat && sharesLeft > 0) soundMgr().PlayEffect(SoundName::ChipsFly);
  for (const SplitInfo& share : entry.split_info()) {
    // The pot is updated even if the seat is not found; then no chip flies and landed does not
    // run.
    ponds_.UpdataPond(share.area_id(), Amount(share.rest_money()));
    if (!seat) continue;
    // With three shares the counter passes 2, 1 and 0, so the third flight carries landed. All
    // take the same time, so it is also the last to arrive.
    Fly(Amount(share.split_money()), ponds_.GetPondChipPosition(share.area_id()),
        seat->GetPosition(), kShareSeconds, --sharesLeft == 0 ? landed : nullptr);
  }
}

void ChipsControl::Recycle() {
  for (const Node& chip : std::exchange(flying_, {})) ReleasePool(chip);
}

}  // namespace meja::poker
