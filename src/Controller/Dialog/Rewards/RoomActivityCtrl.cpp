/*
 * Picks the running room activity, puts its button on the table and keeps the progress label
 * current. ShowRoomActivityBtn chooses the candidate, checks its record and registers the
 * listeners; wins and the activity's own answers then change the record in the configuration, and
 * DrawProgress renders it. current_, the node handles and the table_ scope are set together there
 * and dropped together by Forget when the player leaves the game.
 */
#include "Controller/Dialog/Rewards/RoomActivityCtrl.h"

#include <algorithm>
#include <string_view>

#include "Common/Amount.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/GameType.h"
#include "Common/SoundName.h"
#include "Common/Whereabouts.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"

namespace meja {

// What sets one activity apart. The record is a pointer to a member of GameConfig, so the constant
// table holds no data of its own and each read goes to the present configuration.
struct RoomActivity {
  std::string_view picture;
  std::string_view switchKey;
  Json GameConfig::*record;
  bool (*isServed)();
  void (*open)();
};

namespace {

// Turns a screen type into a plain function, whose address fits the table's function pointers;
// OpenScreen does the same for opening.
template <class Screen>
bool Served() {
  return Navigate().Has<Screen>();
}
template <class Screen>
void OpenScreen() {
  Navigate().Open(Screen{});
}

}  // namespace

// In the order of priority: only the first whose switch is on runs in the rooms.
constexpr RoomActivity kCandidates[] = {
    {"room_luckwheel", "luckywheel", &GameConfig::wheelRoomData, &Served<LuckwheelScreen>,
     &OpenScreen<LuckwheelScreen>},
    {"room_scratch", "scratch", &GameConfig::scratchRoomData, &Served<ScrapingScreen>,
     &OpenScreen<ScrapingScreen>},
    {"room_monopoly", "monopoly", &GameConfig::monopolyRoomData, &Served<MonopolyScreen>,
     &OpenScreen<MonopolyScreen>},
};

// Null while no activity is chosen. Otherwise it points into the configuration, so writes through
// it outlast the button.
Json* RoomActivityCtrl::Record() const {
  return current_ ? &(Config().*current_->record) : nullptr;
}

void RoomActivityCtrl::ShowRoomActivityBtn(Node holder) {
  // Drops the listeners and handles of an earlier table first; otherwise a win would be counted
  // once for each set of listeners.
  Forget();
  for (const RoomActivity& candidate : kCandidates) {
    if (!Config().switches.IsOn(candidate.switchKey)) continue;
    current_ = &candidate;
    break;
  }
  const Json* record = Record();
  // A check that fails from here on ends without a button; the next candidate is not tried.
  if (!record || !record->Has("times") || !record->Has("maxtimes")) return Forget();
  if ((*record)["maxtimes"].Int64() <= (*record)["times"].Int64()) return Forget();
  const int game = GameId(Where().type);
  const auto& games = (*record)["game_id"].Items();
  // An id that cannot be read falls back to -1, so it is not mistaken for game 0.
  if (std::ranges::none_of(games, [game](const Json& id) { return id.Int64(-1) == game; })) {
    return Forget();
  }

  button_ = viewMgr().CreatePrefab("RoomActivityButton", holder);
  button_.SetLocalPosition({0, 0});
  button_.SetScale(1);
  button_.Child("Picture").SetSprite(current_->picture);
  readyMark_ = button_.Child("Icon");
  label_ = button_.Child("Label");
  // What it opens may not be in this client yet.
  button_.SetButton(current_->isServed());
  DrawProgress();
  button_.AddClick(table_, [this] {
    soundMgr().PlayEffect(SoundName::Touch);
    current_->open();
  });
  Bus().Listen(table_, EventMessage::Game_Result, [this](bool isWin, GameType) {
    if (!isWin) return;
    // The record exists here, because this listener lives in table_, which Forget clears along
    // with current_.
    Json& record = *Record();
    record.Set("num", SaturatingAdd(record["num"].Int64(), 1));
    DrawProgress();
  });
  Bus().Listen(table_, EventMessage::Logout_Game, [this] { Forget(); });
}

void RoomActivityCtrl::UpdateRoomActivityProgress(const Json& play) {
  if (Where().InLobby() || !button_ || table_.IsEmpty()) return;
  Json& record = *Record();
  // Just the keys that the answer brings are replaced; the others keep their value, including wins
  // counted here.
  for (const std::string_view key : {"times", "num", "cnt"}) {
    if (play.Has(key)) record.Set(key, play[key]);
  }
  DrawProgress();
}

void RoomActivityCtrl::DrawProgress() const {
  const Json* record = Record();
  if (Where().InLobby() || !button_ || !record) return;
  // With no plays left the button is hidden but kept, so a later record with fewer times used can
  // show it again.
  if ((*record)["times"].Int64() >= (*record)["maxtimes"].Int64()) {
    return button_.SetActive(false);
  }
  const int64_t progress = (*record)["num"].Int64();
  const int64_t goal = (*record)["cnt"].Int64();
  // With 3 wins of 5 the label reads "3/5"; at 5 it turns to the finished text and the mark
  // lights. A goal of 0 counts as reached.
  const bool isReady = progress >= goal;
  label_.SetLabel(isReady ? _txt("已完成") : Format("%s/%s", progress, goal));
  label_.SetActive(true);
  readyMark_.SetActive(isReady);
  button_.SetActive(true);
}

void RoomActivityCtrl::Forget() {
  table_.Clear();
  current_ = nullptr;
  button_ = {};
  readyMark_ = {};
  label_ = {};
}

}  // namespace meja
