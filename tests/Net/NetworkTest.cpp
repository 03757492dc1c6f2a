/*
 * Checks the socket layer from single frames up to a connection that renews itself. The fixture
 * signs in, keeps the raw bodies of MsgSync_Push in heard and clears the server's counts, so that
 * a test counts only its own traffic and reconnects. Pushed bytes are read when Frame() or
 * Advance() runs the client, and heartbeats and reconnects follow the simulated time.
 */
#include "Net/Network.h"

#include "Host/Io/AppConst.h"
#include "Http/Data/GamePlayer.h"
#include "Net/NetPacket.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

using namespace GameServerCmd;
using namespace std::string_literals;

TEST(NetPacket, MatchesFramesWorkedOutByHand) {
  std::string sendMap, receiveMap;
  // Both maps must be one to one, since Peer() inverts them. Seven is odd, so 7 * i + 3 hits each
  // byte value once modulo 256, and 255 - i is its own inverse.
  for (int i = 0; i < 256; ++i) {
    sendMap += static_cast<char>(7 * i + 3);
    receiveMap += static_cast<char>(255 - i);
  }
  const BodyCipher cipher(sendMap, receiveMap);

  // The first two bytes hold the length of the whole frame, 9 for an empty body, and 4097 goes out
  // as 10 01. The byte after it brings the plain body's sum to zero modulo 256: 08 + 01 = 09 gives
  // f7. The map then turns 08 into 7 * 8 + 3 = 59, which is 3b.
  EXPECT_EQ((NetPacket{4097}.Build(cipher)), "\x00\x09UL\x00\x00\x10\x01\x00"s);
  EXPECT_EQ((NetPacket{4122, "\x08\x01"}.Build(cipher)), "\x00\x0bUL\x00\x00\x10\x1a\xf7\x3b\x0a"s);

  // The letters, the version and the room level are not looked at.
  const auto packet = NetPacket::Parse("\x00\x0b--\x07\x07\x10\x03\xab\xf7\xb2"s, cipher);
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->command, 4099);
  EXPECT_EQ(packet->message, "\x08\x4d");

  // The server writes with the inverse of the client's receiving map and reads with the inverse of
  // its sending map; the check byte, of the plain body, is never mapped.
  const BodyCipher server = cipher.Peer();
  EXPECT_EQ((NetPacket{4099, "\x08\x4d"}.Build(server)), "\x00\x0bUL\x00\x00\x10\x03\xab\xf7\xb2"s);
  const auto heard = NetPacket::Parse("\x00\x0bUL\x00\x00\x10\x1a\xf7\x3b\x0a"s, server);
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->message, "\x08\x01");
}

class Socket : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    SignIn();
    Net().ListenRaw(scope, MsgSync_Push,
                    [this](std::string_view body) { heard.emplace_back(body); });
    server.ForgetTraffic();
  }

  static std::string FrameOf(int command, std::string body) {
    const AppConst& settings = Module<AppConst>();
    return *NetPacket{command, body}.Build(
        BodyCipher(settings.sendByteMap, settings.recvByteMap).Peer());
  }

  using Bodies = std::vector<std::string>;
  Bodies heard;
  Scope scope;
};

TEST_F(Socket, ReadsFramesSplitOrJoinedAtAnyByte) {
  const Bodies bodies{"one", "", std::string(300, '\xfe')};
  std::string stream;
  for (const std::string& body : bodies) stream += FrameOf(MsgSync_Push, body);
  // The stream is 12 + 9 + 309 = 330 bytes, so there are 331 cuts. The first and the last push an
  // empty piece beside the whole stream.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    server.PushBytes(stream.substr(0, cut));
    server.PushBytes(stream.substr(cut));
    Frame();
    ASSERT_EQ(std::exchange(heard, {}), bodies) << cut;
  }
}

TEST_F(Socket, DropsBadFramesAndBodiesAndGoesOn) {
  int decoded = 0;
  Net().Listen<BroadcastPushMsg>(scope, Broadcast_Push,
                                 [&](const BroadcastPushMsg&) { ++decoded; });
  std::string damaged = FrameOf(MsgSync_Push, "damaged");
  damaged.back() ^= 1;
  server.PushBytes(damaged);
  // Field 2 claims 127 bytes but nine follow, so the message cannot be decoded. The literal is
  // split because c is a hex digit and would join the escape before it.
  server.Push(Broadcast_Push,
              "\x12\x7f"
              "cut short");
  server.Push(NetworkCmd::Disconnect);
  server.Push(NetworkCmd::Message, FrameOf(MsgSync_Push, "smuggled"));
  server.Push(MsgSync_Push, "sound");
  server.Broadcast(2, Json::Object());
  Frame();

  EXPECT_EQ(heard, Bodies{"sound"});
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(errors().size(), 2u);
  EXPECT_TRUE(Net().IsConnected());
}

TEST_F(Socket, EndsTheConnectionAtALengthBelowTheHeaderAndComesBack) {
  // A length of 8 cannot cover the 9 header bytes, so the start of the next frame is unknown. What
  // came before is delivered, and the rest is dropped with the connection.
  server.PushBytes(FrameOf(MsgSync_Push, "before") + "\x00\x08"s + FrameOf(MsgSync_Push, "lost"));
  Frame();
  EXPECT_FALSE(Net().IsConnected());
  Advance(3.1s);
  server.Push(MsgSync_Push, "after");
  Frame();
  EXPECT_EQ(heard, (Bodies{"before", "after"}));
}

