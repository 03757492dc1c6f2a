/*
 * Pictures a hall's bets and payouts as chip sprites from a pool, held in one list until they are
 * released. Bets and syncs add chips that fly to an area and lie there. PlayResult starts
 * ShowResult, a coroutine that takes the legs in the order of the rules. In the two paying legs,
 * Lay marks chips with the leg's flag and stores what each is to do; RunLeg then drops the
 * unmarked chips and starts the others. Stored actions refer to list entries, whose addresses
 * survive sorting and the removal of other chips.
 */
#include "GameBase/Hall/AreaChipsControl.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/Chips/ChipBreakdown.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr auto kPool = "Chips";
constexpr double kFlightSeconds = 0.5;
// A leg lasts twice as long as a flight, so its chips have landed half a second before the next
// leg claims them.
constexpr double kLegSeconds = 1;
constexpr double kResultPause = 1;
constexpr int kLargestTurn = 180;
// Where a chip may land, it tries so many points, and takes the one farthest from the others.
constexpr int kLandingCandidates = 12;
constexpr double kChipWidth = 46;

}  // namespace

AreaChipsControl::AreaChipsControl(TableCtrl& table, Node layer, HallPlaces places,
                                   const AreaBetRules& rules)
    : TableControl(table), layer_(layer), places_(std::move(places)), rules_(rules) {
  bets_.count = rules_.chipCount;
  // The ring tables' pool, which makes chips as they are first wanted and keeps them for the next.
  gameMgr().CreatePool(kPool, 0, static_cast<int>(kMostHallChips), "ChipCard");
}

// A sprite from the pool may have served before, so its look, label, place, scale and turn are all
// set anew. Each sprite gets a greater depth than the one before.
Node AreaChipsControl::MakeSprite(int64_t amount, Vec2 local) {
  const Node sprite = GetPool(kPool, layer_);
  const int look = rules_.faces == ChipFaces::BetValue ? BetValueLook(amount, bets_)
                                                       : HallChipLook(amount, bets_);
  sprite.SetSprite(Format("chip_%d", look));
  sprite.SetLabel(numberString(amount));
  sprite.SetLocalPosition(local);
  sprite.SetScale(rules_.chipScale);
  sprite.SetRotation(0);
  depth_ += 2;
  sprite.SetDepth(depth_);
  return sprite;
}

// Null when there is no layer, the amount is not positive or the chips have reached their limit.
// Otherwise the pointer holds until this chip leaves the list, whatever is added or sorted
// meanwhile.
AreaChipsControl::HallChip* AreaChipsControl::CreateChip(int64_t amount, Vec2 local, ChipFlag flag,
                                                         int areaId) {
  if (!layer_ || amount <= 0 || chips_.size() >= kMostHallChips) return nullptr;
  return &chips_.emplace_back(MakeSprite(amount, local), LegChip{amount, flag, areaId});
}

Vec2 AreaChipsControl::ScatteredAround(Vec2 target) const {
  Random& random = Module<Random>();
  return target + Vec2{random.Real(-rules_.scatter.x, rules_.scatter.x),
                       random.Real(-rules_.scatter.y, rules_.scatter.y)};
}

Vec2 AreaChipsControl::FreeSpot(Vec2 target, const HallChip& landing) const {
  const double width = kChipWidth * rules_.chipScale;
  // A candidate lies at most `scatter` from the target on each axis, so a chip farther off than
  // that plus one chip's width can overlap none of them. With a scatter of 30 and a scale of 1 the
  // reach is 76.
  const Vec2 reach = rules_.scatter + Vec2{width, width};
  std::vector<Vec2> lying;
  for (const HallChip& chip : chips_) {
    if (&chip == &landing || !chip.spot) continue;
    const Vec2 apart = *chip.spot - target;
    if (std::abs(apart.x) <= reach.x && std::abs(apart.y) <= reach.y) lying.push_back(*chip.spot);
  }
  std::vector<Vec2> candidates(kLandingCandidates);
  for (Vec2& candidate : candidates) candidate = ScatteredAround(target);
  return SpotAmong(lying, candidates, width);
}

