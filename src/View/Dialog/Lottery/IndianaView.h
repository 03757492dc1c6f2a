// The widgets of the lottery hall and of its rows.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

// A countdown panel's time: one text in the first section, three boxes in the second.
struct IndianaTimeView {
  Node root;
  Node lbTime = root.Find("LbTime");
  Node boxes = root.Find("Boxes");
  Node hours = boxes.Find("Hour/Label");
  Node minutes = boxes.Find("Minute/Label");
  Node seconds = boxes.Find("Second/Label");

  // The panel's time, be it the text or the boxes; none in the third section.
  Node Shown() const { return lbTime ? lbTime : boxes; }
};

// A row of any section. The issue and the sold counts are not in every section.
struct IndianaRowView {
  Node root;
  Node content = root.Child("Content");
  Node titleNone = root.Child("TitleNone");
  Node line = root.Child("Line");
  Node lbTitle = content.Child("LbTitle");
  Node icon = content.Child("Icon");
  Node picture = content.Child("Picture");
  Node badge = content.Child("Badge");
  Node lbIssue = content.Find("LbIssue");
  Node lbSold = content.Find("LbSold");
  Node lbTotal = content.Find("LbTotal");
  Node preheat = content.Child("Preheat");
  Node open = content.Child("Open");
  Node wait = content.Child("Wait");
  Node show = content.Child("Show");
  IndianaTimeView preheatTime{preheat};
  IndianaTimeView openTime{open};
  IndianaTimeView waitTime{wait};
  Node lbPrice = open.Child("LbPrice");
  Node lbCode = show.Child("LbCode");
};

struct IndianaSectionView {
  Node root;
  Node page = root.Child("Page");
  Node strip = root.Child("Strip");
  Node rows = root.Child("Rows");
};

struct IndianaView {
  static constexpr auto kPrefab = "IndianaView";
  static constexpr int kSections = 3;

  Node root;
  Node lbGold = root.Child("LbGold");
  Node btnAddGold = root.Child("BtnAddGold");
  Node btnHelp = root.Child("BtnHelp");
  Node btnRecord = root.Child("BtnRecord");
  Node recordDot = btnRecord.Child("RedDot");
  Node loading = root.Child("Loading");
  Node help = root.Child("HelpPanel");
  Node btnHelpClose = help.Child("BtnHelpClose");

  // Section 1 to 3.
  IndianaSectionView Section(int section) const {
    return IndianaSectionView{root.Child("Tab_" + std::to_string(section))};
  }
};

}  // namespace meja
