// The network's faults: it cuts, delays, loses, refuses and mutates, as often as it is told to.
#pragma once

#include "Soak/Dice.h"
#include "Soak/Journal.h"
#include "Support/TestServer.h"

namespace meja::soak {

class Weather {
 public:
  Weather(TestServer& server, Dice& dice);
  ~Weather();

  // About the share of the messages that meet a fault. With 0 the stand-in answers again.
  void Set(double roughness);
  // Between two of the player's steps: may cut the connection, or begin or end an outage.
  void Blow();

  // Whether the client may have missed or misheard anything since the last Forget.
  bool hasStruck() const { return hasStruck_; }
  void Forget() { hasStruck_ = false; }

 private:
  void Meet(Traffic& traffic);
  std::string Refuse(Traffic& traffic);
  std::string MutateSome(Traffic& traffic);
  std::string Mutate(Traffic& traffic);
  void Strike(std::string_view what);

  TestServer& server_;
  Dice& dice_;
  Journal journal_{server_};
  double roughness_ = 0;
  bool hasStruck_ = false;
  Scope outage_;
};

}  // namespace meja::soak
