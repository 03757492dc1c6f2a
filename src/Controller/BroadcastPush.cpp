/*
 * Takes the server's broadcasts, parses their JSON and hands each to its owner by message type.
 * Changes to the player's or the configuration's data are made at once and then published, while
 * reward effects and the noble, chest and pesta deliveries go through AfterPayment. As gold may
 * change during that wait, `moneyPushes_` counts the totals brought by UpdateMoney, and a waiting
 * delivery compares the count with the one at its arrival.
 */
#include "Controller/BroadcastPush.h"

#include "Common/ActionQueue.h"
#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Controller/BroadcastCatalog.h"
#include "Controller/Marquee.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Controller/RewardEffectCtrl.h"
#include "Controller/UpgradeCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/BroadcastType.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

// The `show_type` of a system message.
constexpr int kShowInMarquee = 2;
constexpr int kShowAsPrize = 3;

constexpr double kMatchesToastSeconds = 2;

void SetMoney(const Json& record) {
  Player().UpdateMoney(record["money"]);
  Bus().Publish(EventMessage::Update_Player);
}

void ShowSystemMessage(const Json& record) {
  // A message without `show_type` counts as 2 and goes to the marquee. A value other than 2 or 3
  // shows nothing and leaves the gold alone.
  const int way = record["show_type"].Int(kShowInMarquee);
  if (way == kShowInMarquee) Module<Marquee>().Broadcast(MarqueeMessage::FromSystem(record));
  if (way != kShowAsPrize) return;
  Boxes().CreateCustomMessage({.title = _txt("中奖提示"), .message = record["msg"].Text()});
  SetMoney(record);
}

void TellPaidOffer(const std::string& scene) {
  // A prefix test, so any scene that begins with "Firstpay" counts, while the two scenes below
  // must match exactly. An empty or other scene falls through without effect.
  if (scene.starts_with("Firstpay")) {
    // Set before the event, so that whoever listens already reads the switch as off.
    Config().switches.Set("firstpay", 0);
    Bus().Publish(EventMessage::Update_Switch);
    Navigate().Open(CloseFirstPayStep{});
  } else if (scene == SceneTag(PaymentScene::Fastpay_PlayGift)) {
    Navigate().Open(PlayGiftPaidStep{});
  } else if (scene == SceneTag(PaymentScene::Fastpay_SlotJackpot)) {
    Navigate().Open(SlotJackpotPaidStep{});
  }
}

void RefreshLottery(const Json& record) {
  using Kind = IndianaUpdateStep::Kind;
  // The cast accepts any integer, also one that names no Kind, so the test below is what keeps
  // unknown values from the lottery hall.
  const auto kind = static_cast<Kind>(record["t"].Int());
  if (kind == Kind::Times || kind == Kind::Result || kind == Kind::Next) {
    Navigate().Open(IndianaUpdateStep{kind, record["c"]});
  }
}

void TellOfMatches(const Json& record) {
  const std::string text = _txt("恭喜你获赠%s根火柴，可用于补亮斋月灯笼哦");
  // Read as text because it fills the %s of the sentence; a missing count reads as 0.
  Toasts().CreateDropDown(Format(text, record["fire"].Text("0")), kMatchesToastSeconds);
}

// Json::Watch passes back the name it was given, not the message type, hence the search by name.
// An unknown name counts as not read.
bool IsReadInCatalog(std::string_view kind, std::string_view path) {
  for (const BroadcastCatalog::Kind& known : BroadcastCatalog::Kinds()) {
    if (known.name == kind) return BroadcastCatalog::Reads(known, path);
  }
  return false;
}

}  // namespace

void BroadcastPush::New() {
  Net().Listen<BroadcastPushMsg>(life_, GameServerCmd::Broadcast_Push,
                                 [this](const BroadcastPushMsg& push) {
                                   const Json record = Json::Parse(push.msg_info());
                                   // Anything but a JSON object is dropped here, so the handlers
                                   // below can look up members by name.
                                   if (!record.IsObject()) return;
                                   // A type without a row is not watched but still goes on to
                                   // OnBroadcast, which ignores it unless it has a case.
                                   if (const auto* kind = BroadcastCatalog::Find(push.msg_type()))
                                     Json::Watch(record, kind->name, IsReadInCatalog);
                                   OnBroadcast(push.msg_type(), record);
                                 });
}

