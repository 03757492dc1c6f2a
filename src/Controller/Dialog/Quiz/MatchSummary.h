// What a match row, the match detail's header and the upper part of a bet record show alike: the
// two teams with their badges and handicap, the start, and how the players back each side.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Host/Scene/Node.h"

namespace meja::quiz {

// The two handicap labels, in markup, of a handicap seen from team 1; none without one.
struct HandicapLabels {
  std::string team1;
  std::string team2;
};
std::optional<HandicapLabels> ReadHandicap(const Json& delta);

// A number in its shortest form: 1, 0.5, 1.25.
std::string ShortNumber(double value);
// A value shown as the server sent it: a number in its shortest form, a text escaped.
std::string AsSent(const Json& value);
// An option's handicap as the bet box names it: a positive one with its plus sign; empty for none.
std::string OptionHandicap(const Json& delta);

// Team 1's share of the support, for the bar. Half and half when nobody backs either side.
double SupportShare(const Json& team1Rate, const Json& team2Rate);

// A picture by name: the atlas's sprite where the view has it, else a download from the image
// server, below the tab's folder when there is a tab.
void ShowPicture(Node sprite, Node texture, const std::string& name,
                 std::optional<std::string_view> tabId);

// The widgets of a match summary, wherever it stands.
struct SummaryView {
  Node root;
  Node team1Icon = root.Child("Team1Icon");
  Node team1Texture = root.Child("Team1Texture");
  Node team2Icon = root.Child("Team2Icon");
  Node team2Texture = root.Child("Team2Texture");
  Node lbTeam1 = root.Child("LbTeam1");
  Node lbTeam2 = root.Child("LbTeam2");
  Node lbDelta1 = root.Child("LbDelta1");
  Node lbDelta2 = root.Child("LbDelta2");
  Node lbStart = root.Child("LbStart");
  Node supportBar = root.Child("SupportBar");
  Node lbRate1 = root.Child("LbRate1");
  Node lbRate2 = root.Child("LbRate2");
  Node lbAttend = root.Find("LbAttend");  // Not on a bet record.
  Node lbPool = root.Find("LbPool");
};

void FillSummary(const SummaryView& view, const Json& match, const std::string& tabId);
// The support labels, the participant count and the pool; the bar keeps its value.
void FillCounts(const SummaryView& view, const Json& match);

}  // namespace meja::quiz
