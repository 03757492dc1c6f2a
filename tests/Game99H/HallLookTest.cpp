// How both banker halls look through a round in a full room: each phase in a shot, the bets lying
// on their areas clear of the areas' texts, and the labels of the seats at the stage's edges kept
// on the stage.
#include <set>

#include "Controller/Dialog/Room/AccountCtrl.h"
#include "Game99H/ScriptedHall.h"
#include "GameBase/Hall/AreaBetRules.h"
#include "Host/Scene/Geometry.h"

namespace meja {
namespace {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  bool Meets(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Holds(const Box& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }
};

Box Around(Vec2 centre, Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
          centre.y + size.y / 2};
}

Box BoxOf(Node node) { return Around(node.Position(), node.Size()); }

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
             << ")";
}

template <class Hall>
class HallLook : public ScriptedHall<Hall> {
 protected:
  using Base = ScriptedHall<Hall>;
  using Duration = ClientTest::Duration;
  static constexpr bool kIsQiuQiu = Hall::kGame == GameType::Game99H;
  static constexpr int kOwnSeat = 4;
  static constexpr Duration kLegs = kIsQiuQiu ? 7.05s : 8.05s;

  void Shot(std::string_view phase) {
    this->Advance(1ms);
    this->ClientTest::Shot(Format("hall-%s-look-%s", GameCode(Hall::kGame), phase));
  }

  // Every seat taken, the player on a seat at the left edge, and a crowd without seats.
  typename Base::Login FullRoom(int tableState, int countDown) {
    std::vector<typename Base::UserInfo> players;
    for (int seat = 1; seat <= 6; ++seat) {
      players.push_back(seat == kOwnSeat ? this->Me(seat) : this->Other(seat));
    }
    auto room = this->Room(players, tableState, countDown);
    room.set_nosetat_cnt(86);
    return room;
  }

