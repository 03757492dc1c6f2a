// A room whose seats take turns at one hand: the Gaple, Remi, Susun, Samgong and card-compare
// tables. Bots take the seats that players leave free, but for one for each player who watches.
// The server plays the turns of a player whose time ran out (and goes on doing so until he takes
// them back), who left during the hand or who lost the connection; he pays or wins by the hand all
// the same. The prices of props go to the room's ledger.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Net/GameServerCmd.h"
#include "standin/RoomLevels.h"
#include "standin/Tables/AreaTalk.h"
#include "standin/Tables/SeatedRoom.h"

namespace meja::standin {

inline constexpr double kManagedSeconds = 1;  // Of a turn that the server plays for a player.
// The chat and props of a table that has no tips and no dealer to throw props at.
constexpr TalkCommands ChatAndProps(int chat, int prop, int propFlew) {
  return {.chat = chat,
          .tip = 0,
          .tipped = 0,
          .prop = prop,
          .propFlew = propFlew,
          .dealerProp = 0,
          .dealerPropFlew = 0};
}
// Those of a table that speaks the shared commands for them.
inline constexpr TalkCommands kSharedTalk =
    ChatAndProps(GameServerCmd::RoomChat_Msg_Req, GameServerCmd::Prop_ToPlayer_Req,
                 GameServerCmd::Prop_ToPlayer_Res);

// What a test arranges alike in every turn room's script (`server.State<...Script>()`).
struct TurnScript {
  // By seat, for the games to come: each hand's cards in the order that they are dealt; what is
  // left open comes from the shuffled rest.
  std::deque<std::map<int, std::vector<int>>> hands;
  std::optional<int> playerSeat;
  bool seatsWhoEnters = true;  // Else the player watches until he takes a free seat.
  bool dealing = true;         // No game starts while this is false.
  bool chatter = true;
  std::optional<double> thinkSeconds;  // Of the bots, for each step of theirs.
};

// The next of a script's queue, or nothing when it is empty.
template <class Scripted>
Scripted PopFront(std::deque<Scripted>& queue) {
  if (queue.empty()) return {};
  Scripted next = std::move(queue.front());
  queue.pop_front();
  return next;
}

// What a seat's place in the hand has for every turn room.
struct TurnPlace {
  bool playing = false;  // Dealt into the hand under way.
  bool managed = false;  // The server plays for the player.
  bool left = false;     // The player left during the hand, which plays on for him.
};

class TurnRoom : public SeatedRoom {
 public:
  // Seats whoever enters as `SeatOrTurnAway` does and syncs him, with the managed flag while the
  // server plays for him.
  void OnEnter(Account& player, int loginType) override;
  void OnLeave(Account& player) override;
  void OnDisconnect(Account& player) override;

  int turn() const { return turn_; }
  bool IsManaged(int seat) const { return PlaceOf(seat).managed; }
  int64_t ante() const { return ante_; }
  int64_t leastMoney() const;
  Ledger& house() { return house_; }

 protected:
  // A table whose client shows no managed flag has a `managedFlagCommand` of 0.
  TurnRoom(Server& server, RoomSetup setup, int seats, int64_t ante, int managedFlagCommand);
  ~TurnRoom() override;

  virtual TurnPlace& PlaceOf(int seat) = 0;
  virtual const TurnPlace& PlaceOf(int seat) const = 0;
  // The table as the viewer sees it, for the player who enters.
  virtual void PushSync(const Account& viewer, int loginType) = 0;
  // A hand is dealt and not over; its turns are under way.
  virtual bool IsInHand() const = 0;
  virtual bool AreTurnsUnderWay() const = 0;
  // Plays the seat's next step as a bot would.
  virtual void PlayFor(int seat) = 0;
  virtual double ThinkSeconds() = 0;
  // Tells the others; the one who sits gets a table sync of his own.
  virtual void Sit(int seat, Account& who) = 0;
  virtual void StandUp(int seat) = 0;

