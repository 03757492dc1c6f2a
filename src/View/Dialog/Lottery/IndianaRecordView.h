// The widgets of the lottery records: the two tabs and their pages of entries, the claim form and
// the waiting mark of a claim.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

// One tab's page: its rows and the notice of an empty list.
struct IndianaRecordPageView {
  Node root;
  Node scroll = root.Child("Scroll");
  Node rows = scroll.Child("Rows");
  Node empty = root.Child("Empty");
};

// One entry's row, as it is made from the template.
struct IndianaRecordRowView {
  Node root;
  Node bg = root.Child("Bg");
  Node highlight = root.Child("Highlight");
  Node lbTitle = root.Child("LbTitle");
  Node btnCodes = root.Child("BtnCodes");
  Node btnContinue = root.Child("continueChange_btn");
  Node waitMark = root.Child("waitReward_btn");
  Node btnAward = root.Child("BtnAward");
  Node codes = root.Child("Codes");
  Node lbWinning = codes.Child("LbWinning");
  Node winCodes = codes.Child("WinCodes");
  Node lbMine = codes.Child("LbMine");
  Node myCodes = codes.Child("MyCodes");
};

struct IndianaClaimFormView {
  Node root;
  Node lbPrompt = root.Child("LbPrompt");
  Node btnGold = root.Child("BtnGold");
  Node btnBill = root.Child("BtnBill");
  Node btnReward = root.Child("BtnReward");
  Node inputName = root.Child("InputName");
  Node inputTelephone = root.Child("InputTelephone");
  Node inputAddress = root.Child("InputAddress");
  Node btnClose = root.Child("BtnFormClose");
};

struct IndianaRecordView {
  static constexpr auto kPrefab = "IndianaRecordView";

  Node root;
  Node btnClose = root.Child("BtnClose");
  Node tabCurrent = root.Child("Tab_1");
  Node tabWin = root.Child("Tab_2");
  Node winDot = tabWin.Child("Reddot");
  IndianaRecordPageView current{root.Child("Page_1")};
  IndianaRecordPageView win{root.Child("Page_2")};
  IndianaClaimFormView form{root.Child("ClaimForm")};
  Node claimWait = root.Child("ClaimWait");

  Node Tab(int tab) const { return tab == 1 ? tabCurrent : tabWin; }
  const IndianaRecordPageView& Page(int tab) const { return tab == 1 ? current : win; }
};

}  // namespace meja
