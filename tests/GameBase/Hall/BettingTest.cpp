// The chip selector and the bet areas of a hall: which chip the player bets with, what a tap on an
// area comes to, and how every bet flies in.
#include "AreaKitTable.h"
#include "Common/SoundName.h"
#include "GameHilo/DiceBetting.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using HallBetting = AreaKitTable;

// Hidden children are skipped, and the order of the layer is kept, so a test can match the chips
// to the bets one by one.
std::vector<Node> ChipsIn(Node layer) {
  std::vector<Node> shown;
  for (const Node& chip : layer.Children()) {
    if (chip.IsShown()) shown.push_back(chip);
  }
  return shown;
}

TEST_F(HallBetting, TheSelectorRaisesTheChosenChipAndGreysThoseAboveTheLimit) {
  Build();
  Sync(100'000'000);
  EXPECT_EQ(Label("BtnBet_1/LbChips"), "100");
  EXPECT_EQ(Label("BtnBet_5/LbChips"), "1M");
  // The player's 100'000'000 covers a hundred times even the largest chip, so chip 5 is the
  // default.
  EXPECT_EQ(selector->GetCurrentBet(), 1'000'000);
  EXPECT_DOUBLE_EQ(Widget("BtnBet_5").LocalPosition().y, rules.raisedChipY);
  Shot("hall-chips");

  Tap("BtnBet_2");
  Advance(300ms);
  EXPECT_EQ(selector->GetCurrentBet(), 1'000);
  EXPECT_DOUBLE_EQ(Widget("BtnBet_2").LocalPosition().y, rules.raisedChipY);
  EXPECT_DOUBLE_EQ(Widget("BtnBet_5").LocalPosition().y, rules.loweredChipY);
  EXPECT_EQ(selector->GetBetPosition(), Widget("BtnBet_2").Position());

  // A limit of 5'000 leaves the chip of 1'000 enabled and greys 10'000. The selected chip is
  // within the limit and stays.
  selector->SetMaxBetMoney(5'000);
  for (const auto& [chip, enabled] : {std::pair{"BtnBet_2", true}, {"BtnBet_3", false}}) {
    EXPECT_EQ(Widget(chip).IsEnabled(), enabled) << chip;
  }
  EXPECT_EQ(selector->GetCurrentBet(), 1'000);

  // The banker bets nothing; afterwards the default chip returns.
  selector->LockBetControl();
  EXPECT_EQ(selector->GetCurrentBet(), 0);
  EXPECT_EQ(Widget("Selected").Alpha(), 0);
  // A new limit while locked must not bring a chip back.
  selector->SetBet(100'000'000);
  EXPECT_EQ(selector->GetCurrentBet(), 0);
  // Unlocking returns to the default chip of 1'000'000, not to the 1'000 that was chosen before
  // the lock.
  selector->UnLockBetControl();
  EXPECT_EQ(selector->GetCurrentBet(), 1'000'000);
}

TEST_F(HallBetting, ATapBetsTheSelectedChipAndCountsOnlyRefusalsForWantOfMoney) {
  Build();
  Sync(100'000'000);
  Tap("Area_3");
  isBetting = false;
  Tap("Area_1");
  // A refused tap is reported as well, so both taps are recorded and differ in their outcome.
  ASSERT_EQ(taps.size(), 2);
  EXPECT_EQ(taps[0].outcome, AreaTapOutcome::Bet);
  EXPECT_EQ(taps[0].areaId, 3);
  EXPECT_EQ(taps[0].money, 1'000'000);
  EXPECT_EQ(taps[1].outcome, AreaTapOutcome::NotNow);

  // The default chip is above the limit, so none is selected: nothing is bet and nothing counts.
  isBetting = true;
  // The default follows the player's money, still 100'000'000, and so is chip 5, which the limit
  // of 5'000 rules out. Smaller chips are within the limit, so the outcome is NoChip and not
  // TooPoor.
  Sync(5'000);
  taps.clear();
  for (int tap = 0; tap < 4; ++tap) Tap("Area_2");
  EXPECT_EQ(taps.size(), 4);
  EXPECT_EQ(taps.back().outcome, AreaTapOutcome::NoChip);
  EXPECT_EQ(areas->refusedTaps(), 0);
  EXPECT_TRUE(quickPays->empty());

  // Below the smallest chip, every third tap offers gold.
  Sync(50);
  // The division gives 0 offers for taps 1 and 2, 1 for taps 3 to 5 and 2 at tap 6.
  for (int tap = 1; tap <= 6; ++tap) {
    Tap("Area_4");
    EXPECT_EQ(quickPays->size(), tap / 3) << tap;
  }
  EXPECT_EQ(taps.back().outcome, AreaTapOutcome::TooPoor);
  EXPECT_EQ(quickPays->back().scene, PaymentScene::Fastpay_99HBet);
  isBetting = false;
  // A tap outside the betting time leaves no refusal counted.
  Tap("Area_4");
  EXPECT_EQ(areas->refusedTaps(), 0);
}

TEST_F(HallBetting, BetsFlyFromTheChipTheSeatOrTheButtonOfThoseWithoutSeats) {
  Build();
  Sync(100'000'000);
  const auto heard = HeardSounds::Listen();
  const Node layer = Widget("ChipsLayer");
  // Five bets, of which two draw nothing: area 9 does not exist and seat 12 has no place. The
  // player's own 10'000 and the 1'234 from seat 1 fly as one chip each, while 1'234 from those
  // without seats flies as two, which makes four.
  areas->PlayOwnBet(2, 10'000);
  areas->PlayBet(1, 1'234, 1);
  areas->PlayBet(4, 1'234, kNoSeat);
  areas->PlayBet(9, 1'000, 1);
  areas->PlayBet(3, 1'000, 12);
  Advance(600ms);
  EXPECT_EQ(chips->ChipCount(), 4);
  const std::vector<Node> flown = ChipsIn(layer);
  ASSERT_EQ(flown.size(), 4);
  const std::pair<const char*, Vec2> landings[] = {{"chip_3", *areas->GetAreaPos(2)},
                                                   {"chip_1", *areas->GetAreaPos(1)},
                                                   {"chip_2", *areas->GetAreaPos(4)},
                                                   {"chip_1", *areas->GetAreaPos(4)}};
  for (std::size_t i = 0; i < flown.size(); ++i) {
    EXPECT_EQ(flown[i].Sprite(), landings[i].first) << i;
    // A chip lands at a scattered point around the middle of its area, so the check allows the
    // scatter of the rules and one unit for rounding.
    const Vec2 off = flown[i].Position() - landings[i].second;
    EXPECT_LE(std::abs(off.x), rules.scatter.x + 1) << i;
    EXPECT_LE(std::abs(off.y), rules.scatter.y + 1) << i;
  }
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Call), 4);
  Shot("hall-bets");
}

TEST_F(HallBetting, TheSyncLaysEachAreaAndTheResultLightsTheWinners) {
  Build();
  Sync(100'000'000);
  // The first sum is split from the largest chip down: 2'350'150 gives two of 1'000'000, three of
  // 100'000, five of 10'000 and one of 100, and the last 50 is not drawn. The 5'000 in the third
  // field of area 2 draws no chips, nor do the unknown area 9 and the negative sum.
  areas->SetTableData({{1, 2'350'150, 0}, {2, 0, 5'000}, {9, 1'000, 0}, {3, -5, 0}});
  Advance(600ms);
  std::map<std::string, int> sprites;
  for (const Node& chip : ChipsIn(Widget("ChipsLayer"))) ++sprites[chip.Sprite()];
  EXPECT_EQ(sprites, (std::map<std::string, int>{
                         {"chip_1", 1}, {"chip_3", 5}, {"chip_4", 3}, {"chip_5", 2}}));

  // A scale that the server left short still ends, and draws only chips of its values.
  Sync(100'000'000, std::vector<int64_t>{500, 0});
  // 12'345 holds 24 chips of 500, and the remaining 345 is left undrawn. The chip worth 0 has to
  // be skipped, as taking it away would never bring the sum down. The Sync before has released the
  // earlier chips, so 24 is the whole count.
  areas->SetTableData({{2, 12'345, 0}});
  EXPECT_EQ(chips->ChipCount(), 24);
  EXPECT_FALSE(Widget("BtnBet_2").IsEnabled());

  // The outcome lists the areas in order from 1, so areas 1 and 4 light up and area 2 stays dark.
  areas->SetWinArea({{1, 0, 0, 1}, "g1"});
  for (const auto& [area, alpha] :
       {std::pair{"Area_1/Sprite", 1}, {"Area_2/Sprite", 0}, {"Area_4/Sprite", 1}}) {
    EXPECT_EQ(Widget("BetTableLayer").Child(area).Alpha(), alpha) << area;
  }
  Shot("hall-winning-areas");
  areas->ResetArea();
  EXPECT_EQ(Widget("BetTableLayer").Child("Area_4/Sprite").Alpha(), 0);
}

TEST_F(HallBetting, AtTheDiceATapAtTheLimitShowsTheLabelAndOnlyWantOfMoneyCounts) {
  Build(dice::DiceBetting(4, PaymentScene::Fastpay_HiloBet, false));
  const std::vector<int64_t> scale = {100, 500, 1'000, 5'000};
  // 4'000 is exactly forty times 100, and reaching the multiple is enough to move on to the next
  // chip, 500.
  Player().money = 4'000;
  Sync(1'000'000, scale);
  EXPECT_EQ(selector->GetCurrentBet(), 500);  // Forty times 100 reached, not forty times 500.
  // The limit of 50 is below the smallest chip, but the player's 4'000 would pay for it. The
  // refusal is therefore the limit's, and three such taps offer no gold.
  Sync(50, scale);
  for (int tap = 0; tap < 3; ++tap) Tap("Area_1");
  EXPECT_EQ(taps.back().outcome, AreaTapOutcome::AtLimit);
  EXPECT_TRUE(quickPays->empty());
  // Now the money itself is below the smallest chip, so the third tap brings the offer.
  Player().money = 60;
  Sync(60, scale);
  for (int tap = 0; tap < 3; ++tap) Tap("Area_1");
  EXPECT_EQ(taps.back().outcome, AreaTapOutcome::TooPoor);
  ASSERT_EQ(quickPays->size(), 1);
  EXPECT_EQ(quickPays->back().scene, PaymentScene::Fastpay_HiloBet);
}

}  // namespace
}  // namespace meja
