/*
 * Builds the middle of the lobby and leads its taps to rooms, tournaments and the room list. New
 * hands the product's layout to the root node, then wires the buttons found there; Show refreshes
 * them and slides the lobby in. Taps on games pass through AcceptTap, which drops quick repeats
 * and settles which game is meant. SelectRoom clears the screen for the room list, and GoBackLobby
 * brings back the menu, the player and the rank strip along with the game list.
 */
#include "Controller/Lobby/LobbyCtrl.h"

#include "Common/BranchConfig.h"
#include "Common/Destinations/Games.h"
#include "Common/Destinations/Lobby.h"
#include "Common/PlayerCache.h"
#include "Controller/Entry.h"
#include "Controller/GameCtrl.h"
#include "Controller/Lobby/LobbyRankCtrl.h"
#include "Controller/Lobby/MenuCtrl.h"
#include "Controller/Lobby/PlayerCtrl.h"
#include "Controller/Lobby/RoomSelectCtrl.h"
#include "Host/Io/AppConst.h"
#include "Host/Scene/TextWarmUp.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

using enum GameType;

constexpr Vec2 kRest{0, -600};
constexpr double kTapDelay = 1;
// While the lobby waits for the player's first tap.
constexpr double kWarmUpSeconds = 1;
constexpr std::string_view kOrderKey = "gameSort";

// GameLobby as a result means that the product has no main game.
GameType MainGame() { return BranchConfig::GetMainGame().value_or(GameLobby); }

// What the prefab chooses its layout and its games by.
Json ProductLayout() {
  Json games = Json::List();
  for (const GameType game : BranchConfig::LobbyGames(Module<AppConst>().productId)) {
    games.Push(GameId(game));
  }
  return {{"games", games},
          {"id", Module<AppConst>().productId},
          {"mainGame", GameId(MainGame())},
          {"hasNewWindow", BranchConfig::HasNewWindow()},
          {"hasPlayNow", BranchConfig::HasPlayNow()},
          {"hasBigMatch", BranchConfig::HasBigMatch()},
          {"hasRank", BranchConfig::HasLobbyRank()},
          {"sorts", BranchConfig::IsSortLobby()},
          {"pageCount", BranchConfig::GetPageCount()},
          {"pageWidth", BranchConfig::GetPageDisX()}};
}

// Maps the last game to one that a button may stand for: GameLobby becomes the main game, and any
// tournament becomes Game99Sng, whose name the tournament entry bears.
GameType LastPlayedGame() {
  const GameType game = Games().LastPlayed();
  if (game == GameLobby) return MainGame();
  return MatchGame(game) ? Game99Sng : game;
}

}  // namespace

void LobbyCtrl::New() {
  if (!Open()) return;
  viewMgr().CreateBox("Backdrop", Layer::Lobby).SetDepth(-1);
  const Node root = viewMgr().CreateBox(LobbyView::kPrefab, Layer::Lobby);
  // This has to precede the view and Build, since Build takes only the buttons that exist when it
  // walks the children.
  root.Set("product", ProductLayout());
  view_ = LobbyView{root};
  slide_.Attach(root, kRest);
  games_.Build(
      view_, [this](GameType game) { OnGameClick(game); },
      [this](GameType game) { OnSelectClick(game); });
  // Built in place, because its handlers keep its address. Later code tests pages_ to learn
  // whether the list turns by pages.
  if (BranchConfig::HasPlayNow()) pages_.emplace(view_.scrollView, view_.btnLeft, view_.btnRight);
  AddClick(view_.btnMore, [this] { SetMoreGamesOpen(true); });
  view_.screenMask.AddClick(life(), [this] { SetMoreGamesOpen(false); });
  Module<LobbyRankCtrl>().New(view_.rankHolder);
  opening().After(kWarmUpSeconds, [this] { opening().Run(WarmUpText()); });
}

void LobbyCtrl::Show(std::function<void()> shown) {
  // The refresh comes before the slide, so the player sees the list with its locks and order
  // already applied.
  UpdateLobbyView();
  slide_.In(std::move(shown));
}

void LobbyCtrl::Hide() {
  SetMoreGamesOpen(false);
  slide_.Out();
}

void LobbyCtrl::UpdateLobbyView(bool isLogoutGame) {
  games_.Refresh(Player().level, Player().exp);
  ShowLastGame(isLogoutGame);
  // The labels are made once, at the first update and not in New, because their constructor starts
  // to poll the server.
  if (BranchConfig::HasPoolView() && !jackpots_) StartJackpots();
}

