/*
 * Answers what a product build shows from constant tables: one row of features and layout per
 * product, and the order of its lobby games. Questions about the running build look its row up
 * anew by the productId of AppConst, so nothing is cached here. An id without a row gets a default
 * Product, with no main game, features or pages. A few rules compare ids or platform codes
 * directly instead of using the tables.
 */
#include "Common/BranchConfig.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "Host/Io/AppConst.h"
#include "Host/Io/DeviceUtil.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"

namespace meja::BranchConfig {
namespace {

using enum GameType;

// Each value is a bit of its own, so a row joins features with | and Has tests for one with &.
enum Feature : unsigned {
  BigMatch = 1 << 0,
  BigPlayNow = 1 << 1,
  NewWindow = 1 << 2,
  PoolView = 1 << 3,
  LobbyRank = 1 << 4,
  SortLobby = 1 << 5,
  NameImage = 1 << 6,
};

// The rows of kProducts fill these fields by position, so a new field belongs at the end. A row
// that sets only a late field must spell out those before it, as "17" does with three zeros ahead
// of its market.
struct Product {
  std::string_view id = {};
  std::optional<GameType> mainGame = {};
  unsigned features = 0;
  int pageCount = 0;
  int pageDisX = 0;
  Market market = kIndonesia;
};

constexpr Product kProducts[] = {
    {"6", Game99},
    {"8", GameRemi},
    {"11", Game99},
    {"13", Game99, BigPlayNow | LobbyRank, 3, 492},
    {"14", GameSamgong, BigPlayNow | LobbyRank | NameImage, 4, 532},
    {"15", GameGaple, BigMatch | BigPlayNow, 3, 492},
    {"16", GameGaple, BigMatch | BigPlayNow | SortLobby, 3, 492},
    {"17", Game99, 0, 0, 0, kThailand},
    {"18", Game99, 0, 0, 0, kMalaysia},
    {"19", GameSusun, PoolView | NameImage},
    {"20", GameSamgong, NewWindow | PoolView | NameImage},
};

// The lobby's games of a product, in its order, by their ids; a product without a row of its own
// shows the usual ones with its main game first.
struct OwnGames {
  std::string_view id;
  std::initializer_list<int> games;
};
constexpr OwnGames kOwnGames[] = {
    {"13", {14, 9, 18, 8, 3, 11, 12, 13, 21, 15, 7, 10, 17, 22}},
    {"14", {14, 15, 8, 17, 3, 11, 18, 12, 13, 9, 7, 10, 22}},
    {"15", {9, 21, 8, 14, 13, 12, 3, 11, 15, 7, 10, 17, 22, 18}},
    {"16", {9, 21, 8, 14, 13, 12, 3, 11, 15, 7, 10, 17, 22, 18}},
    {"19", {12, 10, 17, 8, 14, 18, 9, 3, 11, 13, 15, 7, 22}},
    {"20", {15, 8, 14, 10, 17, 18, 9, 3, 11, 12, 13, 7, 22}},
};
constexpr int kUsualGames[] = {8, 14, 9, 18, 3, 11, 22, 12, 13, 15, 7, 10, 17};

// Built at compile time with static storage, so the span that ProductIds hands out stays valid.
constexpr auto kProductIds = [] {
  std::array<std::string_view, std::size(kProducts)> ids;
  std::ranges::transform(kProducts, ids.begin(), &Product::id);
  return ids;
}();

const std::string& ProductId() { return Module<AppConst>().productId; }

Product Find(std::string_view id) {
  for (const Product& product : kProducts) {
    if (product.id == id) return product;
  }
  // The empty id of this default row is how IsUnfollowGame recognises an unknown product.
  return {};
}

Product Current() { return Find(ProductId()); }

bool Has(Feature feature) { return (Current().features & feature) != 0; }

}  // namespace

std::span<const std::string_view> ProductIds() { return kProductIds; }
Market MarketOf(std::string_view productId) { return Find(productId).market; }

std::vector<GameType> LobbyGames(std::string_view productId) {
  std::vector<GameType> games;
  for (const OwnGames& own : kOwnGames) {
    if (own.id != productId) continue;
    for (const int game : own.games) games.push_back(ToGameType(game));
    return games;
  }
  const std::optional<GameType> main = Find(productId).mainGame;
  if (main) games.push_back(*main);
  for (const int game : kUsualGames) {
    // The main game already stands first, so it is skipped here to appear only once. Without a
    // main game the comparison with the empty optional is true for each entry, and the whole usual
    // list goes in.
    if (ToGameType(game) != main) games.push_back(ToGameType(game));
  }
  return games;
}

bool HasBigMatch() { return Has(BigMatch); }
bool HasPlayNow() { return Has(BigPlayNow); }
bool HasNewWindow() { return Has(NewWindow); }
bool HasPoolView() { return Has(PoolView); }
bool HasLobbyRank() { return Has(LobbyRank); }
bool IsSortLobby() { return Has(SortLobby); }
bool HasNameImage() { return Has(NameImage); }
int GetPageCount() { return Current().pageCount; }
int GetPageDisX() { return Current().pageDisX; }

std::optional<GameType> GetMainGame() {
  const auto game = Current().mainGame;
  if (!game) LogError("GetMainGame is nil, ProductId:" + ProductId());
  return game;
}

bool IsUnfollowGame(GameType game) { return IsUnfollowGame(ProductId(), game); }

bool IsUnfollowGame(std::string_view productId, GameType game) {
  const std::string_view product = Find(productId).id;
  // For a product without a row no game is refused.
  if (product.empty()) return false;
  if (game == Game4A || game == GameRemi || game == GameGapleNew) return true;
  // Product 17 has its own list in place of GameGaple, so a friend at GameGaple can be followed
  // there.
  if (product == "17") return game == BigSmall || game == ExtendH || game == GameSusun;
  return game == GameGaple;
}

// Product 10 has no row in kProducts, so it counts here but gets the default answers elsewhere.
bool IsLumio() { return ProductId() == "14" || ProductId() == "10"; }

bool IsAndroid() {
  constexpr int kAndroidCodes[] = {11, 7};
  const int platform = Module<DeviceUtil>().GetPlatform();
  return platform == kAndroidCodes[0] || platform == kAndroidCodes[1];
}

// On Android the codes are offered whatever the store's pay modes are.
bool HasCdkey(bool hasSimplePay) { return IsAndroid() || hasSimplePay; }
bool HasStoreHelp() { return IsAndroid(); }

}  // namespace meja::BranchConfig
