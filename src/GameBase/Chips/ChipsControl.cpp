/*
 * Keeps the table's chips in one list and pays money out by claiming and flying those chips, with
 * new ones only for what they cannot make up. Bets enter as Table chips. A payout claims chips as
 * Pond for each pot, then as Player for each share, and releases what nobody claimed; Settle goes
 * straight from Table to Player. PayOut and the flights to winners run in payout_, which has to be
 * cleared before the chips are taken away. Tips have a scope of their own and stay out of the
 * list.
 */
#include "GameBase/Chips/ChipsControl.h"

#include <algorithm>
#include <optional>

#include "Common/SoundName.h"
#include "GameBase/Seats/SeatSet.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr double kFlightSeconds = 0.5;
constexpr double kBetChipGap = 0.1;
constexpr double kGatherSeconds = 1;
constexpr double kSplitSeconds = 1;
constexpr double kPotSeconds = 1.5;
constexpr int kLargestTilt = 90;
constexpr Vec2 kLooseHeap{30, 30};
constexpr double kChipsOfAFullTable = 50;
constexpr double kFewestStepsOfAShare = 20;
constexpr double kLosersLandSeconds = 1.5;
constexpr double kTipFlightSeconds = 1.5;

Vec2 RandomOffset(Vec2 reach) {
  Random& random = Module<Random>();
  return {random.Real(-reach.x, reach.x), random.Real(-reach.y, reach.y)};
}

double RandomTilt() { return Module<Random>().Int(-kLargestTilt, kLargestTilt); }

// Both the sprite and the stacking ask this, so a chip that looks square is also stacked as one.
bool IsSquare(int64_t value) { return value >= Config().chipLimit; }

void PlayChip(Node chip, Vec2 target, double tilt, double delay = 0) {
  // A chip may be sent elsewhere while still in flight; the old tweens must end, or two would pull
  // at it.
  chip.KillTweens();
  chip.Move(kFlightSeconds, target).Delay(delay);
  chip.Rotation(kFlightSeconds, tilt).Delay(delay);
}

}  // namespace

Node MakeChip(TableControl& owner, Node layer, int64_t value) {
  constexpr auto kPool = "Chips";
  constexpr int kMostIdle = 10'000;
  gameMgr().CreatePool(kPool, 0, kMostIdle, "ChipCard");
  const Node chip = owner.GetPool(kPool, layer);
  chip.SetSprite(Format("chip_%d", ChipLook(value, IsSquare(value))));
  chip.SetLabel(numberString(value));
  return chip;
}

Task FlyTipChip(TableControl& owner, Node chip, Vec2 from, Vec2 to) {
  chip.SetPosition(from);
  soundMgr().PlayEffect(SoundName::ChipsBet);
  co_await chip.MoveWorld(kTipFlightSeconds, to).Ease(Easing::OutCubic);
  owner.ReleasePool(chip);
}

ChipsControl::ChipsControl(TableCtrl& table, Node layer, Node pondLayer, const ChipRules& rules)
    : TableControl(table), layer_(layer), ponds_(pondLayer), rules_(rules) {}

// Claims reusable chips, largest first, and makes new ones at `start` for the rest. For 70 out of
// 50, 50 and 10 it takes one 50, passes over the other because only 20 is left, takes the 10 and
// makes a new 10.
ChipsControl::Chips ChipsControl::ConvertToChips(int64_t amount, Vec2 start, Chips reusable,
                                                 Bound flag) {
  Chips taken;
  std::ranges::stable_sort(reusable, std::greater(), &Chip::value);
  for (Chip* chip : reusable) {
    // A chip that already bears the wanted flag belongs to an earlier pot or share and must not be
    // counted twice.
    if (chip->value > amount || chip->flag == flag) continue;
    amount -= chip->value;
    taken.push_back(chip);
  }
  for (const int64_t value : BreakIntoChips(amount, rules_.units)) {
    // The list never moves its elements, so the pointers handed out stay valid while more chips
    // are added.
    Chip& chip = chips_.emplace_back(MakeChip(*this, layer_, value), value);
    chip.sprite.SetLocalPosition(start);
    chip.sprite.SetScale(rules_.scale);
    chip.sprite.SetDepth(++depth_);
    taken.push_back(&chip);
  }
  for (Chip* chip : taken) chip->flag = flag;
  return taken;
}