  // Bots take every seat but the one kept for the player who opens the room, and the table talks.
  void OpenTable(int playerSeat, TalkCommands commands, std::function<bool()> chatters);
  int FreeSeat() const;
  int NextPlaying(int after) const;
  // The banker of the hand to come: for the room's first the `first` seat, or one at random, and
  // then the seat after the banker before; a seat that is not dealt in passes it on.
  int NextBanker(int banker, bool isFirst, std::optional<int> first);
  // Bots who cannot pay a hand make way for others, and empty seats take bots.
  void FillBotSeats();
  // Debits the price to the room, or pushes the refusal and answers false.
  bool Charge(Account& player, int64_t price, const char* reason, int refusal);

  // For the tables whose stand-up is the shared push: the seat's place in the hand is forgotten,
  // and the whole table hears it, with the reason when the server stood him up.
  virtual void ClearPlace(int seat) = 0;
  void StandUpFor(int seat, int reason);
  // Players who cannot pay a hand stand up, for lack of money, and watch.
  void StandUpWhoCannotPay();
  // The stand-up request, refused to a player dealt into the hand under way.
  void ListenForStandUp();
  // Seats whoever enters on a free seat when he has the room's least money, a bot making room
  // between hands, or takes him back to his own; else he watches. Without `seatsWhoEnters` he
  // always watches.
  void SeatWhoEnters(Account& player, bool seatsWhoEnters);
  // Seats whoever enters on a free seat, a bot making room between hands, or takes him back to his
  // own. When every seat is taken it pushes the refusal, takes him out of the room and answers
  // false.
  bool SeatOrTurnAway(Account& player);
  // Deals `size` cards to each seat in the hand, from `first` on in seat order: the cards stacked
  // for the seat first, then from the shuffled rest of `deck`. Answers what is left, with `onTop`
  // on its top (its end) in their order from the top.
  std::vector<int> DealHands(std::vector<int> deck, const std::map<int, std::vector<int>>& stacked,
                             const std::vector<int>& onTop, int size, int first,
                             const std::function<std::vector<int>&(int seat)>& handOf);
  // For the tables whose sit-down and stand-up pushes are their own: the others hear that he sits,
  // `describe` filling the record for each viewer; the whole table hears that he stands up.
  template <class Push, class Describe>
  void SitAndTell(int seat, Account& who, int command, Describe describe) {
    seatList()[seat] = &who;
    ClearPlace(seat);
    Push push;
    for (const Account* viewer : players()) {
      if (viewer == &who) continue;
      describe(*push.mutable_player_info(), seat, *viewer);
      server().Push(*viewer, command, push);
    }
  }
  template <class Push>
  void StandUpAndTell(int seat, int command) {
    Account* const who = std::exchange(seatList().at(seat), nullptr);
    ClearPlace(seat);
    if (!who) return;
    Push push;
    push.set_uid(who->id);
    push.set_seat_id(seat);
    push.set_user_money(who->gold.balance());
    PushAll(command, push);
  }
  // Whether a watching player may take the seat he asked for; else pushes the refusal.
  bool MayTakeSeat(Account& player, int seat);
  // The seat's record anew to every viewer, after the player's own report of his card.
  template <class Push, class Describe>
  void ListenForInfoReport(int pushCommand, Describe describe) {
    OnCommand(GameServerCmd::User_InfoModify_Rep, [this, pushCommand, describe](Account& player) {
      const int seat = SeatOf(player);
      if (seat == kNotSeated) return;
      Push push;
      for (const Account* viewer : players()) {
        describe(*push.mutable_new_info(), seat, *viewer);
        server().Push(*viewer, pushCommand, push);
      }
    });
  }

