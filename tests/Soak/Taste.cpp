#include "Soak/Taste.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Common/Whereabouts.h"

namespace meja::soak {
namespace {

// Multiplies the weight of a target whose path contains the word.
struct Liking {
  std::optional<Mood> mood;  // Nothing: in any.
  std::string_view word;
  double factor;
};

constexpr Liking kLikings[] = {
    {{}, "BtnClose", 0.5},
    {{}, "BtnLeave", 0.2},
    {{}, "BtnWithdraw", 0.2},
    {{}, "AppExitView/BtnLeave", 0.3},
    {{}, "BtnStandup", 0.3},
    {{}, "Key", 0.5},
    {{}, "PreActions", 0.02},
    {{}, "BtnGiveup", 0.3},
    {{}, "AllIn", 4},  // Else no match would end within a round.
    // What a hall offers beside its areas: a seat, the banker's queue, those without seats.
    {{}, "PlayerSeat_", 3},
    {{}, "BtnBanker", 5},
    {{}, "NoSeatUsers", 3},
    {{}, "IconLove", 3},  // The dealer's tip, at the tables with a dealer.
    // A turn table's result view, which lies on the table, over the watching.
    {{}, "GapleAccountView", 10},
    {{}, "AccountRemiView", 10},
    {{}, "Account4A", 10},
    // The slot room's jackpot offer, which lies over the reels, and is taken as often as closed.
    {{}, "SlotJackpotReward", 10},
    {{}, "SlotJackpotRewardView/BtnWatch", 25},
    {{}, "SlotJackpotRewardView/BtnBuy", 25},
    // A table's rules, which a keen player would close at once, and whose later pages he would
    // never see.
    {{}, "/PokerDesc", 20},
    {{}, "Tabs/Tab", 10},            // As a rules sheet's or a help's pages.
    {{}, "MonopolyView/BtnGo", 30},  // The dice board's throw, beside its tabs.
    // The lottery: its hall, an item's codes, and the records where its prizes are claimed.
    {Mood::Roam, "Indiana", 3},
    {Mood::Shop, "Indiana", 3},
    // Sports guessing: a roaming player looks in, bets in its box and collects in its records.
    {Mood::Roam, "Quiz", 3},
    {{}, "BtnQuiz", 3},
    {{}, "QuizBetView/BtnBet", 10},
    {{}, "RecordList/Row_", 4},
    {Mood::Roam, "LobbyView", 0.3},
    {Mood::Shop, "LobbyView", 0.3},
    {Mood::Shop, "Store", 6},
    {Mood::Shop, "Pay", 6},
    {Mood::Shop, "Buy", 6},
    {Mood::Shop, "Gold", 3},
    {Mood::Play, "LobbyView", 5},
    {Mood::Play, "/Game", 10},
    {Mood::Play, "/Table_", 10},
    {Mood::Play, "Quick", 15},
    // The banker halls, the dice games, both Gaple games, Remi, Susun, Samgong, card compare and
    // the slot room, so that a run sees each of them often.
    {Mood::Play, "/Game_10", 6},
    {Mood::Play, "/Game_17", 6},
    {Mood::Play, "/Game_3", 6},
    {Mood::Play, "/Game_11", 6},
    {Mood::Play, "/Game_9", 6},
    {Mood::Play, "/Game_21", 6},
    {Mood::Play, "/Game_13", 6},
    {Mood::Play, "/Game_12", 6},
    {Mood::Play, "/Game_15", 6},
    {Mood::Play, "/Game_7", 6},
    // The slot room has no room list beside its tile, which the others' weights count twice.
    {Mood::Play, "/Game_22", 12},
    {Mood::Compete, "LobbyView", 5},
    {Mood::Compete, "/Game_", 0.05},
    {Mood::Compete, "/Game_18", 2000},
    {Mood::Compete, "/Tournament", 100},
    {Mood::Compete, "BtnRegist", 20},
    {Mood::Leave, "BtnClose", 40},
    {Mood::Leave, "BtnLeave", 40},
    {Mood::Leave, "BtnExit", 40},
    {Mood::Leave, "BtnBack", 40},  // The sic-bo table's way out, and many a dialog's.
    // Starting afresh would hide a dead end.
    {Mood::Leave, "AppExitView", 0},
};
// At a table the hand comes first, and the player often just watches. At a hall that is the chips
// and the areas; at a domino table the tiles, the chain's ends and the pass; at the Remi table the
// piles, the cards and the turn's buttons; at the Susun table the arrangement panel; at the Samgong
// table the bet, draw and stand buttons; at the card-compare table its choices and the own cards;
// in the slot room the bet steps and the spin button.
constexpr std::string_view kHandWords[] = {"Operate",          "Action",  "Adjust", "BtnSeat",
                                           "BtnHostingCancel", "BtnBet_", "Area_",  "PokerLayer"};
constexpr double kHandFactor = 25;
constexpr double kDistraction = 0.08;
constexpr double kWatching = 3;

double WeightOf(const Target& target, Mood mood, bool isFresh) {
  const auto has = [&](std::string_view word) { return target.path.find(word) != word.npos; };
  double weight = 1;
  for (const Liking& liking : kLikings) {
    // The names of a table's scene would favour all that is on it.
    const bool applies = !liking.mood || (liking.mood == mood && target.layer != Layer::Table);
    if (applies && has(liking.word)) weight *= liking.factor;
  }
  if (mood == Mood::Leave) return weight;
  if (isFresh || std::ranges::any_of(kHandWords, has)) return weight * kHandFactor;
  const bool isKeen = mood == Mood::Play || mood == Mood::Compete;
  if (!isKeen || Where().InLobby()) return weight;
  if (target.layer == Layer::Table) return weight * kDistraction;
  return has("BtnClose") || has("Mask") ? weight * kHandFactor : weight;
}

}  // namespace

const Target* Taste::Pick(const std::vector<Target>& targets, Mood mood) {
  std::map<std::string_view, int> namesakes;  // The rows of a list count as one.
  for (const Target& target : targets) ++namesakes[target.path];
  // What the last tap opened within the screen, such as a table's menu or a dialog's tab, is looked
  // at as closely as the hand; a screen that is new as a whole is weighed as it is.
  const auto isNew = [this](const auto& named) { return !offered_.contains(named.first); };
  const auto fresh = std::ranges::count_if(namesakes, isNew);
  const bool isPartNew = !offered_.empty() && fresh > 0 && 2 * fresh < std::ssize(namesakes);
  std::vector<double> weights;
  for (const Target& target : targets) {
    const double novelty = 1 / std::sqrt(1.0 + picks_[target.path]);
    const bool isFresh = isPartNew && !offered_.contains(target.path);
    weights.push_back(WeightOf(target, mood, isFresh) * novelty / namesakes[target.path]);
  }
  offered_.clear();
  for (const auto& [path, count] : namesakes) offered_.emplace(path);
  const bool canWatch = !targets.empty() && (targets.front().layer == Layer::Table ||
                                             targets.front().path.starts_with("MatchingView"));
  weights.push_back(canWatch && mood != Mood::Leave ? kWatching : 0);

  const std::size_t index = dice_.Weighted(weights);
  if (index == targets.size()) return nullptr;
  ++picks_[targets[index].path];
  return &targets[index];
}

}  // namespace meja::soak