void AreaChipsControl::PlayChip(HallChip& chip, Vec2 target, std::function<void()> landed) {
  // A chip that comes to lie takes a free place, so that no amount lies half under another's.
  chip.spot.reset();
  // Only a chip that stays holds a spot; one that flies on to a winner has given its own up. The
  // spot is noted before the flight starts, so chips sent off together avoid each other's landing
  // places.
  if (!landed) chip.spot = FreeSpot(target, chip);
  chip.sprite.KillTweens();
  const Tween move = chip.sprite.Move(kFlightSeconds, chip.spot.value_or(ScatteredAround(target)));
  chip.sprite.Rotation(kFlightSeconds, Module<Random>().Int(-kLargestTurn, kLargestTurn));
  if (landed) move.Then(result_, std::move(landed));
}

std::optional<Vec2> AreaChipsControl::SeatPoint(int seatId) const {
  const std::optional<Vec2> world = places_.seat ? places_.seat(seatId) : std::nullopt;
  if (!world) return {};
  return layer_.ToLocal(*world);
}

std::optional<Vec2> AreaChipsControl::AreaPoint(int areaId) const {
  const std::optional<Vec2> world = places_.area ? places_.area(areaId) : std::nullopt;
  if (!world) return {};
  return layer_.ToLocal(*world);
}

std::optional<Vec2> AreaChipsControl::BankerPoint() const {
  if (!places_.banker) return SeatPoint(kBankerSeat);
  const std::optional<Vec2> world = places_.banker();
  if (!world) return {};
  return layer_.ToLocal(*world);
}

std::vector<int64_t> AreaChipsControl::Split(int64_t amount) const {
  const std::size_t room = kMostHallChips - chips_.size();
  if (rules_.split == ChipSplit::BetList) {
    return GreedyChips(amount, bets_, std::min(room, kMostChipsOfASplit));
  }
  return SyncChips(amount, bets_, room);
}

void AreaChipsControl::FlyBet(int areaId, int64_t amount, Vec2 from) {
  const std::optional<Vec2> area = AreaPoint(areaId);
  if (!area) return;
  if (HallChip* chip = CreateChip(amount, layer_.ToLocal(from), ChipFlag::ToTable, areaId)) {
    PlayChip(*chip, *area);
  }
}

// A bet of 700 by the players without a seat flies as a 500 and a 200, from a seat as one chip.
// Nothing flies when either end has no place.
void AreaChipsControl::FlySeatBet(int areaId, int64_t amount, int seatId) {
  const std::optional<Vec2> area = AreaPoint(areaId);
  const std::optional<Vec2> start = SeatPoint(seatId);
  if (!area || !start) return;
  const std::vector<int64_t> values =
      seatId == kNoSeat ? TwoChips(amount) : std::vector<int64_t>{amount};
  for (const int64_t value : values) {
    if (HallChip* chip = CreateChip(value, *start, ChipFlag::ToTable, areaId)) {
      PlayChip(*chip, *area);
    }
  }
}

void AreaChipsControl::SyncAreaChips(int areaId, int64_t amount) {
  const std::optional<Vec2> area = AreaPoint(areaId);
  if (!area) return;
  // A sync that names an area again adds no more than one split's chips to what lies there: each
  // chip looks for a free place among all the others, and thousands would stall the table.
  std::size_t lying = std::ranges::count_if(
      chips_, [areaId](const HallChip& chip) { return chip.leg.areaId == areaId; });
  // The values come largest first, so the cut falls on the smallest. With 70 chips already on the
  // area, only the first 30 values are laid.
  for (const int64_t value : Split(amount)) {
    if (lying++ >= kMostChipsOfASplit) break;
    if (HallChip* chip = CreateChip(value, *area, ChipFlag::ToTable, areaId)) {
      PlayChip(*chip, *area);
    }
  }
}

