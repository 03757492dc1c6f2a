// Chat and props at the Gaple table: what peers write is believed only from the seat that holds
// them, and shown literally.
#include "Common/Functions.h"
#include "GameBase/TalkPushes.h"
#include "GameGaple/ScriptedGaple.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

class GapleTalk : public ScriptedGaple {
 protected:
  // Delivers the line under the same message id that the player's own chat goes out with, as the
  // last step of the test below reads it.
  void Says(const RoomChatPayload& payload) {
    Hear(gaple::CLIENT_MSGGAPLE_USER_CHAT, talk_pushes::Chat(payload));
  }
};

TEST_F(GapleTalk, ALineCountsOnlyFromTheSeatThatHoldsItsSender) {
  Join(UsualRoom());
  struct Case {
    int seatId;
    int64_t playerId;
  };
  // In turn: seat 1 with the uid of seat 0 (9100 instead of 9101), seat 1 with no uid, and a real
  // uid at seats 7 and -1, which a table of four does not have.
  for (const Case line : {Case{1, UidAt(0)}, Case{1, 0}, Case{7, UidAt(1)}, Case{-1, UidAt(1)}}) {
    Says({.msgContent = "Hai",
          .senderId = line.seatId,
          .senderName = "Dewi",
          .playerId = line.playerId});
    EXPECT_FALSE(IsShown("PropLayer/Message")) << line.seatId << " " << line.playerId;
  }
  Says(
      {.msgContent = "[ff0000]Halo", .senderId = 1, .senderName = "Mallory", .playerId = UidAt(1)});
  // Seat and uid agree now, so the line shows, and its bracketed colour code must stay plain text.
  EXPECT_EQ(Label("PropLayer/Message"), "[ff0000]Halo") << "literally";
  Shot("gaple-chat");
  Advance(4s);

  Games().GetCurrentGame()->SendInformation(0, "Ayo", std::nullopt);
  ASSERT_NO_FATAL_FAILURE(
      talk_pushes::ExpectOwnChat(server.Last<ChatMsgPushMsg>(gaple::CLIENT_MSGGAPLE_USER_CHAT),
                                 kOwnSeat, Player().playerId, "Ayo"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(GapleTalk, APropGoesToTheSeatAndTheSendersGoldFollows) {
  Join(UsualRoom());
  CurrentGame& table = *Games().GetCurrentGame();
  table.SendToPlayer(/*propId=*/2, /*count=*/3, /*seatId=*/1, /*propType=*/0);
  talk_pushes::ExpectPropAsked(server.Last<GivePropReqMsg>(gaple::CLIENT_MSGGAPLE_REQUEST_FACEPROP),
                               UidAt(1), 1, 3, 500);

  // This prop goes the other way, from seat 1 to the player. The 900,000 is the sender's new
  // total, not a change: it replaces the 1,900,000 that seat 1 sat down with.
  Hear(gaple::SERVER_MSGGAPLE_REP_FACEPROP, talk_pushes::Prop(UidAt(1), 1, kOwnSeat, 2, 900'000));
  Advance(3s);
  EXPECT_EQ(table.GetPlayerSeat(1)->player().playerMoney, 900'000);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
