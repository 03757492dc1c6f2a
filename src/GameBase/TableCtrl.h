// The life that every game's controller shares. It waits for the game's login success, loads the
// scene, builds the controls, holds the server's messages back until the table stands, and tears
// everything down at a leave, a kick-out or a close. A game adds its scene, controls and handlers.
#pragma once

#include <deque>
#include <memory>
#include <span>

#include "Controller/CurrentGame.h"
#include "GameBase/OwnMessages.h"
#include "Http/Data/RoomValues.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"

namespace meja {

class ChatControl;
class MenuControl;
class TableMenu;
class PropControl;
class PropFlights;
class SeatSet;
class TableControl;

// What a spectator gets who tries to chat, throw a prop or tip. `Local`: the line shows on the
// player's own screen alone.
enum class SpectatorRule { Notice, Toast, Silence, Allowed, Local };

struct TableRules {
  std::span<const GameType> types;  // Those that the controller serves.
  int loginSuccess;
  int leaveReply = GameServerCmd::Logout_Room_Res;
  int kickout = GameServerCmd::Kickout_Room_Push;
  bool kickoutTakesExp = true;
  // Whether playing on after a kick-out asks for the same room. A retired server's room is gone.
  bool kickoutKeepsRoom = false;
  // Whether a change of table names the room and level that the player leaves.
  bool changeNamesRoom = true;
  // Chat lines and relays are written by peers. With this, one that names a seat which does not
  // hold its sender is dropped.
  bool checksSenders = true;
  // A hall's seat for the player who has no seat of his own: the own-info panel, which the server
  // knows as -1. Nobody chats from it; a relay from it by another player comes from those without a
  // seat.
  int ownPanel = -1;
  // A table whose kick-out and leave answer travel in its own bodies names them; else the shared
  // ones.
  const TableReaders* readers = nullptr;
  // The room's music, which starts at the entry; without it the lobby's stops.
  std::string_view music = {};
  // A login success while the table stands, as after a reconnection, only closes the entry's
  // overlay: the room keeps the values of its entry, and the table sync takes the rest.
  bool resyncKeepsRoom = false;
};

class TableCtrl : public CurrentGame {
 public:
  ~TableCtrl() override;

  void Close() final;
  bool IsReady() const final { return state_ == State::Logined; }
  // The scene is loading: what arrives waits for it.
  bool IsLoading() const { return state_ == State::Initial; }
  int RoomId() const final { return roomId_; }
  int RoomLv() const final { return roomLv_; }
  bool ChangeNamesRoom() const final { return rules_.changeNamesRoom; }
  void OnLeaveClick() final;
  void AskBeforeQuitting(Callback<> leaving) final;
  TableSeat* GetSelfSeat() final;
  TableSeat* GetPlayerSeat(int seatId) final;
  std::vector<TableSeat*> GetAllNoNilSeat() final;
  void SendSitdown(int seatId, int64_t carry) final;
  void SendInformation(int expressionId, const std::string& text,
                       std::optional<int> sentenceId) final;
  void SendToPlayer(int propId, int count, int seatId, int propType) final;
  void SendToDealer(int propId, int count, int propType) final;

  // Hears a command until the table closes. What arrives before the table is ready waits its turn.
  template <class Message, class Handler>
  void AddListener(int command, Handler handler) {
    Net().Listen<Message>(visit_, command, [this, handler](const Message& message) {
      Deliver([handler, message] { handler(message); });
    });
  }

  // The same for a message that a reader turns into a record.
  template <class Record, class Handler>
  void AddListenerAs(Reader<Record> reader, int command, Handler handler) {
    reader(visit_, command, [this, handler](const Record& record) {
      Deliver([handler, record] { handler(record); });
    });
  }

  // Asks the server to let the player go. Until a login success puts the player in a room again,
  // the leave reply of any game answers it: the server may have moved the player to the room of
  // another game, whose login was late.
  void SendLeave(int command);

  // The back key's first task at the table: the control built last closes what it has open first,
  // since it lies on top. False when nothing was open.
  bool CloseWhatIsOpen();

  // Every table has these two, once all its controls are built.
  SeatSet& seatSet() const { return *seatSet_; }
  PropFlights& flights() const { return *flights_; }
  // Where a seat stands in the world; nothing before the seats are built, or for an unknown id.
  std::optional<Vec2> SeatPosition(int seatId) const;
  // Where a peer's chat line comes from. Nothing for one that is to be dropped.
  std::optional<Vec2> SenderPosition(int64_t playerId, int seatId) const;
  // Where a relay, such as a friend request's flight, starts.
  std::optional<Vec2> RelayPosition(int64_t playerId, int seatId) const;
  // The seat that a push about a player means: in a hall, the player's own -1 is his panel.
  int SeatOf(int64_t playerId, int seatId) const;
  // The seat that a request about a place names: a hall's own-info panel stands for the player's
  // seat, or for no seat while he has none.
  int ServerSeatOf(int seatId) const;
  // Whether the player holds a seat of the table, and not only a hall's own-info panel.
  bool IsSeated() const;
  // Who said a line that SenderPosition let through. Where senders are checked, the seat's holder
  // is known, and the name that the peer wrote need not be believed.
  std::string SenderName(int seatId, std::string_view written) const;

