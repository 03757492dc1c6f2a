// Horns, and now and then a system message or a bot's horn.
#include "Net/BroadcastType.h"
#include "standin/Core/Server.h"
#include "standin/Core/Wording.h"

namespace meja::standin {
namespace {

constexpr int kNoHorns = 1;
constexpr int kNoText = 2;
constexpr double kNewsInterval = 40;

// In English, like the notices; each player reads them in his own language.
constexpr const char* kBotHorns[] = {"Come and play, the table is still empty!",
                                     "Good luck, everyone!", "Who is free for a game?"};
constexpr const char* kNotices[] = {"Welcome! Play for fun, and take a break now and then.",
                                    "Our staff will never ask for your password."};

void SendHorn(Server& server, const Account& sender, const std::string& text) {
  server.Broadcast(MsgType::SendHorn, {{"mid", sender.id}, {"nick", sender.name}, {"msg", text}});
}

Reply SpendHorn(Server& server, Account& player, const std::string& text) {
  if (player.horns <= 0) return Reply::Error(kNoHorns, "You have no horns left.");
  if (text.empty()) return Reply::Error(kNoText, "A horn needs a text.");
  --player.horns;
  SendHorn(server, player, text);
  return Json{{"horn", player.horns}};
}

// In turn and not at random, so that the news leaves the seeded deals as they are.
void SendNews(Server& server, std::size_t number) {
  const std::size_t round = number / 2;
  if (number % 2 == 0) {
    return server.Broadcast(MsgType::Broadcast, {{"msg", kNotices[round % std::size(kNotices)]}});
  }
  const auto& bots = server.accounts().bots();
  const Account& bot = *bots[round % bots.size()];
  const char* const text = kBotHorns[round % std::size(kBotHorns)];
  // A horn carries a player's words as they stand, so the bot's are put into each language here.
  for (const Account& player : server.accounts().all()) {
    server.Broadcast(player, MsgType::SendHorn,
                     {{"mid", bot.id}, {"nick", bot.name}, {"msg", Reword(text, player.language)}});
  }
}

struct News {
  std::size_t sent = 0;
};

}  // namespace

void AddBroadcasts(Server& server) {
  server.OnMethod("Base.sendHorn", [&server](Account& player, const Json& params) {
    return SpendHorn(server, player, params["msg"].Text());
  });
  server.Every(kNewsInterval, [&server] { SendNews(server, server.State<News>().sent++); });
}

}  // namespace meja::standin
