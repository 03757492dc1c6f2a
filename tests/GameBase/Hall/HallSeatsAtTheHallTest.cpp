// The seats and the players without seats of both banker halls, as a player meets them there.
#include "Game99H/ScriptedHall.h"
#include "GameBase/Hall/HallSeats.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

// Each typed test runs once for each banker hall, with the message types and command numbers taken
// from that hall. The helpers deliver the server's pushes through Hear, so the hall's own handlers
// do the work. Members are reached through this because the base class depends on the template
// parameter.
template <class Hall>
class HallSeatsAtTheHall : public ScriptedHall<Hall> {
 protected:
  using Base = ScriptedHall<Hall>;

  void SitsDown(const typename Base::UserInfo& player, bool isNewBanker = false) {
    // The sit-down push is a type of the hall itself, whereas the stand-up push below is shared by
    // both.
    typename Hall::SomeSitDownPushMsg push;
    *push.mutable_user_info() = player;
    push.set_is_newbanker(isNewBanker ? 1 : 0);
    this->Hear(Base::kCommands.sitDownPush, push);
    this->Advance(0.5s);
  }

  void StandsUp(int64_t uid, int seatId) {
    SomeStandUpPushMsg push;
    push.set_uid(uid);
    push.set_seat_id(seatId);
    this->Hear(Base::kCommands.standUpPush, push);
    this->Advance(0.5s);
  }

  HallSeats& seats() { return this->hall().seats(); }

  static std::string Seat(int seatId) { return "PlayerSeat_" + std::to_string(seatId); }
};

TYPED_TEST_SUITE(HallSeatsAtTheHall, BankerHalls);

TYPED_TEST(HallSeatsAtTheHall, ASeatOpensThePlayersBoxAndAnEmptyOneAsksForItself) {
  this->Join(this->Room({this->Other(2), this->Other(5)}));
  this->Advance(2.5s);
  this->Tap(this->Seat(2));
  this->Advance(0.5s);
  EXPECT_TRUE(this->IsShown("UserBox/Props"));
  this->Back();
  this->Advance(0.5s);
  EXPECT_FALSE(this->IsShown("UserBox"));

  this->Tap(this->Seat(3));
  // The tap on the empty seat sends one request for seat 3. The player sits only with the push
  // that follows.
  const int sitDown = TestFixture::kCommands.sitDown;
  ASSERT_EQ(this->server.Count(sitDown), 1);
  EXPECT_EQ(this->server.template Last<game99h::SitDownReqMsg>(sitDown).seat_id(), 3);

  this->SitsDown(this->Me(3));
  EXPECT_EQ(this->seats().GetMySeatId(), 3);
  EXPECT_EQ(Games().GetMySeat()->player().seatId, 3);
  // The other empty seats are hidden while the player sits and return once he stands up. Without a
  // seat, his own info panel counts as his seat.
  EXPECT_FALSE(this->IsShown(this->Seat(4)));
  this->StandsUp(Player().playerId, 3);
  EXPECT_EQ(Games().GetMySeat(), &this->seats().ownInfo());
  EXPECT_TRUE(this->IsShown(this->Seat(4)));
  this->Leave();
  this->ExpectNothingLeft();
}

