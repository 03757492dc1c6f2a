/*
 * Puts faults into the test server's traffic, more often the higher the roughness. The server
 * hands each message to Meet, which may delay it, lose it, refuse it or change its content, while
 * Blow cuts the connection or takes the server down for a while. Both report through Strike, whose
 * mark tells the soak that the client may not have heard everything right.
 */
#include "Soak/Weather.h"

#include <fmt/format.h>

#include "Net/NetPacket.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Soak/Mutation.h"

namespace meja::soak {
namespace {

using Kind = Traffic::Kind;

// The order is that of the weights in Meet.
enum Fault { kDelay, kLoss, kRefusalOrMutation };
constexpr double kDelays[] = {0.1, 0.4, 1, 3, 8, 14};
constexpr double kOutages[] = {2, 10, 40};
constexpr int kRefusalCodes[] = {-1, 1, 2, 3, 401, 500};
constexpr std::size_t kBytesForAChange = 20;
constexpr std::size_t kMostChanges = 20;
// The chances of a fault, against the roughness.
constexpr double kShares[] = {0.5, 2.5, 0.3, 1.5};  // By kind. Answers are few, with many fields.
constexpr double kCutShare = 0.05;
constexpr double kOutageShare = 0.015;

std::string NameOf(const Traffic& traffic) {
  constexpr const char* kKinds[] = {"request", "answer", "command", "push"};
  return fmt::format("{} {}", kKinds[static_cast<int>(traffic.kind)],
                     traffic.method.empty() ? std::to_string(traffic.command) : traffic.method);
}

// Draws an index, not a number, as an enum's numbers may have gaps.
int AnyOf(const google::protobuf::EnumDescriptor& values, Dice& dice) {
  return values.value(dice.Int(0, values.value_count() - 1))->number();
}

}  // namespace

Weather::Weather(TestServer& server, Dice& dice) : server_(server), dice_(dice) {
  server_.Intercept([this](Traffic& traffic) { Meet(traffic); });
}

// The interceptor holds `this`, so it must not outlive the object.
Weather::~Weather() { server_.Intercept({}); }

void Weather::Set(double roughness) {
  roughness_ = roughness;
  // This also drops the task that would end an outage, so the server is made reachable here.
  outage_.Clear();
  server_.SetReachable(true);
}

void Weather::Blow() {
  if (dice_.Chance(roughness_ * kCutShare)) {
    Strike("cut the connection");
    // At a roughness of 0.2 the chance is 0.2 * 0.05, or 1 in 100 for each call.
    server_.DropConnection();
  } else if (outage_.IsEmpty() && dice_.Chance(roughness_ * kOutageShare)) {
    const double seconds = dice_.OneOf(kOutages);
    Strike(fmt::format("go down for {} s", seconds));
    server_.SetReachable(false);
    server_.After(outage_, seconds, [this] { server_.SetReachable(true); });
  }
}

void Weather::Meet(Traffic& traffic) {
  if (traffic.kind == Kind::Answer) server_.Restore(traffic.method);  // A refusal holds once.
  // At a roughness of 0.2 an answer is struck with a chance of 0.2 * 2.5 = 0.5.
  if (!dice_.Chance(roughness_ * kShares[static_cast<int>(traffic.kind)])) return;
  const bool isFromClient = traffic.kind == Kind::Request || traffic.kind == Kind::Command;
  std::string what;
  // From the client, half the faults are delays and a quarter each losses and refusals. From the
  // server, 12 in 15 are mutations.
  switch (dice_.Weighted({2, 1, isFromClient ? 1.0 : 12.0})) {
    case kDelay:
      traffic.delay = dice_.OneOf(kDelays);
      what = fmt::format(" is {} s late", traffic.delay);
      break;
    case kLoss:
      traffic.lost = true;
      what = " is lost";
      break;
    case kRefusalOrMutation:
      what = isFromClient ? Refuse(traffic) : MutateSome(traffic);
      break;
  }
  Strike(NameOf(traffic) + what);
}

std::string Weather::Refuse(Traffic& traffic) {
  if (traffic.kind == Kind::Request) {
    const int code = dice_.OneOf(kRefusalCodes);
    server_.Refuse(traffic.method, code, OddText(dice_));
    return fmt::format(" is refused with {}", code);
  }
  // A command has no answer to carry a refusal, so it is dropped and an error push takes its
  // place.
  traffic.lost = true;
  ErrorPushMsg error;
  error.set_error_code(AnyOf(*ERRORCODE_descriptor(), dice_));
  error.set_show_type(static_cast<EMSGSHOWTYPE>(AnyOf(*EMSGSHOWTYPE_descriptor(), dice_)));
  server_.Push(GameServerCmd::Error_Message_Push, error);
  return fmt::format(" is refused with {}, shown as {}", error.error_code(),
                     static_cast<int>(error.show_type()));
}

std::string Weather::MutateSome(Traffic& traffic) {
  std::string changes = " gets";
  // A body of 100 bytes gives 1 + 100 / 20 = 6; one of 1000 bytes gives 51, which is capped at 20.
  // An empty body still gets one try. Each change works on what the last one left.
  const std::size_t most = 1 + traffic.body.size() / kBytesForAChange;
  for (std::size_t left = 1 + dice_.Below(std::min(most, kMostChanges)); left > 0; --left) {
    changes += Mutate(traffic);
  }
  return changes;
}

std::string Weather::Mutate(Traffic& traffic) {
  if (traffic.kind == Kind::Push) {
    // A server never sends what no frame can carry, so a change that grows a push past that is
    // taken back.
    std::string body = traffic.body;
    const std::string change = MutateFrame(body, dice_);
    if (body.size() > NetPacket::kLongestMessage) return " nothing: a change grew it past a frame";
    traffic.body = std::move(body);
    return " " + change;
  }
  // The code stays: no client can keep an order that the server falsely calls delivered.
  Json answer = Json::Parse(traffic.body);
  Json data = answer["data"];
  const std::string change = MutateJson(data, dice_);
  traffic.body = answer.Set("data", data).Dump();
  return " data" + change;
}

void Weather::Strike(std::string_view what) {
  // Set for any fault, even a mere delay, and CheckGold then skips its comparison.
  hasStruck_ = true;
  journal_.Note(fmt::format("  network: {}", what));
}

}  // namespace meja::soak
