// Navigator's destinations in the store and the paid offers, and the steps that deliver a purchase.
#pragma once

#include <optional>

#include "Common/Navigator.h"
#include "Common/PaymentScene.h"
#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"

namespace meja {

class Node;

struct StoreScreen {
  static constexpr int kToolsTab = 2;  // Horns and props.

  PaymentScene scene = PaymentScene::Store_Lobbybasket;
  std::optional<int> tabId = {};  // The first ones when absent.
  std::optional<int> payMode = {};
};

// How to pay, step by step.
struct StoreHelpScreen {};

// Answers 0 once the goods are loaded, else the server's code (404: no connection).
struct LoadGoodsStep {
  Callback<int> done;
};

struct QuickPayScreen {
  PaymentScene scene;
};

struct CheapPayScreen {
  PaymentScene scene;
};

struct BankerPayScreen {
  PaymentScene scene;
};

struct FirstPayScreen {
  PaymentScene scene = PaymentScene::Firstpay_Btn;
};

// Nothing happens when the offer is not open.
struct CloseFirstPayStep {};

// The bubble that sells a tool or horns, pointing at the button that ran out of them.
struct PropPayScreen {
  PaymentScene scene;
  const Node& anchor;
};

// Nothing happens when the bubble is not open.
struct ClosePropPayStep {};

struct MysteriousChestScreen {
  PaymentScene scene = PaymentScene::Magicbox_Lobby;
};

enum class NobleGiftState { Purchase = 1, Repurchase = 2, Reward = 3, Reward_first = 4 };

struct NobleGiftScreen {
  NobleGiftState giftState = NobleGiftState::Purchase;
  PaymentScene scene = PaymentScene::Giftnoble_Lobby;
};

// The card-flip lottery.
struct PestaLotteryScreen {
  PaymentScene scene = PaymentScene::Pesta_Lobby;
};

// The cumulative recharge rebate.
struct SumRechargeScreen {};
// Nothing happens when the rebate is not open.
struct RefreshSumRechargeStep {};

// The server has confirmed a purchase. The payment overlay shows its success and then runs
// `deliver`; with no overlay up, it runs at once.
struct PaySuccessStep {
  Callback<> deliver;
};

// Each of these shows what was bought, from the record of the server's broadcast.
struct ChestDeliveryStep {
  Json delivery;
};

struct NobleGiftDeliveryStep {
  Json delivery;
};

struct PestaDeliveryStep {
  Json delivery;
};

}  // namespace meja
