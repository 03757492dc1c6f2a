/*
 * Turns a server record into a message ready for the bar, with colour markup in its texts.
 * ReadCommon fills what both kinds share, and FromSystem and FromHorn add the type tag and the
 * content. Text written by players goes through Literal first.
 */
#include "Controller/MarqueeMessage.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/GameType.h"
#include "Host/Runtime/Json.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

// What a player wrote shows literally, and on one line.
std::string Literal(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return EscapeMarkup(text);
}

MarqueeMessage ReadCommon(const Json& record) {
  MarqueeMessage message;
  const std::string nick = Literal(record["nick"].Text());
  // An empty nick gets no colour tags, because the bar tests the name for emptiness before it
  // offers the name button.
  message.line.name = nick.empty() || Player().vipLv == 0 ? nick : Format("[FF6B6B]%s[-]", nick);
  message.line.senderId = record["mid"].Int64();
  message.url = record["url"].Text();
  message.delay = record["delay"].Number();
  // The seconds that the text takes to cross the bar. The bar divides by them, so 0 or less keeps
  // the default.
  if (const double speed = record["speed"].Number(); speed > 0) message.speed = speed;
  return message;
}

std::string SeasonResult(const Json& args) {
  // The arguments go by position: the player's name, the place and the reward.
  return Format(
      _txt("恭喜[FFD300]%s[-]获得上赛季的[FFD300]第%s名[-]，奖励[FFD300]%s[-]。新的赛季请继续加油"),
      Literal(args.At(0).Text("0")), args.At(1).Text("0"), args.At(2).Text("0"));
}

std::string HornType(int gameId) {
  const std::string game = GameName(ToGameType(gameId));
  if (!game.empty()) return Format(_txt("[FF7D53]【%s】[-]"), game);
  // An id of 0 gets the general tag silently; any other id without a game name gets the same tag
  // and is logged.
  if (gameId != 0) logError(Format("Lost game type!%d", gameId));
  return _txt("[638AEF]【广播】[-]");
}

}  // namespace

MarqueeMessage MarqueeMessage::FromSystem(const Json& record) {
  MarqueeMessage message = ReadCommon(record);
  message.line.type = _txt("[FFD953]【系统消息】[-]");
  // A season result needs both keys. Any other system text keeps its own markup, unlike a horn's.
  message.line.content = record.Has("no") && record.Has("args")
                             ? SeasonResult(record["args"])
                             : Format("[FB3C3C]%s[-]", record["msg"].Text());
  return message;
}

MarqueeMessage MarqueeMessage::FromHorn(const Json& record) {
  MarqueeMessage message = ReadCommon(record);
  const bool isOwn = message.line.senderId == Player().playerId;
  message.isHorn = true;
  message.line.type = HornType(record["gameid"].Int());
  message.line.content =
      Format(isOwn ? "[51CB4E]%s[-]" : "[FFFFFF]%s[-]", Literal(record["msg"].Text()));
  return message;
}

}  // namespace meja
