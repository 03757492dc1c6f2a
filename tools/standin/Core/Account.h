// What the stand-in knows of its players: those who log in, and the bots who keep them company.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Runtime/Json.h"
#include "standin/Core/Ledger.h"

namespace meja::standin {

struct Account {
  // Counts the VIP sums in another currency, at the same place between two levels.
  void CountVipIn(const std::string& vipCurrency);
  // The `vipinfo` and `bank` records, as several answers carry them.
  Json VipInfo() const;
  Json BankInfo() const;
  // The JSON text that seats carry as `user_info`.
  std::string PublicInfo() const;

  int id = 0;  // `mid` over HTTP, `uid` on the socket.
  bool isBot = false;
  // Made this run as a new player: no friends, mail or bets from before, and on the first day of
  // the registration reward.
  bool isNewcomer = false;
  std::string name;
  int sex = 0;  // 1 male, 0 female.
  std::string avatarUrl;
  std::string token;            // Of the latest login.
  std::string language = "en";  // Of the latest request: what the stand-in's texts are written in.

  Ledger gold;
  int64_t exp = 0;
  Json rounds = Json::List();  // Won and lost, by game.

  int vip = 0;
  int vipMax = 0;
  std::string currency = "IDR";  // Of the VIP sums.
  double paySum = 0;
  double payUp = 0;  // Still to pay for the next VIP level.

  int64_t bankMoney = 0;
  std::string bankPassword;  // Its digest; empty for none.
  int64_t remainLimit = 1'000'000;
  int64_t transferLimit = 100'000;

  int horns = 0;
  int sortCards = 0;
  int remiNotes = 0;
  int gapleNotes = 0;
  int nobleDays = -1;  // -1: the noble gift was never bought.
  int giftId = 0;      // The gift that is worn; 0 for none.
  std::string giftIcon;
};

// What a new player's account holds. Its sums are in IDR.
struct Start {
  const char* name;  // Followed by a number where the player has none.
  int64_t gold;
  int64_t exp;
  int vip;
  double paySum;
  double payUp;  // 0: the sum of the next VIP level.
  int items;     // Of each kind.
  bool isNewcomer;
};

// Accounts are never removed, so a reference to one stays good.
class Accounts {
 public:
  explicit Accounts(std::string pictureRoot);

  // The account of a device, made at its first login as a new player. The first device gets the
  // account that Latest() names before any login.
  Account& LogInGuest(const std::string& device);
  // The account of a social profile, made at its first login under that name: an account of its
  // own, never a device's.
  Account& LogInSocial(const std::string& profile, const std::string& name, int sex);
  // Whoever logged in last; before any login, the account that the first guest will get.
  Account& Latest() { return *latest_; }
  Account* Find(int id);
  // Turns a player who has not played yet into one rich and senior enough to reach every screen:
  // VIP 5, level 17, 120M gold, with friends, mail and bets from before.
  void MakeSeasoned(Account& player);
  // And back to a player who has not played yet, as a device's first login makes him.
  void MakeNew(Account& player);

  const std::vector<Account*>& bots() const { return bots_; }
  // Players and bots.
  std::deque<Account>& all() { return all_; }
  const std::string& pictureRoot() const { return pictureRoot_; }

 private:
  Account& Add(int id, std::string name);
  Account& AddPlayer();
  Account& AddMember(const std::string& name, int sex);
  Account& AddPlayer(const Start& start, const std::string& name);
  static void Begin(Account& player, const Start& start);
  Account& Known(const std::string& identity, const std::function<Account&()>& make);

  std::string pictureRoot_;
  std::deque<Account> all_;
  std::vector<Account*> bots_;
  std::map<std::string, Account*> byIdentity_;
  Account* latest_ = nullptr;
  Account* unclaimed_ = nullptr;  // The first guest's.
};

}  // namespace meja::standin
