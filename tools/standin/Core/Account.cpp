#include "standin/Core/Account.h"

#include <fmt/format.h>

#include <algorithm>

#include "Common/GameType.h"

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

// A record that grows with experience, and differs a little from game to game.
Json RoundsFor(int64_t exp) {
  Json rounds = Json::List();
  for (const GameType game : {GameType::Game99, GameType::GamePoker, GameType::GameGaple}) {
    const int64_t won = exp / (4 * GameId(game));
    rounds.Push({{"gameid", GameId(game)}, {"won_times", won}, {"lost_times", won + exp % 97}});
  }
  return rounds;
}

}  // namespace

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
  latest_ = &AddPlayer();
}

Account& Accounts::LogIn(const std::string& identity) {
  if (byIdentity_.empty()) byIdentity_[identity] = latest_;
  Account*& account = byIdentity_[identity];
  if (!account) account = &AddPlayer();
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

// Rich and senior enough to reach every screen.
Account& Accounts::AddPlayer() {
  const int number = static_cast<int>(all_.size() - bots_.size());
  Account& player = Add(kFirstPlayerId + number, fmt::format("Guest{}", number + 1));
  player.sex = 1;
  player.gold.Set(120'000'000);
  player.exp = 8'600;
  player.rounds = RoundsFor(player.exp);
  player.vip = player.vipMax = 5;
  player.paySum = 900'000;
  player.payUp = 900'000;
  player.horns = player.sortCards = player.remiNotes = player.gapleNotes = 5;
  return player;
}

}  // namespace meja::standin
