/*
 * Collects the lobby's game buttons from the layout and keeps them in step with the player's level
 * and experience. Build reads a game from each button's name and fills the map, the order and the
 * wired entries. Refresh then walks the entries, while OffsetOf and LayOut work with the order.
 * Build has to come first, because the others only use what it gathered.
 */
#include "Controller/Lobby/GameList.h"

#include <fmt/format.h>

#include "Common/BranchConfig.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Functions.h"
#include "Controller/Entry.h"
#include "Controller/GameCtrl.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

using enum GameType;

constexpr std::string_view kButtonPrefix = "Game_";
constexpr int kUnlockLevel = 3;
constexpr int kExpWithoutRoomLists = 15;
constexpr Color kLockedTint = Color::Hex(0x9e9e9e);

// The tournament types depend on a registered screen, the other games on Games().
bool IsPlayable(GameType game) {
  return MatchGame(game) ? Navigate().Has<TournamentScreen>() : Games().HasGame(game);
}

void SetNameSprite(Node button, GameType game) {
  const Node sprite = button.Child("NameSprite");
  const std::string prefix = Format("name_%s_", GameId(game));
  // If the picture in the current language cannot be set, the English one takes its place.
  if (!sprite.TrySetSprite(prefix + Config().languageName)) sprite.SetSprite(prefix + "en");
}

}  // namespace

TextKey ButtonName(GameType game) {
  if (game == GameGapleNew) return TextKey{"Multi Gaple"};
  return MatchGame(game) ? TextKey{"Tournament"} : TextKey{GameNameKey(game)};
}

std::vector<ProductChoice> ProductChoices() {
  // Read before the game runs, in English.
  const ResourceManager texts;
  std::vector<ProductChoice> products;
  for (const std::string_view id : BranchConfig::ProductIds()) {
    std::vector<std::string> games;
    for (const GameType game : BranchConfig::LobbyGames(id)) {
      games.push_back(texts.GetText(ButtonName(game).key));
    }
    products.push_back({.id = id,
                        .market = BranchConfig::MarketOf(id).country,
                        .games = fmt::format("{}", fmt::join(games, ", "))});
  }
  return products;
}

void GameList::Build(const LobbyView& view, const Handler& onGame, const Handler& onSelect) {
  for (const Node& parent : {view.root, view.scrollView}) {
    for (const Node& button : parent.Children()) {
      const std::string name = button.Name();
      if (!name.starts_with(kButtonPrefix)) continue;
      // "Game_8" gives 8. std::stoi throws when no number follows the prefix, so a layout must not
      // use the prefix for other nodes.
      const GameType game = ToGameType(std::stoi(name.substr(kButtonPrefix.size())));
      buttons_[game] = button;
      order_.push_back(game);
      Wire(button, game, onGame, onSelect);
      if (BranchConfig::HasNameImage()) {
        SetNameSprite(button, game);
      } else {
        button.Child("LbName").SetLabel(_txt(ButtonName(game)));
      }
    }
  }
  if (BranchConfig::HasPlayNow()) {
    // Without a main game the button carries GameLobby, which LobbyCtrl resolves to no game when
    // it is tapped.
    const GameType mainGame = BranchConfig::GetMainGame().value_or(GameLobby);
    Wire(view.playNow, mainGame, onGame, onSelect);
    view.playNow.Child("LbName").SetLabel(_txt(ButtonName(mainGame)));
  }
  if (BranchConfig::HasBigMatch()) {
    AddEntry(life_, view.tournament, TournamentScreen{});
    view.tournament.Set("isAbsent", !IsPlayable(Game99Sng));
    SetNameSprite(view.tournament, Game99Sng);
  }
}

void GameList::Wire(Node button, GameType game, const Handler& onGame, const Handler& onSelect) {
  button.AddClick(life_, [onGame, game] { onGame(game); });
  button.Child("TableSelect").AddClick(life_, [onSelect, game] { onSelect(game); });
  // This is a list and not the map, because the play-now button can stand for a game that has a
  // button of its own, and both need refreshing.
  entries_.emplace_back(game, button);
}

Node GameList::ButtonOf(GameType game) const {
  const auto found = buttons_.find(game);
  return found == buttons_.end() ? Node() : found->second;
}

void GameList::Refresh(int level, int64_t exp) {
  // Once true this stays true, so the room lists never disappear again. An exp of 15 is not
  // enough, 16 is.
  offersRoomLists_ = offersRoomLists_ || exp > kExpWithoutRoomLists;
  for (const auto& [game, button] : entries_) {
    // Only these two halls have a level lock, open from level 3. A lock tints the button, whereas
    // "isAbsent" marks a game that cannot be played at any level.
    const bool isLocked = (game == BigSmall || game == Game99H) && level < kUnlockLevel;
    button.SetButton(IsPlayable(game) && !isLocked);
    button.SetColor(isLocked ? kLockedTint : Color{});
    button.Set("isAbsent", !IsPlayable(game));
    button.Find("LockIcon").SetActive(isLocked);
    button.Child("TableSelect").SetActive(offersRoomLists_ && IsPlayable(game));
  }
}

double GameList::OffsetOf(GameType game) const {
  // The game must have a button and the order must not be empty. The first game of the order gives
  // 0.
  return ButtonOf(game).Position().x - ButtonOf(order_.front()).Position().x;
}

void GameList::LayOut(GameOrder order) {
  order_ = std::move(order);
  int index = 0;
  for (const GameType game : order_) ButtonOf(game).SetLocalPosition(SortedPlace(index++));
}

}  // namespace meja
