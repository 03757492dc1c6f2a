// A room whose players and bots sit on a row of seats, one to a seat: the rooms of bet areas and
// the Gaple table. Its talk (chat, props) reaches the seats through it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Net/GameServerCmd.h"
#include "standin/Core/Server.h"

namespace meja::standin {

inline constexpr int kNotSeated = -1;

class SeatedRoom : public Room {
 public:
  // A player who stays offline this long leaves the room.
  static constexpr double kOfflineSeconds = 180;

  void OnDisconnect(Account& player) override;

  const std::vector<Account*>& seats() const { return seats_; }
  int SeatOf(const Account& player) const;
  int firstBotSeat() const { return firstBotSeat_; }

 protected:
  // Seats before `firstBotSeat` are not the bots' to take.
  SeatedRoom(Server& server, RoomSetup setup, int seats, int firstBotSeat);

  std::vector<Account*>& seatList() { return seats_; }
  // The seats that bots hold, in seat order.
  std::vector<int> BotSeats() const;
  // Frees the seat, and the whole room hears that its player stood up (the shared push), with the
  // reason when the server stood him up. Answers who sat there.
  Account* ClearSeatAndTell(int seat, int reason = 0);
  // Moves the price from the player to the room's ledger, or pushes the refusal and answers false.
  bool ChargeInto(Ledger& room, Account& player, int64_t price, const char* reason, int refusal);
  // Counts a won or lost round, and its experience, for each who played.
  void CountRound(const std::map<const Account*, int64_t>& net);
  // Takes the player out of the room, and tells him his gold and experience after it.
  void LeaveWithAnswer(Account& player, int answerCommand = GameServerCmd::Logout_Room_Res);

 private:
  std::vector<Account*> seats_;
  int firstBotSeat_;
};

// Takes the player out of his room at the table's own leave request, also when his room has closed
// meanwhile, and answers with his gold and experience.
void OnLeaveRequest(Server& server, int request, int answer);

// Opens the rooms of a game at the level asked, or at the one that the player's gold suggests, for
// a player who has the level's least carry.
void OnSeatedGame(Server& server, GameType game,
                  std::function<std::unique_ptr<Room>(RoomSetup setup, int64_t stake)> make);

}  // namespace meja::standin
