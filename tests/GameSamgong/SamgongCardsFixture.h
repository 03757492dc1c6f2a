// The Samgong card layer on its own, with a ring of six seats that binds its hands and a house
// seat, at a table that stands for one and is never entered. The test gives the seats the hands
// that the table's handlers would, and reads what the cards show.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Common/Functions.h"
#include "Game99/Game99Rules.h"
#include "GameBase/Seats/RingSeats.h"
#include "GameSamgong/PokerControl.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerSamgong.pb.h"
#include "Support/HeardSounds.h"
#include "Support/StandInTable.h"
#include "Support/TableSheet.h"
#include "Support/TableTest.h"

namespace meja::samgong {

// The house seat as the dealer's side of the table would hold it.
struct TestHouse final : HandSeat {
  int64_t HandPlayerId() const override { return playerId; }
  SeatState HandStatus() const override { return status; }
  const SeatCards& HandCards() const override { return cards; }
  int64_t HandResult() const override { return result; }
  bool HandIsSelf() const override { return false; }

  int64_t playerId = 70'009;
  SeatState status = SeatState::Choosing;
  SeatCards cards;
  int64_t result = 0;
};

class SamgongCards : public TableTest {
 protected:
  using Codes = std::vector<int>;
  static constexpr int kHouse = 9;
  static constexpr int kOther = 1;  // At position 1: the player sits at seat 0.
  static constexpr int kPlaces = 6;

  static constexpr int Code(int suit, int rank) { return suit * 256 + rank; }

  void SetUp() override {
    TableTest::SetUp();
    heard = HeardSounds::Listen();
    sheet = TableSheet("#2a5a3c");
    seatLayer = viewMgr().CreatePrefab("FullView", sheet);
    for (int place = 0; place < kPlaces; ++place) {
      const Node seat = viewMgr().CreatePrefab("RingSeatView", seatLayer);
      seat.SetName(Format("PlayerSeat_%d", place));
      seat.SetLocalPosition({-400.0 + place * 160, -200});
    }
    pokerLayer = viewMgr().CreatePrefab("SamgongPokerLayer", sheet);
    table = std::make_unique<StandInTable>();
    poker = std::make_unique<PokerControl>(
        *table, pokerLayer, house, kHouse,
        HandEffects{.bust = [this] { effects.push_back("bust"); },
                    .special = [this](const std::string& name) { effects.push_back(name); }});
    seats = std::make_unique<RingOf<RingSeat>>(*table, seatLayer, game99::kRing);
    poker->BindSeats(*seats);
  }

  void TearDown() override {
    poker->Close();
    seats->Close();
    Frame();
    EXPECT_EQ(gameMgr().TakenCount("Poker"), 0u) << "every card goes back to its pool";
    poker.reset();
    seats.reset();
    table.reset();
    viewMgr().CloseView(sheet, true);
    TableTest::TearDown();
  }

  static SeatRecord Seated(int seatId, const Codes& codes, int type = CARD_TYPE_NONE,
                           int point = 0) {
    return {.playerId = 9100 + seatId,
            .seatId = seatId,
            .status = SeatState::Choosing,
            .playerMoney = 1'000'000,
            .cards = SeatCards{.pokerCount = static_cast<int>(codes.size()),
                               .pokerType = type,
                               .pokerPoint = point,
                               .pokerValue = codes},
            .publicInfo = PlayerPublicInfo{.name = "Dewi"}.ToString()};
  }
  static SeatRecord Me(const Codes& codes, int type = CARD_TYPE_NONE, int point = 0) {
    SeatRecord record = Seated(0, codes, type, point);
    record.playerId = meja::Player().playerId;
    record.publicInfo = meja::Player().ToString();
    return record;
  }

  // The table sync: the player at seat 0, another at seat 1, the house with its own cards.
  void Sync(const SeatRecord& me, const SeatRecord& other, const Codes& houseCodes = {}) {
    house.cards = {.pokerValue = houseCodes};
    seats->SyncSeatPlayers(std::vector<SeatRecord>{me, other});
    poker->GetHandPoker(kHouse).SyncPokerCards();
    Advance(0.1s);
  }

  // As the seats take a card push before the deal: the whole hand, its type and points.
  void Take(int seatId, const Codes& whole, int type = CARD_TYPE_NORMAL, int point = 0) {
    SeatCards& cards = seatId == kHouse ? house.cards : seats->GetPlayerSeat(seatId)->cards();
    cards.pokerValue = whole;
    cards.pokerType = type;
    cards.pokerPoint = point;
  }
  static DealEntry Entry(int seatId, Codes newCards, int handSize, int64_t playerId = 0) {
    return {.playerId = playerId,
            .seatId = seatId,
            .newCards = std::move(newCards),
            .handSize = handSize};
  }
  static int64_t MyId() { return meja::Player().playerId; }

  PokerHand& Own() { return poker->GetHandPoker(0); }
  PokerHand& Other() { return poker->GetHandPoker(kOther); }
  PokerHand& House() { return poker->GetHandPoker(kHouse); }
  static Node CardOf(const PokerHand& hand, int n) { return hand.card(n).sprite(); }
  static int CardsShown(const PokerHand& hand) {
    int shown = 0;
    for (int n = 1; n <= kMostCards; ++n) shown += CardOf(hand, n).IsActive() ? 1 : 0;
    return shown;
  }
  static bool FaceUp(const PokerHand& hand, int n) { return CardOf(hand, n).Get("faceUp").Bool(); }
  static double XOf(const PokerHand& hand, int n) { return CardOf(hand, n).LocalPosition().x; }
  int Heard(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(heard->effects, sound));
  }

  std::shared_ptr<HeardSounds> heard;
  std::unique_ptr<StandInTable> table;
  Node sheet;
  Node seatLayer;
  Node pokerLayer;
  TestHouse house;
  std::unique_ptr<PokerControl> poker;
  std::unique_ptr<RingOf<RingSeat>> seats;
  std::vector<std::string> effects;
};

}  // namespace meja::samgong
