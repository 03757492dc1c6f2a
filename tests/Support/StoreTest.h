// An OnlineTest with what a test of a purchase needs.
#pragma once

#include "Controller/Dialog/Store/Checkout.h"
#include "Http/Data/VipConfig.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"
#include "standin/Store/Orders.h"
#include "standin/Store/Shelves.h"

namespace meja {

class StoreTest : public OnlineTest {
 protected:
  // The stand-in's cheapest goods of the kind.
  StoreGoods Cheapest(int mode, int type = goodType::gold) {
    return standin::ShelfOf(server).GoodsOf(mode, type).front();
  }

  // What the cheapest row of the kind brings this player: a VIP gets the level's extra gold on what
  // the store sells.
  int64_t StoreGold(int mode, int type = goodType::gold) {
    const int64_t gold = Cheapest(mode, type).num_real;
    return gold + gold * VipConfig::GetLevel(server.account().vip).goldPercent / 100;
  }

  // Enters the lobby, and lets the app store answer its price query.
  void EnterLobbyWithPrices() {
    EnterLobby();
    billing().Report(PayChannel::GooglePlay,
                     {{"code", static_cast<int>(PaymentCode::InitSuccess)}});
    billing().queries.back().done();
  }

  // Starts a purchase and waits for the answer to its order.
  void Buy(int mode, int type = goodType::gold) {
    Module<Checkout>().QuickBuy(
        {PaymentScene::Store_Task, Cheapest(mode, type).id, Served("3M gold")});
    Advance(100ms);
  }

  FakeBilling& billing() { return platform().billing; }
  standin::Orders& orders() { return server.State<standin::Orders>(); }
  Json LastAttach() { return Json::Parse(server.LastParams("Pay.createOrder")["attach"].Text()); }
};

}  // namespace meja
