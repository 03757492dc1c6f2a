// The soak: rounds of random play under faults, each followed by a calm in which the client must
// come back to a lobby with nothing left over. `./check soak` runs it.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "Common/Destinations/Lobby.h"
#include "Common/EventMessage.h"
#include "Common/Navigator.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Rewards/ReviewCtrl.h"
#include "Controller/Dialog/Rewards/ShareStreakCtrl.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "Soak/RandomPlayer.h"

namespace meja::soak {
namespace {

struct Round {
  const char* name;
  Mood mood;
  double seconds;
};

constexpr Round kRounds[] = {{"roam", Mood::Roam, 120},
                             {"shop", Mood::Shop, 90},
                             {"play", Mood::Play, 60},
                             {"play", Mood::Play, 240},
                             {"compete", Mood::Compete, 420}};
constexpr double kRoughnesses[] = {0, 0, 0.03, 0.1, 0.1, 0.2, 0.35};
constexpr double kNewFortune = 0.15;

// Longer than any time-out of the client's, and than a match's wait for its players.
constexpr double kPatienceSeconds = 300;
// Longer than a delayed message is under way.
constexpr double kRestSeconds = 15;
constexpr double kGlanceSeconds = 0.5;

uint64_t Setting(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtoull(text, nullptr, 10) : fallback;
}

// What is waiting to run.
struct Load {
  static Load Now() { return {Bus().ListenerCount(), Module<Scheduler>().PendingCount()}; }
  bool Exceeds(const Load& other) const {
    return listeners > other.listeners || tasks > other.tasks;
  }

  std::size_t listeners;
  std::size_t tasks;
};

class Soak : public RandomPlayer {
 protected:
  Soak() : RandomPlayer(Setting("MEJA_SOAK_SEED", 1)) {}

  void PlayRound(double end) {
    const Round& round = dice.OneOf(kRounds);
    const double roughness = dice.OneOf(kRoughnesses);
    journal.Note(
        fmt::format("ROUND: {}, with faults in {} of the messages", round.name, roughness));
    if (dice.Chance(kNewFortune)) {
      whims.ChangeFortune();
      Relaunch();
      if (!Rest()) return;
    }
    server.Restore(GameServerCmd::GoldPool_Res);
    weather.Set(roughness);
    end = std::min(end, server.time() + round.seconds);
    while (server.time() < end && !HasFailure()) Step(round.mood);

    journal.Note("CALM");
    weather.Set(0);
    if (Rest()) CheckGold();
    spins_ += server.Count(slot::CLIENT_SLOT_REQ_SPIN);
    server.ForgetTraffic();
  }

  // A receipt that could not be delivered waits for its buyer's next login.
  void CheckOrders() {
    for (const char* button : {"BtnGuest", "BtnFacebook"}) {
      if (services.Undelivered().empty() || HasFailure()) return;
      journal.Note(fmt::format("LOG IN AGAIN with {}", button));
      loginButton_ = button;
      Navigate().Open(LogoutStep{});
      Wait(kRestSeconds);
      Rest();
    }
    EXPECT_EQ(services.Undelivered(), std::vector<std::string>()) << "Paid orders were lost";
  }

  // Goes to the lobby and stays until all is quiet. False after a failure.
  bool Rest() {
    const double deadline = server.time() + kPatienceSeconds;
    // The lobby's prize pools count up for as long as they are told of, table or no table.
    server.Drop(GameServerCmd::GoldPool_Res);
    double since = server.time();
    std::optional<Load> least;
    bool wasTurning = HasCarousel();
    while (!HasFailure() && server.time() < deadline) {
      if (!IsInLobby()) {
        StepTowardsLobby();
        since = server.time();
        least.reset();
        continue;
      }
      services.Answer(platform(), /*isKind=*/true);
      Wait(kGlanceSeconds);
      // A late answer may start the offers turning in the middle of a rest: the quiet
      // measured before that is not the lobby's quiet, so the rest begins again.
      if (HasCarousel() != wasTurning) {
        wasTurning = !wasTurning;
        since = server.time();
        least.reset();
      }
      const Load now = Load::Now();
      least = {std::min(now.listeners, least.value_or(now).listeners),
               std::min(now.tasks, least.value_or(now).tasks)};
      if (server.time() < since + kRestSeconds || !IsInLobby() || HasLeftovers(*least)) continue;
      loadAtRest_ = least;
      keysAtRest_ = Bus().ListenersByKey();
      hadCarousel_ = HasCarousel();
      waitingAtRest_ = Module<Scheduler>().DescribePending();
      wasCountingWins_ = CountingWins();
      wasAtTable_ = false;
      return true;
    }
    if (!HasFailure()) FailToRest(least);
    return false;
  }

