// A lobby with a goods list, for the tests of the offers.
#pragma once

#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"
#include "Support/StoreTest.h"

namespace meja {

class OfferTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    EnterLobbyWithPrices();
    Navigate().Register<BankruptCheckStep>([this](const auto&) { ++bankruptChecks; });
  }

  // Each of these lets the animation end.
  template <class Screen>
  void Open(const Screen& screen) {
    Navigate().Open(screen);
    Advance(kAnimation);
  }
  void Choose(std::string_view button) {
    Tap(button);
    Advance(kAnimation);
  }
  void GoBack() {
    Back();
    Advance(kAnimation);
  }

  Json LastOrder() { return server.LastParams("Pay.createOrder"); }

  static constexpr auto kAnimation = 400ms;
  int bankruptChecks = 0;
};

}  // namespace meja