  // The request to take hosted play back; `takenBack` follows for a seat that the server played.
  void ListenForTakeBack(int command, std::function<void(int seat)> takenBack = {});
  // The room's terms in the sync of whoever enters: its game, room and level, the ante, the props'
  // price and the least money for the fruit slot, and where the record has room for them its seats,
  // the least tip and the money that it takes to sit.
  template <class Terms>
  void FillTerms(Terms& terms, int64_t slotMin) const {
    terms.set_game_id(GameId(game()));
    terms.set_room_id(id());
    terms.set_room_lvl(level());
    terms.set_min_prop_money(ante() / 2);
    terms.set_prop_price(ante() / 2);
    terms.set_room_ante(ante());
    terms.set_slot_min(slotMin);
    if constexpr (requires { terms.set_max_seatcnt(0); }) {
      terms.set_max_seatcnt(static_cast<int>(seats().size()));
    }
    if constexpr (requires { terms.set_min_tip_money(0); }) terms.set_min_tip_money(ante());
    if constexpr (requires { terms.set_min_money(0); }) {
      terms.set_min_money(leastMoney());
      terms.set_max_money(GetRoomLevel(game(), level()).maxCarry);
    }
    if constexpr (requires { terms.set_min_carry(0); }) {
      terms.set_min_carry(leastMoney());
      terms.set_max_carry(GetRoomLevel(game(), level()).maxCarry);
    }
  }
  // A bot's thought for each step, one to three seconds unless the script says.
  double EvenThought(std::optional<double> scripted);

  // The next step of the room, which replaces the one before.
  void Next(double seconds, std::function<void()> step);
  int SecondsLeft() const;
  // The seat whose turn it is plays: a bot after a thought, a player in hosted play or gone soon,
  // else the player himself until the turn's time runs out.
  void WaitFor(int seat);
  void TimeOut(int seat);
  void SetManaged(int seat, bool managed);
  void PushManagedFlag(const Account& to, int seat);

  double deadline_ = 0;
  int turn_ = kNotSeated;

 private:
  int managedFlagCommand_;
  Ledger house_;
  int64_t ante_;
  Scope step_{scope()};
  std::unique_ptr<AreaTalk> talk_;
};

// A turn room that keeps a `Place` of its own for each of its `Seats` seats, and that a test
// arranges with a `Script` (a `TurnScript`, or a record with its seating and chatter).
template <class Table, class Place, int Seats, class Script>
class TurnTable : public TurnRoom {
 public:
  static Table* Of(Server& server, const Account& player) {
    return dynamic_cast<Table*>(server.rooms().Of(player));
  }

 protected:
  TurnTable(Server& server, RoomSetup setup, int64_t ante, int managedFlagCommand)
      : TurnRoom(server, setup, Seats, ante, managedFlagCommand) {}

  Script& script() { return server().State<Script>(); }
  // Bots take every seat but the scripted player's, or one at random, and the table talks.
  void OpenTable(TalkCommands commands) {
    const int playerSeat = script().playerSeat.value_or(server().random().Int(0, Seats - 1));
    TurnRoom::OpenTable(playerSeat, commands, [this] { return script().chatter; });
  }
  // The first game starts after a while, counted down from the room's opening.
  void FirstGameIn(double seconds, std::function<void()> start) {
    deadline_ = server().time() + seconds;
    Next(seconds, std::move(start));
  }

  // Tells every viewer what `push` holds for all, and each seat dealt into the hand as `describe`
  // shows it to him.
  template <class Push, class Describe>
  void PushWithEachDealt(int command, Push& push, Describe describe) {
    for (const Account* viewer : players()) {
      push.clear_player_info();
      for (int seat = 0; seat < Seats; ++seat) {
        if (table_[seat].playing) describe(*push.add_player_info(), seat, *viewer);
      }
      server().Push(*viewer, command, push);
    }
  }

  TurnPlace& PlaceOf(int seat) override { return table_.at(seat); }
  const TurnPlace& PlaceOf(int seat) const override { return table_.at(seat); }
  void ClearPlace(int seat) override { table_.at(seat) = Place{}; }

  std::array<Place, Seats> table_;
};

}  // namespace meja::standin
