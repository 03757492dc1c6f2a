// An OnlineTest with what a test of a purchase needs.
#pragma once

#include "Controller/Dialog/Store/Checkout.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"
#include "standin/Store/Orders.h"
#include "standin/Store/Shelves.h"

namespace meja {

class StoreTest : public OnlineTest {
 protected:
  // The stand-in's cheapest goods of the kind.
  static StoreGoods Cheapest(int mode, int type = goodType::gold) {
    return standin::GoodsOf(mode, type).front();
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