  void Report() const {
    fmt::print(stderr, "Played {:.0f} minutes: {} tables, {} hands, {} spins, {} paid orders.\n",
               server.time() / 60, tables_, hands_, spins_, services.paidCount());
    fmt::print(stderr, "Views never reached: {}\n", fmt::join(unseenViews.names(), " "));
  }

 private:
  void OnLaunch() override {
    loadAtRest_.reset();
    watch_.Clear();
    Bus().Listen(watch_, EventMessage::Login_Game, [this] { ++tables_; });
    Bus().Listen(watch_, EventMessage::Game_Result, [this] { ++hands_; });
    weather.Forget();
  }

  void OnFrame() override {
    if (!Where().InLobby()) {
      wasAtTable_ = true;
    } else if (!HasFailure()) {
      EXPECT_EQ(gameMgr().TakenCount(), 0u) << "Pooled objects outlived their table";
    }
  }

  bool IsOnline() {
    const standin::Account* account = server.accounts().Find(static_cast<int>(Player().playerId));
    return account && server.IsOnline(*account);
  }

  // Signed in on both roads, with nothing over the lobby, and its buttons within reach.
  bool IsInLobby() {
    if (platform().app.quits > 0 || !Where().InLobby()) return false;
    if (!ShownViews(Layer::Table, Layer::MessageBox).empty()) return false;
    if (!IsOnline()) return false;
    LayOut();
    return std::ranges::any_of(
        FindTargets(), [](const Target& target) { return target.path.starts_with("LobbyView/"); });
  }

  void StepTowardsLobby() {
    if (!loginButton_.empty()) {
      for (const Target& target : FindTargets()) {
        if (!target.path.ends_with(loginButton_)) continue;
        Touch(target);
        return Wait(kGlanceSeconds);
      }
    }
    Step(Mood::Leave);
  }

  bool HasLeftovers(const Load& load) const {
    return wasAtTable_ && loadAtRest_ && HasCarousel() == hadCarousel_ &&
           CountingWins() == wasCountingWins_ && load.Exceeds(*loadAtRest_);
  }

  // The lobby's offers turn on a task of their own, for a player who has never paid, from when
  // the lobby shows them until a drag or a payment stops them; a rest before a table may have
  // seen them still and one after it turning, or the other way round.
  static bool HasCarousel() {
    return Module<Scheduler>().DescribePending().find("Controller/Lobby/GiftCarousel.cpp") !=
           std::string::npos;
  }
  // The win-streak offer stops counting when it closes, and its two listeners come back with the
  // next lobby login, which a round may bring.
  // So do the rating offer's two, as the next lobby login's switch allows.
  static int CountingWins() {
    return (Module<ShareStreakCtrl>().IsCounting() ? 1 : 0) |
           (Module<ReviewCtrl>().IsListening() ? 2 : 0);
  }

  // The bus keys that have more listeners than when the lobby was last at rest.
  std::string ListenersGained() const {
    std::string gained;
    for (const auto& [key, count] : Bus().ListenersByKey()) {
      const auto before = keysAtRest_.find(key);
      const std::size_t had = before == keysAtRest_.end() ? 0 : before->second;
      if (count > had) gained += fmt::format("{} {} (had {}) ", key, count, had);
    }
    return gained;
  }

  void FailToRest(const std::optional<Load>& least) {
    if (least && HasLeftovers(*least)) {
      ADD_FAILURE() << fmt::format(
                           "Left after a table: {} listeners and {} tasks or timers, against {} "
                           "and {} before it; "
                           "waiting now: {}; waiting then: {}",
                           least->listeners, least->tasks, loadAtRest_->listeners,
                           loadAtRest_->tasks, Module<Scheduler>().DescribePending(),
                           waitingAtRest_)
                    << "\nlisteners gained: " << ListenersGained();
    } else {
      ADD_FAILURE() << fmt::format("A dead end, {}, at: {}", IsOnline() ? "online" : "offline",
                                   fmt::join(ShownViews(), " "));
    }
  }

  // A client that heard everything right must show what the ledger holds: no more, and no less.
  void CheckGold() {
    if (!weather.hasStruck()) {
      EXPECT_EQ(Player().money, server.gold()) << "The client's gold is not the ledger's";
    }
  }

  std::optional<Load> loadAtRest_;
  std::map<std::string, std::size_t, std::less<>> keysAtRest_;
  bool hadCarousel_ = false;
  std::string waitingAtRest_;
  int wasCountingWins_ = 0;
  bool wasAtTable_ = false;
  std::string loginButton_;
  int tables_ = 0;
  int hands_ = 0;
  int spins_ = 0;  // Asked for at the slot room.
  Scope watch_;
};

TEST_F(Soak, SurvivesRandomPlay) {
  const double end = 60.0 * static_cast<double>(Setting("MEJA_SOAK_MINUTES", 1));
  Relaunch();
  Rest();
  while (server.time() < end && !HasFailure()) PlayRound(end);
  CheckOrders();
  Report();
}

}  // namespace
}  // namespace meja::soak
