// The server's configuration for the signed-in player and the values of the current room,
// `Config()`, with the money check and the login pop-ups that follow from them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/PaymentScene.h"
#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"
#include "Http/Data/FlagTable.h"
#include "Http/Data/PaySceneGift.h"
#include "Http/Data/RoomValues.h"

namespace meja {

// The rewards that are waiting for the player.
struct RewardStatus {
  int registration = 0;
  int giftnoble = 0;
  int bankrupt = 0;  // Relief grants left.
  int bankruptad = 0;
  int64_t bankrupt_money = 0;
  int64_t noble_daymoney = 0;
};

struct Playbox {
  int playtime = 0;  // Seconds of play until the in-room box can be claimed.
};

// The offers that open by themselves, a few times a day.
enum class AutoOffer { Mysterious, FirstPay };

// The room's values hold until the next table's login.
class GameConfig : public RoomValues {
 public:
  GameConfig();

  // From the answer to "User.login".
  void SetConfig(const Json& answer);
  // From the answer to "Base.init"; starts the login pop-ups.
  void InitGameData(const Json& answer);
  void SetStartData(const Json& answer);  // The same, without the pop-ups.
  // `SetValues(RoomValues::From(message))`. A seat count of 0 reads as the default.
  void SetValues(const RoomValues& room);
  // At logout.
  void Clear() { reddottips.Clear(); }

  // From the goods list's `giftlist`.
  void SetPaySceneData(const Json& giftlist) { giftlist_ = giftlist; }
  // Nothing for a scene without an offer, and before the first goods list.
  std::optional<PaySceneGift> GetGiftByPayScene(PaymentScene scene) const;
  // The pay modes of the gold that is sold at several prices.
  std::vector<int> GetMultiModeIds() const;

  // Whether cash and safe box together are below the bankrupt threshold.
  bool IsBust() const;
  // Whether a table tops the carried gold up by itself. Kept on this device; on at first.
  bool GetAutoBuying() const;
  void SetAutoBuying(bool on);
  std::string GetImgRootUrl(std::string_view path) const { return img_RootUrl + std::string(path); }

  // Whether the player has the money. One who has not is offered the scene's quick pay at a table,
  // and in the lobby the day's offer or the bankrupt relief.
  bool CheckMoneyEnough(int64_t limit, PaymentScene scene = PaymentScene::None);
  // Whether the offer may open by itself once more today. A yes is counted.
  bool IsUnfold(AutoOffer kind);
  // Uses up today's count, once the offer was bought.
  void StopUnfold(AutoOffer kind);
  // Queues the money check that follows a game.
  void AddMoneyInsufficientAction();
  // Queues and starts the pop-ups that greet the player in the lobby.
  void InitGameAction();
  void QuickPay(PaymentScene scene);
  void CheapPay(PaymentScene scene);
  void BankerPay(PaymentScene scene);
  // Answers 0 once the store has its goods, else the server's code.
  void LoadGoodsData(Scope& scope, std::function<void(int code)> done);

  std::string packageId;
  std::string language;      // The code that the server is told.
  std::string languageName;  // Ends the names of localised sprites.

  Json reward;
  int64_t bankruptMoney = 0;
  int bankruptGrants = 0;  // Reliefs a day.
  RewardStatus status;
  Playbox playbox;
  std::string appUrl;
  std::string fansUrl;
  Json slotFruit;
  FlagTable switches;
  int otherpay = 0;  // The pay-way version for which the goods list was loaded.
  FlagTable reddottips;
  std::set<int64_t> shieldingList;  // The players whose chat and props this one has blocked.

  Json wheelRoomData;
  Json scratchRoomData;
  Json monopolyRoomData;
  Json recallData;  // These two are absent when nothing is offered.
  Json pushRewardData;
  std::string img_RootUrl;

 private:
  Json giftlist_;
};

GameConfig& Config();

}  // namespace meja
