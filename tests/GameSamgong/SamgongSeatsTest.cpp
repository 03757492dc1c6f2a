// The Samgong seats: the ring that turns the player to the bottom past the place under the dealer,
// the house seat beside it, taking a seat without a carry-in, the quick-pay offers, the VIP report,
// the seats' looks, and the pushes that name no seat or leave out the experience.
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "GameBase/TalkPushes.h"
#include "GameSamgong/DealerSeat.h"
#include "GameSamgong/ScriptedSamgong.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

using samgong::DealerSeat;

// Counts what a hand is asked to do.
struct CountingHand : SeatHand {
  void SyncPokerCards() override { ++shown; }
  void Release() override { ++released; }
  void OperateSure() override { ++marked; }
  int shown = 0, released = 0, marked = 0;
};

class SamgongSeats : public ScriptedSamgong {
 protected:
  static constexpr int kPlaceUnderTheDealer = 3;
  static constexpr int64_t kMinCarry = 20'000;

  // The seat's widget: seat ids pass over the place under the dealer.
  static std::string Seat(int seatId, std::string_view part = {}) {
    const int place = seatId < kPlaceUnderTheDealer ? seatId : seatId + 1;
    return Format(part.empty() ? "PlayerSeat_%s" : "PlayerSeat_%s/%s", place, part);
  }
  static Vec2 PlaceOf(int seatId) { return Games().GetPlayerSeat(seatId)->GetPosition(); }
  // How high the prefab lays that place, at the top of the stage; the places beside it lie 100
  // lower.
  static constexpr double kUnderTheDealerY = 265;
  static DealerSeat& House() { return dynamic_cast<DealerSeat&>(*Games().GetPlayerSeat(kHouse)); }

  static samgong::LoginRoomSuccessRepMsg RoomWith(const std::vector<samgong::UserInfo>& players) {
    samgong::LoginRoomSuccessRepMsg room = Room(players);
    room.set_min_carry(kMinCarry);
    return room;
  }

  // Watches an empty table and keeps where each seat stands.
  std::vector<Vec2> WatchAnEmptyTable() {
    Sync(RoomWith({ScriptedSamgong::House()}));
    std::vector<Vec2> places;
    for (int seatId = 0; seatId < kSeats; ++seatId) places.push_back(PlaceOf(seatId));
    return places;
  }

  // Enters, and lets the seats come to rest.
  void Sync(const samgong::LoginRoomSuccessRepMsg& room) {
    Join(room);
    Advance(1.5s);
  }

  void SitsDown(const samgong::UserInfo& player) {
    samgong::SomeSitDownPushMsg push;
    *push.mutable_user_info() = player;
    Hear(samgong::SERVER_MSG_SAM_RSP_SITDOWN, push);
  }

  void Changes(const samgong::UserInfo& player) {
    samgong::ModifyUserInfoPushMsg push;
    *push.mutable_new_info() = player;
    Hear(GameServerCmd::User_Info_Modify, push);
  }

