// The widgets of sports guessing: the dialog with its match list and match detail, the bet records
// made inside it, the bet box and the help box.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

struct QuizView {
  static constexpr auto kPrefab = "QuizView";

  Node root;
  // The top-right group.
  Node btnBack = root.Child("BtnBack");
  Node btnHelp = root.Child("BtnHelp");
  Node gold = root.Child("Gold");
  Node lbGold = gold.Child("LbGold");
  Node btnGold = gold.Child("BtnGold");
  Node btnRecord = root.Child("BtnRecord");
  Node recordDot = btnRecord.Child("RedDot");
  // The titles: the selected tab's picture, and the records' own.
  Node mainTitle = root.Child("MainTitle");
  Node titleIcon = mainTitle.Child("Icon");
  Node titleTexture = mainTitle.Child("Texture");
  Node recordTitle = root.Child("RecordTitle");

  // The match list.
  Node main = root.Child("Main");
  Node tabStrip = main.Child("TabStrip");
  Node tabs = tabStrip.Child("Tabs");
  Node list = main.Child("MatchList");
  Node loading = main.Child("Loading");
  Node noMatch = main.Child("NoMatch");

  // The match detail.
  Node detail = root.Child("Detail");
  Node detailBackground = detail.Child("Background");
  Node detailLoading = detail.Child("Loading");
  Node header = detail.Child("Header");
  Node bets = detail.Child("Bets");
  Node vsMark = bets.Child("VsMark");
  Node betGuide = detail.Child("BetGuide");
  Node betGuideMark = betGuide.Child("Select");

  // Where the bet records are made.
  Node recordHolder = root.Child("RecordHolder");

  Node BetButton(int type) const { return bets.Find("BtnBet_" + std::to_string(type)); }
};

// One bet button of the detail.
struct QuizBetButtonView {
  Node root;
  Node lbName = root.Child("LbName");
  Node lbRule = root.Child("LbRule");
  Node lbRate = root.Child("LbRate");
  Node lbStake = root.Child("LbStake");
};

struct QuizRecordView {
  static constexpr auto kPrefab = "QuizRecordView";

  Node root;
  Node tabStrip = root.Child("TabStrip");
  Node tabs = tabStrip.Child("Tabs");
  Node list = root.Child("RecordList");
  Node loading = root.Child("Loading");
  Node noRecord = root.Child("NoRecord");
};

struct QuizBetView {
  static constexpr auto kPrefab = "QuizBetView";

  Node root;
  Node btnBet = root.Child("BtnBet");
  Node lbBetName = root.Child("LbBetName");
  Node lbNowMoney = root.Child("LbNowMoney");
  Node lbNowBet = root.Child("LbNowBet");
  Node lbPrompt = root.Child("LbPrompt");
  Node slider = root.Child("SliderControl");

  Node QuickBet(int number) const { return root.Child("BtnQuickBet_" + std::to_string(number)); }
};

struct QuizHelpView {
  static constexpr auto kPrefab = "QuizHelpView";

  Node root;
  Node closeButton = root.Child("close_btn");
};

}  // namespace meja