ChipsControl::Chips ChipsControl::AllChips() {
  Chips all;
  for (Chip& chip : chips_) all.push_back(&chip);
  return all;
}

// Ends the life of each Chip released, so no pointer to it may be used afterwards.
void ChipsControl::ReleaseChips(const std::function<bool(const Chip&)>& which) {
  chips_.remove_if([&](const Chip& chip) {
    const bool goes = which(chip);
    if (goes) ReleasePool(chip.sprite);
    return goes;
  });
}

std::optional<Vec2> ChipsControl::SeatPoint(int seatId) const {
  const std::optional<Vec2> world = table().SeatPosition(seatId);
  if (!world) return {};
  return layer_.ToLocal(*world);
}

Vec2 ChipsControl::FreeSpot(Vec2 centre, Vec2 reach) const {
  constexpr int kCandidates = 12;
  constexpr double kChipWidth = 46;
  std::vector<Vec2> lying;
  // A spot is a chip's destination, so chips still in the air count too, and those of one throw
  // keep clear of each other.
  for (const Chip& chip : chips_) {
    if (chip.spot) lying.push_back(*chip.spot);
  }
  std::vector<Vec2> candidates(kCandidates);
  for (Vec2& candidate : candidates) candidate = centre + RandomOffset(reach);
  return SpotAmong(lying, candidates, kChipWidth * rules_.scale);
}

Vec2 ChipsControl::TablePoint() const {
  // The area grows with the number of chips, the batch being thrown included: from half the
  // scatter to all of it at 50 chips. With 25 and a scatter of 140 by 60, the reach is 105 by 45.
  const double fullness = std::min(static_cast<double>(chips_.size()) / kChipsOfAFullTable, 1.0);
  return FreeSpot(rules_.centre, rules_.scatter * ((1 + fullness) / 2));
}

ChipsControl::PotSpot ChipsControl::SpotOf(std::size_t pot, std::size_t potCount) const {
  const Vec2 offset = PotPlace(pot, potCount);
  if (potCount < rules_.crowdedFrom) return {rules_.centre + offset, 1};
  // The offset shrinks along with the chips, so that crowded pots keep their proportions.
  return {rules_.crowdedCentre + offset * rules_.crowdedScale, rules_.crowdedScale};
}

void ChipsControl::SyncTableChips(int64_t amount) {
  for (Chip* chip : ConvertToChips(amount, rules_.centre + RandomOffset(rules_.scatter))) {
    chip->spot = TablePoint();
    PlayChip(chip->sprite, *chip->spot, RandomTilt());
  }
}

void ChipsControl::BetingChips(int seatId, int64_t amount, bool isAnte) {
  const std::optional<Vec2> seat = SeatPoint(seatId);
  if (amount <= 0 || !seat) return;
  int flown = 0;
  for (Chip* chip : ConvertToChips(amount, *seat)) {
    chip->spot = TablePoint();
    // The first chip leaves at once, the third after 0.2 s.
    PlayChip(chip->sprite, *chip->spot, RandomTilt(), kBetChipGap * flown++);
  }
  soundMgr().PlayEffect(isAnte ? SoundName::ChipsAnte : SoundName::ChipsBet);
}

void ChipsControl::GameResult(std::vector<Pot> pots, std::function<void(PotShare)> paid,
                              std::function<void()> done) {
  if (pots.empty()) return done();
  // Ends a payout under way, which would otherwise move the same chips. It must come before Run,
  // as the new payout lives in the same scope.
  payout_.Clear();
  payout_.Run(PayOut(std::move(pots), {payout_, std::move(paid)}, {payout_, std::move(done)}));
}

