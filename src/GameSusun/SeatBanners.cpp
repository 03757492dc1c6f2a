/*
 * Writes hand types, row scores and running totals at the four screen places of the table. The
 * constructor looks up the nodes of each place and resets them; afterwards calls address a place
 * by number, and a number outside 0 to 3 is ignored. Opening a row takes two separate calls,
 * `ShowOrderType` for the banner and `ShowScore` for the points. The totals build up in `scores_`
 * from row to row, so `HideScore` or `ResetAll` has to run before the next comparison.
 */
#include "GameSusun/SeatBanners.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameSusun/RowCheck.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja::susun {
namespace {

constexpr Color kGold = Color::Hex(0xf5b82e);
constexpr Color kGrey = Color::Hex(0xaab2dd);
constexpr Color kPlain = Color::Hex(0xf4f1ea);
constexpr std::string_view kWinClip = "card_animation";
constexpr std::string_view kSpecialClip = "special_card_animation";
constexpr std::string_view kTotalClip = "tween";
constexpr std::array<std::string_view, 3> kRowTemplates = {"头墩 %s", "中墩 %s", "尾墩 %s"};

std::string Signed(int value) {
  // Zero counts as a gain and reads "+0"; a negative number brings its own sign.
  return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// The own row's sound, by the server's hand type.
std::string_view RowSound(int type) {
  // The number is cast unchecked, so 0 and anything above 9 fall to the default, whose empty name
  // means that no sound is played.
  switch (static_cast<PokerType>(type)) {
    case PokerType::Normal:
      return SoundName::SusunEffectHighcard;
    case PokerType::OnePairs:
      return SoundName::SusunEffectPair;
    case PokerType::TwoPairs:
      return SoundName::SusunEffectTwopari;
    case PokerType::ThreeKind:
      return SoundName::SusunEffectThreekind;
    case PokerType::Straight:
      return SoundName::SusunEffectStraight;
    case PokerType::Flush:
      return SoundName::SusunEffectFlush;
    case PokerType::FullHourse:
      return SoundName::SusunEffectFullhouse;
    case PokerType::FourKind:
      return SoundName::SusunEffectFourkind;
    case PokerType::StraightFlush:
      return SoundName::SusunEffectStraightflush;
    default:
      return {};
  }
}

}  // namespace

std::string FormatRowScore(int first, int second) {
  std::string text = Signed(first);
  if (second != 0) text += "(" + Signed(second) + ")";
  return text;
}

std::string FormatTotal(int total) { return Signed(total); }

SeatBanners::SeatBanners(TableCtrl& table, Node layer, SeatControl& seats,
                         std::array<Node, kPlaceCount> handAnchors)
    : TableControl(table), seats_(seats), anchors_(handAnchors) {
  for (int place = 0; place < kPlaceCount; ++place) {
    const Node root = layer.Child(Format("SeatBanner_%d", place));
    Place& at = places_[place];
    at = {.root = root,
          .win = root.Child("WinBanner"),
          .plain = root.Child("PlainBanner"),
          .total = root.Child("Total"),
          .special = root.Child("SpecialBanner")};
    // Rows 1 to 3 exist on the player's own place, which is why `ShowScore` tests the node before
    // it writes.
    for (int row = 0; row < kRowCount; ++row) at.rows[row] = root.Find(Format("Row_%d", row + 1));
  }
  ResetAll();
}

bool SeatBanners::IsOwn(int place) const {
  // Checked against the seat count as well, which need not equal the number of screen places.
  return place >= 0 && place < seats_.SeatCount() && seats_.At(place).IsSelf();
}

SeatBanners::Place* SeatBanners::At(int place) {
  return place >= 0 && place < kPlaceCount ? &places_[place] : nullptr;
}

// The height is measured in the anchor's own space and turned into a world position at the time of
// the call. `place` indexes the anchors unchecked, so callers test it with `At` first.
void SeatBanners::PlaceBanner(int place, Node banner, double height) const {
  banner.SetPosition(anchors_[place].ToWorld({0, height}));
}

void SeatBanners::ShowOrderType(int place, int type, int row, bool won) {
  Place* at = At(place);
  if (!at || row < 1 || row > kRowCount) return;
  const Node shown = won ? at->win : at->plain;
  (won ? at->plain : at->win).SetActive(false);
  const Node label = shown.Child("Label");
  label.SetLabel(_txt(GetStackName(type)));
  label.SetColor(kPlain);
  PlaceBanner(place, shown, kRowHeights[row - 1]);
  if (won) {
    shown.PlayAnimation(kWinClip);
  } else {
    shown.SetAlpha(0.6);
  }
  // The sound depends on the type and not on whether the row was won.
  if (IsOwn(place) && !RowSound(type).empty()) soundMgr().PlayEffect(RowSound(type));
}

void SeatBanners::ShowSpecialOrderType(int place, int specialType) {
  Place* at = At(place);
  if (!at) return;
  at->win.SetActive(false);
  const Node label = at->plain.Child("Label");
  label.SetLabel(_txt(GetSpecialName(specialType)));
  label.SetColor(kGold);
  // `ShowOrderType` leaves this same node at alpha 0.6 after a row that was not won.
  at->plain.SetAlpha(1);
  PlaceBanner(place, at->plain, kRowHeights[1]);
}

void SeatBanners::HideOrderType(int place) {
  Place* at = At(place);
  if (!at) return;
  at->win.StopAnimation(kWinClip);
  at->win.SetActive(false);
  at->plain.SetActive(false);
}

void SeatBanners::ShowSpecialCardEffect(int place, int specialType) {
  Place* at = At(place);
  if (!at) return;
  at->special.Child("Label").SetLabel(_txt(GetSpecialName(specialType)));
  PlaceBanner(place, at->special, kRowHeights[1]);
  at->special.PlayAnimation(kSpecialClip);
}

void SeatBanners::HideSpecialCardEffect() {
  for (Place& at : places_) {
    at.special.StopAnimation(kSpecialClip);
    at.special.SetActive(false);
  }
}

// An invalid row number returns before the total changes. Each valid call adds to the total, so a
// row must be reported once. With a total of 5, scores of -2 and -1 write "-2(-1)" in grey on the
// own place and bring the total to 2.
void SeatBanners::ShowScore(int place, int first, int second, int row) {
  Place* at = At(place);
  if (!at || row < 1 || row > kRowCount) return;
  const Node label = at->rows[row - 1];
  if (IsOwn(place) && label) {
    label.SetLabel(Format(_txt(kRowTemplates[row - 1]), FormatRowScore(first, second)));
    // The sum picks the colour, not the first score: 3 and -4 read "+3(-4)" in grey.
    label.SetColor(first + second >= 0 ? kGold : kGrey);
    label.SetActive(true);
  }
  // Added in 64 bits and then clamped, so a total at the edge of the int range stays there instead
  // of wrapping round.
  const int64_t total = int64_t{scores_[place]} + first + second;
  UpdateScore(place, static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
}

// Replaces the total rather than adding to it. The own place gets the number inside a translated
// text, the others the bare number.
void SeatBanners::UpdateScore(int place, int total) {
  Place* at = At(place);
  if (!at) return;
  scores_[place] = total;
  const std::string shown = FormatTotal(total);
  at->total.SetLabel(IsOwn(place) ? Format(_txt("总积分 %s"), shown) : shown);
  at->total.SetColor(total >= 0 ? kGold : kGrey);
  at->total.SetActive(true);
  at->total.PlayAnimation(kTotalClip);
}

void SeatBanners::HideScore() {
  // Hiding alone would not do: `ShowScore` would go on adding to the old totals.
  scores_.fill(0);
  for (Place& at : places_) {
    at.total.SetActive(false);
    for (const Node& row : at.rows) row.SetActive(false);
  }
}

// The constructor relies on this for its starting state, so it must work before anything has been
// shown.
void SeatBanners::ResetAll() {
  for (int place = 0; place < kPlaceCount; ++place) HideOrderType(place);
  HideSpecialCardEffect();
  HideScore();
}

}  // namespace meja::susun
