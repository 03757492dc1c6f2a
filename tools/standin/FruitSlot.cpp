// The fruit slot beside the tables: the rates of its bets in the login answer, and one spin a
// call. A spin takes its bet from the player's gold and pays each played line whose three
// symbols are alike; three winning lines or more make a fruit plate.
#include <algorithm>
#include <array>

#include "standin/Core/Server.h"
#include "standin/FruitSlot.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr int kSymbols = 8;
constexpr int kLinesForAPlate = 3;
// What a line of three alike pays, as a multiple of the bet, by symbol.
constexpr int64_t kPays[kSymbols] = {2, 3, 4, 5, 6, 8, 10, 20};
constexpr int kLineChoices[] = {1, 3, 5, 8};
// Each line's cells, row by row from the top left, in the order in which the client numbers lines.
constexpr int kLines[8][3] = {{3, 4, 5}, {0, 1, 2}, {6, 7, 8}, {0, 4, 8},
                              {2, 4, 6}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}};

std::array<int, 9> Draw(Server& server) {
  auto& script = server.State<FruitSlotScript>();
  std::array<int, 9> icons{};
  if (!script.icons.empty()) {
    icons = script.icons.front();
    script.icons.pop_front();
    for (int& icon : icons) icon = std::clamp(icon, 1, kSymbols);
    return icons;
  }
  for (int& icon : icons) icon = server.random().Int(1, kSymbols);
  return icons;
}

Reply Spin(Server& server, Account& player, const Json& params) {
  const int64_t bet = params["bet"].Int64();
  const int lines = params["line"].Int();
  if (bet <= 0 || std::ranges::find(kLineChoices, lines) == std::end(kLineChoices)) {
    return Reply::Error(kRefused, "This bet is not valid.");
  }
  if (!player.gold.Debit(bet, "fruit slot bet")) {
    return Reply::Error(kRefused, "You do not have enough gold.");
  }
  const std::array<int, 9> icons = Draw(server);
  Json hitIcons = Json::Object();
  for (int cell = 0; cell < 9; ++cell) {
    hitIcons.Set(std::to_string(cell / 3 + 1) + std::to_string(cell % 3 + 1), icons[cell]);
  }
  Json hitLines = Json::List();
  int64_t reward = 0;
  int won = 0;
  for (int line = 0; line < lines; ++line) {
    const auto [a, b, c] = kLines[line];
    if (icons[a] != icons[b] || icons[b] != icons[c]) continue;
    hitLines.Push(line + 1);
    reward += bet * kPays[icons[a] - 1];
    ++won;
  }
  if (reward > 0) player.gold.Credit(reward, "fruit slot win");
  return Json{{"money", player.gold.balance()},
              {"hit_icons", hitIcons},
              {"hit_lines", hitLines},
              {"isfruit", won >= kLinesForAPlate ? 1 : 0},
              {"reward", reward},
              {"sum_rate", reward / bet}};
}

}  // namespace

void AddFruitSlot(Server& server) {
  server.Extend("User.login",
                Json::Parse(R"({"other": {"slotFruit": {"betRate": [1, 2, 5, 10]}}})"));
  server.OnMethod("Slot.fruitBegin", [&server](Account& player, const Json& params) {
    return Spin(server, player, params);
  });
}

}  // namespace meja::standin
