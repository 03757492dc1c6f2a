// Sends the chat panel's lines and expressions, and shows those of the table at their seats.
#pragma once

#include "GameBase/TableControl.h"

namespace meja {

struct ChatRules {
  int request = GameServerCmd::RoomChat_Msg_Req;
  int push = GameServerCmd::RoomChat_Msg_Push;
  SpectatorRule spectators = SpectatorRule::Toast;
  // What the player without a seat is told, where the rule tells him.
  TextKey refusal = TextKey{"旁观玩家不能发言！"};
};

class ChatControl : public TableControl {
 public:
  ChatControl(TableCtrl& table, Node layer, ChatRules rules);

  // The player's own line shows when it comes back from the server, like everybody else's; where
  // the rules keep a spectator's chat local, his shows at once on his screen alone.
  void SendInformation(int expressionId, const std::string& text, std::optional<int> sentenceId);

 private:
  void OnChatHandler(std::string_view payload);
  void ShowOwnLine(int expressionId, const std::string& text);
  Task PlayExpression(int id, Vec2 seat);
  Task ShowBubble(std::string line, Vec2 seat);
  void OnClose() override;

  ChatRules rules_;
  Node layer_;
};

}  // namespace meja
