// An OnlineTest at a table of any game, with a signed-in player. After the test it closes the table
// and checks that every pooled object is back.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/GameType.h"
#include "Common/Navigator.h"
#include "Support/OnlineTest.h"

namespace meja {

class TableTest : public OnlineTest {
 protected:
  // The seasoned player: rich enough for every room, at VIP 5, with the items that a table spends.
  TableTest() { server.MakeSeasoned(); }

  void SetUp() override;
  void TearDown() override;

  // Takes the place of the screen that serves a destination, and keeps what it is asked for.
  template <class Request>
  static std::shared_ptr<std::vector<Request>> Watch() {
    auto requests = std::make_shared<std::vector<Request>>();
    Navigate().Register<Request>([requests](const Request& asked) { requests->push_back(asked); });
    return requests;
  }

  // Asks for a room and waits until its table is ready: one of the stand-in's, with its bots.
  void Enter(GameType game, int roomId = 0, int level = 0);
  // The same for a table that the test scripts: the stand-in opens no room, and `login` answers.
  void EnterScripted(GameType game, int command, const NetMessage& login);
  // Sends a push, and lets it arrive, unless the test holds the frames: then it arrives with the
  // others at the next frame.
  void Hear(int command, const NetMessage& message);
  void Hear(int command, std::string_view body);
  bool holdsFrames = false;

  // The stand-in takes the player out of his room and pushes the kick-out for the reason; the
  // player plays on, and the client asks for a room of the same game again and is back at a
  // table. The room that it asked for is `server.Last<LoginRoomReqMsg>()`'s.
  void KickOutAndPlayOn(int reason);
  // For a kick-out of each kind, an upgraded server's and another: enters, plays, is kicked out,
  // is back at a table of the game with his gold, plays again and leaves. `gold` checks the gold
  // after the kick-out.
  void PlaysOnAfterEachKickOut(GameType game, const std::function<void()>& enter,
                               const std::function<void()>& play, const std::function<void()>& gold,
                               const std::function<void()>& leave);

  // Opens the table's menu and taps an entry.
  void TapInMenu(std::string_view entry);
  // On the rules box's page shown, the list item `number` (from 1) unfolds at a tap: its arrow
  // turns, its text shows and the items `below` move down by the text and a gap; the shot is taken
  // then. A second tap folds it, and they are back.
  void UnfoldAndFoldRulesItem(int number, const std::vector<int>& below, std::string_view shot);
  // Says a line from the chat box and sends a prop to the player on the seat: each goes out as its
  // request, and the prop costs gold.
  void ChatAndSendAProp(int chatRequest, int propRequest, std::string_view seat);
  // Opens the fruit slot from the menu's bar, spins it once and closes it: the spin is paid from
  // the ledger, and the player's record follows it at once.
  void SpinTheFruitSlot(std::string_view shot);
  // The server lets the player go, with his money as it is.
  void HearLeaveReply(int command);
  // The shared stand-up push: the player `uid` has left the seat, for the server's `reason` (0:
  // none given).
  void HearStandUp(int64_t uid, int seatId, int reason = 0);
  // The box after the player's own stand-up for lack of money, when he has enough for the bankrupt
  // line: it offers another room, and its "换场" asks the server for another table.
  void ChangeRoomForLackOfMoney(std::string_view shot);
  // The server plays the player's turns (status 1) or no longer does (2), for the player `uid`.
  void HearManaged(int command, int seatId, int status, int64_t uid);
  // Answers the message box, and lets it close.
  void Choose(std::string_view button);
  // Answers a kick-out's box, which must offer `stay` and `leave`: staying asks for a room of the
  // game once and answers the room that it names; leaving closes the table and asks for none.
  std::optional<int> AnswerKickout(GameType game, std::string_view stay, std::string_view leave,
                                   bool staying);
  // Leaves the table: by the account's back button while `goon` shows the hand's end, else by the
  // menu, confirming the leave if asked; then expects him left with his gold (below).
  void LeaveByAccountOrMenu(std::string_view goon, std::string_view back);

  // After a leave: the table goes, the stand-in has the player in no room, his record holds the
  // ledger's gold, and nothing is left (below).
  void ExpectLeftWithTheGold();
  // Answers a leave with gold and experience, in the table's own leave answer: the table closes,
  // the record takes both, and nothing is left.
  template <class LeaveAnswer>
  void HearTheLeaveAnswer() {
    LeaveAnswer reply;
    reply.set_money(kLeaveAnswerGold);
    reply.mutable_exp_info()->set_add_exp(kLeaveAnswerExp);
    reply.mutable_exp_info()->set_all_exp(OwnExp() + kLeaveAnswerExp);
    ExpectClosedByTheLeaveAnswer(reply);
  }
  // A game left under way is played to its end without the player: once it has had the time,
  // the lobby shows the gold that the ledger holds.
  void ExpectTheGameSettledInTheLobby(Duration time);
  // The table is gone, every pooled object is back, and none of its listeners, tasks or timers is
  // left. What the lobby shows after a game must have been closed.
  void ExpectNothingLeft();
  static constexpr int64_t kLeaveAnswerGold = 4'321'000;
  static constexpr int kLeaveAnswerExp = 20;
  int64_t OwnExp() const;
  void ExpectClosedByTheLeaveAnswer(const NetMessage& reply);

  // Asks for a room, and lets the test answer: what the lobby had before is what a close leaves.
  void AskForRoom(GameType game, int roomId, int level = 0);
  // Notes what the lobby has now, for a test that enters by the lobby's own buttons.
  void NoteLobby();
  // Taps the game's tile, paging the lobby to it, and waits until its table is ready. False, and
  // a failure, when no page shows the tile, no table comes, or the room is not that game's.
  bool EnterByLobbyTile(GameType game);
  // Opens the game's room list from its tile, which must be titled `title`, and waits for its rows.
  // False, and a failure, where any of it does not come.
  bool OpenRoomList(GameType game, std::string_view title);
  // Opens the room list so and enters its first row: the room of level 1.
  bool EnterByRoomList(GameType game, std::string_view title);

 private:
  void AwaitTable();

  std::size_t lobbyListeners_ = 0;
  std::size_t lobbyTasks_ = 0;
};

}  // namespace meja
