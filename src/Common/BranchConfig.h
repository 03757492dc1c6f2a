// What differs between the product builds that this one client serves, by the `productId` setting.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Common/GameType.h"

namespace meja::BranchConfig {

// Where a product is sold. The service prices its goods in the market's currency.
struct Market {
  std::string_view country;
  std::string_view currency;
};

inline constexpr Market kIndonesia{"Indonesia", "IDR"};
inline constexpr Market kThailand{"Thailand", "THB"};
inline constexpr Market kMalaysia{"Malaysia", "MYR"};

// The ids of the table's products, in its order.
std::span<const std::string_view> ProductIds();
// A product without a row is sold in Indonesia.
Market MarketOf(std::string_view productId);
// The games that the product's lobby shows, in their order.
std::vector<GameType> LobbyGames(std::string_view productId);

// The lobby shows the tournament entry.
bool HasBigMatch();
// The lobby shows the main game's big play-now button, and pages its game list.
bool HasPlayNow();
// The game buttons stand directly on the screen, with a more-games pop-out.
bool HasNewWindow();
// The two banker halls' buttons show their prize pools.
bool HasPoolView();
bool HasLobbyRank();
// The last played game moves to the front.
bool IsSortLobby();
// The game buttons show name images.
bool HasNameImage();
// The pages of the game list and the distance between two; 0 when it is not paged.
int GetPageCount();
int GetPageDisX();
// Nothing, with an error line, for a product that has none.
std::optional<GameType> GetMainGame();
// Whether a friend who plays this game cannot be followed to the table.
bool IsUnfollowGame(GameType game);
// The same for another product, as the server of that product refuses it.
bool IsUnfollowGame(std::string_view productId, GameType game);

// The partner builds.
bool IsLumio();
bool IsAndroid();
// Whether the settings offer gift codes, given whether the store has several pay modes.
bool HasCdkey(bool hasSimplePay);
bool HasStoreHelp();

}  // namespace meja::BranchConfig