  void Tips(int64_t uid, int seatId, int64_t money) {
    Hear(GameServerCmd::Give_Tip_Res, talk_pushes::Tip(uid, seatId, 1'000, money));
  }
};

TEST_F(SamgongSeats, TheRingTurnsTheShorterWayPastThePlaceUnderTheDealer) {
  const struct {
    int seat;
    int passes;   // A seat that goes the whole way round...
    bool viaTop;  // ...past the place under the dealer, or not.
  } kCases[] = {
      {4, 2, true},   // 4 > 3: forward, so seat 2 climbs over the top to where seat 5 was.
      {2, 5, false},  // 2 <= 3: backward, seat 5 comes down the right side to position 3.
      {0, 0, false},  // At the bottom already: nothing moves.
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.seat);
    const std::vector<Vec2> places = WatchAnEmptyTable();
    CountingHand houseHand;
    House().SetHandPoker(houseHand);

    SitsDown(Me(c.seat));
    bool wentOverTheTop = false;
    for (int step = 0; step < 10; ++step) {
      Advance(0.1s);
      wentOverTheTop |= PlaceOf(c.passes).y > kUnderTheDealerY - 30;
      if (step == 4) {
        EXPECT_EQ(houseHand.shown, 0) << "the house hand waits for the seats";
      }
    }
    EXPECT_EQ(wentOverTheTop, c.viaTop);
    Advance(0.5s);
    for (int k = 0; k < kSeats; ++k) {
      EXPECT_EQ(PlaceOf((c.seat + k) % kSeats), places[k]) << "position " << k;
    }
    // The house hand goes while the seats move, and shows again a second later.
    EXPECT_EQ(houseHand.released, c.seat == 0 ? 0 : 1);
    EXPECT_EQ(houseHand.shown, c.seat == 0 ? 0 : 1);
    EXPECT_TRUE(IsShown(Seat(c.seat, "PlayerPhoto")));
    if (c.seat == 4) Shot("samgong-seats-turned");
    Leave();
  }
}

TEST_F(SamgongSeats, ASeatedPlayerSeesNoEmptySeatsAndSeesThemAgainWhenStoodUp) {
  Sync(RoomWith({ScriptedSamgong::House(), Other(0), Me(4)}));
  Advance(1.5s);
  for (const int empty : {1, 2, 3, 5}) {
    EXPECT_FALSE(TryTap(Widget(Seat(empty)))) << "seat " << empty << " is turned edge-on";
  }
  const Vec2 turned = PlaceOf(1);
  HearStandUp(Player().playerId, 4);
  Advance(0.5s);
  EXPECT_EQ(PlaceOf(1), turned) << "the ring does not turn back";
  EXPECT_TRUE(TryTap(Widget(Seat(1))));
  EXPECT_EQ(server.Last<samgong::UserSitDownReqMsg>(samgong::CLIENT_MSG_SAM_REQUEST_SIT).seat_id(),
            1);
}

TEST_F(SamgongSeats, ATapSitsDownWithoutACarryOrOffersQuickPay) {
  const auto offers = Watch<QuickPayScreen>();
  Sync(RoomWith({ScriptedSamgong::House(), Other(0)}));
  Tap(Widget(Seat(5)));
  const auto request = server.Last<samgong::UserSitDownReqMsg>(samgong::CLIENT_MSG_SAM_REQUEST_SIT);
  EXPECT_EQ(request.seat_id(), 5);
  EXPECT_TRUE(request.has_auto_sit());
  EXPECT_EQ(request.auto_sit(), 0);
  EXPECT_FALSE(IsShown("BtnSitdown")) << "no carry-in box";
  EXPECT_TRUE(offers->empty());

  // Short of the room's minimum: an offer, and no request.
  Player().money = kMinCarry - 1;
  Tap(Widget(Seat(5)));
  EXPECT_EQ(server.Count(samgong::CLIENT_MSG_SAM_REQUEST_SIT), 1);
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->back().scene, PaymentScene::Fastpay_SamgongSitdown);

  // Stood up by the server with that gold: the bankrupt offer.
  samgong::UserInfo me = Me(5);
  me.set_user_money(kMinCarry - 1);
  SitsDown(me);
  Advance(1.5s);
  HearStandUp(Player().playerId, 5);
  ASSERT_EQ(offers->size(), 2u);
  EXPECT_EQ(offers->back().scene, PaymentScene::Fastpay_SamgongBankrupt);
}

TEST_F(SamgongSeats, AHigherVipLevelIsReportedUntilTheSeatHasIt) {
  Sync(UsualRoom());
  const int level = Player().vipLv;
  Player().vipLv = level + 2;
  Bus().Publish(EventMessage::Update_Player);
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), 2);
  EXPECT_EQ(Label(Seat(kOwnSeat, "ChipsCarry/LbChips")), numberString(Player().money));

  Changes(Me());
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), 2);
}

// Gold that comes or goes away from the table (a reward claimed, a purchase) shows on the own
// seat at once, for the seat shows the whole gold; another seat keeps its own.
TEST_F(SamgongSeats, TheOwnSeatShowsGoldThatChangedAwayFromTheTable) {
  Sync(UsualRoom());
  const std::string other = Label(Seat(1, "ChipsCarry/LbChips"));
  Player().money += 250'000;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Label(Seat(kOwnSeat, "ChipsCarry/LbChips")), numberString(Player().money));
  EXPECT_EQ(Games().GetMySeat()->player().playerMoney, Player().money);
  EXPECT_EQ(Label(Seat(1, "ChipsCarry/LbChips")), other);
}

TEST_F(SamgongSeats, OnlyThePlayersInTheGameAreDrawnOpaque) {
  const struct {
    samgong::EUserState state;
    double alpha;
  } kCases[] = {
      {samgong::USER_STATE_WAIT, 0.5},   {samgong::USER_STATE_READY, 0.5},
      {samgong::USER_STATE_CHOICING, 1}, {samgong::USER_STATE_MAKESURE, 1},
      {samgong::USER_STATE_SETTLE, 1},
  };
  std::vector<samgong::UserInfo> players{ScriptedSamgong::House()};
  for (int seatId = 0; seatId < 5; ++seatId) players.push_back(Other(seatId, kCases[seatId].state));
  Sync(RoomWith(players));
  for (int seatId = 0; seatId < 5; ++seatId) {
    EXPECT_EQ(Widget(Seat(seatId, "Figure")).Alpha(), kCases[seatId].alpha) << seatId;
  }
  EXPECT_EQ(Label(Seat(1, "ChipsCarry/LbChips")), Figures("1.9M"))
      << "the whole gold, with no carry";
  Shot("samgong-seats-watching");
}

