// Answers what the client asks of the fake platform, at random and after a random wait, and keeps
// account of the orders that were paid for.
#pragma once

#include <set>
#include <string>

#include "Soak/Dice.h"
#include "Soak/Journal.h"
#include "Support/FakePlatform.h"
#include "Support/TestServer.h"

namespace meja::soak {

class Services {
 public:
  Services(TestServer& server, Dice& dice);

  // Between two of the player's steps. While `isKind`, everything is answered and a login succeeds.
  void Answer(FakePlatform& platform, bool isKind);

  // The paid orders that the stand-in has not delivered.
  std::vector<std::string> Undelivered() const;
  std::size_t paidCount() const { return paid_.size(); }

 private:
  void AnswerBilling(FakeBilling& billing);
  void Pay(FakeBilling& billing, const FakeBilling::Payment& payment);
  void AnswerSocial(FakeSocial& social);
  void AnswerWebView(FakeWebView& webView);
  void AnswerPhotoPicker(FakePlatform& platform);
  void AnswerVideoAds(FakeVideoAds& videoAds);
  bool IsDue();
  bool Succeeds(std::string_view what);

  TestServer& server_;
  Dice& dice_;
  Journal journal_{server_};
  bool isKind_ = false;
  std::set<std::string> paid_;
  std::set<std::string> delivered_;
};

}  // namespace meja::soak