Task ChipsControl::PayOut(std::vector<Pot> pots, Callback<PotShare> paid, Callback<> done) {
  // A single pot is neither gathered, stacked nor given a badge; its chips are paid from where
  // they lie. It takes 2.5 s in all, two pots take 5 s.
  if (pots.size() > 1) {
    Gather();
    co_await Seconds(kGatherSeconds);
  }
  const std::vector<Chips> chipsOfPot = SplitIntoPots(pots);
  co_await Seconds(kSplitSeconds);

  for (std::size_t i = 0; i < pots.size(); ++i) {
    // Only the last pot carries `done`; the others get an empty callback in its place.
    const Callback<> potDone = i + 1 == pots.size() ? done : Callback<>();
    const Vec2 place = SpotOf(i, pots.size()).place;
    bool anyFlies = false;
    for (const PotShare share : pots[i].shares) {
      const std::optional<Vec2> seat = SeatPoint(share.seatId);
      if (!seat) continue;
      // Draws on this pot's chips alone. If a single 100 is shared as 50 and 50, it fits neither
      // share: two new 50s start from the pot's place, and the 100, still Pond, is released below.
      const Chips won = ConvertToChips(share.money, place, chipsOfPot[i], Bound::Player);
      anyFlies |= FlyToPlayer(won, *seat, [paid, potDone, share] {
        paid(share);
        potDone();
      });
    }
    ReleaseChips([&](const Chip& chip) {
      return chip.flag == Bound::Pond && std::ranges::count(chipsOfPot[i], &chip) > 0;
    });
    ponds_.ClearPond(i + 1);
    // With no chip in flight no arrival would report, so the pot is finished here.
    if (!anyFlies) potDone();
    co_await Seconds(kPotSeconds);
  }
}

void ChipsControl::Gather() {
  // All spots are cleared before the first is chosen, or the old places on the table would count
  // as taken.
  for (Chip& chip : chips_) chip.spot.reset();
  for (Chip& chip : chips_) {
    chip.spot = FreeSpot(rules_.gatherPoint, kLooseHeap);
    PlayChip(chip.sprite, *chip.spot, RandomTilt());
  }
  soundMgr().PlayEffect(SoundName::ChipsFly);
}

std::vector<ChipsControl::Chips> ChipsControl::SplitIntoPots(const std::vector<Pot>& pots) {
  soundMgr().PlayEffect(SoundName::ChipsFly);
  std::vector<Chips> chipsOfPot;
  for (std::size_t i = 0; i < pots.size(); ++i) {
    const PotSpot spot = SpotOf(i, pots.size());
    // Every pot is offered all the chips; those claimed by earlier pots are already Pond and are
    // passed over.
    chipsOfPot.push_back(ConvertToChips(pots[i].money, spot.place, AllChips(), Bound::Pond));
    if (pots.size() == 1) continue;
    ponds_.SetPond(i + 1, spot.place, spot.scale, pots[i].money);
    Stack(chipsOfPot.back(), spot);
  }
  // Waits until the last pot has chosen. The chips in chipsOfPot are all Pond, so their pointers
  // survive.
  ReleaseChips([](const Chip& chip) { return chip.flag != Bound::Pond; });
  return chipsOfPot;
}

void ChipsControl::Stack(const Chips& chips, PotSpot spot) {
  std::vector<bool> isSquare;
  for (const Chip* chip : chips) isSquare.push_back(IsSquare(chip->value));
  const std::vector<StackedChip> stacked = StackChips(isSquare);
  for (std::size_t i = 0; i < chips.size(); ++i) {
    chips[i]->sprite.SetDepth(++depth_);
    chips[i]->sprite.SetScale(rules_.scale * spot.scale);
    // StackChips answers in the order it was asked, so index i means the same chip in both lists.
    PlayChip(chips[i]->sprite, spot.place + stacked[i].offset * spot.scale, stacked[i].tilt);
  }
}

