/*
 * Draws a player on a seat widget and runs the VIP entrance. The drawing works from player_:
 * SetPublicInfo fills it without drawing, and DrawFace then shows it. The entrance borrows a
 * prompt from the pool and returns it when its time is up or when StopVipEntry cuts it short.
 */
#include "GameBase/Seats/SeatFace.h"

#include "Common/Destinations/Vip.h"
#include "Controller/Dialog/Room/GameBoxCtrl.h"
#include "Controller/PlayerBadge.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr std::string_view kVipPrompts = "VIPEntryPrompt";
constexpr int kInitialVipPrompts = 10;
constexpr int kMaxVipPrompts = 20;

constexpr int kLeastLevelWithEntry = 3;
constexpr int kLeastLevelWithGrandEntry = 6;
constexpr double kEntryScale = 1.2;
constexpr double kEntryShrinkSeconds = 0.3;
constexpr double kEntrySeconds = 4;

}  // namespace

SeatFace::SeatFace(TableControl& owner, Node widget, int seatId)
    : owner_(owner), face_{widget}, player_{.seatId = seatId} {
  gameMgr().CreatePool(kVipPrompts, kInitialVipPrompts, kMaxVipPrompts, kVipPrompts);
  widget.AddClick(owner.scope(), [this] {
    // Decided at the moment of the tap, so one handler serves the seat both empty and taken.
    HasPlayer() ? Module<GameBoxCtrl>().Show(GameBoxCtrl::Player, this) : OnEmptySeatClick();
  });
  owner.AddClick(face_.iconGift, [this] {
    Navigate().Open(GiftMallScreen{.playerId = player_.playerId, .seatId = player_.seatId});
  });
}

bool SeatFace::IsSelf() const { return HasPlayer() && player_.playerId == Player().playerId; }

void SeatFace::SetPublicInfo(std::string_view json) {
  player_.userInfo = PlayerPublicInfo::Parse(json);
  player_.userName = player_.userInfo.name;
}

void SeatFace::DrawFace() {
  const PlayerPublicInfo& info = player_.userInfo;
  face_.root.Set("occupied", HasPlayer());
  face_.root.Set("own", IsSelf());
  ShowPlayerPhoto(face_.playerPhoto, info.sex, info.avatar, info.vipLv);
  ShowName();
  SetGoShielding();
  SetGiftIconSprite(info.giftIcon);
}

void SeatFace::ClearFace() {
  // The seat id survives, as it belongs to the seat and not to the player.
  player_ = {.seatId = player_.seatId};
  StopVipEntry();
  DrawFace();
}

void SeatFace::ShowName() {
  ShowPlayerName(face_.playerName, player_.userName, player_.userInfo.vipLv, Color{});
}

void SeatFace::ShowInsteadOfName(std::string_view markup) {
  face_.playerName.SetLabel(markup);
  face_.playerName.SetColor(Color{});
}

void SeatFace::SetGiftIconSprite(std::string_view name) {
  // Stored as well as shown, so that a later DrawFace brings back the same gift.
  player_.userInfo.giftIcon = std::string(name);
  face_.iconGift.SetSpriteOr(player_.userInfo.giftIcon, "gift_default");
}

void SeatFace::SetGoShielding() {
  face_.iconShielding.SetActive(Config().shieldingList.contains(player_.playerId));
}

void SeatFace::PlayVIPEntryAnimation() {
  // Returns the prompt of an entrance still running before vipPrompt_ is overwritten.
  StopVipEntry();
  if (player_.userInfo.vipLv >= kLeastLevelWithEntry) vipEntry_.Run(ShowVipEntry());
}

Task SeatFace::ShowVipEntry() {
  const int level = player_.userInfo.vipLv;
  face_.root.SetScale(kEntryScale);
  face_.root.Scale(kEntryShrinkSeconds, 1);
  vipPrompt_ = owner_.GetPool(kVipPrompts, face_.root);
  vipPrompt_.Set("level", level);
  // Levels 3 to 5 play "VIP2", and those from 6 up play "VIP1".
  vipPrompt_.PlayAnimation(level >= kLeastLevelWithGrandEntry ? "VIP1" : "VIP2");
  co_await Seconds(kEntrySeconds);
  StopVipEntry();
}

void SeatFace::StopVipEntry() {
  vipEntry_.Clear();
  // The exchange empties vipPrompt_, so a second call does not return the same prompt again.
  owner_.ReleasePool(std::exchange(vipPrompt_, {}));
}

}  // namespace meja
