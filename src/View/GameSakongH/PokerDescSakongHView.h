// The widgets of the banker Samgong hall's rules, and how its pool page is drawn.
#pragma once

#include <vector>

#include "GameBase/BankerHall/HitPool.h"
#include "Host/Scene/Node.h"

namespace meja::sakongh {

// Scoped, since the hall's messages have a `HitPot` too.
struct DescSakongHTab {
  enum : int { CardTypeSize = 1, SpecialCardType = 2, HitPot = 3 };
};
inline constexpr int kDescSakongHTabs = 3;

struct PokerDescSakongHView {
  static constexpr auto kPrefab = "PokerDescSakongHView";

  Node root;
  Node back = root.Child("PokerDescBack");
  Node tabs = back.Child("Tabs");
  Node pool = back.Child("PokerDesc_3/PokerDesc");
  Node describe = pool.Child("describeLabel");
  Node nextReward = pool.Child("nextReward");
  Node notRecord = nextReward.Child("notRecord");
  Node reward = nextReward.Child("reward");
  Node goldRate = pool.Child("goldRate");

  Node Page(int tab) const;
  Node Tab(int tab) const;
  void SetTabsView(int tab, int tabCount) const;
  // The winners and the ratios stand below the rules text, however long it runs.
  void HitPotInitAdaptive() const;
  // The rules text, the ratios and the winners.
  void ShowPage(const PoolPage& page) const;
};

}  // namespace meja::sakongh
