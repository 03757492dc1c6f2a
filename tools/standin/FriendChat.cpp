// Private chat: held lines, the receive flag, and bots that answer their friends.
#include "standin/FriendChat.h"

#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Core/Wording.h"
#include "standin/Friends.h"

namespace meja::standin {
namespace {

constexpr int kReceive = 1;
constexpr int kFriendMessage = 1;
constexpr double kAnswerSeconds = 2;
constexpr std::size_t kMostText = 200;

// In English; each player reads them in his own language.
constexpr const char* kAnswers[] = {
    "Hi! Good luck at the tables today.",  "Ha ha, I just lost a big pot at QiuQiu.",
    "Come and join me, I'm in the lobby.", "Thanks for the gift! I'll send you one tomorrow.",
    "Sorry, I was away. What's up?",
};

}  // namespace

void FriendChat::Send(const Account& from, Account& to, std::string text) {
  // Every line enters the held list first, even when the receiver takes chat, so Deliver has a
  // single source and older lines go out ahead of this one.
  held_[to.id].push_back({from.id, server_.clock().UnixSeconds(), std::move(text)});
  if (IsReceiving(to)) return Deliver(to);
  OfflineMsgTips tip;
  tip.set_msg_type(kFriendMessage);
  server_.Push(to, GameServerCmd::Offline_MsgPush, tip);
}

void FriendChat::SetReceiving(Account& player, bool isOn) {
  receiving_[player.id] = isOn;
  if (isOn) Deliver(player);
}

// The flag alone is not enough: it outlasts a connection until the next login resets it, so a
// player who left with it on must also be found online.
bool FriendChat::IsReceiving(const Account& player) const {
  const auto found = receiving_.find(player.id);
  return found != receiving_.end() && found->second && server_.IsOnline(player);
}

std::size_t FriendChat::HeldFor(const Account& player) const {
  const auto found = held_.find(player.id);
  return found == held_.end() ? 0 : found->second.size();
}

// Checks the connection but not the receive flag, so callers settle the flag first. For an offline
// player the lines stay held for a later call.
void FriendChat::Deliver(Account& player) {
  std::vector<Line>& lines = held_[player.id];
  if (lines.empty() || !server_.IsOnline(player)) return;
  ChatpPushMsg push;
  for (const Line& line : lines) {
    // Groups lines by sender, in the order of each sender's first line: held lines from 7, 9 and 7
    // become two entries, 7 with two messages and 9 with one.
    MsgArry* sender = nullptr;
    for (MsgArry& known : *push.mutable_chat_msg()) {
      if (known.send_uid() == line.from) sender = &known;
    }
    if (!sender) {
      sender = push.add_chat_msg();
      sender->set_send_uid(line.from);
    }
    MsgInfo* info = sender->add_msg_info();
    info->set_msg_time(line.time);
    info->set_msg_cont(line.text);
    info->set_msg_type(kFriendMessage);
  }
  lines.clear();
  server_.Push(player, GameServerCmd::FriendChat_Msg_Push, push);
}

void AddFriendChat(Server& server) {
  FriendChat& chat = server.State<FriendChat>();
  server.OnCommand<SetChatMsgFlagReqMsg>(
      GameServerCmd::ChatMsg_FlagReq, [&chat](Account& player, const auto& request) {
        chat.SetReceiving(player, request.recv_flag() == kReceive);
      });
  server.OnLobbyLogin([&chat, &server](Account& player) {
    // Drops the flag of an earlier connection, so lines wait until this client asks for them; the
    // tip below tells it that some do.
    chat.SetReceiving(player, false);
    if (chat.HeldFor(player) == 0) return;
    OfflineMsgTips tip;
    tip.set_msg_type(kFriendMessage);
    server.Push(player, GameServerCmd::Offline_MsgPush, tip);
  });
  server.OnCommand<ChatReqMsg>(
      GameServerCmd::FriendChat_Msg_Req, [&server, &chat](Account& player, const auto& request) {
        Account* to = server.accounts().Find(request.recv_uid());
        // Friendship is read from the sender's own list. An unknown receiver or a stranger ends
        // the request with no answer.
        if (!to || !server.State<FriendBook>().AreFriends(player, *to)) return;
        chat.Send(player, *to, request.msg_cont().substr(0, kMostText));
        if (!to->isBot) return;
        const char* answer = kAnswers[server.random().Int(0, std::size(kAnswers) - 1)];
        // The answer goes through Send, not through this command, so it follows the receive flag
        // as it stands two seconds later and sets off no further answer.
        server.After(kAnswerSeconds, [&chat, &player, to, answer] {
          chat.Send(*to, player, Reword(answer, player.language));
        });
      });
}

}  // namespace meja::standin