  void BetsOwn(int area, int64_t money, int64_t areaTotal) {
    this->Tap(money == 5'000 ? "BtnBet_2" : "BtnBet_3");
    this->Tap(Format("Area_%d", area));
    typename Hall::BetMoneyRepMsg answer;
    answer.set_bet_area(area);
    answer.set_bet_money(money);
    answer.set_bet_ret(1);
    answer.set_user_money(Player().money - money);
    answer.set_allbet_money(areaTotal);
    answer.set_ownbet_money(money);
    answer.set_remain_bet(1'900'000);
    this->Hear(this->kCommands.betResult, answer);
  }

  // Bets from the seats and from the crowd on every area.
  void OthersBet() {
    const std::pair<int, int64_t> bets[] = {
        {1, 10'000}, {2, 50'000}, {3, 5'000}, {5, 100'000}, {6, 1'000}};
    for (int round = 0; round < 2; ++round) {
      for (const auto& [seat, money] : bets) {
        typename Hall::SomeOneBetPushMsg push;
        push.set_uid(this->UidAt(seat));
        push.set_seat_id(seat);
        push.set_bet_money(money);
        push.set_bet_area((seat + round) % 4 + 1);
        push.set_allbet_money(400'000);
        push.set_user_money(2'000'000);
        this->Hear(this->kCommands.someoneBet, push);
      }
    }
    typename Hall::NoSeatUserBetPushMsg crowd;
    for (int area = 1; area <= 4; ++area) {
      auto& bet = *crowd.add_bet_info();
      bet.set_area_id(area);
      bet.set_all_money(61'000 * area);
      bet.set_bet_users(9);
      bet.set_allbet_money(480'000 + 61'000 * area);
    }
    this->Hear(this->kCommands.noSeatBet, crowd);
  }

  // Areas 2 and 4 beat the banker: seats at both edges, the player and the crowd win there, and a
  // seat at the right edge hits the pool.
  typename Base::Lottery Result() {
    auto result = Base::Result();
    result.set_add_momey(15'000);
    Base::DealsHands(result);
    const std::pair<int, int64_t> winners[] = {{1, 2'400'000}, {6, 3'000'000}, {kOwnSeat, 10'000}};
    for (const int area : {2, 4}) {
      auto& outcome = *result.mutable_winarea_info(area - 1);
      outcome.set_area_momey(6'000'000);
      for (const auto& [seat, win] : winners) {
        auto& winner = *outcome.add_winuser_info();
        winner.set_uid(seat == kOwnSeat ? Player().playerId : this->UidAt(seat));
        winner.set_seatid(seat);
        winner.set_win_momey(win);
        winner.set_add_momey(win / 2);
        winner.set_all_momey(3'000'000);
      }
      auto& crowd = *outcome.add_winuser_info();
      crowd.set_uid(7777);
      crowd.set_seatid(-1);
      crowd.set_win_momey(150'000);
      crowd.set_add_momey(75'000);
    }
    result.mutable_winarea_info(0)->set_win_money(-5'000);
    result.mutable_winarea_info(1)->set_win_money(10'000);
    result.mutable_winarea_info(2)->set_win_money(-10'000);
    auto& pot = *result.mutable_hit_pot()->add_pot_info();
    pot.set_area_id(2);
    pot.set_allot_chips(1'200'000);
    pot.set_pot_chips(7'600'000);
    pot.set_looker_add_chips(300'000);
    auto& hit = *pot.add_user_info();
    hit.set_uid(this->UidAt(1));
    hit.set_seatid(1);
    hit.set_win_momey(12'345'000);
    hit.set_all_momey(3'900'000);
    result.mutable_hit_pot()->set_pot_chips(7'600'000);
    if constexpr (!kIsQiuQiu) {
      for (const int seat : {3, 5}) {
        auto& loser = *result.add_lose_info();
        loser.set_uid(this->UidAt(seat));
        loser.set_seatid(seat);
        loser.set_totoal_lose(60'000);
        for (const int area : {1, 3}) {
          auto& lost = *loser.add_lose_info();
          lost.set_area_id(area);
          lost.set_lose_money(30'000);
        }
        loser.set_all_money(1'900'000);
      }
    }
    return result;
  }

  // The chips that lie on area `area`, each one's box.
  std::vector<Box> ChipsOn(const Box& area) {
    const double side = 46 * AreaBetRules{}.chipScale;
    std::vector<Box> chips;
    for (const Node& chip : this->Widget("ChipsLayer").Children()) {
      if (!chip.IsShown()) continue;
      const Vec2 centre = chip.Position();
      if (centre.x >= area.left && centre.x <= area.right)
        chips.push_back(Around(centre, {side, side}));
    }
    return chips;
  }

  // Lets `span` pass, and meanwhile checks that what rises over the seats at both edges of the
  // stage, the gains and the pool's payouts, stays on it.
  void Watch(Duration span) {
    for (Duration passed{}; passed < span; passed += 50ms) {
      for (const int seat : {1, 6}) {
        for (const char* label : {"GoldAnimat", "hitBigwin"}) {
          const std::string path = Format("PlayerSeats/PlayerSeat_%d/%s", seat, label);
          if (!this->IsShown(path) || this->Widget(path).Alpha() < 0.5) continue;
          risen_.insert(path);
          ExpectOnStage(path);
        }
      }
      this->Advance(std::min<Duration>(50ms, span - passed));
    }
  }

  std::set<std::string> risen_;

  void ExpectOnStage(const std::string& path) {
    // The world's origin is the stage's centre.
    const Box stage{-kStageSize.x / 2, -kStageSize.y / 2, kStageSize.x / 2, kStageSize.y / 2};
    EXPECT_TRUE(stage.Holds(BoxOf(this->Widget(path)))) << path << " " << BoxOf(this->Widget(path));
  }
};

TYPED_TEST_SUITE(HallLook, BankerHalls);

TYPED_TEST(HallLook, ARoundInAFullRoom) {
  Player().money = 120'000'000;
  this->Join(this->FullRoom(TypeParam::TABLE_STATE_WAITING, 3));
  this->Advance(2.5s);
  this->Shot("waiting");

  this->StartsGame(3);
  this->Advance(1.2s);
  this->Shot("dealing");
  this->Advance(1.5s);
  this->StartsBetting(12);
  this->BetsOwn(1, 5'000, 405'000);
  this->BetsOwn(3, 10'000, 410'000);
  this->BetsOwn(3, 10'000, 420'000);
  this->OthersBet();
  this->Advance(1s);
  this->Shot("betting");

  // Every bet lies whole on its area, between its hand and its own bet, clear of every text.
  for (int area = 1; area <= 4; ++area) {
    const Box field = BoxOf(this->Widget(Format("Area_%d", area)));
    const std::vector<Box> chips = this->ChipsOn(field);
    EXPECT_GE(chips.size(), 2u) << "area " << area;
    const std::string totals = Format("ChipsTotal_%d/", area);
    for (const Box& chip : chips) {
      EXPECT_TRUE(field.Holds(chip)) << "area " << area << " " << chip;
      for (const std::string& text : {totals + "AllNumber", totals + "MyNumber",
                                      Format("PokerMark/Poker_%d/PokerScore", area)}) {
        if (!this->IsShown(text)) continue;
        EXPECT_FALSE(chip.Meets(BoxOf(this->Widget(text)))) << text << " " << chip;
      }
    }
  }

  // The areas keep clear of the gifts beside the side seats' photos.
  for (int seat = 1; seat <= 6; ++seat) {
    const Box gift = BoxOf(this->Widget(Format("PlayerSeats/PlayerSeat_%d/IconGift", seat)));
    for (int area = 1; area <= 4; ++area) {
      EXPECT_FALSE(gift.Meets(BoxOf(this->Widget(Format("Area_%d", area)))))
          << "seat " << seat << " area " << area;
    }
  }

  this->EndsRound(this->Result());
  this->Watch(1.2s);
  this->Shot("opening");
  // The legs start once the hands are open, at Samgong after the losers have paid in; they last a
  // second each, and at Samgong only the winners' leg runs.
  constexpr typename TestFixture::Duration kPayIn = TestFixture::kIsQiuQiu ? 0s : 1s;
  this->Watch(TestFixture::kLegs - kPayIn - 1.5s);
  this->Shot("opened");
  this->Watch(0.55s);
  if constexpr (!TestFixture::kIsQiuQiu) {
    this->Shot("pay-in");
    this->Watch(1s);
  }
  const std::vector<int> legs = TestFixture::kIsQiuQiu ? std::vector{1, 2, 3} : std::vector{3};
  for (const int leg : legs) {
    this->Shot(Format("leg-%d", leg));
    this->Watch(leg == 1 ? 0.85s : 1s);
  }
  for (const char* path :
       {"PlayerSeats/PlayerSeat_1/GoldAnimat", "PlayerSeats/PlayerSeat_6/GoldAnimat",
        "PlayerSeats/PlayerSeat_1/hitBigwin"}) {
    EXPECT_TRUE(this->risen_.contains(path)) << path;
  }
  if (!Module<AccountCtrl>().IsOpen()) {
    this->AdvanceUntil([] { return Module<AccountCtrl>().IsOpen(); }, 6s);
  }
  this->Shot("popup");
  this->Advance(4s);
  this->Leave();
  this->ExpectNothingLeft();
}

// While the player banks, his plate and the rounds he has left stand beside his hand, not on it.
TYPED_TEST(HallLook, TheBankersPlateLeavesHisHandClear) {
  std::vector<typename TestFixture::UserInfo> players{this->Me(0)};
  for (const int seat : {1, 2, 3, 5, 6}) players.push_back(this->Other(seat));
  auto room = this->Room(players, TypeParam::TABLE_STATE_WAITING, 3);
  room.clear_user_info();
  for (const auto& player : players) *room.add_user_info() = player;
  room.set_bank_show_flag(2);
  room.set_banker_index(3);
  this->Join(room);
  this->StartsGame(3, 2);
  this->Advance(2.8s);
  this->StartsBetting(12);
  this->Advance(1s);
  this->Shot("banking");
  ASSERT_TRUE(this->IsShown("BankerInfo"));
  std::vector<Box> pieces;
  for (const Node& piece : this->Widget("PokerMark/Poker_0").Children()) {
    const std::string name = piece.Name();
    if (!piece.IsShown() || name == "PokerPointer" || name == "PokerScore" || name == "Special") {
      continue;
    }
    pieces.push_back(BoxOf(piece));
  }
  EXPECT_EQ(pieces.size(), TestFixture::kIsQiuQiu ? 4u : 3u);
  const Box plate = BoxOf(this->Widget("PlayerSeat_0/PlayerName"));
  const Box rounds = BoxOf(this->Widget("BankerInfo"));
  for (const Box& piece : pieces) {
    EXPECT_FALSE(piece.Meets(plate)) << piece << " " << plate;
    EXPECT_FALSE(piece.Meets(rounds)) << piece << " " << rounds;
  }
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
