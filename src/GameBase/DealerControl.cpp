/*
 * Carries a tip from the tap to the thanks. A tap sends only a request; the chip moves when a tip
 * push arrives, whoever gave the tip. It flies to the figure either through the chips control
 * given to FlyTipsOn or through this control's own task, and both paths end in Thank, which sends
 * a prop back and may open the speech bubble.
 */
#include "GameBase/DealerControl.h"

#include "Common/Amount.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/GameBoxCtrl.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/PropFlights.h"
#include "GameBase/Seats/SeatSet.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

constexpr double kThanksSeconds = 3;
constexpr int kThanksPercent = 10;

constexpr TextKey kThanks[] = {
    TextKey{"谢谢小费，祝您好运"}, TextKey{"小费连连，好运连连"},     TextKey{"天大地大你最大"},
    TextKey{"难道这就是爱？"},     TextKey{"是你让我懂得什么是爱！"},
};

}  // namespace

std::optional<TextKey> PickDealerThanks(Random& random) {
  // A draw of 10 still picks a text, a draw of 11 gives nothing.
  if (random.Int(1, 100) > kThanksPercent) return std::nullopt;
  return kThanks[random.Int(0, std::ssize(kThanks) - 1)];
}

DealerControl::DealerControl(TableCtrl& table, Node layer, DealerRules rules)
    : TableControl(table), rules_(rules), view_{layer} {
  if (rules_.keepsPosition) position_ = view_.dealer.Position();
  // This comes second, so an anchor wins over the figure's stored place. With neither rule
  // position_ stays empty, and GetPosition reads the figure's place anew at each call.
  if (!rules_.propAnchor.empty()) position_ = view_.root.Child(rules_.propAnchor).Position();
  AddClick(view_.iconLove, [this] { OnTipClick(); });
  view_.dealer.AddClick(scope(), [] { Module<GameBoxCtrl>().Show(GameBoxCtrl::Dealer); });
  table.AddListener<UserGiveTipsPushMsg>(rules_.tipPush,
                                         [this](const auto& push) { OnGiveTipHandler(push); });
}

void DealerControl::SetActive(bool isShown) { view_.root.SetActive(isShown); }

void DealerControl::PlayHandAnimation() {
  if (rules_.handSounds) soundMgr().PlayEffect(SoundName::Dealerhand);
  view_.hand.PlayFrame();
}

void DealerControl::OnTipClick() {
  if (RefusesSpectator(rules_.spectators, TextKey{"旁观玩家不能给小费！"})) return;
  if (Config().CheckMoneyEnough(Config().tipLimit, PaymentScene::Fastpay_Tips)) {
    Net().Send(rules_.tip);
  }
}

void DealerControl::OnGiveTipHandler(const UserGiveTipsPushMsg& push) {
  SeatSet& seats = table().seatSet();
  const int seatId = table().SeatOf(push.uid(), push.seat_id());
  const auto from = seats.GetPosBySeatId(seatId);
  // A tip from a seat without a position is dropped whole: no chip, no thanks and no change to the
  // seat's money.
  if (!from) return;
  const int64_t amount = Amount(push.tip_money());
  if (tipChips_) {
    // The position is captured by value, because the callback may run after this handler and its
    // locals are gone.
    tipChips_->CreateTip(amount, *from, TipTarget(),
                         [this, seatId, from = *from] { scope().Run(Thank(seatId, from)); });
  } else {
    scope().Run(TakeTip(amount, seatId, *from));
  }
  seats.UpdatePlayer(push.uid(), seatId, SeatMoney::From(push));
}

Task DealerControl::TakeTip(int64_t amount, int seatId, Vec2 from) {
  co_await FlyTipChip(*this, MakeChip(*this, view_.root, amount), from, TipTarget());
  co_await Thank(seatId, from);
}

Task DealerControl::Thank(int seatId, Vec2 from) {
  // The ring may have turned meanwhile.
  const Vec2 tipper = table().seatSet().GetPosBySeatId(seatId).value_or(from);
  table().flights().StartPlayProp(kPropRose, GetPosition(), tipper, 1);
  const auto thanks = PickDealerThanks(Module<Random>());
  // A bubble that is still open is left alone, since its running timer would hide the new text
  // before its three seconds are over.
  if (thanks && !view_.thanks.IsActive()) co_await PlayDealerMessage(*thanks);
}

Vec2 DealerControl::TipTarget() const {
  // With an anchor GetPosition names the anchor, so the chip's target is read from the figure
  // itself.
  return rules_.propAnchor.empty() ? GetPosition() : view_.dealer.Position();
}

Task DealerControl::PlayDealerMessage(TextKey thanks) {
  view_.thanks.SetLabel(_txt(thanks));
  view_.thanks.SetActive(true);
  co_await Seconds(kThanksSeconds);
  view_.thanks.SetActive(false);
}

}  // namespace meja