bool ChipsControl::FlyToPlayer(const Chips& chips, Vec2 seat, std::function<void()> arrived) {
  if (chips.empty()) return false;
  soundMgr().PlayEffect(SoundName::ChipsFly);
  // Small shares leave at the pace of twenty chips. With 1 s to spend, 5 chips leave 0.05 s apart,
  // the last at 0.25 s; 40 chips leave 0.025 s apart, the last at 1 s.
  const double step =
      rules_.shareSeconds / std::max(static_cast<double>(chips.size()), kFewestStepsOfAShare);
  int flown = 0;
  for (const Chip* chip : chips) {
    const Node sprite = chip->sprite;
    sprite.Move(kFlightSeconds, seat + RandomOffset(kLooseHeap))
        .Delay(step * ++flown)
        .Then(payout_, [sprite, arrived, isLast = chip == chips.back()] {
          // The chip is only hidden; it stays in the list until ReleaseChips takes it. The last
          // chip has the longest delay, so its landing stands for the whole share.
          sprite.SetActive(false);
          if (isLast) arrived();
        });
  }
  return true;
}

Task ChipsControl::Settle(std::vector<SeatChange> changes, SettleHooks hooks) {
  const TableSeat* self = table().GetSelfSeat();
  const auto isOwn = [self](const SeatChange& change) {
    // Seat and player must both match, so a change for someone else at that seat number does not
    // count as the player's own.
    return self && change.playerId > 0 && self->player().seatId == change.seatId &&
           self->player().playerId == change.playerId;
  };
  // Losers come first, so that their chips are in the list when the winners collect.
  for (const SeatChange& loser : changes) {
    const std::optional<Vec2> seat = SeatPoint(loser.seatId);
    if (loser.change >= 0 || !seat) continue;
    int thrown = 0;
    for (Chip* chip : ConvertToChips(-loser.change, *seat)) {
      chip->spot = TablePoint();
      PlayChip(chip->sprite, *chip->spot, RandomTilt(), kBetChipGap * thrown++);
    }
    if (hooks.paid) hooks.paid(loser);
    soundMgr().PlayEffect(SoundName::ChipsBet);
    if (rules_.ownResultSounds && isOwn(loser)) soundMgr().PlayEffect(SoundName::SusunLost);
  }
  co_await Seconds(kLosersLandSeconds);

  for (const SeatChange& winner : changes) {
    const std::optional<Vec2> seat = SeatPoint(winner.seatId);
    if (winner.change <= 0 || !seat) continue;
    // Chips of an earlier winner are already Player and are passed over; whatever is lacking
    // starts from the centre.
    const Chips won = ConvertToChips(winner.change, rules_.centre, AllChips(), Bound::Player);
    const bool isMine = rules_.ownResultSounds && isOwn(winner);
    const auto arrived = [collected = hooks.collected, winner, isMine] {
      if (collected) collected(winner);
      if (isMine) soundMgr().PlayEffect(SoundName::SusunWin);
    };
    if (!FlyToPlayer(won, *seat, arrived)) arrived();
  }
  // Only after every winner has claimed his chips. Those in flight are Player and stay.
  ReleaseChips([](const Chip& chip) { return chip.flag != Bound::Player; });
  co_await Seconds(rules_.collectedSeconds);
}

void ChipsControl::CreateTip(int64_t amount, Vec2 from, Vec2 to, std::function<void()> done) {
  tips_.Run(FlyTip(amount, from, to, std::move(done)));
}

Task ChipsControl::FlyTip(int64_t amount, Vec2 from, Vec2 to, std::function<void()> done) {
  // This chip never enters chips_, so no payout can claim it and Release does not take it.
  const Node chip = MakeChip(*this, layer_, amount);
  chip.SetScale(rules_.scale);
  chip.SetDepth(++depth_);
  co_await FlyTipChip(*this, chip, from, to);
  if (done) done();
}

void ChipsControl::Release() {
  // Comes first, because a running PayOut holds pointers to the chips released next.
  payout_.Clear();
  ReleaseChips([](const Chip&) { return true; });
  if (rules_.depthRestartsOnRelease) depth_ = rules_.firstDepth;
  ponds_.ClearAll();
}

}  // namespace meja
