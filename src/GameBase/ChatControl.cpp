/*
 * Carries chat between the player's panel and the table. A line goes from SendInformation to the
 * server, and OnChatHandler draws whatever the server pushes. An unseated player under the Local
 * rule bypasses the server through ShowOwnLine. Both ways end in PlayExpression or ShowBubble,
 * which borrow a node from a pool, show it for a while and give it back.
 */
#include "GameBase/ChatControl.h"

#include <algorithm>

#include "Controller/Dialog/Room/ChatCtrl.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

constexpr std::string_view kExpressions = "Exp";
constexpr std::string_view kBubbles = "Msg";

constexpr double kBubbleSeconds = 3;
constexpr Vec2 kBubbleOffset{20, 60};
constexpr double kHighestBubble = 250;

}  // namespace

ChatControl::ChatControl(TableCtrl& table, Node layer, ChatRules rules)
    : TableControl(table), rules_(rules), layer_(layer) {
  // The pools exist before the listener is added, since a pushed line draws from them by these
  // names.
  gameMgr().CreatePool(kExpressions, /*initial=*/9, /*maximum=*/50, "Expression");
  gameMgr().CreatePool(kBubbles, /*initial=*/9, /*maximum=*/50, "Message");
  table.AddListener<ChatMsgPushMsg>(rules_.push,
                                    [this](const auto& push) { OnChatHandler(push.chat_msg()); });
  Module<ChatCtrl>().New();
}

void ChatControl::SendInformation(int expressionId, const std::string& text,
                                  std::optional<int> sentenceId) {
  // The local case is settled first, so such a line reaches neither the refusal nor the request.
  if (rules_.spectators == SpectatorRule::Local && !table().IsSeated()) {
    return ShowOwnLine(expressionId, text);
  }
  if (RefusesSpectator(rules_.spectators, rules_.refusal)) return;
  const TableSeat* seat = table().GetSelfSeat();
  ChatMsgPushMsg request;
  // Without a seat the sender's seat is kNoSeat; the name and player id still say who speaks.
  request.set_chat_msg(WriteRoomChatPayload({.expressionId = expressionId,
                                             .msgContent = text,
                                             .senderId = seat ? seat->player().seatId : kNoSeat,
                                             .senderName = Player().GetLongName(),
                                             .sex = Player().sex,
                                             .sentenceId = sentenceId,
                                             .playerId = Player().playerId}));
  Net().Send(rules_.request, request);
}

void ChatControl::OnChatHandler(std::string_view payload) {
  const auto chat = ReadRoomChatPayload(payload);
  // An unreadable payload or a shielded player is dropped here, before anything is drawn or
  // recorded.
  if (!chat || Config().shieldingList.contains(chat->playerId)) return;
  const auto position = table().SenderPosition(chat->playerId, chat->senderId);
  if (!position) return;
  // An id above 0 wins over any text: the expression plays, and nothing enters the chat record.
  if (chat->expressionId > 0) return scope().Run(PlayExpression(chat->expressionId, *position));
  if (chat->msgContent.empty()) return;
  Module<ChatCtrl>().AddRecord(table().SenderName(chat->senderId, chat->senderName),
                               chat->msgContent);
  scope().Run(ShowBubble(chat->msgContent, *position));
}

// Nobody else sees it: the line goes no further than the player's own panel and chat record.
void ChatControl::ShowOwnLine(int expressionId, const std::string& text) {
  const TableSeat* panel = table().GetSelfSeat();
  if (!panel) return;
  const Vec2 position = panel->GetPosition();
  if (expressionId > 0) return scope().Run(PlayExpression(expressionId, position));
  if (text.empty()) return;
  Module<ChatCtrl>().AddRecord(Player().GetLongName(), text);
  scope().Run(ShowBubble(text, position));
}

Task ChatControl::PlayExpression(int id, Vec2 seat) {
  // The check comes before GetPool, so an unknown id takes no node that would have to be given
  // back.
  if (!IsExpression(id)) co_return;
  const Node expression = GetPool(kExpressions, layer_);
  expression.SetSprite(ExpressionSprite(id));
  expression.SetPosition(seat);
  co_await expression.PlayFrame();
  ReleasePool(expression);
}

// The bubble opens towards the middle of the table, and so stays on the screen.
Task ChatControl::ShowBubble(std::string line, Vec2 seat) {
  const Node bubble = GetPool(kBubbles, layer_);
  const bool isMirrored = seat.x >= 0;
  bubble.SetLabel(EscapeMarkup(line));
  bubble.Set("mirrored", isMirrored);
  // The offset runs to the bubble's middle, hence half its width. A bubble 200 wide has a reach of
  // 120: at a seat with x = 300 it stands at 180, at x = -300 it stands at -180. A seat at y = 220
  // would put it at 280, which is capped at 250.
  const double reach = kBubbleOffset.x + bubble.Size().x / 2;
  bubble.SetPosition(
      {seat.x + (isMirrored ? -reach : reach), std::min(seat.y + kBubbleOffset.y, kHighestBubble)});
  co_await Seconds(kBubbleSeconds);
  ReleasePool(bubble);
}

void ChatControl::OnClose() { Module<ChatCtrl>().Close(); }

}  // namespace meja
