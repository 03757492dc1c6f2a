// The hit pool of a banker hall: the counter on the menu bar that rolls to each new amount and
// lights up at a payout, and the page of its rules, payout ratios and last winners.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Amount.h"
#include "Host/Runtime/Scope.h"
#include "Host/Scene/Node.h"
#include "Http/Data/PlayerPublicInfo.h"

namespace meja {

inline constexpr int kDefaultPoolFee = 4;
inline constexpr int kDefaultPoolShare = 2;

struct PoolWinner {
  PlayerPublicInfo player;
  int64_t money = 0;
};

// The pool's page as the server gives it.
struct PoolPage {
  std::vector<PoolWinner> winners;
  std::vector<int> ratios;   // In percent.
  std::optional<int> fee;    // Of a player's winnings, in percent.
  std::optional<int> share;  // Of a player's winnings that goes into the pool, in percent.

  int Fee() const { return fee.value_or(kDefaultPoolFee); }
  int Share() const { return share.value_or(kDefaultPoolShare); }

  // From either hall's answer, whose fields are named alike.
  template <class BigPotInfo>
  static PoolPage From(const BigPotInfo& info);
};

// The page's request and answer, which the hall sends and hears for it.
struct PoolLine {
  // Hears every answer within `scope`.
  std::function<void(Scope& scope, std::function<void(const PoolPage&)> answer)> listen;
  std::function<void()> ask;
};

// The rules text's key, and the text with the fee and the share.
std::string_view PoolRulesKey();
std::string PoolRulesText(const PoolPage& page);

// The widgets that show a page. The slots of a ratio may be its label.
struct PoolPageWidgets {
  Node instructions;
  Node notRecord;
  Node winnersRoot;
  std::vector<Node> winners;  // Each with "name", "money" and "PlayerHead".
  std::vector<Node> ratioSlots;
  std::vector<Node> ratioLabels;
};

void ShowPoolPage(const PoolPageWidgets& widgets, const PoolPage& page);

class HitPoolCounter {
 public:
  // The counter "hitPool", with its "hitLabel", "hitLight1" and "hitLight2".
  HitPoolCounter(Scope& scope, Node counter);

  Node button() const { return button_; }
  int64_t value() const { return value_; }
  // At once, ending any count.
  void InitHitPool(int64_t amount);
  // Counts to the amount; the lights flash first when the pool has paid out.
  void SetHitPoolChips(int64_t amount);

 private:
  Task Count(int64_t target);
  void Show(int64_t value);
  void FlashLights();

  Node button_;
  Node label_;
  Node lights_[2];
  int64_t value_ = 0;
  Scope counting_;
  Scope lighting_;
};

template <class BigPotInfo>
PoolPage PoolPage::From(const BigPotInfo& info) {
  PoolPage page;
  for (const auto& winner : info.user_info()) {
    page.winners.push_back(
        {PlayerPublicInfo::Parse(winner.user_info()), Amount(winner.allot_money())});
  }
  page.ratios.assign(info.pot_ratio().begin(), info.pot_ratio().end());
  if (info.has_sys_recover()) page.fee = info.sys_recover();
  if (info.has_pot_recover()) page.share = info.pot_recover();
  return page;
}

}  // namespace meja
