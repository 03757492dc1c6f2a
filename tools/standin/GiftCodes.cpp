/*
 * Pays gold for gift codes, as the claim type "fanscode" of the shared MoneyRewards state.
 * AddGiftCodes fills the code table and registers Redeem, which finds the code, refuses a used
 * one, records the player and credits the gold. Each code keeps its own record of redeemers in the
 * server's state.
 */
#include "standin/GiftCodes.h"

#include <algorithm>
#include <cctype>

#include "standin/MoneyRewards.h"

namespace meja::standin {
namespace {

// Someone redeemed the single-use code long ago.
constexpr int kEarlierPlayer = 1;

// The table's keys are in capitals, so "fansweek" finds FANSWEEK; a new key must be too.
std::string Capitals(std::string code) {
  std::ranges::transform(code, code.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return code;
}

Reply Redeem(Server& server, Account& player, const Json& params) {
  auto& codes = server.State<GiftCodes>().byCode;
  const auto found = codes.find(Capitals(params["code"].Text()));
  if (found == codes.end()) {
    return Reply::Error(GiftCodes::kUnknown, "There is no such gift code.");
  }
  GiftCodes::Code& code = found->second;
  // A single-use code is spent once anyone has redeemed it, the others once per player: LUCKY7
  // starts with a redeemer and is refused to everyone, while FANSWEEK pays each player once.
  const bool isUsed =
      code.isSingleUse ? !code.redeemedBy.empty() : code.redeemedBy.contains(player.id);
  if (isUsed) return Reply::Error(GiftCodes::kUsed, "This gift code has been used.");
  code.redeemedBy.insert(player.id);
  player.gold.Credit(code.gold, "fanscode");
  return Json{{"reward", code.gold}, {"money", player.gold.balance()}};
}

}  // namespace

void AddGiftCodes(Server& server) {
  auto& codes = server.State<GiftCodes>().byCode;
  codes["MEJA2026"] = {.gold = 50'000};
  codes["FANSWEEK"] = {.gold = 120'000};
  codes["LUCKY7"] = {.gold = 777'000, .isSingleUse = true, .redeemedBy = {kEarlierPlayer}};
  server.State<MoneyRewards>().claimByType["fanscode"] =
      [&server](Account& player, const Json& params) { return Redeem(server, player, params); };
}

}  // namespace meja::standin
