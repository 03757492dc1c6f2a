// The widgets of the tournament hall.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Giving root alone is enough to bind a row: the other members then take their initialisers, each
// a path from that root.
struct MatchRowView {
  Node root;
  Node lbReward = root.Child("LbReward");
  Node lbGameName = root.Child("LbGameName");
  Node lbPeopleNum = root.Child("LbPeopleNum");
  Node iconReward = root.Child("IconReward");
  Node iconHot = root.Child("IconHot");
  Node btnRegist = root.Child("BtnRegist");
  // Sits inside the button's own node, so renaming or moving BtnRegist breaks this path as well as
  // the button's.
  Node lbRegistMoney = root.Child("BtnRegist/LbRegistMoney");
};

struct TournamentView {
  static constexpr auto kPrefab = "TournamentView";
  Node root;
  Node btnAchievement = root.Child("Top/BtnAchievement");
  Node btnEmail = root.Child("Top/BtnEmail");
  Node btnHelp = root.Child("Top/BtnHelp");
  Node lbGold = root.Child("MyGoldInfo/LbGold");
  Node btnAddGold = root.Child("MyGoldInfo/BtnAddGold");
  Node lbTitle = root.Child("Top/LbTitle");
  Node matchList = root.Child("MainView/MatchList");
  // Belongs to the area of the match list; the member loading is another node, directly under
  // root.
  Node listLoading = root.Child("MainView/Loading");
  Node leftTabs = root.Child("LeftTabs");
  Node btnRanking = root.Child("Bottom/BtnRanking");
  Node lbRank = root.Child("Bottom/LbRank");
  Node lbRewardDesc = root.Child("Bottom/LbRewardDesc");
  Node lbReward = root.Child("Bottom/LbReward");
  Node loading = root.Child("Loading");
  Node noTournament = root.Child("NoTournament");
};

}  // namespace meja