void AreaChipsControl::Release() {
  // The legs stop before the sprites go back, so that no leg or landing acts on a sprite the pool
  // may have given out again.
  result_.Clear();
  for (const HallChip& chip : chips_) ReleasePool(chip.sprite);
  chips_.clear();
  depth_ = kFirstDepth;
}

void AreaChipsControl::PlayResult(std::vector<AreaPayout> payouts, WinningAreas outcome,
                                  LegLandings landings, std::function<void()> done) {
  result_.Clear();
  result_.Run(ShowResult(std::move(payouts), std::move(outcome), std::move(landings),
                         {result_, std::move(done)}));
}

Task AreaChipsControl::ShowResult(std::vector<AreaPayout> payouts, WinningAreas outcome,
                                  LegLandings landings, Callback<> done) {
  co_await Seconds(kResultPause);
  double lasts = 0;
  for (const ResultLeg leg : rules_.legs) {
    if (leg == ResultLeg::LosersToBanker) {
      lasts = FlyToBanker(outcome);
      if (landings.toBanker) landings.toBanker();
    }
    if (leg == ResultLeg::BankerToAreas) lasts = FlyToArea(payouts, landings);
    if (leg == ResultLeg::AreasToWinners) {
      lasts = FlyToTarget(payouts, landings);
      // Each landing chip asks for the banker's redraw. When none flies, it is asked for here, and
      // the leg then lasts 1 second instead of 2.
      if (lasts == 0 && landings.banker) landings.banker();
      lasts += kResultPause;
    }
    co_await Seconds(lasts);
  }
  done();
}

// A chip on a winning area stays where it is but is flagged like the others, so the next paying
// leg drops it unless Lay claims it. The leg takes its full time whenever chips are on the table,
// even if none of them flies.
double AreaChipsControl::FlyToBanker(const WinningAreas& outcome) {
  const std::optional<Vec2> banker = BankerPoint();
  bool flown = false;
  for (HallChip& chip : chips_) {
    chip.leg.flag = ChipFlag::ToBanker;
    if (!rules_.everyChipToBanker && outcome.Won(chip.leg.areaId)) continue;
    chip.leg.areaId = 0;
    if (!banker) continue;
    PlayChip(chip, *banker);
    if (!std::exchange(flown, true)) soundMgr().PlayEffect(SoundName::Chipmove);
  }
  return chips_.empty() ? 0 : kLegSeconds;
}

void AreaChipsControl::SortChips() {
  chips_.sort([](const HallChip& a, const HallChip& b) { return a.leg.value > b.leg.value; });
}

// ClaimChips changes copies of the chips' legs and answers with indexes, so `order` and `legs`
// must run in step, and the copies are written back afterwards. `action` builds what a chip is to
// do later; nothing moves until RunLeg.
void AreaChipsControl::Lay(int64_t total, ChipFlag flag, int areaId, Vec2 birth,
                           const std::function<std::function<void()>(HallChip&)>& action,
                           bool raiseMade) {
  std::vector<HallChip*> order;
  std::vector<LegChip> legs;
  for (HallChip& chip : chips_) {
    order.push_back(&chip);
    legs.push_back(chip.leg);
  }
  const bool byValues = rules_.split == ChipSplit::BetList;
  const std::size_t most =
      byValues ? std::min(kMostHallChips, chips_.size() + kMostChipsOfASplit) : kMostHallChips;
  const Claim claim = ClaimChips(legs, total, flag, areaId, most, byValues ? &bets_ : nullptr);
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->leg = legs[i];
  // A chip kept for its area already lies where it belongs and gets no action, while one bound for
  // a winner still has to fly.
  for (const std::size_t i : claim.kept) {
    order[i]->action = flag == ChipFlag::ToPlayer ? action(*order[i]) : std::function<void()>();
  }
  for (const std::size_t i : claim.fromBanker) {
    depth_ += 2;
    order[i]->sprite.SetDepth(depth_);
    order[i]->action = action(*order[i]);
  }
  for (const int64_t value : claim.made) {
    HallChip* chip = CreateChip(value, birth, flag, areaId);
    if (!chip) break;
    if (raiseMade) {
      depth_ += 2;
      chip->sprite.SetDepth(depth_);
    }
    chip->action = action(*chip);
  }
}

