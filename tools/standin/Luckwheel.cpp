// The lucky wheel: ten prizes, spins that won QiuQiu hands earn, and a fund in IDR that pays a
// phone credit, sent by staff, or gold in its place.
#include "standin/Luckwheel.h"

#include <algorithm>
#include <numeric>

#include "standin/FreeGold.h"

namespace meja::standin {
namespace {

using Prize = Luckwheel::Prize;

// The codes that refusals carry. kNoPhone also answers a claim whose kind is neither of the two
// below.
enum Refusal { kNoSpin = 1, kNoWins = 2, kNoPhone = 3, kFundShort = 4, kPrizeTaken = 5 };
enum ClaimKind { kRealPrize = 0, kGoldInstead = 1 };

// In wheel order. The jackpot's picture is not among the client's own, so it is downloaded.
constexpr Prize kPrizes[Luckwheel::kSlots] = {
    {Luckwheel::Gold, 500'000, "gold_small.png", "500K gold", 16},
    {Luckwheel::Fund, 10'000, "idr_small.png", "10,000 IDR", 14},
    {Luckwheel::Horns, 3, "horn.png", "3 horns", 12},
    {Luckwheel::SpinAgain, 1, "spin_again.png", "Spin again", 10},
    {Luckwheel::Gold, 2'000'000, "gold_big.png", "2M gold", 8},
    {Luckwheel::Fund, 50'000, "idr_big.png", "50,000 IDR", 4},
    {Luckwheel::Gold, 100'000, "gold_small.png", "100K gold", 20},
    {Luckwheel::Horns, 5, "horn.png", "5 horns", 8},
    {Luckwheel::Fund, 20'000, "idr_small.png", "20,000 IDR", 7},
    {Luckwheel::Gold, 10'000'000, "jackpot_crown.png", "10M gold", 1},
};

// The event runs from the first of this month to the end of the next, by the server's clock.
std::string Period(const Server& server) {
  // Works by whole days and keeps the time of day, since only dates are shown. On 10 March,
  // `first` is 1 March, `later` is 2 May, and taking 2 days off that gives 30 April as `last`.
  constexpr int64_t kSecondsADay = 24 * 60 * 60;
  const Clock& clock = server.clock();
  const auto dayOfMonth = [&clock](int64_t at) { return std::stoi(clock.Format("%d", at)); };
  const int64_t now = clock.UnixSeconds();
  const int64_t first = now - (dayOfMonth(now) - 1) * kSecondsADay;
  // Two months hold 59 to 62 days, so this lands in the month after the next.
  const int64_t later = first + 62 * kSecondsADay;
  const int64_t last = later - dayOfMonth(later) * kSecondsADay;
  return clock.Format("%Y-%m-%d", first) + " – " + clock.Format("%Y-%m-%d", last);
}

// Serves one request of one player and is then dropped; what lasts is in Luckwheel and the
// account. Making one creates the player's Standing if there is none and turns its day over, so
// the methods can take `earnedToday` as today's.
class Wheel {
 public:
  Wheel(Server& server, Account& player)
      : server_(server),
        player_(player),
        state_(server.State<Luckwheel>()),
        standing_(state_.byPlayer[player.id]) {
    // A new day clears only the count of earned spins. Unused spins and the fund carry over.
    if (standing_.day == server.Today()) return;
    standing_.day = server.Today();
    standing_.earnedToday = 0;
  }

  Json Index() const {
    Json prizes = Json::List();
    // The order matters: the `id` that Draw answers counts from 1 along this list.
    for (const Prize& prize : kPrizes) prizes.Push({{"icon", prize.icon}, {"name", prize.name}});
    return {{"avail", standing_.spins},
            {"fee", {{"get", standing_.fund}, {"min", Luckwheel::kFundMinimum}}},
            {"play", Play()},
            {"chips", Luckwheel::kGoldInstead},
            {"getReal", standing_.hasRealPrize ? 0 : 1},
            {"closeReal", state_.isFundOffered ? 0 : 1},
            {"ver", state_.version},
            {"reward", prizes},
            {"act_time", Period(server_)}};
  }

  Reply Draw(const Json& version) {
    // Checked before a spin is taken, so a client with another version of the table is told to
    // update and loses nothing.
    if (version.Int(-1) != state_.version) return Json{{"update", 1}};
    if (standing_.spins <= 0) return Reply::Error(kNoSpin, "You have no spins left.");
    --standing_.spins;
    const int slot = NextSlot();
    // Slots count from 1 and the array from 0.
    const Prize& prize = kPrizes[slot - 1];
    Json answer{
        {"update", 0}, {"id", slot}, {"type", static_cast<int>(prize.type)}, {"num", prize.amount}};
    switch (prize.type) {
      case Luckwheel::Gold:
        player_.gold.Credit(prize.amount, "lucky wheel");
        answer.Set("money", player_.gold.balance()).Set("money_add", prize.amount);
        break;
      case Luckwheel::Horns:
        player_.horns += static_cast<int>(prize.amount);
        answer.Set("horn", player_.horns).Set("horn_add", prize.amount);
        break;
      case Luckwheel::SpinAgain:
        // Gives back the spin taken above, so this draw leaves the count as it was.
        ++standing_.spins;
        break;
      case Luckwheel::Fund:
        standing_.fund += prize.amount;
        break;
    }
    return answer;
  }

  // Turns three of today's wins into a spin. The wins are not marked as used: raising
  // `earnedToday` makes Play count three fewer. With 7 wins and 1 spin earned, `num` is 4, which
  // is enough; afterwards it is 1.
  Reply Earn() {
    const Json play = Play();
    if (standing_.earnedToday >= Luckwheel::kSpinsADay ||
        play["num"].Int64() < Luckwheel::kWinsForASpin) {
      return Reply::Error(kNoWins, "Win more hands to earn a spin.");
    }
    ++standing_.earnedToday;
    ++standing_.spins;
    // Asks Play again, because the record taken above is from before the counters moved.
    return Json(Play()).Set("add", 1);
  }

  // Nothing changes until the phone, the fund and the kind have all been accepted, so a refused
  // claim costs the player nothing.
  Reply Claim(const Json& params) {
    const std::string phone = params["phone"].Text();
    if (phone.empty()) return Reply::Error(kNoPhone, "Enter your phone number.");
    if (standing_.fund < Luckwheel::kFundMinimum) {
      return Reply::Error(kFundShort, "The fund is not full yet.");
    }
    const int kind = params["get_type"].Int(-1);
    if (kind == kRealPrize) {
      // The real prize is paid once a player. Gold can be taken each time the fund reaches the
      // minimum again.
      if (standing_.hasRealPrize) return Reply::Error(kPrizeTaken, "You have claimed this prize.");
      standing_.hasRealPrize = true;
      ++standing_.realPrizeClaims;
    } else if (kind == kGoldInstead) {
      player_.gold.Credit(Luckwheel::kGoldInstead, "lucky wheel fund");
    } else {
      return Reply::Error(kNoPhone, "This request is not valid.");
    }
    standing_.phone = phone;
    // Takes off the minimum and keeps the rest: a fund of 110,000 goes on with 10,000.
    standing_.fund -= Luckwheel::kFundMinimum;
    Json answer{{"money", player_.gold.balance()}};
    if (kind == kGoldInstead) answer.Set("add", Luckwheel::kGoldInstead);
    return answer;
  }

  Json Play() const {
    const int64_t wins = WinsToday(server_, player_, Luckwheel::kGame);
    // Stops at 0 if the count of wins is below what the earned spins have used.
    return {{"times", standing_.earnedToday},
            {"num", std::max<int64_t>(0, wins - standing_.earnedToday * Luckwheel::kWinsForASpin)},
            {"cnt", Luckwheel::kWinsForASpin}};
  }

 private:
  int NextSlot() const {
    // A preset slot holds for later draws too, since it is only read here. Any value outside 1 to
    // 10 means a random draw.
    if (state_.nextSlot >= 1 && state_.nextSlot <= Luckwheel::kSlots) return state_.nextSlot;
    const int total =
        std::accumulate(std::begin(kPrizes), std::end(kPrizes), 0,
                        [](int sum, const Prize& prize) { return sum + prize.weight; });
    // The weights add up to 100, so a slot's weight is its chance in percent. A pick of 17 becomes
    // 1 after the first slot's 16 and -13 after the second's 14, so it lands on slot 2.
    int pick = server_.random().Int(0, total - 1);
    for (int slot = 1; slot <= Luckwheel::kSlots; ++slot) {
      pick -= kPrizes[slot - 1].weight;
      if (pick < 0) return slot;
    }
    // Not reached while the pick is below the total, as the weights then use it up within the
    // loop.
    return 1;
  }

  Server& server_;
  Account& player_;
  Luckwheel& state_;
  // Refers into a std::map, whose entries stay where they are when other players are added.
  Luckwheel::Standing& standing_;
};

}  // namespace

Json WheelPlay(Server& server, Account& player) { return Wheel(server, player).Play(); }

// Each handler makes its own Wheel, so the day turns over on whichever request comes first. The
// handlers hold `server` by reference.
void AddLuckwheel(Server& server) {
  server.OnMethod("LuckyWheelV2.index", [&server](Account& player, const Json&) -> Reply {
    return Wheel(server, player).Index();
  });
  server.OnMethod("LuckyWheelV2.draw", [&server](Account& player, const Json& params) {
    return Wheel(server, player).Draw(params["ver"]);
  });
  server.OnMethod("LuckyWheelV2.getPlayChance",
                  [&server](Account& player, const Json&) { return Wheel(server, player).Earn(); });
  server.OnMethod("LuckyWheelV2.getReward", [&server](Account& player, const Json& params) {
    return Wheel(server, player).Claim(params);
  });
}

}  // namespace meja::standin
