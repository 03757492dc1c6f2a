/*
 * Turns the server's answer about one player into a ProfileRecord, forcing doubtful values into
 * ranges that the profile can show.
 */
#include "Controller/Dialog/Profile/ProfileRecord.h"

#include "Common/Amount.h"
#include "Host/Runtime/Json.h"

namespace meja {
namespace {

constexpr int kMostVipLevel = 10;

}  // namespace

ProfileRecord ProfileRecord::Read(const Json& answer) {
  ProfileRecord record;
  record.playerId = answer["mid"].Int64();
  record.info.name = answer["nick"].Text();
  record.info.sex = answer["sex"].Int() == kMale ? kMale : kFemale;
  record.info.fb_id = answer["fbuid"].Text();
  // Held between 0 and 10: an answer of 12 is read as 10, one of -1 as 0.
  record.info.vipLv = std::clamp(answer["vip"].Int(), 0, kMostVipLevel);
  record.money = ReadBalance(answer["money"]).value_or(0);
  record.exp = std::max<int64_t>(answer["exp"].Int64(), 0);
  record.isFriend = answer["isfriend"].Int() == 1;
  // The fallback has to be negative, since 0 would place the player in the lobby.
  record.onlineState = answer["site"].Int(-1);
  record.hasMatchRank = answer.Has("match_rank");
  record.info.matchRank = answer["match_rank"].Text();

  const Json& gift = answer["gift"];
  for (const Json& entry : gift["list"].Items()) {
    record.gifts.push_back({entry["id"].Int64(-1), entry["name"].Text(), entry["icon"].Text(),
                            entry["exdesc"].Text()});
  }
  const Json& worn = gift["curr"];
  // Without a worn gift, the gift id and icon in info keep their defaults.
  if (worn.Has("id")) {
    record.info.giftId = worn["id"].Int64(-1);
    record.info.giftIcon = worn["icon"].Text();
  }
  return record;
}

}  // namespace meja
