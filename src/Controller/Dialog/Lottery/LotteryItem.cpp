/*
 * Turns a server record into a LotteryItem and derives from it the section, the place and the
 * picture. Out-of-range states and times are brought into range while reading, so later code can
 * rely on them.
 */
#include "Controller/Dialog/Lottery/LotteryItem.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Functions.h"

namespace meja::lottery {
namespace {

constexpr int64_t kGoldSmall = 100'000'000;
constexpr int64_t kGoldMiddle = 1'000'000'000;
// Long enough for any sale; it keeps a server's wild value from overflowing a whole second.
constexpr double kLongestWait = 1e9;

// A number outside 1 to 5 becomes None, so the cast always yields a named state.
ItemState ReadState(const Json& value) {
  const int state = value.Int();
  if (state < static_cast<int>(ItemState::None) || state > static_cast<int>(ItemState::Show)) {
    return ItemState::None;
  }
  return static_cast<ItemState>(state);
}

double ReadSeconds(const Json& value) {
  return std::clamp(value.Number(), -kLongestWait, kLongestWait);
}

int64_t ReadCount(const Json& value) { return ReadBalance(value, 0); }

}  // namespace

// Slot 203 is section 2, place 3. Slots 99 and 400 give 0, and 200 has a section but place 0.
int LotteryItem::Section() const { return slot >= 100 && slot <= 399 ? slot / 100 : 0; }

int LotteryItem::Place() const { return Section() && slot % 100 > 0 ? slot % 100 : 0; }

LotteryItem ReadLotteryItem(const Json& record) {
  LotteryItem item;
  item.slot = record["pos"].Int();
  item.id = record["id"];
  item.num = record["num"];
  item.gpos = record["gpos"];
  item.status = ReadState(record["status"]);
  item.startSecs = ReadSeconds(record["start_secs"]);
  item.endSecs = ReadSeconds(record["end_secs"]);
  item.openRewardSecs = ReadSeconds(record["open_reward_secs"]);
  item.price = ReadAmount(record["price"], 0);
  item.title = record["title"].Text();
  item.tab = record["tab"].Int();
  item.rewardKind = record["reward_t"].Int();
  item.rewardNum = ReadAmount(record["reward_num"], 0);
  item.icon = record["icon"].Text();
  item.no = record["no"].Text();
  item.buyTimes = ReadCount(record["buy_times"]);
  item.totalTimes = ReadCount(record["total_times"]);
  return item;
}

// 7 and the text 7 match as integers. If just one key reads as an integer they differ; if neither
// does, the values are compared as they are.
bool SameKey(const Json& a, const Json& b) {
  const auto first = ReadInteger(a);
  const auto second = ReadInteger(b);
  if (first || second) return first == second;
  return a == b;
}

PrizeIcon PrizeIconOf(const LotteryItem& item) {
  using Kind = PrizeIcon::Kind;
  switch (item.rewardKind) {
    case kGoldPrize:
      if (item.rewardNum < kGoldSmall) return {Kind::Sprite, "gold_1"};
      // 100,000,000 is the first amount with gold_2, and 1,000,000,000 the first with gold_3.
      return {Kind::Sprite, item.rewardNum < kGoldMiddle ? "gold_2" : "gold_3"};
    case kPhoneCreditPrize:
      if (item.rewardNum == 5000) return {Kind::Sprite, "pulsa_5000"};
      // Any amount other than 5000 and 50000 gets the last sprite.
      return {Kind::Sprite, item.rewardNum == 50000 ? "pulsa_50000" : "pulsa_2000000"};
    case kGoodsPrize:
      return {Kind::AsLaidOut, ""};
    default:
      return {Kind::Picture, item.icon};
  }
}

Badge BadgeOf(int tab) {
  switch (tab) {
    case 0:
      return {};
    case 1:
      return {true, "hot_icon"};
    case 2:
      return {true, "time_icon"};
    default:
      return {true, ""};
  }
}

}  // namespace meja::lottery