template <class Step>
void BroadcastPush::DeliverBy(const Json& record) {
  // Keeps its own copy of the record, since the one in the listener is gone by the time a delayed
  // action runs. Say a chest with `money` 500 arrives at count 3 and an UpdateMoney with 650
  // follows during the wait: the count is then 4, so the step gets the player's present gold, 650,
  // instead of 500.
  AfterPayment([this, record, pushesAtArrival = moneyPushes_] {
    Step step{record};
    // A total that came while this one waited is the newer, and already holds the purchase.
    if (record.Has("money") && moneyPushes_ != pushesAtArrival) {
      step.delivery.Set("money", Player().money);
    }
    Navigate().Open(step);
  });
}

void BroadcastPush::OnBroadcast(int type, const Json& record) {
  switch (type) {
    case MsgType::Broadcast:
      return ShowSystemMessage(record);
    case MsgType::SendHorn:
      return Module<Marquee>().Broadcast(MarqueeMessage::FromHorn(record));

    case MsgType::UpdateMoney:
      return DeliverMoney(record);
    case MsgType::GetHorn:
      return DeliverHorns(record);
    case MsgType::GetTrimTool:
      // The argument is evaluated first, so the totals are updated on arrival and only the effect
      // waits for the payment overlay.
      return ShowReward(Player().UpdatePlayer(record));
    case MsgType::GetNobleGift:
      return DeliverBy<NobleGiftDeliveryStep>(record);
    case MsgType::GetChest:
      return DeliverBy<ChestDeliveryStep>(record);
    case MsgType::GetPesta:
      return DeliverBy<PestaDeliveryStep>(record);

    case MsgType::UpdateVip:
      // Queued as an action instead of being opened on the spot, unlike the lottery news below.
      return AddOpenAction(VipLevelCheckStep{record});
    case MsgType::UpgradeLevel:
      return Module<UpgradeCtrl>().RegisterAction(record);
    case MsgType::UpdateIndiana:
      return RefreshLottery(record);
    case MsgType::UpdateMatch:
      return TellOfMatches(record);
    case MsgType::UpdateReddot:
      // Merged before the event goes out, so that listeners see the new dots; the switches below
      // keep the same order.
      Config().reddottips.Merge(record);
      return Bus().Publish(EventMessage::Update_Reddot, true);
    case MsgType::UpdateSwitch:
      Config().switches.Merge(record);
      return Bus().Publish(EventMessage::Update_Switch);
  }
}

void BroadcastPush::DeliverMoney(const Json& record) {
  const std::string scene = record["scene"].Text();
  const std::string message = record["msg"].Text();
  TellPaidOffer(scene);
  SetMoney(record);
  // Counted only when the record brings a total: a push without one must not make a waiting
  // delivery look out of date.
  if (record.Has("money")) ++moneyPushes_;
  if (!message.empty() && scene == "BankTransfer") {
    // Not a purchase, so it must not pass for the confirmation of one that is open.
    Boxes().CreateMessage(message);
  } else if (!message.empty()) {
    // `realnum` is the gain and `money` the new total: with 1500 and 500 the gold becomes 1500 and
    // the effect shows 500.
    ShowReward({.money = ReadAmount(record["realnum"], 0)});
  }
  Navigate().Open(RefreshSumRechargeStep{});
}

void BroadcastPush::DeliverHorns(const Json& record) {
  RewardItems reward;
  // Without `horn` the count stays and `horn_add` is ignored too, so the reward goes on with no
  // horns in it.
  if (record.Has("horn")) {
    Player().horn = record["horn"].Int(Player().horn);
    reward.horn = ReadInteger(record["horn_add"]);
  }
  Bus().Publish(EventMessage::Update_Player);
  ShowReward(reward);
}

void BroadcastPush::ShowReward(const RewardItems& reward) {
  // Copies the reward, because the action may run long after the caller's object has gone.
  AfterPayment([reward] { Module<RewardEffectCtrl>().New(reward); });
}

void BroadcastPush::AfterPayment(std::function<void()> action) {
  const PaySuccessStep step{{life_, std::move(action)}};
  // When Open answers false, no one has taken the step, so the action runs now. It is called
  // through the step because it was moved in there.
  if (!Navigate().Open(step)) step.deliver();
}

}  // namespace meja