TEST_F(SamgongSeats, ABetFliesFromTheSeatToItsChip) {
  Sync(UsualRoom());
  StartsGame();
  Bets(1, 2'000);
  EXPECT_TRUE(IsShown(Seat(1, "FlyingChip")));
  EXPECT_FALSE(IsShown(Seat(1, "ChipsBeting")));
  Advance(0.4s);
  EXPECT_FALSE(IsShown(Seat(1, "FlyingChip")));
  EXPECT_TRUE(IsShown(Seat(1, "ChipsBeting")));
  EXPECT_EQ(Label(Seat(1, "ChipsBeting/LbChips")), "2K");
  for (const int seatId : {0, kOwnSeat, 4}) Bets(seatId, 5'000);
  Advance(0.4s);
  Shot("samgong-seats-bets");
  EXPECT_EQ(Label(Seat(1, "ChipsCarry/LbChips")), numberString(Other(1).user_money() - 2'000));
  Bets(kHouse, 2'000);  // The house seat takes no bet.
  Bets(5, 2'000);       // Nor an empty one.
  EXPECT_FALSE(IsShown(Seat(5, "FlyingChip")));
}

TEST_F(SamgongSeats, TheHouseSeatAnswersItsOwnIdOnlyAndTakesItsResult) {
  Sync(UsualRoom());
  EXPECT_EQ(Games().GetAllNoNilSeat().size(), 4u) << "the house is no player's seat";
  EXPECT_NE(Games().GetMySeat(), Games().GetPlayerSeat(kHouse));
  EXPECT_EQ(Games().GetPlayerSeat(kHouse)->player().playerId, kHouseUid);
  for (const int none : {-1, 6, 7, 8, 10}) EXPECT_EQ(Games().GetPlayerSeat(none), nullptr) << none;

  StartsGame();
  Deals();
  auto result = Result(-5'000);
  EndsGame(result);
  const int64_t houseGain = result.user_info(result.user_info_size() - 1).add_money();
  ASSERT_GT(houseGain, 0);
  EXPECT_EQ(House().addMoney(), houseGain);
  EXPECT_EQ(House().cards().pokerType, samgong::CARD_TYPE_SAMGONG);
  EXPECT_EQ(House().cards().pokerPoint, 10);
  House().PlayWinEffect();
  Advance(0.6s);
  EXPECT_EQ(Label("DealerLayer/DealSeat/GoldAnimat"), "+" + numberFormat(houseGain));
}

TEST_F(SamgongSeats, AnOwnRecordWithoutExperienceKeepsTheExperience) {
  Player().exp = 48'000;
  Player().level = 7;
  Sync(UsualRoom());  // The own record has no exp_info, and neither has the sit-down after a
                      // stand-up.
  HearStandUp(Player().playerId, kOwnSeat);
  SitsDown(Me());
  Changes(Me());
  EXPECT_EQ(Player().exp, 48'000);
  EXPECT_EQ(Player().level, 7);

  samgong::UserInfo me = Me();
  me.mutable_exp_info()->set_add_exp(10);
  me.mutable_exp_info()->set_all_exp(48'010);
  Changes(me);
  EXPECT_EQ(Player().exp, 48'010);
}

TEST_F(SamgongSeats, OnlyASeatedPlayerWithTheRoomsTipTipsTheDealer) {
  const auto offers = Watch<QuickPayScreen>();
  Sync(WatchedRoom());
  Tap("IconLove");
  EXPECT_TRUE(Sees(_txt("旁观玩家不能给小费！")));
  Advance(2.5s);
  EXPECT_FALSE(Sees(_txt("旁观玩家不能给小费！"))) << "the notice closes itself";

  SitsDown(Me());
  Advance(1.5s);
  Player().money = Config().tipLimit - 1;
  Tap("IconLove");
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->back().scene, PaymentScene::Fastpay_Tips);
  Player().money = Config().tipLimit;
  Tap("IconLove");
  EXPECT_EQ(server.Count(GameServerCmd::Give_Tip_Req), 1);
  EXPECT_EQ(offers->size(), 1u);
}

TEST_F(SamgongSeats, ATipFromASeatThatDoesNotExistIsIgnored) {
  Sync(UsualRoom());
  const std::string gold = Label(Seat(1, "ChipsCarry/LbChips"));
  for (const int seatId : {-1, 6, 7, 8}) Tips(UidAt(1), seatId, 5'000);
  Frame();
  EXPECT_EQ(Label(Seat(1, "ChipsCarry/LbChips")), gold);

  Tips(UidAt(1), 1, 5'000);
  EXPECT_EQ(Label(Seat(1, "ChipsCarry/LbChips")), "5K");
  Advance(5s);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
