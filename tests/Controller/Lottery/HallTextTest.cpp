/*
 * Checks the lottery's price, countdown, issue and item helpers by calling them directly, without
 * opening a screen. Most checks compare exact texts or values at the edges of a rule. Items are
 * read from JSON first, because the icon is chosen from an item already read. The countdown test
 * depends on the order of its calls, as each one takes time off the same object.
 */
#include <gtest/gtest.h>

#include "Common/Amount.h"
#include "Controller/Dialog/Lottery/LotteryCountdown.h"
#include "Controller/Dialog/Lottery/LotteryItem.h"
#include "Controller/Dialog/Lottery/LotteryText.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/ResourceManager.h"

namespace meja::lottery {
namespace {

TEST(LotteryText, ShortensPricesByTheirUnit) {
  // The unit is picked before rounding, so 999'999 is still under a million and shows as 1000.00K,
  // not 1M. Decimals go only when the amount is a whole number of units: 1'000'000 gives 1M, but
  // 1'999'999 rounds to 2.00M.
  const std::pair<int64_t, const char*> kCases[] = {
      {0, "0K"},
      {500, "0.50K"},
      {1'000, "1K"},
      {1'500, "1.50K"},
      {999'999, "1000.00K"},
      {1'000'000, "1M"},
      {1'234'567, "1.23M"},
      {1'999'999, "2.00M"},
      {999'999'999, "1000.00M"},
      {1'000'000'000, "1B"},
      {2'500'000'000, "2.50B"},
      {-500, "-0.50K"},
  };
  for (const auto& [amount, shown] : kCases) EXPECT_EQ(TransNumber(amount), shown) << amount;
  // In Indonesian the decimals follow a comma.
  const Client client;
  resMgr().SetLanguage("id");
  EXPECT_EQ(TransNumber(1'500), "1,50K");
  EXPECT_EQ(TransNumber(2'000'000), "2M");
}

TEST(LotteryText, WritesCountdownsInWholeSeconds) {
  EXPECT_EQ(FormatCountdown(3'661), "01:01:01");
  EXPECT_EQ(FormatCountdown(0.5), "00:00:00");
  EXPECT_EQ(FormatCountdown(59.9), "00:00:59");
  EXPECT_EQ(FormatCountdown(360'000), "100:00:00");
  EXPECT_EQ(FormatCountdown(-3), "00:00:00");
  // The two huge inputs must give the same text, so a cap applies at 1e14 or lower.
  EXPECT_EQ(FormatCountdown(1e300), FormatCountdown(1e14));
  // 7'384.7 is 2 x 3600 + 3 x 60 + 4.7, and the fraction is dropped.
  EXPECT_EQ(FormatCountdown2(7'384.7), (std::array<std::string, 3>{"02", "03", "04"}));
  EXPECT_EQ(FormatCountdown2(-1), (std::array<std::string, 3>{"00", "00", "00"}));
}

TEST(LotteryText, PadsIssuesAndReadsSections) {
  EXPECT_EQ(DealWithNum(42), "0042");
  EXPECT_EQ(DealWithNum(123456), "123456");
  EXPECT_EQ(GetTabType(101), 1);
  EXPECT_EQ(GetTabType(399), 3);
  // The section is the hundreds digit, but only 1 to 3 exist; 412 gives 0 instead of 4.
  EXPECT_EQ(GetTabType(412), 0);
  EXPECT_EQ(GetTabType(-101), 0);
}

TEST(LotteryItem, PicturesEachPrizeKind) {
  using Kind = PrizeIcon::Kind;
  struct Case {
    int kind;
    int64_t amount;
    PrizeIcon::Kind shows;
    std::string name;
  };
  // The gold steps include their lower bound: 100'000'000 is already gold_2. A phone credit of
  // 10000 has no sprite of its own and gets pulsa_2000000.
  const Case kCases[] = {
      {kGoldPrize, 99'999'999, Kind::Sprite, "gold_1"},
      {kGoldPrize, 100'000'000, Kind::Sprite, "gold_2"},
      {kGoldPrize, 999'999'999, Kind::Sprite, "gold_2"},
      {kGoldPrize, 1'000'000'000, Kind::Sprite, "gold_3"},
      {kPhoneCreditPrize, 5000, Kind::Sprite, "pulsa_5000"},
      {kPhoneCreditPrize, 50000, Kind::Sprite, "pulsa_50000"},
      {kPhoneCreditPrize, 10000, Kind::Sprite, "pulsa_2000000"},
      {kGoodsPrize, 1, Kind::AsLaidOut, ""},
      {7, 1, Kind::Picture, "https://img.example/phone.png"},
  };
  for (const Case& c : kCases) {
    // Each case carries the picture address, which shows that the known kinds ignore it and kind 7
    // takes it.
    const LotteryItem item = ReadLotteryItem({{"reward_t", c.kind},
                                              {"reward_num", c.amount},
                                              {"icon", "https://img.example/phone.png"}});
    const PrizeIcon icon = PrizeIconOf(item);
    EXPECT_EQ(icon.kind, c.shows) << c.kind << " " << c.amount;
    EXPECT_EQ(icon.name, c.name) << c.kind << " " << c.amount;
  }
  EXPECT_FALSE(BadgeOf(0).shown);
  EXPECT_EQ(BadgeOf(1).sprite, "hot_icon");
  EXPECT_EQ(BadgeOf(2).sprite, "time_icon");
  EXPECT_TRUE(BadgeOf(3).shown);
  EXPECT_EQ(BadgeOf(3).sprite, "");
}

TEST(LotteryItem, ReadsWhatTheServerWroteWithinBounds) {
  // The reader meets a number written as a string, an unknown status, a price beyond 64 bits and a
  // negative count, and still gives a usable item.
  const LotteryItem item = ReadLotteryItem(Json::Parse(
      R"({"pos":203,"gpos":"9203","id":503,"num":1233,"status":9,"end_secs":1e300,
          "price":"99999999999999999999","buy_times":-4,"title":"ทอง 500 ล้าน"})"));
  EXPECT_EQ(item.Section(), 2);
  EXPECT_EQ(item.Place(), 3);
  EXPECT_EQ(item.status, ItemState::None);
  EXPECT_LE(item.endSecs, 1e9);
  EXPECT_EQ(item.price, kMostGold);
  EXPECT_EQ(item.buyTimes, 0);
  EXPECT_EQ(item.title, "ทอง 500 ล้าน");
  EXPECT_TRUE(SameKey(item.gpos, Json(9203)));
  EXPECT_FALSE(SameKey(item.id, Json("504")));
  // Just outside the slots: 100 and 400 have no place number, and 1203 must not pass for 203.
  for (const int slot : {0, 99, 100, 400, 1203, -203}) {
    EXPECT_EQ(ReadLotteryItem({{"pos", slot}}).Place(), 0) << slot;
  }
}

TEST(LotteryCountdown, TellsEachNewWholeSecondOnce) {
  Countdown countdown(59.9);
  EXPECT_TRUE(countdown.Run(0));  // 59 shows first.
  EXPECT_FALSE(countdown.Run(0.5));
  EXPECT_TRUE(countdown.Run(0.5));  // 58.9
  EXPECT_FALSE(countdown.IsOver());
  EXPECT_TRUE(countdown.Run(58.4));  // 0.5: all zeros in the last second.
  EXPECT_FALSE(countdown.IsOver());
  // The shown second was 0 already, so Run tells nothing new although the time ends here. Whoever
  // waits for the end has to ask IsOver.
  EXPECT_FALSE(countdown.Run(0.5));
  EXPECT_TRUE(countdown.IsOver());
}

}  // namespace
}  // namespace meja::lottery