double AreaChipsControl::RunLeg(ChipFlag flag) {
  bool ran = false;
  std::vector<std::function<void()>> actions;
  for (auto chip = chips_.rbegin(); chip != chips_.rend(); ++chip) {
    if (chip->leg.flag != flag) {
      ReleasePool(chip->sprite);
      continue;
    }
    if (!std::exchange(ran, true)) soundMgr().PlayEffect(SoundName::Chipmove);
    if (chip->action) actions.push_back(std::exchange(chip->action, {}));
  }
  // The entries go before any action runs, because PlayChip seeks a free spot among all listed
  // chips and a released one would still hold its place.
  chips_.remove_if([flag](const HallChip& chip) { return chip.leg.flag != flag; });
  for (const auto& action : actions) action();
  return ran ? kLegSeconds : 0;
}

double AreaChipsControl::FlyToArea(const std::vector<AreaPayout>& payouts,
                                   const LegLandings& landings) {
  const std::optional<Vec2> banker = BankerPoint();
  SortChips();
  for (const AreaPayout& payout : payouts) {
    const std::optional<Vec2> area = AreaPoint(payout.areaId);
    if (!area) continue;
    if (landings.areaPaid) landings.areaPaid(payout);
    if (payout.areaMoney <= 0 || !banker) continue;
    Lay(
        payout.areaMoney, ChipFlag::ToArea, payout.areaId, *banker,
        [this, target = *area](HallChip& chip) {
          return [this, &chip, target] { PlayChip(chip, target); };
        },
        true);
  }
  return RunLeg(ChipFlag::ToArea);
}

double AreaChipsControl::FlyToTarget(const std::vector<AreaPayout>& payouts,
                                     const LegLandings& landings) {
  SortChips();
  const int64_t self = Player().playerId;
  for (const AreaPayout& payout : payouts) {
    const std::optional<Vec2> area = AreaPoint(payout.areaId);
    if (!area) continue;
    for (const AreaWinner& winner : payout.winners) {
      const bool toPanel = rules_.ownWinsToPanel && winner.uid == self;
      const std::optional<Vec2> target = SeatPoint(toPanel ? places_.ownPanel : winner.seatId);
      if (!target) continue;
      // This is the place reported at the landing, which can differ from where the chips fly. With
      // ownWinsToPanel, the player's own win at seat 3 flies to the panel but is reported for seat
      // 3.
      const int place = winner.seatId != kNoSeat ? winner.seatId
                        : toPanel                ? places_.ownPanel
                                                 : kNoSeat;
      Lay(
          winner.win, ChipFlag::ToPlayer, payout.areaId, *area,
          [this, target = *target, place, winner, landings](HallChip& chip) {
            return [this, &chip, target, place, winner, landings] {
              // Each chip makes its own report, so a win paid in three chips calls `winner` three
              // times. The sprite is only hidden here; its entry stays in the list until a later
              // leg or Release returns it to the pool.
              PlayChip(chip, target, [sprite = chip.sprite, place, winner, landings] {
                sprite.SetActive(false);
                if (landings.winner) landings.winner(place, winner);
                if (landings.banker) landings.banker();
              });
            };
          },
          false);
    }
  }
  return RunLeg(ChipFlag::ToPlayer);
}

void AreaChipsControl::PlayLoseResult(const std::vector<LoserPayIn>& losers) {
  const int64_t self = Player().playerId;
  for (const LoserPayIn& loser : losers) {
    // The player's own loss without a seat starts from the panel. FlySeatBet treats the panel as a
    // seat, so each stake flies as one chip.
    const int place =
        loser.seatId == kNoSeat && loser.uid == self ? places_.ownPanel : loser.seatId;
    for (const AreaLoss& loss : loser.areas) FlySeatBet(loss.areaId, loss.money, place);
  }
}

}  // namespace meja
