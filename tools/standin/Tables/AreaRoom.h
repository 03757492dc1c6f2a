// A room of bet areas: the banker halls and the dice games. Players and bots sit on a row of seats
// or stand in the crowd without one, and bet chips of the room's values on numbered areas during a
// timed betting, each up to the round's limit. A bet is debited as it is made and lies on the table
// until the round settles. What the rounds deal and pay is each game's own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "standin/Tables/SeatedRoom.h"

namespace meja::standin {

inline constexpr int kNoAreaSeat = kNotSeated;

class AreaRoom : public SeatedRoom {
 public:
  struct Layout {
    int seats;
    int firstBotSeat;  // Seats before it are not the bots' to take or bet from.
    int areas;         // From 1.
    int chips;         // Of the values, those that a bet may take.
  };

  // The room of bet areas at which the player is, if any.
  static AreaRoom* Of(Server& server, const Account& player);

  // The players and bots without a seat, the players first.
  std::vector<Account*> Crowd() const;
  const std::vector<int64_t>& chipValues() const { return chips_; }
  int areaCount() const { return layout_.areas; }
  int64_t RemainingBet(const Account& player) const;
  int64_t OnArea(const Account& player, int area) const;
  int64_t AreaTotal(int area) const;
  // What lies on the areas until the round settles.
  int64_t OnTable() const;
  int64_t roundLimit() const { return 1'000 * stake_; }
  int64_t leastSit() const { return 100 * stake_; }
  int64_t TipPrice() const { return stake_; }
  int64_t PropPrice() const { return stake_ / 2; }

  // What every login answer of an area room tells the viewer: the prices, his limit and his gold.
  template <class Login>
  void FillTerms(Login& sync, const Account& viewer) const {
    sync.set_min_tip_money(TipPrice());
    sync.set_min_prop_money(PropPrice());
    sync.set_prop_price(PropPrice());
    sync.set_remain_bet(RemainingBet(viewer));
    sync.set_nosetat_cnt(static_cast<int>(Crowd().size()));
    sync.set_own_money(viewer.gold.balance());
    sync.set_min_sitmoney(leastSit());
  }

  // An ERRORCODE, or 0 when the bet is placed.
  virtual int Bet(Account& player, int area, int64_t amount) = 0;

 protected:
  AreaRoom(Server& server, RoomSetup setup, Layout layout, int64_t stake);

  int64_t stake() const { return stake_; }
  std::vector<Account*>& crowdBots() { return crowdBots_; }
  // By player, and by area from 1.
  const std::map<Account*, std::vector<int64_t>>& bets() const { return bets_; }
  void ClearBets() { bets_.clear(); }
  // When the last player has left, the room closes before its round settles: every bet goes back.
  void ReturnBetsOnClosing();

  // Bots on the seats that a script names, or on some drawn, and some more in the crowd.
  void SeatBots(const std::optional<std::vector<int>>& botSeats, std::optional<int> crowd,
                bool hasCrowd);
  // Seats the player, or pushes the refusal and answers false.
  bool TakeSeat(Account& player, int seat);

  // The refusal of what breaks the rules of any area room, or 0.
  int CheckBet(const Account& player, int area, int64_t amount, bool isBetting) const;
  void PlaceBet(Account& player, int area, int64_t amount);

  // The next step of the round, which replaces the one before.
  void Next(double seconds, std::function<void()> step);
  int SecondsLeft() const;

  // While the betting lasts, a few bots bet now and then, when `wanted` says so.
  void BotsBet(std::function<bool()> wanted);
  void StopBots() { bots_.Clear(); }
  virtual bool IsBetting() const = 0;
  virtual void PushSeatedBet(int seat, int area, int64_t amount) = 0;
  virtual void PushCrowdBets(const std::map<int, int64_t>& byArea, const Account* except) = 0;

  void PushToAllBut(const Account* except, int command, const NetMessage& message);

 private:
  Layout layout_;
  int64_t stake_;
  std::vector<int64_t> chips_;
  std::vector<Account*> crowdBots_;
  std::map<Account*, std::vector<int64_t>> bets_;
  double deadline_ = 0;
  Scope step_{scope()};
  Scope bots_{scope()};
};

// The answer to the player's own bet.
template <class Answer>
Answer BetAnswer(const AreaRoom& room, const Account& player, int area, int64_t amount, int code) {
  Answer answer;
  answer.set_bet_area(area);
  answer.set_bet_money(amount);
  answer.set_bet_ret(code == 0 ? 1 : 0);
  answer.set_user_money(player.gold.balance());
  const bool isArea = area >= 1 && area <= room.areaCount();
  answer.set_allbet_money(isArea ? room.AreaTotal(area) : 0);
  answer.set_ownbet_money(isArea ? room.OnArea(player, area) : 0);
  answer.set_err_code(code);
  answer.set_remain_bet(room.RemainingBet(player));
  return answer;
}

template <class Push>
Push SeatedBet(const AreaRoom& room, int seat, int area, int64_t amount) {
  const Account& who = *room.seats()[seat];
  Push push;
  push.set_uid(who.id);
  push.set_seat_id(seat);
  push.set_bet_money(amount);
  push.set_bet_area(area);
  push.set_allbet_money(room.AreaTotal(area));
  push.set_user_money(who.gold.balance());
  return push;
}

template <class Push>
Push CrowdBets(const AreaRoom& room, const std::map<int, int64_t>& byArea) {
  Push push;
  for (const auto& [area, amount] : byArea) {
    auto& info = *push.add_bet_info();
    info.set_area_id(area);
    info.set_all_money(amount);
    info.set_bet_users(1);
    if constexpr (requires { info.set_allbet_money(0); })
      info.set_allbet_money(room.AreaTotal(area));
  }
  return push;
}

// A winner paid from an area: `paid` comes back from it, and `net` is the whole round's gain.
template <class Record>
void FillWinner(Record& record, const Account& who, int seat, int64_t paid, int64_t net) {
  record.set_uid(who.id);
  record.set_seatid(seat);
  record.set_win_momey(paid);
  record.set_add_momey(net);
  record.set_all_momey(who.gold.balance());
}

}  // namespace meja::standin
