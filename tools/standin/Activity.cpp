// The activity centre's events, and the partner-app campaign of seven days with a reward a day,
// each paid once through the ledger.
#include "standin/Activity.h"

#include <string>

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr auto kPartnerApp = "com.meja.partner.dominoes";
constexpr std::array<int64_t, Activities::kCampaignDays> kDayGold{
    50'000, 80'000, 100'000, 150'000, 200'000, 300'000, 500'000};
constexpr std::array<int, Activities::kCampaignDays> kDayHorns{0, 0, 0, 0, 2, 3, 5};

Json Events(Server& server) {
  const auto picture = [&server](std::string_view name) {
    return server.Url(std::string("/event/") + std::string(name) + ".png");
  };
  return Json::List({
      Json{{"actkey", "partner"},
           {"title", "Partner app week"},
           {"tag", 1},
           {"action", "OpenMutualApp"}},
      Json{{"actkey", "topup"},
           {"title", "Top-up bonus"},
           {"tag", 2},
           {"thumbnail", picture("topup")},
           {"url", "OpenStore"}},
      Json{{"actkey", "wheel"},
           {"title", "Lucky wheel"},
           {"tag", 2},
           {"thumbnail", picture("wheel")},
           {"url", "OpenLuckWheel"},
           {"popup", 1}},
      Json{{"actkey", "qiuqiu"},
           {"title", "QiuQiu weekend"},
           {"tag", 0},
           {"thumbnail", picture("qiuqiu")},
           {"url", server.Url("/page/qiuqiu-weekend")}},
  });
}

Activities::Campaign& CampaignOf(Server& server, Account& player) {
  Activities::Campaign& campaign = server.State<Activities>().byPlayer[player.id];
  if (campaign.firstDay < 0) campaign.firstDay = server.Today();
  return campaign;
}

int StatusOf(const Activities::Campaign& campaign, int day, int today) {
  using enum Activities::DayStatus;
  const std::size_t index = day - 1;
  if (campaign.claimed[index]) return Claimed;
  if (today == 0 || day < today) return Expired;
  return day == today && campaign.done[index] ? Done : ToDo;
}

std::string Amount(int64_t gold) {
  std::string digits = std::to_string(gold);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

Json DayRecord(const Activities::Campaign& campaign, int day, int today) {
  const std::size_t index = day - 1;
  Json record{{"status", StatusOf(campaign, day, today)},
              {"money", {{"icon", "gold"}, {"format_num", Amount(kDayGold[index])}}}};
  if (kDayHorns[index] > 0) {
    record.Set("gift", {{"icon", "horn"}, {"name", std::to_string(kDayHorns[index]) + " horns"}});
  }
  return record;
}

// "2024-05-15 ~ 2024-05-21", by the server's local dates.
std::string CampaignSpan(Server& server, const Activities::Campaign& campaign) {
  constexpr int64_t kSecondsADay = 24 * 60 * 60;
  const int64_t noon = campaign.firstDay * kSecondsADay + kSecondsADay / 2;
  const auto date = [&server](int64_t local) {
    return server.clock().Format("%Y-%m-%d", local - server.clock().UtcOffset(local));
  };
  return date(noon) + " ~ " + date(noon + (Activities::kCampaignDays - 1) * kSecondsADay);
}

}  // namespace

int CampaignToday(Server& server, Account& player) {
  const int64_t day = server.Today() - CampaignOf(server, player).firstDay + 1;
  return day >= 1 && day <= Activities::kCampaignDays ? static_cast<int>(day) : 0;
}

namespace {

// The partner entry's dot: today's reward is still to be earned or claimed. A campaign not yet
// looked at begins on its first day.
int HasRewardToday(Server& server, Account& player) {
  const auto& campaigns = server.State<Activities>().byPlayer;
  const auto found = campaigns.find(player.id);
  if (found == campaigns.end()) return 1;
  const int today = CampaignToday(server, player);
  return today > 0 && !found->second.claimed[today - 1] ? 1 : 0;
}

}  // namespace

void AddActivity(Server& server) {
  server.State<Activities>().events = Events(server);
  server.Extend("Base.init", [&server](Account& player) {
    const int on = server.State<Activities>().greetsAtLogin ? 1 : 0;
    return Json{{"open_status", {{"open_activity", on}, {"open_syslog", on}, {"open_notice", on}}},
                {"reddottips", {{"activity", {{"partner", HasRewardToday(server, player)}}}}}};
  });
  server.OnMethod("Base.activity", [&server](Account&, const Json&) {
    return Json{{"list", server.State<Activities>().events}};
  });

  server.OnMethod("AppGuide.index", [&server](Account& player, const Json&) {
    const Activities::Campaign& campaign = CampaignOf(server, player);
    const int today = CampaignToday(server, player);
    Json days = Json::Object();
    for (int day = 1; day <= Activities::kCampaignDays; ++day) {
      days.Set(std::to_string(day), DayRecord(campaign, day, today));
    }
    return Json{{"today", today},
                {"source_pack", kPartnerApp},
                {"activity_time", CampaignSpan(server, campaign)},
                {"list", days}};
  });
  // The partner app would tell the server itself; the stand-in counts the visit as the day's play.
  server.OnMethod("AppGuide.goComplete", [&server](Account& player, const Json&) -> Reply {
    const int today = CampaignToday(server, player);
    if (today == 0) return Reply::Error(kRefused, "The campaign has ended.");
    CampaignOf(server, player).done[today - 1] = true;
    return Json::Object();
  });
  server.OnMethod("AppGuide.reward", [&server](Account& player, const Json&) -> Reply {
    Activities::Campaign& campaign = CampaignOf(server, player);
    const int today = CampaignToday(server, player);
    if (today == 0 || !campaign.done[today - 1]) {
      return Reply::Error(kRefused, "Play in the partner app first.");
    }
    if (campaign.claimed[today - 1]) return Reply::Error(kRefused, "Today's reward is claimed.");
    campaign.claimed[today - 1] = true;
    const std::size_t index = today - 1;
    player.gold.Credit(kDayGold[index], "appguide");
    Json answer{{"money", player.gold.balance()}, {"money_add", kDayGold[index]}};
    if (kDayHorns[index] > 0) {
      player.horns += kDayHorns[index];
      answer.Set("horn", player.horns);
      answer.Set("horn_add", kDayHorns[index]);
    }
    return answer;
  });
}

}  // namespace meja::standin
