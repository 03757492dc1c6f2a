// A signed-in player in the lobby, with the friends dialog at hand and friends to script.
#pragma once

#include <string>
#include <vector>

#include "Common/Functions.h"
#include "Controller/Dialog/Friends/FriendsCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/OnlineTest.h"

namespace meja {

// Base of player ids that tests offset, as in kFirstBot + 20.
inline constexpr int kFirstBot = 200'001;

class FriendsTest : public OnlineTest {
 protected:
  // The seasoned player, for his friends of old.
  FriendsTest() { server.MakeSeasoned(); }

  void Settle() { Advance(400ms); }

  void OpenFriends() {
    Tap("BtnFriends");
    Settle();
  }

  // A "Friend.friends" entry.
  static Json Entry(int64_t id, std::string name, int state = 0, int64_t ante = 0, int vip = 0,
                    int sex = 1) {
    // The fields go by position: id, name, sex, a blank, state, ante, two zeros, vip. State -1 is
    // offline, 0 the hall, and other values are a game's id, such as 14 for GamePoker.
    return Json::List({id, std::move(name), sex, "", state, ante, 0, 0, vip});
  }

  // The interval is Json so that a test can also send none, text or a negative number.
  void ServeFriends(std::vector<Json> entries, Json interval = 30) {
    server.Answer("Friend.friends", {{"qty", 100},
                                     {"refresh_interval", std::move(interval)},
                                     {"list", Json::List(std::move(entries))}});
  }

  void PushChat(int64_t from, std::vector<std::string> lines, int64_t time = 1'700'000'000) {
    ChatpPushMsg push;
    // All lines go under one sender and with one time, so they arrive as a single push.
    MsgArry* sender = push.add_chat_msg();
    sender->set_send_uid(static_cast<int32_t>(from));
    for (std::string& line : lines) {
      MsgInfo* info = sender->add_msg_info();
      info->set_msg_time(time);
      info->set_msg_cont(std::move(line));
    }
    server.Push(GameServerCmd::FriendChat_Msg_Push, push);
    Frame();
  }

  bool IsOpen() { return Module<FriendsCtrl>().IsOpen(); }
};

}  // namespace meja