TEST_F(Socket, RecoversFromRandomBytes) {
  Random random(7);
  for (int round = 0; round < 8; ++round) {
    std::string noise(random.Int(1, 70'000), '\0');
    for (char& byte : noise) byte = static_cast<char>(random.Next());
    server.PushBytes(noise);
    // Noise may pose as a frame of up to 65535 bytes whose end does not come. Thirteen seconds
    // leave time for two heartbeats to go unanswered and for a new connection, which starts with
    // an empty stream.
    Advance(13s);
    server.Push(MsgSync_Push, "sound");
    Frame();
    ASSERT_EQ(std::exchange(heard, {}), Bodies{"sound"}) << round;
  }
}

TEST_F(Socket, RefusesABodyThatTheLengthFieldCannotHold) {
  // With 9 header bytes, 65526 makes 65535, the most that two bytes can hold.
  EXPECT_TRUE(Net().Send(MsgSync_Req, std::string(65'526, 'x')));
  EXPECT_FALSE(Net().Send(MsgSync_Req, std::string(65'527, 'x')));
  EXPECT_EQ(server.Count(MsgSync_Req), 1);
  EXPECT_EQ(errors().size(), 1u);
}

TEST_F(Socket, StaysConnectedThroughSilenceAndTimesTheHeartbeat) {
  EXPECT_EQ(Net().GetNetDelay(), 50);
  server.Intercept([](Traffic& traffic) {
    if (traffic.kind == Traffic::Kind::Push) traffic.delay = 0.12;
  });
  AdvanceUntil([&] { return server.Count(Heart_Beat_Req) == 1; }, 3.1s);
  Advance(60ms);
  // The answer is due after 120 ms, so at 60 ms the delay shown is the time waited so far, already
  // above the last value of 50.
  EXPECT_EQ(Net().GetNetDelay(), 60);
  Advance(1s);
  EXPECT_NEAR(Net().GetNetDelay(), 120, 20);

  Advance(60s);
  EXPECT_EQ(server.connectAttempts(), 0);
}

TEST_F(Socket, SendsNoHeartbeatWhileFramesArrive) {
  for (int i = 0; i < 5; ++i) {
    server.Push(Game_Sync_Req);
    Advance(2s);
  }
  EXPECT_EQ(server.Count(Heart_Beat_Req), 0);
}

TEST_F(Socket, RenewsTheConnectionAfterTwoUnansweredHeartbeats) {
  server.Silence(Heart_Beat_Req);
  // Heartbeats go out after about three seconds of silence each. The renewal comes where a third
  // would be due, between 8.9 and 9.2 seconds.
  Advance(8.9s);
  EXPECT_EQ(server.Count(Heart_Beat_Req), 2);
  EXPECT_EQ(server.connectAttempts(), 0);
  Advance(0.3s);
  EXPECT_EQ(server.connectAttempts(), 1);
}

TEST_F(Socket, KeepsTryingAfterACutUntilTheServerIsBack) {
  server.SetReachable(false);
  Advance(10s);
  EXPECT_EQ(server.connectAttempts(), 3);
  EXPECT_FALSE(Net().Send(Get_GoldPool_Req));

  server.SetReachable(true);
  Advance(3s);
  Net().SendPauseMsg();
  EXPECT_EQ(server.Last<HomeMsgFlagReqMsg>().flag(), 1);
  Net().SendResumeMsg();
  EXPECT_EQ(server.Last<HomeMsgFlagReqMsg>().flag(), 2);
}

TEST_F(Socket, LetsASlowConnectFinishButNotAStuckOne) {
  server.SetConnectTime(60);
  server.DropConnection();
  Advance(10s);
  EXPECT_EQ(server.connectAttempts(), 1);

  server.SetConnectTime(5);
  // The stuck attempt must be given up by second 16 after the drop, since the next one takes five
  // and is done by second 21.
  Advance(11s);
  EXPECT_EQ(server.connectAttempts(), 2);
  EXPECT_TRUE(Net().IsConnected());
}

TEST_F(Socket, LogsOutForGood) {
  Player().ClearLogin();
  Advance(20s);
  EXPECT_FALSE(server.IsConnected());
  EXPECT_FALSE(Net().IsConnected());
  EXPECT_EQ(server.connectAttempts(), 0);
}

TEST_F(Socket, AListenerMayCloseItAndTheNextLoginIsKeptAliveAgain) {
  Net().Listen<ErrorPushMsg>(scope, Error_Message_Push, [](const auto&) { Net().Close(); });
  // Both frames arrive together, so closing from the first one's listener must also discard what
  // has already been received.
  server.PushBytes(FrameOf(Error_Message_Push, "") + FrameOf(MsgSync_Push, "too late"));
  Advance(10s);
  EXPECT_EQ(heard, Bodies{});
  EXPECT_EQ(server.connectAttempts(), 0);

  SignIn();
  Advance(4s);
  EXPECT_EQ(server.Count(Heart_Beat_Req), 1);
}

}  // namespace
}  // namespace meja
