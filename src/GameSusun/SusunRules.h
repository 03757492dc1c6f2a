// The Susun rules box, which the table's menu and the room list open, and the first-play guide that
// the lobby shows once in place of entering Susun.
#pragma once

#include <string>
#include <string_view>

#include "Controller/Dialog.h"
#include "Host/Scene/Node.h"

namespace meja::susun {

inline constexpr std::string_view kRulesView = "PokerDescSusunView";
inline constexpr std::string_view kSusunGuideKey = "SusunGuide";

// What each special hand wins from every other player, one line each.
std::string PayoutLines();

struct SusunGuideView {
  static constexpr auto kPrefab = "SusunGuideView";
  Node root;
  Node bottom1 = root.Child("Guidebott1");
  Node bottom2 = root.Child("Guidebott2");
  Node speech = root.Child("Bub/GuideLabel");
  Node button = root.Child("Btn");
  Node cardType = root.Child("CardType");
};

class SusunGuideControl : public Dialog<SusunGuideView> {
 public:
  static constexpr double kExampleAfter = 3;

  // Not yet shown to this player, who has money enough to play.
  static bool IsOpenGuide();

 private:
  void OnCreate() override;
  void OnEnter();
};

// The rules box for the menu and the room list, and the guide for the lobby.
void RegisterSusunRules();

}  // namespace meja::susun
