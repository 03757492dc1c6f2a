/*
 * Turns the server's JSON into the records that the tournament screens show, with defaults for
 * several fields, and works out the match to recommend, the titles and the mail texts.
 */
#include "Controller/Tournament/TournamentRecords.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr int64_t kTopGroupFrom = 100'000'000;
constexpr int64_t kMiddleGroupAbove = 20'000'000;
constexpr auto kDefaultNick = "Quokka";
// A value may hold later placeholders, so unchecked filling could grow without bound.
constexpr std::size_t kLongestMail = 8192;

// From template 1.
constexpr TextKey kMailTemplates[] = {
    TextKey{"[0F2768]你参加的{1}已解散，报名费用已返回您的账户，请注意查收[-]"},
    TextKey{"[0F2768]你参加的{1}已退赛，报名费用已返回您的账户，请注意查收[-]"},
    TextKey{"[0F2768]你上赛季排名为：{1}，奖励为：{2}。奖励已发放，请注意查收[-]"},
    TextKey{"[0F2768]你上赛季的赛季积分为：{1}，排名为：{2}，已为您保留了{3}积分到本赛季。"
            "新的赛季请继续努力[-]"},
    TextKey{"[0F2768]你上赛季的赛季积分为：{1}，排名为：{2}，新的赛季请继续努力[-]"},
};

// Searches on from behind each inserted value, so a value that contains its own placeholder isn't
// filled again. The length is checked before a replacement, so the last one may carry the text
// past kLongestMail.
void Fill(std::string& text, const std::string& placeholder, const std::string& value) {
  for (auto at = text.find(placeholder); at != text.npos && text.size() < kLongestMail;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

MatchRow MatchRow::From(const Json& row) {
  return {.title = row["title"].Text(),
          .player = row["player"].Int(),
          .price = ReadAmount(row["price"], 0),
          .icon = row["icon"].Text(),
          .lvl = row["lvl"].Int()};
}

Standing Standing::From(const Json& record) {
  return {.rank = record["rank"].Text(kUnranked),
          .reward = record["reward"].Text(),
          .point = record["point"].Text("0"),
          .season = record["season"].Int(1)};
}

RankRow RankRow::From(const Json& row) {
  // A row without a mid is taken to be the player's own.
  const int64_t mid = row["mid"].Int64(Player().playerId);
  return {.mid = mid,
          .avatar = Player().GetAvatarUrl(mid, row["fbuid"].Text()),
          .sex = row["sex"].Int(),
          .rank = row["rank"].Int(),
          .rankText = EscapeMarkup(row["rank"].Text("0")),
          .nick = EscapeMarkup(row["nick"].Text(kDefaultNick)),
          .point = row["point"].Text("0"),
          .reward = row["reward"].Text("0")};
}

int GetGroup(int64_t money) {
  // The bounds differ: 100,000,000 is already group 3, while 20,000,000 is still group 1 and
  // 20,000,001 is group 2.
  return money >= kTopGroupFrom ? 3 : money > kMiddleGroupAbove ? 2 : 1;
}

void PutRecommendedFirst(std::vector<MatchRow>& rows, int64_t money) {
  const int group = GetGroup(money);
  // A list shorter than the group, an empty one included, stays as it is; the rotation would
  // otherwise run past its end.
  if (std::ssize(rows) < group) return;
  // Moves one row and keeps the order of the rest: for group 3, A B C D becomes C A B D.
  std::rotate(rows.begin(), rows.begin() + group - 1, rows.begin() + group);
}

std::string SeasonTitle(int64_t season) { return Format("S%sx", season); }

std::string PointsText(int points) { return Format(_txt("%s积分"), numberFormat(points)); }

std::string MailText(const Json& mail) {
  const int number = mail["tmpl"].Int();
  // Numbers start at 1, so 3 picks kMailTemplates[2]. With 0 or a number past the table, the
  // mail's own msg is used.
  std::string text = number >= 1 && number <= std::ssize(kMailTemplates)
                         ? _txt(kMailTemplates[number - 1])
                         : Format("[0F2768]%s[-]", mail["msg"].Text());
  int place = 0;
  for (const Json& value : mail["val"].Items()) {
    // The first value fills {1}. It is escaped before the highlight is put around it, so that only
    // the highlight acts as markup.
    Fill(text, Format("{%d}", ++place), Format("[EF2F16]%s[-]", EscapeMarkup(value.Text())));
  }
  return text;
}

}  // namespace meja
