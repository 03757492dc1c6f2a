// An OnlineTest in which a random player has the client, on a network with random faults.
#pragma once

#include <string>

#include "Soak/Services.h"
#include "Soak/Taste.h"
#include "Soak/Weather.h"
#include "Soak/Whims.h"
#include "Support/OnlineTest.h"

namespace meja::soak {

class RandomPlayer : public OnlineTest {
 protected:
  explicit RandomPlayer(uint64_t seed);

  // Each new client gets a language and a product at random.
  void ProvideTransports(Client& client) override;
  // Kills the client, if it was started, and starts it.
  void Relaunch();
  // One act, and the wait after it.
  void Step(Mood mood);
  // Lets time pass, in frames as long as a slow device's.
  void Wait(double seconds);
  void Touch(const Target& target);

  // Runs after every frame, and after every launch.
  virtual void OnFrame() = 0;
  virtual void OnLaunch() = 0;

  Dice dice;
  Journal journal{server};
  Weather weather{server, dice};
  Whims whims{server, dice};
  Services services{server, dice};
  UnseenViews unseenViews;

 private:
  void Act(Mood mood);
  void Swipe(Vec2 from);
  void PauseAndResume();
  void Look();

  Taste taste_{dice};
  bool isLaunched_ = false;
  int64_t secondsAway_ = 0;  // What the date has moved by without any frames.
  std::vector<std::string> views_;
};

}  // namespace meja::soak