void LobbyCtrl::ShowLastGame(bool isLogoutGame) {
  const GameType game = LastPlayedGame();
  // Without a button there is no position to scroll to, so an unlisted game leaves the list where
  // it is.
  const bool isListed = static_cast<bool>(games_.ButtonOf(game));
  if (BranchConfig::IsSortLobby()) {
    // With isLogoutGame, the game just played goes to the front: after 14, "9/8/14/" becomes
    // "14/9/8/". Otherwise the stored order is restored.
    games_.LayOut(isLogoutGame ? MovedToFront(games_.order(), game)
                               : RestoredOrder(games_.order(), Cache().GetValue(kOrderKey)));
    // Stored in both cases, so a stored order that no longer matches the product's games is
    // replaced by the current one.
    Cache().SetValue(kOrderKey, OrderText(games_.order()));
    // The game now has the first place, which is on page 1.
    if (isLogoutGame && isListed && pages_) pages_->MoveToPage(1);
  } else if (isListed && pages_) {
    pages_->MoveToOffset(games_.OffsetOf(game));
  } else if (isListed && !BranchConfig::HasNewWindow()) {
    // This list has no pages, so it scrolls until the game's button stands first or the content
    // ends.
    ScrollSideways(view_.scrollView, games_.OffsetOf(game));
  }
}

void LobbyCtrl::StartJackpots() {
  std::map<GameType, Node> labels;
  for (const GameType hall : {Game99H, GameSakongH}) {
    labels[hall] = games_.ButtonOf(hall).Child("LbPool");
  }
  jackpots_.emplace(labels);
}

std::optional<GameType> LobbyCtrl::AcceptTap(GameType game) {
  // The test comes before the sound, so an ignored tap is silent.
  if (IsTouchDelay(kTapDelay)) return std::nullopt;
  soundMgr().PlayEffect(SoundName::Touch);
  // This can be empty too, when GameLobby is tapped in a product without a main game.
  return game == GameLobby ? BranchConfig::GetMainGame() : game;
}

// The menu's quick-game button calls this as well, with GameLobby.
void LobbyCtrl::OnGameClick(GameType game) {
  const auto chosen = AcceptTap(game);
  if (!chosen) return;
  if (MatchGame(*chosen)) {
    Navigate().Open(TournamentScreen{});
  } else {
    QuickPlay(*chosen);
  }
}

void LobbyCtrl::OnSelectClick(GameType game) {
  if (const auto chosen = AcceptTap(game)) Module<RoomSelectCtrl>().New({*chosen});
}

void LobbyCtrl::SelectRoom() {
  Module<MenuCtrl>().Hide();
  Module<PlayerCtrl>().Hide();
  Module<LobbyRankCtrl>().Hide();
  slide_.Out();
  // Hides the panel without touching isMoreGamesOpen_, unlike Hide. The flag thus remembers
  // whether the panel was open, and GoBackLobby restores it from there.
  view_.moreGames.SetActive(false);
}

void LobbyCtrl::GoBackLobby() {
  // The callback reads the flag when it runs, not when it is passed on.
  Module<MenuCtrl>().Show([this] { view_.moreGames.SetActive(isMoreGamesOpen_); });
  Module<PlayerCtrl>().Show();
  Module<LobbyRankCtrl>().Show();
  Show();
}

void LobbyCtrl::SetMoreGamesOpen(bool open) {
  // std::exchange yields the old state, so a request for the state the panel already has does
  // nothing.
  if (std::exchange(isMoreGamesOpen_, open) != open) SetPanelOpen(life(), view_.moreGames, open);
}

// An open panel uses up the key and answers false; true is the answer when there was nothing to
// close.
bool LobbyCtrl::OnEscape() {
  if (!isMoreGamesOpen_) return true;
  SetMoreGamesOpen(false);
  return false;
}

void QuickPlay(GameType game) {
  bool isGuided = false;
  // The step can set isGuided, and the login below is then left out.
  if (game == GameSusun) Navigate().Open(SusunGuideStep{isGuided});
  if (!isGuided) Games().LoginGame(game);
}

void RegisterLobby() {
  Navigate().Register<RoomSelectScreen>(
      [](const RoomSelectScreen& screen) { Module<RoomSelectCtrl>().New({screen.game}); });
  Navigate().Register<ShowStoreBonusStep>(
      [](const ShowStoreBonusStep& step) { Module<MenuCtrl>().ShowStoreIcon(step.percent); });
}

}  // namespace meja
