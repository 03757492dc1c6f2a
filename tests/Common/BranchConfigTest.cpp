/*
 * Checks what the product id in the platform's settings decides: features, page count, main game
 * and market, and what remains when an id has no row. Each test writes the fixture's settings or
 * device facts first and then asks the plain functions.
 */
#include "Common/BranchConfig.h"

#include "Common/Device.h"
#include "Host/Runtime/Log.h"
#include "Support/RecordsTest.h"

namespace meja {
namespace {

using namespace BranchConfig;
using ProductBuild = RecordsTest;

TEST_F(ProductBuild, FeaturesFollowTheProductId) {
  platform.settings.productId = "14";
  EXPECT_TRUE(HasPlayNow() && HasLobbyRank() && HasNameImage() && IsLumio());
  EXPECT_FALSE(HasBigMatch() || HasNewWindow() || HasPoolView() || IsSortLobby());
  EXPECT_EQ(GetPageCount(), 4);
  EXPECT_EQ(GetMainGame(), GameType::GameSamgong);
  EXPECT_TRUE(IsUnfollowGame(GameType::GameGaple));
  EXPECT_FALSE(IsUnfollowGame(GameType::GameSusun));

  // The id changes within one test, so the answers must follow the current setting and not one
  // remembered from the first call.
  platform.settings.productId = "17";
  EXPECT_FALSE(IsUnfollowGame(GameType::GameGaple));
  EXPECT_TRUE(IsUnfollowGame(GameType::GameSusun));
}

TEST_F(ProductBuild, AProductWithoutARowHasNothing) {
  std::string logged;
  // Each line replaces the one before, so GetMainGame has to be the last call that logs before the
  // comparison.
  Module<Log>().SetSink([&](Log::Level, std::string_view line) { logged = line; });
  platform.settings.productId = "10";
  EXPECT_FALSE(HasPlayNow() || IsUnfollowGame(GameType::GameRemi));
  EXPECT_TRUE(IsLumio());
  EXPECT_EQ(GetMainGame(), std::nullopt);
  EXPECT_EQ(logged, "GetMainGame is nil, ProductId:10");
}

TEST_F(ProductBuild, EachProductIsSoldInOneMarket) {
  EXPECT_EQ(MarketOf("13").currency, "IDR");
  EXPECT_EQ(MarketOf("17").country, "Thailand");
  EXPECT_EQ(MarketOf("18").currency, "MYR");
  EXPECT_EQ(MarketOf("99").currency, "IDR");
  EXPECT_EQ(ProductIds().front(), "6");
  // A product added or removed has to be counted here as well.
  EXPECT_EQ(ProductIds().size(), 11u);
}

TEST_F(ProductBuild, DeviceFactsTakeTheLoginsForms) {
  platform.device.networkType = 3;
  platform.device.screenWidth = 1280;
  platform.device.screenHeight = 720;
  EXPECT_EQ(Device::Dpi(), "1280*720");
  // Network type 3 has no form for the login, so the result is empty.
  EXPECT_EQ(Device::NetType(), std::nullopt);
}

}  // namespace
}  // namespace meja