 protected:
  explicit TableCtrl(TableRules rules);

  // For the game's constructor. Each login success enters the room that `readRoom` finds in it, and
  // then goes to `sync` like any other message.
  template <class Login>
  void ListenForEntry(std::function<void(const Login&)> sync,
                      std::function<RoomValues(const Login&)> readRoom = RoomValues::From<Login>) {
    Net().Listen<Login>(life_, rules_.loginSuccess, [this, sync, readRoom](const Login& login) {
      if (Enter(readRoom(login))) Deliver([sync, login] { sync(login); });
    });
  }

  // ListenForEntry for a handler of the game's controller, where the login success holds the room
  // in its `room_config`.
  template <class Game, class Login>
  void ListenForRoomEntry(void (Game::*sync)(const Login&)) {
    ListenForEntry<Login>(
        [game = static_cast<Game*>(this), sync](const Login& login) { (game->*sync)(login); },
        [](const Login& login) { return RoomValues::From(login.room_config()); });
  }

  // AddListener for a handler of the game's controller.
  template <class Game, class Message>
  void Handle(int command, void (Game::*handler)(const Message&)) {
    AddListener<Message>(command, [game = static_cast<Game*>(this), handler](const Message& push) {
      (game->*handler)(push);
    });
  }

  // The scene's prefab, which has a "PropLayer". The game type and the room's values are set by
  // now.
  virtual std::string_view Scene() const = 0;
  // Whether the table that was built for one room of the game can show another. If not, it is built
  // anew.
  virtual bool LooksAlike(const RoomValues&, const RoomValues&) const { return true; }
  // Registers the game's handlers with AddListener, at the entry.
  virtual void AddEvent() = 0;
  // Builds the controls with AddControl. They close in the same order.
  virtual void CreateControls(Node scene) = 0;
  // Offers the choice between the lobby and another room.
  virtual void ShowKickout(int reason);
  // The table has closed its controls; the game closes what it opened beside them.
  virtual void OnClosed() {}

  // The control lasts until the table closes, and so for as long as any handler can run.
  template <class Control, class... Args>
  Control& AddControl(Args&&... args) {
    const auto control = std::make_shared<Control>(*this, std::forward<Args>(args)...);
    controls_.push_back(control);
    Recognise(*control);
    return *control;
  }

  // The player's turn has come: what covers the own seat and its timer makes way.
  void OwnTurnStarts();
  // The end of a table sync: the play box counts while the player sits, and a change of table
  // says that it worked.
  void AnnounceSync(int loginType);

  // Cleared when the table closes.
  Scope& visit() { return visit_; }
  // Only at a table with the kit's menu.
  MenuControl& menu() const { return *kitMenu_; }

 private:
  enum class State { Default, Initial, Logined };

  bool Enter(const RoomValues& room);
  void Initialize();
  Task StartUp(Node scene);
  void Deliver(std::function<void()> delivery);
  void SyncGame();
  const TableReaders& readers() const;
  void OnKickoutHandler(const KickoutNotice& push);
  void OnSyncMsgHandler(std::string_view body);

  // The controls that the lobby and the other controls reach through the table.
  void Recognise(TableControl&) {}
  void Recognise(TableMenu& control) { menu_ = &control; }
  void Recognise(MenuControl& control);
  void Recognise(SeatSet& control) { seatSet_ = &control; }
  void Recognise(ChatControl& control) { chat_ = &control; }
  void Recognise(PropControl& control) { props_ = &control; }

  TableRules rules_;
  State state_ = State::Default;
  int roomId_ = 0;
  int roomLv_ = 0;
  bool hasAskedToLeave_ = false;
  Scope life_;
  Scope visit_;
  std::deque<std::function<void()>> messageQueue_;
  std::vector<std::shared_ptr<TableControl>> controls_;
  TableMenu* menu_ = nullptr;
  MenuControl* kitMenu_ = nullptr;  // Where the table has the kit's menu.
  SeatSet* seatSet_ = nullptr;
  ChatControl* chat_ = nullptr;
  PropControl* props_ = nullptr;
  PropFlights* flights_ = nullptr;
};

}  // namespace meja
