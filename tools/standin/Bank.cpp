// The bank: its password, the safe box, transfers to friends, and the records of both.
#include <algorithm>

#include "Http/Data/VipConfig.h"
#include "standin/Core/Server.h"
#include "standin/Friends.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr int64_t kKeptAfterTransfer = 20'000'000;
constexpr int64_t kHour = 3600;

constexpr char kWrongPassword[] = "The password is wrong.";
constexpr char kTooLittleGold[] = "You do not have enough gold.";

// Each player's records, newest first. They start with a little history that changes no balance.
class Books {
 public:
  explicit Books(Server& server) : server_(server) {}

  Json List(const Account& player, bool transfers) {
    const Book& book = Of(player);
    const std::vector<Json>& records = transfers ? book.transfers : book.safeBox;
    return Json::List({records.rbegin(), records.rend()});
  }

  // `cashChange` is negative for a deposit.
  void AddMove(const Account& player, int64_t cashChange, int hoursAgo = 0) {
    Of(player).safeBox.push_back({{"time", Time(hoursAgo)}, {"money", cashChange}});
  }

  // `amount` is negative for what the player sent.
  void AddTransfer(const Account& player, const Account& other, int64_t amount, int hoursAgo = 0) {
    Of(player).transfers.push_back({{"time", Time(hoursAgo)},
                                    {"mid", amount < 0 ? player.id : other.id},
                                    {"tomid", amount < 0 ? other.id : player.id},
                                    {"other_nick", other.name},
                                    {"money", std::abs(amount)}});
  }

 private:
  struct Book {
    std::vector<Json> safeBox;
    std::vector<Json> transfers;
  };

  Book& Of(const Account& player) {
    const auto [book, isNew] = books_.try_emplace(player.id);
    if (isNew) AddHistory(player);
    return book->second;
  }

  void AddHistory(const Account& player) {
    AddMove(player, -40'000'000, 170);
    AddMove(player, 15'000'000, 75);
    AddMove(player, 25'000'000, 26);
    const std::vector<Account*> friends = server_.State<FriendBook>().FriendsOf(player);
    if (friends.size() < 4) return;
    AddTransfer(player, *friends[3], 8'000'000, 121);
    AddTransfer(player, *friends[0], -2'500'000, 50);
  }

  std::string Time(int hoursAgo) const {
    const Clock& clock = server_.clock();
    return clock.Format("%Y-%m-%d %H:%M", clock.UnixSeconds() - hoursAgo * kHour);
  }

  Server& server_;
  std::map<int, Book> books_;
};

// Serves a method only to whoever knows the password, if one is set.
void OnGuardedMethod(Server& server, std::string method,
                     Reply (*serve)(Server&, Account&, const Json&)) {
  server.OnMethod(std::move(method), [&server, serve](Account& player, const Json& params) {
    const bool isKnown =
        player.bankPassword.empty() || params["password"].Text() == player.bankPassword;
    return isKnown ? serve(server, player, params) : Reply::Error(kRefused, kWrongPassword);
  });
}

Reply CheckPassword(Server&, Account& player, const Json&) { return player.BankInfo(); }

Reply SetPassword(Server&, Account& player, const Json& params) {
  const std::string digest = params["newpwd"].Text();
  if (digest.empty()) return Reply::Error(kRefused, "The new password is missing.");
  player.bankPassword = digest;
  return {};
}

Reply BookMove(Server& server, Account& player, int64_t cashChange) {
  player.bankMoney -= cashChange;
  server.State<Books>().AddMove(player, cashChange);
  return Json{{"money", player.gold.balance()}, {"bankmoney", player.bankMoney}};
}

Reply Deposit(Server& server, Account& player, const Json& params) {
  const int64_t amount = params["money"].Int64();
  if (player.vip <= 0) return Reply::Error(kRefused, "Only a VIP can deposit gold.");
  const bool fits = amount > 0 && amount <= player.gold.balance() - player.remainLimit;
  if (!fits || !player.gold.Debit(amount, "deposit")) return Reply::Error(kRefused, kTooLittleGold);
  return BookMove(server, player, -amount);
}

Reply Withdraw(Server& server, Account& player, const Json& params) {
  const int64_t amount = params["money"].Int64();
  if (amount <= 0 || amount > player.bankMoney || !player.gold.Credit(amount, "withdrawal")) {
    return Reply::Error(kRefused, kTooLittleGold);
  }
  return BookMove(server, player, amount);
}

Reply Transfer(Server& server, Account& player, const Json& params) {
  const auto feePercent = VipConfig::GetLevel(player.vip).serviceCharge;
  if (!feePercent) return Reply::Error(kRefused, "Transfers start at VIP 4.");
  const std::vector<Account*> friends = server.State<FriendBook>().FriendsOf(player);
  const auto receiver = std::ranges::find(friends, params["tomid"].Int(), &Account::id);
  if (receiver == friends.end()) return Reply::Error(kRefused, "This player is not your friend.");
  const int64_t amount = params["tomoney"].Int64();
  if (amount <= 0 || amount < player.transferLimit) {
    return Reply::Error(kRefused, "The amount is too small.");
  }
  const int64_t spare = player.gold.balance() - kKeptAfterTransfer;
  const int64_t fee = amount / 100 * *feePercent + amount % 100 * *feePercent / 100;
  if (amount > spare || fee > spare - amount) {
    return Reply::Error(kRefused, "At least 20M gold must remain after the transfer and its fee.");
  }
  player.gold.Debit(amount, "transfer");
  player.gold.Debit(fee, "transfer fee");
  (*receiver)->gold.Credit(amount, "transfer");
  server.State<Books>().AddTransfer(player, **receiver, -amount);
  return Json{{"money", player.gold.balance()}};
}

}  // namespace

void AddBank(Server& server) {
  OnGuardedMethod(server, "Bank.checkPassword", CheckPassword);
  OnGuardedMethod(server, "Bank.setPassword", SetPassword);
  OnGuardedMethod(server, "Bank.saveMoney", Deposit);
  OnGuardedMethod(server, "Bank.getMoney", Withdraw);
  server.OnMethod("Bank.transfer", [&server](Account& player, const Json& params) {
    return Transfer(server, player, params);
  });
  server.OnMethod("Bank.detail", [&server](Account& player, const Json& params) {
    return Json{{"list", server.State<Books>().List(player, params["type"].Text() == "transfer")}};
  });
}

}  // namespace meja::standin
