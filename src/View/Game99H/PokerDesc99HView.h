// The widgets of the banker QiuQiu hall's rules, and how its tabs are drawn.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja::game99h {

// Scoped, since the hall's messages have a `HitPot` too.
struct Desc99HTab {
  enum : int { CompareRule = 1, DoubleRule = 2, Operate = 3, HitPot = 4 };
};
inline constexpr int kDesc99HTabs = 4;

struct PokerDesc99HView {
  static constexpr auto kPrefab = "PokerDesc99HView";
  static constexpr double kOperateItemStep = 362;

  Node root;
  Node btnBack = root.Child("BtnBack");
  Node pages = root.Child("Pages");
  Node compareRule = pages.Child("CompareRule");
  Node doubleRule = pages.Child("DoubleRule");
  Node doubleScroll = doubleRule.Child("ScrollView");
  Node operate = pages.Child("Operate");
  Node operateTabs = operate.Child("OperateTabs");
  Node operateScroll = operate.Child("ScrollView");
  Node tabs = root.Child("Tabs");

  Node Tab(int tab) const;
  Node OperateTab(int item) const;
  // The pictures of the player's language on the two pages that have them.
  void Init(const std::string& languageName) const;
  void SetTitleTabs(int tab) const;
  void SetOperateTabsView(int item) const;
  void MoveToItem(int item) const;
};

}  // namespace meja::game99h
