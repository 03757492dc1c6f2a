/*
 * Plays the outside services that the client waits for: store, social network, web pages, photo
 * picker and video ads. Each call of Answer looks through the requests pending in the fake
 * platform and lets the dice decide which are answered now and whether they succeed. Alongside, it
 * keeps the books on orders: paid_ is filled here when money changes hands, delivered_ by the
 * server's callback, and the two are compared to catch double, unpaid and lost deliveries.
 */
#include "Soak/Services.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>

#include "Common/Paymode.h"
#include "Host/Sdk/SimulatedReceipt.h"
#include "Soak/Mutation.h"
#include "standin/Store/Orders.h"

namespace meja::soak {
namespace {

// A request left waiting is drawn for again at the next Answer, so it waits for 2.5 calls on
// average.
constexpr double kAnswersNow = 0.4;
constexpr double kSuccess = 0.7;
constexpr double kReportsTwice = 0.2;
constexpr PaymentCode kUnpaid[] = {PaymentCode::Failure, PaymentCode::Cancel};
constexpr auto kSocialId = "10001";

// The list must not be empty. The call leaves the list before it is answered, so requests that the
// answer sets off can be appended without disturbing it.
template <class Call>
Call TakeFirst(std::vector<Call>& calls) {
  Call first = std::move(calls.front());
  calls.erase(calls.begin());
  return first;
}

}  // namespace

Services::Services(TestServer& server, Dice& dice) : server_(server), dice_(dice) {
  // The callback keeps this, so no order may be paid once this object is gone. It runs during the
  // settlement, which is why an order has to be in paid_ before anything can settle it.
  server_.State<standin::Orders>().OnPaid([this](standin::Account&, const standin::Order& order) {
    journal_.Note("  server: delivers order " + order.dealno);
    EXPECT_TRUE(delivered_.insert(order.dealno).second) << order.dealno << " was credited twice";
    EXPECT_TRUE(paid_.contains(order.dealno)) << order.dealno << " was credited, but never paid";
  });
}

void Services::Answer(FakePlatform& platform, bool isKind) {
  // Set first, since IsDue and Succeeds read it. When kind, they answer yes without drawing,
  // though an order that isn't real still goes unpaid.
  isKind_ = isKind;
  AnswerBilling(platform.billing);
  AnswerSocial(platform.social);
  AnswerWebView(platform.webView);
  AnswerPhotoPicker(platform);
  AnswerVideoAds(platform.videoAds);
}

std::vector<std::string> Services::Undelivered() const {
  std::vector<std::string> orders;
  // Needs both sets in sorted order. With 1, 2 and 3 paid and 1 delivered, the result is 2 and 3.
  std::ranges::set_difference(paid_, delivered_, std::back_inserter(orders));
  return orders;
}

void Services::AnswerBilling(FakeBilling& billing) {
  if (!billing.inits.empty() && IsDue()) {
    const PayChannel channel = TakeFirst(billing.inits);
    const auto code = Succeeds("store start") ? PaymentCode::InitSuccess : PaymentCode::InitFailure;
    billing.Report(channel, SimulatedReceipt(channel, {}, code));
  }
  if (!billing.queries.empty() && IsDue()) {
    const FakeBilling::Query query = TakeFirst(billing.queries);
    const bool hasPrices = Succeeds("price query");
    for (const std::string& sku : query.skus) {
      // A failed query still fills in each price, with odd text, and still reports that it is
      // done.
      billing.prices[sku] = hasPrices ? "Rp 15.000" : OddText(dice_);
    }
    query.done();
  }
  if (!billing.payments.empty() && IsDue()) Pay(billing, TakeFirst(billing.payments));
}

void Services::Pay(FakeBilling& billing, const FakeBilling::Payment& payment) {
  const auto& [channel, asked] = payment;
  // An order that a mutation made up, or moved to another channel, cannot be paid for.
  auto& orders = server_.State<standin::Orders>();
  const standin::Order* order = orders.Find(asked["orderId"].Text());
  // The null check comes first and guards the two that follow.
  const bool isReal = order && ChannelOf(order->goods.mode_id) == channel &&
                      order->buyer->id == asked["playerId"].Int64();
  // Succeeds is asked first so that each payment is drawn and noted; the journal can therefore say
  // "succeeds" for an order that is then refused as not real.
  if (!Succeeds("payment of " + asked["orderId"].Dump()) || !isReal) {
    return billing.Report(channel, SimulatedReceipt(channel, asked, dice_.OneOf(kUnpaid)));
  }
  // Must come before Settle and Report, or the delivery check would call the order unpaid.
  paid_.insert(order->dealno);
  if (channel == PayChannel::Mimopay)
    orders.Settle(order->dealno);  // The carrier tells the server.
  const Json receipt = SimulatedReceipt(channel, asked, PaymentCode::Success);
  billing.Report(channel, receipt);
  // The same receipt again must not credit the order a second time; the insert into delivered_
  // would show it.
  if (dice_.Chance(kReportsTwice)) billing.Report(channel, receipt);
}

void Services::AnswerSocial(FakeSocial& social) {
  if (social.answerLogin && IsDue()) {
    const auto login = Succeeds("social login") ? SocialLogin{true, kSocialId, "t"} : SocialLogin{};
    // The callback is cleared before it runs, so it can't be answered twice, and a new request
    // made from inside it isn't wiped out afterwards.
    std::exchange(social.answerLogin, {})(login);
  }
  if (social.answerQuery && IsDue()) {
    const Json profile{{"id", kSocialId},
                       {"name", OddText(dice_)},
                       {"token_for_business", kSocialId},
                       {"gender", "female"}};
    std::exchange(social.answerQuery, {})(Succeeds("social profile") ? profile : Json());
  }
  if (social.answerShare && IsDue()) std::exchange(social.answerShare, {})(Succeeds("share"));
}

void Services::AnswerWebView(FakeWebView& webView) {
  if (webView.openedUrls.empty() || !IsDue()) return;
  const std::string url = TakeFirst(webView.openedUrls);
  const std::string payPage = server_.Url("/pay/page?order=");
  if (Succeeds("web page " + url) && url.starts_with(payPage)) {
    // What follows the prefix is the order number: a URL ending in "order=42" gives "42".
    const std::string dealno = url.substr(payPage.size());
    // Recorded before the request below, which settles the order.
    paid_.insert(dealno);
    server_.Get(server_.Url("/pay/settle?order=" + dealno));
  } else {
    webView.Report(OddText(dice_));
  }
  std::exchange(webView.close, {})();
}

void Services::AnswerPhotoPicker(FakePlatform& platform) {
  if (!platform.photoPicker.answer || !IsDue()) return;
  const QDir cache(QString::fromStdString(platform.settings.dataFolder + "/cache"));
  // QImage doesn't create folders when it saves, so the cache folder has to exist first.
  cache.mkpath(".");
  QImage photo(1, 1, QImage::Format_RGB32);
  // A new QImage has undefined pixels until it is filled.
  photo.fill(Qt::darkCyan);
  photo.save(cache.filePath("picked.jpg"));
  // The file is written even when the pick is reported as failed.
  std::exchange(platform.photoPicker.answer, {})({Succeeds("photo"), "picked.jpg"});
}

void Services::AnswerVideoAds(FakeVideoAds& videoAds) {
  using enum VideoAdEvent;
  if (videoAds.inits > 0 && IsDue()) {
    // Requests are only counted, so several waiting ones get a single answer. The count is reset
    // before the report, which keeps a request made during it.
    videoAds.inits = 0;
    videoAds.report(Succeeds("video load") ? Ready : Unavailable, "soak");
  }
  if (videoAds.plays > 0 && IsDue()) {
    videoAds.plays = 0;
    videoAds.report(Succeeds("video") ? Watched : Skipped, "soak");
  }
}

bool Services::IsDue() { return isKind_ || dice_.Chance(kAnswersNow); }

bool Services::Succeeds(std::string_view what) {
  const bool succeeds = isKind_ || dice_.Chance(kSuccess);
  journal_.Note(fmt::format("  platform: {} {}", what, succeeds ? "succeeds" : "fails"));
  return succeeds;
}

}  // namespace meja::soak
