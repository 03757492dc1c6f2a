/*
 * Reads one pay mode's record into its goods, its gold and the lines to display. RewardLines takes
 * the reward's members in the order they come, makes a line for the gold and for each tool in
 * kTools, and passes over other keys.
 */
#include "Controller/Dialog/Promotions/NobleGoods.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Runtime/Json.h"

namespace meja {
namespace {

constexpr std::string_view kGoldIcon = "icon_gold";
constexpr std::size_t kFullList = 5;
constexpr int kGoldPlaceInFullList = 3;

struct Tool {
  std::string_view key;
  TextKey line;  // With the count.
  const char* icon;
};

constexpr Tool kTools[] = {
    {"horn", TextKey{"喇叭*%s"}, "prop_horn"},
    {"sortcard", TextKey{"十三张理牌器*%s"}, "prop_trim"},
    {"remi_note", TextKey{"Remi记牌器*%s"}, "prop_remi"},
    {"gaple_note", TextKey{"Gaple记牌器*%s"}, "prop_gaple"},
};

std::vector<RewardItem> RewardLines(const Json& reward, int64_t dailyGold) {
  std::vector<RewardItem> lines;
  for (const auto& [key, count] : reward.Members()) {
    if (key == "realnum") {
      const std::string gold = numberFormat(ReadAmount(count, 0));
      // With 500 at purchase and 200 a day, the line names both amounts: 500 gold plus 200 gold a
      // day.
      lines.push_back({std::string(kGoldIcon),
                       Format(_txt("%s金币+%s金币/天"), gold, numberFormat(dailyGold))});
    } else if (const Tool* tool = std::ranges::find(kTools, key, &Tool::key);
               tool != std::end(kTools)) {
      lines.push_back({tool->icon, Format(_txt(tool->line), count.Int64())});
    }
  }
  const auto gold = std::ranges::find(lines, kGoldIcon, &RewardItem::icon);
  // Only a list of exactly five is rearranged: gold in first place, as G A B C D, ends up fourth,
  // as A B C G D. Shorter lists keep the server's order.
  if (lines.size() == kFullList && gold != lines.end()) {
    // Copied before the erase, which invalidates the iterator.
    const RewardItem moved = *gold;
    lines.erase(gold);
    lines.insert(lines.begin() + kGoldPlaceInFullList, moved);
  }
  return lines;
}

}  // namespace

NobleGoods NobleGoods::Read(const Json& record) {
  NobleGoods entry;
  entry.goods = StoreGoods::Read(record);
  if (record.Has("gift_id")) entry.gift_id = record["gift_id"].Int();
  entry.realnum = ReadAmount(record["reward"]["realnum"], 0);
  entry.lines = RewardLines(record["reward"], entry.goods.num_daily);
  return entry;
}

}  // namespace meja
