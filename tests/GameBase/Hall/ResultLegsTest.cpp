// The chips of a hall's result: the losing areas' chips to the banker, the banker's pay to the
// winning areas, and each winner's share from the area, with the hall's timing.
#include "AreaKitTable.h"
#include "Common/SoundName.h"
#include "GameHilo/DiceBetting.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using ResultLegs = AreaKitTable;

constexpr int64_t kOther = 9001;

struct Heard {
  std::vector<std::pair<int, int64_t>> winners;  // Place and uid of each landing.
  int bankerRedraws = 0;
  std::optional<double> doneAt;
};

LegLandings Note(Heard& heard) {
  return {.winner =
              [&heard](int place, const AreaWinner& winner) {
                heard.winners.emplace_back(place, winner.uid);
              },
          .banker = [&heard] { ++heard.bankerRedraws; }};
}

TEST_F(ResultLegs, LosingChipsGoToTheBankerWhoPaysTheWinningAreasAndTheWinners) {
  Build();
  Sync(100'000'000);
  areas->PlayOwnBet(1, 10'000);
  areas->PlayBet(1, 1'000, 1);
  areas->PlayBet(2, 100'000, 2);
  Advance(1s);
  const auto sounds = HeardSounds::Listen();
  Heard heard;
  const double start = GameTime();
  const std::vector<AreaPayout> payouts = {
      {1, 22'000, {{Player().playerId, kNoSeat, 20'000, 10'000}, {kOther, 1, 2'000, 1'000}}}};
  chips->PlayResult(payouts, {{1, 0, 0, 0}, "g7"}, Note(heard),
                    [&] { heard.doneAt = GameTime() - start; });

  Advance(1.6s);
  // The losing area's chip lies with the banker.
  const Vec2 banker = seats[kBankerSeat];
  int nearBanker = 0;
  for (const Node& chip : Widget("ChipsLayer").Children()) {
    const Vec2 off = chip.Position() - banker;
    nearBanker += chip.IsShown() && std::abs(off.x) <= rules.scatter.x + 1 &&
                  std::abs(off.y) <= rules.scatter.y + 1;
  }
  EXPECT_EQ(nearBanker, 1);
  Shot("hall-legs-banker");

  Advance(1s);
  // The banker kept the 100,000 and laid 11,000 beside the 11,000 on the area.
  EXPECT_EQ(chips->ChipCount(), 4);
  Advance(0.7s);
  Shot("hall-legs-winners");
  Advance(0.3s);
  EXPECT_EQ(heard.winners.size(), 4);
  EXPECT_EQ(std::ranges::count(heard.winners, std::pair{kOwnInfoSeat, Player().playerId}), 2);
  EXPECT_EQ(std::ranges::count(heard.winners, std::pair{1, kOther}), 2);
  EXPECT_EQ(heard.bankerRedraws, 4);
  EXPECT_FALSE(heard.doneAt);
  Advance(1.5s);
  ASSERT_TRUE(heard.doneAt);
  EXPECT_NEAR(*heard.doneAt, 5, 0.05);
  EXPECT_EQ(std::ranges::count(sounds->effects, SoundName::Chipmove), 3);
  // The winners' chips wait hidden for the next game.
  chips->Release();
  EXPECT_EQ(chips->ChipCount(), 0);
}

TEST_F(ResultLegs, AnEmptyTableEndsItsLegsAfterTwoSecondsInEitherHall) {
  using Legs = std::span<const ResultLeg>;
  for (const Legs legs : {Legs(kBankerLegs), Legs(kWinnerLegOnly)}) {
    Build({.legs = legs});
    Sync(100'000'000);
    Heard heard;
    const double start = GameTime();
    chips->PlayResult({{2, 0, {}}}, {{0, 1, 0, 0}, "g1"}, Note(heard),
                      [&] { heard.doneAt = GameTime() - start; });
    Advance(1.1s);
    EXPECT_EQ(heard.bankerRedraws, 1);
    Advance(1.5s);
    ASSERT_TRUE(heard.doneAt);
    EXPECT_NEAR(*heard.doneAt, 2, 0.05);
    for (TableControl* control : Controls()) control->Close();
  }
}

TEST_F(ResultLegs, LosersPayIntoTheAreasAndWinnersTakeThoseChipsFirst) {
  Build({.legs = kWinnerLegOnly, .refusedTapsScene = PaymentScene::Fastpay_SakongHBet});
  Sync(100'000'000);
  chips->PlayLoseResult({{kOther, 2, {{1, 5'000}, {2, 3'000}}, 40'000},
                         {Player().playerId, kNoSeat, {{3, 1'234}}, 70'000},
                         {9005, kNoSeat, {{3, 1'234}, {9, 500}}, 0}});
  // One chip a seat and area, two for those without a seat.
  EXPECT_EQ(chips->ChipCount(), 5);
  Advance(1s);
  Heard heard;
  chips->PlayResult({{1, 0, {{kOther, 1, 5'000, 5'000}}}}, {{1, 0, 0, 0}, "g2"}, Note(heard),
                    [] {});
  Advance(1.2s);
  // The 5,000 on area 1 flies on; the others vanish.
  EXPECT_EQ(chips->ChipCount(), 1);
  Advance(0.5s);
  EXPECT_EQ(heard.winners, (std::vector<std::pair<int, int64_t>>{{1, kOther}}));
}

TEST_F(ResultLegs, AReleaseOrACloseStopsTheLegs) {
  Build();
  Sync(100'000'000);
  areas->PlayBet(3, 2'000, 1);
  Heard heard;
  chips->PlayResult({{3, 4'000, {{kOther, 1, 4'000, 2'000}}}}, {{0, 0, 1, 0}, "g3"}, Note(heard),
                    [&] { heard.doneAt = 0; });
  Advance(2.5s);
  chips->Release();
  EXPECT_EQ(chips->ChipCount(), 0);
  Advance(5s);
  EXPECT_TRUE(heard.winners.empty());
  EXPECT_FALSE(heard.doneAt);

  // A close during the legs leaves nothing behind.
  areas->PlayBet(3, 2'000, 1);
  chips->PlayResult({}, {{0, 0, 0, 0}, "g4"}, Note(heard), [&] { heard.doneAt = 0; });
  Advance(1.2s);
  for (TableControl* control : Controls()) control->Close();
  Advance(5s);
  EXPECT_FALSE(heard.doneAt);
  Games().Close();
  ExpectNothingLeft();
}

// The dice games' record: every stake to the dealer, the pay laid in the room's bet values, and the
// player's win to his own seat.
TEST_F(ResultLegs, AtTheDiceEveryStakeGoesToTheDealerWhoLaysEachAreasPayInBetValues) {
  Build(dice::DiceBetting(4, PaymentScene::Fastpay_HiloBet, false));
  Sync(100'000'000, std::vector<int64_t>{100, 500, 1'000, 5'000});
  areas->PlayOwnBet(1, 500);
  areas->PlayBet(1, 1'000, 2);
  areas->PlayBet(2, 100, 1);
  Advance(1s);
  Heard heard;
  int stakesLeft = 0;
  std::vector<std::pair<int, int>> paidAreas;  // Area and multiplier.
  LegLandings landings = Note(heard);
  landings.toBanker = [&] { ++stakesLeft; };
  landings.areaPaid = [&](const AreaPayout& payout) {
    paidAreas.emplace_back(payout.areaId, payout.multiplier);
  };
  const std::vector<AreaPayout> payouts = {
      {1, 1'250, {{Player().playerId, 1, 1'000, 500}, {kOther, 2, 1'950, 950}}, 1},
      {9, 5'000, {{kOther, 2, 5'000, 5'000}}, 3}};
  chips->PlayResult(payouts, {{1, 0, 0, 0}, "d1"}, landings, [] {});
  Advance(1.6s);
  // The winning area's stakes went with the losing one's.
  const Vec2 dealer = seats[kBankerSeat];
  for (const Node& chip : Widget("ChipsLayer").Children()) {
    if (!chip.IsShown()) continue;
    const Vec2 off = chip.Position() - dealer;
    EXPECT_LT(std::abs(off.x) + std::abs(off.y), 40) << chip.Sprite();
  }
  EXPECT_EQ(stakesLeft, 1);
  Advance(1s);
  // The 1,000 and the 100 come back with a new chip of 100; the 500 stays with the dealer, and an
  // area that the table lacks is told of nothing.
  EXPECT_EQ(chips->ChipCount(), 3);
  EXPECT_EQ(paidAreas, (std::vector<std::pair<int, int>>{{1, 1}}));
  Advance(1.5s);
  // The player's win lands on his seat, as another's does.
  EXPECT_EQ(std::ranges::count(heard.winners, std::pair{1, Player().playerId}), 1);
  // The two chips of 100 left on the area, and 1,000, 500, 100 and 100 made there.
  EXPECT_EQ(std::ranges::count(heard.winners, std::pair{2, kOther}), 6);
  EXPECT_EQ(heard.winners.size(), 7);
}

TEST_F(ResultLegs, AHugePayDrawsABoundedPileAndEndsOnTime) {
  Build(dice::DiceBetting(4, PaymentScene::Fastpay_HiloBet, false));
  Sync(100'000'000, std::vector<int64_t>{100, 500, 1'000, 5'000});
  areas->SetTableData({{1, kMostGold, 0}});
  EXPECT_EQ(chips->ChipCount(), kMostChipsOfASplit);
  Heard heard;
  const double start = GameTime();
  chips->PlayResult({{1, kMostGold, {{kOther, 1, kMostGold, kMostGold}}, 1}}, {{1}, "d2"},
                    Note(heard), [&] { heard.doneAt = GameTime() - start; });
  Advance(2.2s);
  EXPECT_LE(chips->ChipCount(), 2 * kMostChipsOfASplit);
  Advance(3s);
  ASSERT_TRUE(heard.doneAt);
  EXPECT_NEAR(*heard.doneAt, 5, 0.05);
  EXPECT_FALSE(heard.winners.empty());
}

}  // namespace
}  // namespace meja
