/*
 * Fills a player's card from the data that came with the seat, together with the record for the
 * game being played. ShowPlayerCard leads; ShowLevel and WinRate can also be used on their own.
 * Counts in the record are bounded before they are added and multiplied.
 */
#include "Controller/Dialog/Room/PlayerCard.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/PlayerBadge.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/LevelTable.h"

namespace meja {
namespace {

constexpr Color kNameColor = Color::Hex(0x3a2405);
// A peer reports its own record, so the sums below need a bound.
constexpr int64_t kMostRounds = 999'999'999;

void ShowRecord(const PlayerCardView& card, const GameStats& stats, GameType game) {
  // This game shows no record. The labels are emptied because the card may still hold the text of
  // an earlier showing.
  if (game == GameType::GameSlotMachines) {
    for (const Node& label : {card.lbTotal, card.lbWins, card.lbRate}) label.SetLabel("");
    return;
  }
  // A player without data for this game is shown with 0 rounds and 0 percent.
  const GameStat stat = GetGameData(stats, game).value_or(GameStat{});
  // A negative count becomes 0. With both counts bounded, the total stays below 2,000,000,000, so
  // the multiplication by 100 in WinRate fits easily in 64 bits.
  const int64_t won = std::clamp<int64_t>(stat.won_times, 0, kMostRounds);
  const int64_t total = won + std::clamp<int64_t>(stat.lost_times, 0, kMostRounds);
  card.lbTotal.SetLabel(Format(_txt("[5b533c]牌局: [138a46]%s[-][-]"), total));
  card.lbWins.SetLabel(Format(_txt("[5b533c]胜局: [138a46]%s[-][-]"), won));
  card.lbRate.SetLabel(Format(_txt("[5b533c]胜率: [138a46]%s%%[-][-]"), WinRate(won, total)));
}

}  // namespace

void ShowLevel(Node level, Node experience, Node bar, int64_t exp) {
  const LevelProgress progress = GetLevelProgress(exp);
  level.SetLabel(Format("[965713]Lv.%s[-]", progress.level));
  experience.SetLabel(
      Format("[965713]%s/%s[-]", numberFormat(progress.gained), numberFormat(progress.span)));
  bar.SetValue(progress.fill());
}

int WinRate(int64_t won, int64_t total) {
  // Adding total - 1 before the division rounds up: 1 win in 3 gives 102 / 3 = 34. So 1 in 1000
  // shows as 1, and 199 in 200 already as 100.
  return total > 0 ? static_cast<int>((won * 100 + total - 1) / total) : 0;
}

void ShowPlayerCard(const PlayerCardView& card, const SeatPlayer& player, GameType game) {
  const PlayerPublicInfo& info = player.userInfo;
  ShowPlayerPhoto(card.photo, info.sex, info.avatar, info.vipLv);
  ShowPlayerName(card.lbName, info.name, info.vipLv, kNameColor);
  ShowPlayerSex(card.sex, info.sex);
  card.lbUid.SetLabel(Format("UID: %s", player.playerId));
  card.lbMoney.SetLabel(numberString(player.playerMoney));
  card.lbRank.SetLabel(info.matchRank.empty() ? "500+" : EscapeMarkup(info.matchRank));
  ShowLevel(card.lbLevel, card.lbExp, card.expBar, player.exp);
  ShowRecord(card, info.gameInfo, game);
}

}  // namespace meja
