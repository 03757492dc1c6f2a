// A signed-in player at a table that only notes what the boxes ask of it.
#pragma once

#include "Common/Destinations/Store.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/FakeGame.h"
#include "Support/OnlineTest.h"

namespace meja {

// Holds its player in a public field that player() returns by reference, so a test can change who
// sits here after a box was opened.
struct FakeSeat : TableSeat {
  const SeatPlayer& player() const override { return holder; }
  Vec2 GetPosition() const override { return {}; }
  Node goGift() const override { return {}; }
  void SetGiftIconSprite(std::string_view) override {}
  void SetGoShielding() override {
    // The list is searched again on each call, so the mark follows both a block and its lifting.
    hasBlockMark = Config().shieldingList.contains(holder.playerId);
  }

  SeatPlayer holder;
  bool hasBlockMark = false;
};

struct FakeTable : FakeGame {
  TableSeat* GetSelfSeat() override { return isSeated ? &own : nullptr; }
  TableSeat* GetPlayerSeat(int seatId) override {
    // An id other than the own one, even one nobody holds, gives the other seat and never null.
    return seatId == own.holder.seatId ? &own : &other;
  }

  void SendSitdown(int seatId, int64_t carry) override {
    sent.push_back(Format("sit at %d with %d", seatId, carry));
  }
  void SendInformation(int expressionId, const std::string& text, std::optional<int> id) override {
    // A missing id is written as -1.
    sent.push_back(Format("chat %d '%s' %d", expressionId, text, id.value_or(-1)));
  }
  void SendToPlayer(int propId, int count, int seatId, int propType) override {
    sent.push_back(Format("prop %d x%d type %d to %d", propId, count, propType, seatId));
  }
  void SendToDealer(int propId, int count, int propType) override {
    sent.push_back(Format("prop %d x%d type %d to dealer", propId, count, propType));
  }

  FakeSeat own;
  FakeSeat other;
  bool isSeated = true;
  // One line per request in the order of arrival, so comparing the whole vector also proves that
  // nothing else was sent.
  std::vector<std::string> sent;
};

class FakeTableTest : public OnlineTest {
 protected:
  // The seasoned player, to whom a VIP's props, sentences and room tasks are open.
  FakeTableTest() { server.MakeSeasoned(); }

  using Sent = std::vector<std::string>;
  using Scenes = std::vector<PaymentScene>;

  // Seats the signed-in player at 0 and a bot at 3, the numbers that the expected lines and relays
  // carry. Both pay screens are replaced by recorders of the scene that asked for them, so an
  // offer can be checked without a store opening.
  void SetUp() override {
    OnlineTest::SetUp();
    SignIn();
    table.Enter(GameType::Game99);
    table.own.holder = SeatFor(server.account(), 0);
    table.other.holder = SeatFor(*server.accounts().bots().at(1), 3);
    Navigate().Register<QuickPayScreen>([this](auto& offer) { quickPays.push_back(offer.scene); });
    Navigate().Register<CheapPayScreen>([this](auto& offer) { cheapPays.push_back(offer.scene); });
    Advance(5s);  // Past every debounce.
  }

  static SeatPlayer SeatFor(const standin::Account& account, int seatId) {
    return {.playerId = account.id,
            .seatId = seatId,
            .userInfo = PlayerPublicInfo::Parse(account.PublicInfo()),
            .exp = account.exp,
            .playerMoney = account.gold.balance()};
  }
  // Half a second, for tests to let openings, closings and answers come through before they look.
  void Settle() { Advance(500ms); }

  FakeTable table;
  Scenes quickPays;
  Scenes cheapPays;
};

}  // namespace meja
