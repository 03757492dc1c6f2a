/*
 * Fills the widgets of a match summary from the match's Json. FillSummary draws all of it and ends
 * in FillCounts, which also works alone when a bet has changed the figures. Names and dates are
 * escaped on their way to a label, because labels read markup such as the colour tags that
 * Coloured writes.
 */
#include "Controller/Dialog/Quiz/MatchSummary.h"

#include <cstdio>

#include "Common/Functions.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"

namespace meja::quiz {
namespace {

constexpr auto kGiving = "F12323";  // The side that gives the handicap, or takes a negative one.
constexpr auto kTaking = "2525FF";
constexpr auto kPictureFolder = "sport_guess";

std::string Coloured(std::string_view colour, std::string_view text) {
  return Format("[%s]%s[-]", colour, text);
}

}  // namespace

std::string AsSent(const Json& value) {
  return value.IsNumber() ? ShortNumber(value.Number()) : EscapeMarkup(value.Text());
}

std::string ShortNumber(double value) {
  // Fourteen significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3, and even with
  // sign and exponent they fit the buffer.
  char digits[32];
  // Adding zero turns a negative zero into a plain one.
  std::snprintf(digits, sizeof digits, "%.14g", value + 0.0);
  return digits;
}

std::optional<HandicapLabels> ReadHandicap(const Json& delta) {
  if (!delta.HasValue()) return std::nullopt;
  const double value = delta.Number();
  if (value > 0) {
    return HandicapLabels{Coloured(kGiving, "+" + ShortNumber(value)),
                          Coloured(kTaking, ShortNumber(-value))};
  }
  // For -0.5 team 1 reads -0.5 and team 2 +0.5 in the giving colour; for 0 they read 0 and +0,
  // both in the taking colour.
  return HandicapLabels{Coloured(kTaking, ShortNumber(value)),
                        Coloured(value < 0 ? kGiving : kTaking, "+" + ShortNumber(-value))};
}

std::string OptionHandicap(const Json& delta) {
  // A missing handicap differs from a zero one, which gives the text 0.
  if (!delta.HasValue()) return "";
  const double value = delta.Number();
  return value > 0 ? "+" + ShortNumber(value) : ShortNumber(value);
}

double SupportShare(const Json& team1Rate, const Json& team2Rate) {
  // Negative rates count as zero, which keeps the share between 0 and 1. The rates need not add up
  // to 100: 30 and 10 give 0.75.
  const double first = std::max(0.0, team1Rate.Number());
  const double second = std::max(0.0, team2Rate.Number());
  if (first + second <= 0) return 0.5;
  return first / (first + second);
}

// Both paths set both nodes, so one of the two shows and the other is hidden. For tab 3 the name a
// loads from sport_guess/3/a.png below the root, without a tab from sport_guess/a.png.
void ShowPicture(Node sprite, Node texture, const std::string& name,
                 std::optional<std::string_view> tabId) {
  // A recycled row may still hold the picture of another match.
  if (sprite.TrySetSprite(name)) {
    sprite.SetActive(true);
    texture.SetActive(false);
    return;
  }
  sprite.SetActive(false);
  texture.SetActive(true);
  const std::string& root = Config().img_RootUrl;
  const std::string address = tabId ? Format("%s/%s/%s/%s.png", root, kPictureFolder, *tabId, name)
                                    : Format("%s/%s/%s.png", root, kPictureFolder, name);
  texture.LoadPicture(address);
}

void FillSummary(const SummaryView& view, const Json& match, const std::string& tabId) {
  ShowPicture(view.team1Icon, view.team1Texture, match["team1_icon"].Text(), tabId);
  ShowPicture(view.team2Icon, view.team2Texture, match["team2_icon"].Text(), tabId);
  view.lbTeam1.SetLabel(EscapeMarkup(match["team1_name"].Text()));
  view.lbTeam2.SetLabel(EscapeMarkup(match["team2_name"].Text()));
  const std::optional<HandicapLabels> handicap = ReadHandicap(match["delta"]);
  view.lbDelta1.SetLabel(handicap ? handicap->team1 : "");
  view.lbDelta2.SetLabel(handicap ? handicap->team2 : "");
  view.lbStart.SetLabel(EscapeMarkup(match["start_date"].Text()));
  view.supportBar.SetValue(SupportShare(match["team1_rate"], match["team2_rate"]));
  FillCounts(view, match);
}

void FillCounts(const SummaryView& view, const Json& match) {
  view.lbRate1.SetLabel(AsSent(match["team1_rate"]) + "%");
  view.lbRate2.SetLabel(AsSent(match["team2_rate"]) + "%");
  view.lbAttend.SetLabel(numberFormat(match["attend_cnt"].Int64()));
  view.lbPool.SetLabel(
      Format(_txt("总奖池 [FFC000]%s[-]"), numberFormat(match["reward_pool"].Int64())));
}

}  // namespace meja::quiz
