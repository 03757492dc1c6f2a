/*
 * Fills the configuration from the server's answers and reads offers and settings back out of it.
 * SetConfig comes first, at login, and resets the switches and tips; SetStartData then merges the
 * later answer over them, so the other order would lose the later values. Both announce the tips
 * on the bus. SetValues replaces the room's part alone.
 */
#include "Http/Data/GameConfig.h"

#include "Common/Amount.h"
#include "Common/Device.h"
#include "Common/EventMessage.h"
#include "Host/Io/AppConst.h"
#include "Host/Io/KeyValueStore.h"
#include "Host/Runtime/Client.h"
#include "Host/Sdk/VideoAds.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr std::string_view kAutoBuyingKey = "auto_buying";

RewardStatus ReadStatus(const Json& status) {
  return {.registration = status["register"].Int(),
          .giftnoble = status["giftnoble"].Int(),
          .bankrupt = status["bankrupt"].Int(),
          .bankruptad = status["bankruptad"].Int(),
          .bankrupt_money = ReadAmount(status["bankrupt_money"], 0),
          .noble_daymoney = ReadAmount(status["noble_daymoney"], 0)};
}

// A list, a null or a missing key becomes an empty record.
Json RecordOrEmpty(const Json& value) { return value.IsObject() ? value : Json::Object(); }

Json AbsentIfNull(const Json& value) { return value.HasValue() ? value : Json(); }

}  // namespace

GameConfig::GameConfig()
    : packageId(Module<AppConst>().packageId),
      language(Device::LanguageCode()),
      languageName(Device::LanguageName()) {}

void GameConfig::SetConfig(const Json& answer) {
  AppConst& settings = Module<AppConst>();
  // Address and port each fall back to the one in use, so an answer without a port changes only
  // the address.
  settings.socketAddress = answer["server"]["ip"].Text(settings.socketAddress);
  settings.socketPort = answer["server"]["port"].Int(settings.socketPort);

  reward = RecordOrEmpty(answer["reward"]);
  bankruptMoney = ReadAmount(reward["bankrupt"]["trigger_money"], 0);
  bankruptGrants = reward["bankrupt"]["grant_times"].Int();
  const Json& remaining = answer["reward_remain_times"];
  status = ReadStatus(remaining);
  playbox = {remaining["playbox"]["playtime"].Int()};
  appUrl = answer["ratingslink"].Text();
  fansUrl = answer["fbfanslink"].Text();
  // Merge replaces just the keys it is given, so without clearing, a switch from an earlier login
  // would stay.
  switches.Clear();
  switches.Merge(answer["switch"]);
  slotFruit = RecordOrEmpty(answer["other"]["slotFruit"]);
  shieldingList.clear();

  reddottips.Clear();
  reddottips.Merge(
      {{"activity", Json::Object()}, {"sportguess", Json::Object()}, {"videoreward", 0}});
  Bus().Publish(EventMessage::Update_Reddot, false);

  // Only "Base.init" or a push turns the activity centre on.
  switches.Merge({{"open_activity", 0}, {"open_syslog", 0}, {"open_notice", 0}});
  otherpay = switches.Get("otherpay");
  Module<VideoAds>().InitVideoAds({});
}

void GameConfig::InitGameData(const Json& answer) {
  // The pop-ups are chosen from the tips, switches, recall and push data that this sets, so it has
  // to come first.
  SetStartData(answer);
  InitGameAction();
}

void GameConfig::SetStartData(const Json& answer) {
  wheelRoomData = RecordOrEmpty(answer["wheel_room_icon"]);
  scratchRoomData = RecordOrEmpty(answer["scratch"]);
  monopolyRoomData = RecordOrEmpty(answer["monopoly"]);
  recallData = AbsentIfNull(answer["recall"]);
  pushRewardData = AbsentIfNull(answer["push_info"]);
  // The scheme is added here; an answer without the address keeps the former root.
  if (answer["img_url"].IsText()) img_RootUrl = "http://" + answer["img_url"].Text();
  reddottips.Merge(answer["reddottips"]);
  Bus().Publish(EventMessage::Update_Reddot, false);
  switches.Merge(answer["open_status"]);
}

void GameConfig::SetValues(const RoomValues& room) {
  RoomValues::operator=(room);
  if (maxSeatCnt <= 0) maxSeatCnt = kDefaultSeats;
}

std::optional<PaySceneGift> GameConfig::GetGiftByPayScene(PaymentScene scene) const {
  const std::string_view key = SceneGiftKey(scene);
  if (key.empty() || !giftlist_[key].IsObject()) return std::nullopt;
  return PaySceneGift::Read(giftlist_[key]);
}

std::vector<int> GameConfig::GetMultiModeIds() const {
  std::vector<int> modes;
  for (const Json& mode : giftlist_[SceneGiftKey(PaymentScene::Multi_ModeIds)].Items()) {
    // Int() would turn an entry that is no number into 0, so such entries are left out.
    if (ReadInteger(mode)) modes.push_back(mode.Int());
  }
  return modes;
}

// Strictly below: with a threshold of 5000, 3000 in cash and 2000 in the safe box is not bust, but
// one less is.
bool GameConfig::IsBust() const { return Player().TotalMoney() < bankruptMoney; }

bool GameConfig::GetAutoBuying() const {
  // Of the two texts that SetAutoBuying writes, only 0 counts as off.
  return ToInteger(Module<KeyValueStore>().Get(kAutoBuyingKey)) != 0;
}

void GameConfig::SetAutoBuying(bool on) {
  Module<KeyValueStore>().Set(kAutoBuyingKey, on ? "1" : "0");
}

GameConfig& Config() { return Module<GameConfig>(); }

}  // namespace meja
