// The network's faults stay within what a server could send.
#include <gtest/gtest.h>

#include <string>

#include "Net/NetPacket.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Soak/Weather.h"
#include "Support/OnlineTest.h"

namespace meja::soak {
namespace {

class SoakWeather : public OnlineTest {
 protected:
  Dice dice{11};
  Weather weather{server, dice};
};

// Repeating a field of a push that is nearly as long as a frame carries would give a body that no
// frame can carry; the push still reaches the client, changed within that bound or not at all.
TEST_F(SoakWeather, AMutatedPushNeverGrowsPastWhatAFrameCarries) {
  SignIn();
  // A room chat that no room hears; the stand-in sends it, so the weather meets it.
  ChatMsgPushMsg chat;
  chat.set_chat_msg(std::string(NetPacket::kLongestMessage - 8, 'a'));
  ASSERT_LE(chat.ByteSizeLong(), NetPacket::kLongestMessage);

  weather.Set(1000);  // Every push meets a fault.
  for (int push = 0; push < 300 && !HasFailure(); ++push) {
    server.Push(server.account(), GameServerCmd::RoomChat_Msg_Push, chat);
    Advance(20ms);
  }
  weather.Set(0);
  Advance(20s);
  EXPECT_TRUE(server.IsConnected());
}

}  // namespace
}  // namespace meja::soak
