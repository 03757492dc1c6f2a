/*
 * Pins the wire format: command ids, fixed enum numbers, protobuf bytes and the JSON texts of room
 * relays and chat. The tests compare with literal numbers and texts, so a changed field number or
 * key fails here even if writer and reader still agree with each other.
 */
#include <gtest/gtest.h>

#include <set>

#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServer99.pb.h"
#include "Net/Proto/RoomServerPoker.pb.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

using namespace std::string_literals;

TEST(Protocol, NoTwoGamesShareACommandId) {
  std::set<int> taken;
  for (const auto* commands :
       {game99::RoomServer99Cmd_descriptor(), poker::RoomServerPokerCmd_descriptor()}) {
    for (int i = 0; i < commands->value_count(); ++i) {
      const int id = commands->value(i)->number();
      SCOPED_TRACE(commands->value(i)->name());
      // The set spans both enums, so a number used twice within one game fails too.
      EXPECT_TRUE(taken.insert(id).second);
      // Between the shared room commands and the lobby's.
      EXPECT_GT(id, GameServerCmd::CancelMatch_Res);
      EXPECT_LT(id, GameServerCmd::Heart_Beat_Req);
    }
  }
}

TEST(Protocol, KeepsTheNumbersThatTheServiceFixes) {
  EXPECT_EQ(ERROR_GAME_HAS_OVER, 4106);
  EXPECT_EQ(KICKOUT_SERVER_RETIRED, 515);
  EXPECT_EQ(SHOW_CONT_13POND, 6);
  EXPECT_EQ(game99::USER_STATE_WAITOTHER, 8);
  EXPECT_EQ(poker::USER_STATE_WAITOTHER, 8);

  LoginLobbyReqMsg login;
  login.set_uid(7);
  login.set_client_vsn(191);
  login.set_usr_lvl(2);
  login.set_money(uint64_t{1} << 35);
  login.set_vip_lvl(0);
  // The varints hold 7 bits a byte, lowest first: 191 is 63 + 128, hence bf 01, and 2^35 is five
  // empty groups and a 1. The last field is written although it is zero. The s suffix keeps that
  // final zero byte, which a plain C string would lose.
  EXPECT_EQ(login.SerializeAsString(),
            "\x08\x07\x10\xbf\x01\x18\x02\x20\x80\x80\x80\x80\x80\x01\x28\x00"s);
}

TEST(Protocol, AnErrorCodeOfANewerServerArrivesAsItIs) {
  ErrorPushMsg error;
  // 0x88 gives 8 and 0x27 gives 39 * 128, together 5000.
  ASSERT_TRUE(error.ParseFromString("\x08\x88\x27"));
  EXPECT_EQ(error.error_code(), 5000);
}

TEST(Protocol, ARelayIsReadOnlyWhenItAddsAFriend) {
  const RoomRelay relay{.fromUid = 1001, .fromId = 0, .toId = 3};
  const std::string text = R"({"type":"AddFirend","fromUid":1001,"fromId":0,"toId":3})";
  EXPECT_EQ(WriteRoomRelay(relay), text);
  EXPECT_EQ(ReadRoomRelay(text), relay);
  // A missing id and one of the wrong kind both read as -1, since 0 is a valid id.
  EXPECT_EQ(ReadRoomRelay(R"({"type":"AddFirend","toId":[]})"),
            (RoomRelay{.fromId = -1, .toId = -1}));
  for (const char* other : {R"({"type":"Wave","fromId":0,"toId":3})", "[]", "{", ""}) {
    EXPECT_FALSE(ReadRoomRelay(other)) << other;
  }
}

TEST(Protocol, ChatNamesASentenceOnlyWhenOneWasChosen) {
  RoomChatPayload chat{
      .msgContent = "hi", .senderId = 2, .senderName = "Ayu", .sex = 1, .playerId = 1001};
  const std::string typed =
      R"({"expressionId":0,"msgContent":"hi","senderId":2,"senderName":"Ayu","sex":1,)"
      R"("playerId":1001})";
  EXPECT_EQ(WriteRoomChatPayload(chat), typed);
  EXPECT_EQ(ReadRoomChatPayload(typed), chat);
  // Sentence 0 is a choice, so it must survive the round trip and stay distinct from no sentence,
  // whose key is left out.
  chat.sentenceId = 0;
  EXPECT_EQ(ReadRoomChatPayload(WriteRoomChatPayload(chat)), chat);
  EXPECT_FALSE(ReadRoomChatPayload("\"hi\""));
}

}  // namespace
}  // namespace meja
