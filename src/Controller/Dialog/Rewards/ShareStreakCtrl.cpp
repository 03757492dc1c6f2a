/*
 * Counts consecutive wins during a stay at a table and, after the table closes, queues an offer to
 * share a long streak. The count and its origin live in the player cache: listeners update them,
 * and AddPlayShareAction copies them into a WinStreak before resetting both. The dialog then draws
 * from that copy in request_, and its close ends the counting.
 */
#include "Controller/Dialog/Rewards/ShareStreakCtrl.h"

#include "Common/ActionQueue.h"
#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/GameType.h"
#include "Common/PlayerCache.h"
#include "Common/Whereabouts.h"
#include "Host/Sdk/Share.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr auto kStreakToday = "StreakToday";
constexpr auto kStreakResult = "StreakResult";
constexpr auto kOriginGold = "OriginGold";
constexpr int64_t kWinsToShare = 5;

int64_t StreakCount() { return Cache().GetCache(kStreakResult).Int64(); }
void SetStreakCount(int64_t count) { Cache().SetCache(kStreakResult, count); }

// Where a streak begins: this game, with the gold that the player has now.
void RecordOrigin() {
  Cache().SetCache(kOriginGold, GameName(Where().type) + "-" + std::to_string(Player().money));
}

}  // namespace

WinStreak ReadStreakOrigin(const std::string& origin) {
  // Splits at the last dash, so "A-B-500" gives the game "A-B" and 500 gold. Text without a dash
  // gives an empty streak, and an unreadable amount leaves the gold unset.
  const std::size_t dash = origin.rfind('-');
  if (dash == std::string::npos) return {};
  WinStreak streak{.game = origin.substr(0, dash)};
  if (const auto gold = ReadBalance(Json(origin.substr(dash + 1)))) streak.gold = *gold;
  return streak;
}

void ShareStreakCtrl::AddListener() {
  // A second set of listeners would count each win twice.
  if (!counting_.IsEmpty()) return;
  Bus().Listen(counting_, EventMessage::Login_Game, [] { RecordOrigin(); });
  Bus().Listen(counting_, EventMessage::Game_Result, [](bool isWin, GameType type) {
    if (MatchGame(type)) return;
    if (isWin) return SetStreakCount(SaturatingAdd(StreakCount(), 1));
    // A loss moves the origin to the gold held now, so the next streak's winnings are measured
    // from here.
    RecordOrigin();
    SetStreakCount(0);
  });
}

void ShareStreakCtrl::AddPlayShareAction() {
  const int64_t count = StreakCount();
  if (Cache().GetCache(kStreakToday).Text() != Today() && count >= kWinsToShare) {
    // Copied now, because the queued action runs later, when the cache has already been reset
    // below.
    WinStreak streak = ReadStreakOrigin(Cache().GetCache(kOriginGold).Text());
    streak.count = count;
    AddAction([this, streak] {
      // The day is marked when the offer's turn comes, not when it is queued, and also when New
      // fails.
      Cache().SetCache(kStreakToday, Today());
      if (!New(streak)) DoAction();
    });
  }
  // A streak never spans two stays at a table.
  RecordOrigin();
  SetStreakCount(0);
}

void ShareStreakCtrl::OnCreate() {
  view_.lbGame.SetLabel("");
  view_.lbWin.SetLabel("");
  view_.lbStreak.SetLabel("");
  view_.title.SetActive(false);
}

void ShareStreakCtrl::OnShown() {
  const std::string& language = Config().languageName;
  view_.title.SetActive(true);
  // Indonesian uses the English title picture, so "id" gives "en_streak".
  view_.title.SetSprite((language == "id" ? "en" : language) + "_streak");
  view_.lbGame.SetLabel(ShownGame());
  // Starting from 12000 gold and holding 15500 now, the label shows 3500. An unknown start shows 0
  // rather than the whole balance.
  const int64_t won = request_.gold ? Player().money - *request_.gold : 0;
  view_.lbWin.SetLabel(numberFormat(won));
  view_.lbStreak.SetLabel(std::to_string(request_.count));
  AddClick(view_.btnShare, [this] { Share(); });
}

std::string ShareStreakCtrl::ShownGame() const {
  return request_.game.empty() ? GameName(GameType::GameSusun) : request_.game;
}

void ShareStreakCtrl::Share() const {
  const std::string count = std::to_string(request_.count);
  const std::string title =
      Format(_txt("【%s】%s连胜，%s连胜，谁能挡我！你敢来挑战我吗？"), ShownGame(), count, count);
  auto& share = Module<meja::Share>();
  // The capture is an argument, so it is called before OpenShareView begins.
  share.OpenShareView(title, Format(_txt("链接：%s"), Config().appUrl), share.CaptureScreenshot());
}

void ShareStreakCtrl::OnClose() {
  // Counting rests until the next lobby login.
  counting_.Clear();
  request_ = {};
}

}  // namespace meja
