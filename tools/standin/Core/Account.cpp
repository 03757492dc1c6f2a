#include "standin/Core/Account.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Common/GameType.h"
#include "Http/Data/VipConfig.h"

namespace meja::standin {
namespace {

constexpr int kFirstPlayerId = 100'001;
constexpr int kFirstBotId = 200'001;

struct Bot {
  const char* name;
  int sex;
  int vip;
  int64_t gold;
  int64_t exp;
};

constexpr Bot kBots[] = {
    {"Budi", 1, 0, 48'250'000, 5'400},       {"Siti", 0, 3, 215'800'000, 18'300},
    {"สมชาย", 1, 0, 73'400'000, 2'150},      {"Dewi Lestari", 0, 7, 1'860'000'000, 61'000},
    {"Agus", 1, 1, 96'500'000, 9'800},       {"Nurul", 0, 0, 31'900'000, 1'020},
    {"Wei Ling", 0, 5, 640'300'000, 33'500}, {"Rizky", 1, 0, 54'750'000, 3'300},
    {"มะลิ", 0, 2, 128'000'000, 12'700},      {"Hafiz", 1, 10, 9'425'000'000, 148'000},
    {"Putri", 0, 0, 27'600'000, 480},        {"Joko Santoso", 1, 4, 387'200'000, 26'900},
    {"Aisyah", 0, 0, 62'100'000, 7'250},     {"Niran", 1, 6, 905'000'000, 44'100},
    {"Ratna", 0, 1, 84'900'000, 10'600},     {"Eko", 1, 0, 39'300'000, 1'750},
    {"Farah", 0, 8, 3'270'000'000, 83'400},  {"Bambang", 1, 2, 171'450'000, 15'200},
    {"Kanya", 0, 0, 45'050'000, 4'100},      {"Arjun", 1, 3, 252'600'000, 21'800},
};

// A device's first login: level 1, no VIP, and the gold that a registration gives.
constexpr Start kGuest{"Guest", 200'000, 0, 0, 0, 0, 0, true};
// Rich and senior enough to reach every screen.
constexpr Start kSeasoned{"Guest", 120'000'000, 8'600, 5, 900'000, 900'000, 5, false};
// Another person than the device's guest: poorer, and not as far up the VIP levels.
constexpr Start kMember{"Member", 45'000'000, 3'100, 2, 90'000, 30'000, 2, false};

// A record that grows with experience, and differs a little from game to game; none at 0.

Json RoundsFor(int64_t exp) {
  Json rounds = Json::List();
  if (exp == 0) return rounds;
  for (const GameType game : {GameType::Game99, GameType::GamePoker, GameType::GameGaple}) {
    const int64_t won = exp / (4 * GameId(game));
    rounds.Push({{"gameid", GameId(game)}, {"won_times", won}, {"lost_times", won + exp % 97}});
  }
  return rounds;
}

}  // namespace

void Account::CountVipIn(const std::string& vipCurrency) {
  if (vipCurrency == currency) return;
  const auto sumIn = [&](const std::string& unit, int level) {
    return VipConfig::GetLevel(level).PaySum(unit);
  };
  const int next = std::min(vipMax + 1, VipConfig::MaxLevel);
  const double step = sumIn(currency, next) - sumIn(currency, vipMax);
  const double share = step > 0 ? (paySum - sumIn(currency, vipMax)) / step : 0;
  paySum =
      sumIn(vipCurrency, vipMax) + share * (sumIn(vipCurrency, next) - sumIn(vipCurrency, vipMax));
  payUp = std::max(0.0, sumIn(vipCurrency, next) - paySum);
  currency = vipCurrency;
}

Json Account::VipInfo() const {
  return {{"vip", vip}, {"vipmax", vipMax}, {"currency", currency}, {"payup", payUp}};
}

Json Account::BankInfo() const {
  return {{"secret", bankPassword.empty() ? 0 : 1},
          {"bankmoney", bankMoney},
          {"remainlimit", remainLimit},
          {"transferlimit", transferLimit}};
}

std::string Account::PublicInfo() const {
  return Json{{"name", name},
              {"sex", sex},
              {"avatar", avatarUrl},
              {"gameInfo", rounds},
              {"vipLv", vip},
              {"giftIcon", giftIcon},
              {"giftId", giftId == 0 ? Json() : Json(giftId)}}
      .Dump();
}

Accounts::Accounts(std::string pictureRoot) : pictureRoot_(std::move(pictureRoot)) {
  for (const Bot& bot : kBots) {
    Account& account = Add(kFirstBotId + static_cast<int>(bots_.size()), bot.name);
    account.isBot = true;
    account.sex = bot.sex;
    account.vip = account.vipMax = bot.vip;
    account.gold.Set(bot.gold);
    account.exp = bot.exp;
    account.rounds = RoundsFor(bot.exp);
    bots_.push_back(&account);
  }
  latest_ = unclaimed_ = &AddPlayer();
}

Account& Accounts::LogInGuest(const std::string& device) {
  return Known("guest:" + device, [this]() -> Account& {
    Account* const first = std::exchange(unclaimed_, nullptr);
    return first ? *first : AddPlayer();
  });
}

Account& Accounts::LogInSocial(const std::string& profile, const std::string& name, int sex) {
  return Known("social:" + profile, [&]() -> Account& { return AddMember(name, sex); });
}

Account& Accounts::Known(const std::string& identity, const std::function<Account&()>& make) {
  Account*& account = byIdentity_[identity];
  if (!account) account = &make();
  latest_ = account;
  return *account;
}

Account* Accounts::Find(int id) {
  const auto found = std::ranges::find(all_, id, &Account::id);
  return found == all_.end() ? nullptr : &*found;
}

Account& Accounts::Add(int id, std::string name) {
  return all_.emplace_back(Account{.id = id,
                                   .name = std::move(name),
                                   .avatarUrl = fmt::format("{}{}_0.jpg-small", pictureRoot_, id)});
}

Account& Accounts::AddPlayer() { return AddPlayer(kGuest, ""); }

void Accounts::MakeSeasoned(Account& player) { Begin(player, kSeasoned); }

void Accounts::MakeNew(Account& player) { Begin(player, kGuest); }

Account& Accounts::AddMember(const std::string& name, int sex) {
  Account& member = AddPlayer(kMember, name);
  member.sex = sex;
  return member;
}

Account& Accounts::AddPlayer(const Start& start, const std::string& name) {
  const int number = static_cast<int>(all_.size() - bots_.size());
  Account& player = Add(kFirstPlayerId + number,
                        name.empty() ? fmt::format("{}{}", start.name, number + 1) : name);
  player.sex = 1;
  Begin(player, start);
  return player;
}

void Accounts::Begin(Account& player, const Start& start) {
  player.isNewcomer = start.isNewcomer;
  player.gold.Set(start.gold);
  player.exp = start.exp;
  player.rounds = RoundsFor(player.exp);
  player.vip = player.vipMax = start.vip;
  player.paySum = start.paySum;
  player.payUp =
      start.payUp > 0 ? start.payUp : VipConfig::GetLevel(start.vip + 1).PaySum(player.currency);
  player.horns = player.sortCards = player.remiNotes = player.gapleNotes = start.items;
}

}  // namespace meja::standin