TYPED_TEST(HallSeatsAtTheHall, AFullRoomListsThoseWithoutSeatsAboveTheTable) {
  std::vector<typename TestFixture::UserInfo> players;
  // Seats 1 to 6 are filled and the house dealer holds seat 0, so six players are counted and not
  // seven.
  for (int seatId = 1; seatId <= 6; ++seatId) players.push_back(this->Other(seatId));
  this->Join(this->Room(players));
  this->Advance(2.5s);
  EXPECT_EQ(Games().GetAllNoNilSeat().size(), 6u) << "the house dealer is no player";
  EXPECT_EQ(this->Label("NoSeatUsers/Num"), "24");
  // The push carries the new total, so 31 replaces the 24 and is not added to it.
  typename TypeParam::UpdateNoSeatUserCntPushMsg count;
  count.set_nosetat_cnt(31);
  this->Hear(TestFixture::kCommands.noSeatCount, count);
  EXPECT_EQ(this->Label("NoSeatUsers/Num"), "31");
  this->Shot(Format("hall-%s-full-room", GameCode(TypeParam::kGame)));

  this->Tap("NoSeatUsers");
  this->Advance(0.4s);
  const int ask = TestFixture::kCommands.noSeatList;
  ASSERT_EQ(this->server.Count(ask), 1);
  typename TypeParam::NoSeatUserListRepMsg page;
  constexpr const char* kNames[] = {"Sari", "Wayan", "Somchai", "Rina", "Hendra", "Lek", "Made"};
  for (int index = 0; index < 7; ++index) {
    auto* row = page.add_noseat_user();
    // The second row is the player himself, with his own id and name, since he has no seat either.
    // The others get ids from 8000 up.
    row->set_uid(index == 1 ? Player().playerId : 8000 + index);
    row->set_user_name(index == 1 ? Player().name : kNames[index]);
    row->set_all_momey(500'000 * (index + 1));
    row->set_sex(index % 2);
    row->set_vip_lvl(index == 3 ? 6 : 0);
  }
  // More pages are announced, so a second request would be possible. None may be sent while the
  // seven rows fill the list and nobody scrolls.
  page.set_is_end(false);
  this->Hear(TestFixture::kCommands.noSeatListReply, page);
  this->Advance(0.3s);
  // Rows are named from 1, so the entry with index 6 is Player_7.
  EXPECT_EQ(this->Label("Player_7/PlayerName"), "Made");
  EXPECT_EQ(this->server.Count(ask), 1) << "the rows fill the list";
  this->Shot(Format("hall-%s-no-seat-list", GameCode(TypeParam::kGame)));

  // The back key closes the list before the menu would ask to leave.
  this->Back();
  this->Advance(0.4s);
  EXPECT_FALSE(this->IsShown("PlayerList"));
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.leave), 0);
  // The list is opened again and the table closed a tenth of a second later, to check that closing
  // it early leaves nothing behind.
  this->Tap("NoSeatUsers");
  this->Advance(0.1s);
  Games().Close();
  this->ExpectNothingLeft();
}

using QiuQiuHallSeats = HallSeatsAtTheHall<QiuQiuHall>;

TEST_F(QiuQiuHallSeats, WhatPeersAndTheServerGetWrongChangesNoOtherSeat) {
  // Info that cannot be read costs the player his name but not his seat.
  UserInfo garbled = Other(2);
  garbled.set_user_info("not json");
  UserInfo lost = Other(4);
  // Seat 12 does not exist, so this player is dropped, and seat 4, where he was first put, stays
  // empty.
  lost.set_seat_id(12);
  Join(Room({Me(0), garbled, lost}));
  EXPECT_TRUE(hall().IsBankerMyself());
  EXPECT_EQ(Label("PlayerSeat_2/PlayerName"), "");
  EXPECT_EQ(seats().GetPlayerSeat(4)->player().playerId, 0);

  // A new banker replaces the player with no stand-up first.
  SitsDown(Other(0), /*isNewBanker=*/true);
  EXPECT_FALSE(hall().IsBankerMyself());
  // The player has lost seat 0 to the new banker, so his seat is now 7, the panel with his own
  // info, and the empty seats are offered to him again.
  EXPECT_EQ(seats().GetMySeatId(), 7);
  EXPECT_TRUE(IsShown("PlayerSeat_1/SpaceSeat"));

  // Without a seat, the player's own money reaches the panel.
  game99h::ModifyUserInfoPushMsg modified;
  *modified.mutable_new_info() = Me(0);
  // Me(0) fills in seat 0, which another player holds by now. With -1 the record can be matched by
  // the player's id alone, so his panel gets the money and the banker's seat keeps its holder.
  modified.mutable_new_info()->set_seat_id(-1);
  modified.mutable_new_info()->set_user_money(4'321'000);
  Hear(GameServerCmd::User_Info_Modify, modified);
  EXPECT_EQ(Label("PlayerSeat_7/LbChips"), Figures("4,321,000"));
  EXPECT_EQ(seats().GetPlayerSeat(0)->player().playerId, UidAt(0));
}

}  // namespace
}  // namespace meja
