// The Gaple rooms' games, seats and messages.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerGaple.pb.h"
#include "standin/RoomLevels.h"
#include "standin/Tables/AreaTalk.h"
#include "standin/Tables/Bots.h"
#include "standin/Tables/GapleRoom.h"
#include "standin/Tables/RoomRecords.h"

namespace meja::standin {
namespace {

using namespace gaple;

constexpr double kFirstGameSeconds = 3;
// Stands in for each tile that a viewer may not see, so that he still learns how many the seat
// holds.
constexpr int kHiddenTile = -1;
constexpr int kPass = -1;
constexpr int kMultipleOfGaple21 = 2;
constexpr int64_t kSlotMinInAntes = 10;

// The tile that a bot, or the server for a player, lays: the heaviest, a double first.
int BestTile(const std::vector<int>& playable) {
  // The list must not be empty, as the iterator is dereferenced unchecked. Doubling the pips
  // leaves room for the double's extra one without outranking a heavier tile: ten pips give 20, or
  // 21 on a double, and eleven pips give 22.
  return *std::ranges::max_element(
      playable, {}, [](int tile) { return Pips(tile) * 2 + (IsTwin(tile) ? 1 : 0); });
}

}  // namespace

GapleRoom::GapleRoom(Server& server, RoomSetup setup, int64_t ante)
    : TurnTable(server, setup, ante, SERVER_MSGGAPLE_SYS_MANAGED_FLAG) {
  Listen();
  OpenTable(ChatAndProps(CLIENT_MSGGAPLE_USER_CHAT, CLIENT_MSGGAPLE_REQUEST_FACEPROP,
                         SERVER_MSGGAPLE_REP_FACEPROP));
  FirstGameIn(kFirstGameSeconds, [this] { StartGame(); });
}

GapleRoom::~GapleRoom() = default;

int GapleRoom::multiple() const {
  // It multiplies every loss at the end of the game, but not the ante that a pass costs.
  return game() == GameType::GameGapleNew ? kMultipleOfGaple21 : 1;
}

// The fruit slot is offered in every room but the first level of game 21.
int64_t GapleRoom::slotMin() const {
  return game() == GameType::GameGapleNew && level() == 1 ? 0 : kSlotMinInAntes * ante();
}

void GapleRoom::Listen() {
  OnCommand<UserChoiceReqMsg>(
      CLIENT_MSGGAPLE_REQ_CHOICE, [this](Account& player, const UserChoiceReqMsg& choice) {
        OnChoice(player, choice.opera_info(), choice.poker_data(), choice.poker_pos());
      });
  ListenForTakeBack(CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED, [this](int seat) {
    // The client lights the tiles and the pass button only with a turn, so what is left of his
    // own comes as one.
    if (AreTurnsUnderWay() && turn_ == seat) PushTurnTo(*seats()[seat]);
  });
  OnCommand(CLIENT_MSGGAPLE_REQ_NOTE_TIP, [this](Account& player) { UseCounter(player); });
  // Every seated player is dealt into the next game; the answer only says that he stays.
  OnCommand(CLIENT_MSGGAPLE_PLAY_AGAIN, [](Account&) {});
  ListenForInfoReport<ModifyUserInfoPushMsg>(
      GameServerCmd::User_Info_Modify,
      [this](PlayerInfo& info, int seat, const Account& viewer) { Describe(info, seat, viewer); });
}

void GapleRoom::Sit(int seat, Account& who) {
  SitAndTell<SomeSitDownPushMsg>(
      seat, who, SERVER_MSGGAPLE_USER_SITDOWN,
      [this](PlayerInfo& info, int at, const Account& viewer) { Describe(info, at, viewer); });
}

void GapleRoom::StandUp(int seat) {
  StandUpAndTell<SomeoneStandUpPushMsg>(seat, SERVER_MSGGAPLE_SOMEONE_STANDUP);
}

double GapleRoom::ThinkSeconds() {
  // value_or evaluates its argument first, so BotThinkSeconds is called with the room's random
  // source even when the script sets the time.
  return server().State<GapleScript>().thinkSeconds.value_or(
      standin::BotThinkSeconds(server().random()));
}

// Starts a game, or looks again a second later while the script holds the dealing back or fewer
// than two seats can pay. The seats are reset on each attempt.
void GapleRoom::StartGame() {
  const GapleScript& script = server().State<GapleScript>();
  const auto wait = [this] { Next(1, [this] { StartGame(); }); };
  if (!script.dealing) return wait();
  // The bots must be seated before the count below, so that they can make up the two players.
  FillBotSeats();
  int dealt = 0;
  for (int seat = 0; seat < kGapleSeats; ++seat) {
    Account* const who = seats()[seat];
    table_[seat].hand.clear();
    table_[seat].countsTiles = false;
    // An empty seat, or one whose gold is below leastMoney(), sits this game out with an empty
    // hand.
    table_[seat].playing = who && who->gold.balance() >= leastMoney();
    if (table_[seat].playing) ++dealt;
    if (who && !who->isBot && !table_[seat].playing) {
      server().PushError(*who, ERROR_LOGIN_LESS_MONEY, {leastMoney()});
    }
  }
  if (dealt < 2) return wait();
  // The count goes up only for a game that is dealt, so the first has number 1 by the time
  // GameOver writes its id.
  banker_ = NextBanker(banker_, games_++ == 0, script.banker);
  Deal();
  chain_ = {};
  // Any tile fits the empty chain, so the banker's first turn lays one and sets lastLayer_ before
  // anybody can pass and need someone to pay.
  lastLayer_ = turn_ = kNotSeated;
  phase_ = Phase::Dealing;
  // The turns begin only when this timer fires. Until then turn_ is no seat and OnChoice drops
  // whatever comes in.
  Next(kGapleDealSeconds, [this] {
    phase_ = Phase::Playing;
    BeginTurn(banker_);
  });
  StartGamePushMsg push;
  RoomInfo& room = *push.mutable_room_info();
  room.set_room_status(TABLE_STATE_DEALCARDS);
  room.set_bank_seatid(banker_);
  PushWithEachDealt(
      SERVER_MSGGAPLE_GAME_START, push,
      [this](PlayerInfo& info, int seat, const Account& viewer) { Describe(info, seat, viewer); });
}

// Seven tiles a seat, the scripted ones first.
void GapleRoom::Deal() {
  DealHands(AllTiles(), PopFront(server().State<GapleScript>().hands), {}, kGapleHand, banker_,
            [this](int seat) -> std::vector<int>& { return table_[seat].hand; });
}

std::vector<int> GapleRoom::Playable(int seat) const {
  return PlayableTiles(chain_, table_.at(seat).hand);
}

// Counts the one who has just laid as well, since the turn may come round to him while all the
// others pass.
bool GapleRoom::AnyoneCanLay() const {
  for (int seat = 0; seat < kGapleSeats; ++seat) {
    if (table_[seat].playing && !Playable(seat).empty()) return true;
  }
  return false;
}

// The seat and the deadline are set before the push, which looks up the tiles by turn_ and sends
// the seconds left.
void GapleRoom::BeginTurn(int seat) {
  const GapleScript& script = server().State<GapleScript>();
  turn_ = seat;
  deadline_ = server().time() + script.turnSeconds;
  PushTurn();
  WaitFor(seat);
}

// Makes the turn's move for the seat: a pass when nothing fits, else the scripted lay, else the
// heaviest tile at a random end that it fits.
void GapleRoom::PlayFor(int seat) {
  const std::vector<int> playable = Playable(seat);
  if (playable.empty()) return Pass(seat);
  auto& scripted = server().State<GapleScript>().lays;
  if (!scripted.empty()) {
    const GapleLay lay = scripted.front();
    const int place = chain_.empty() ? kFirstPlace : lay.place;
    // A scripted lay that this seat cannot make now stays at the front of the queue and is tried
    // again on the next turn that can lay.
    if (std::ranges::count(playable, lay.tile) > 0 &&
        std::ranges::count(chain_.PlacesFor(lay.tile), place) > 0) {
      scripted.pop_front();
      return Lay(seat, lay.tile, place);
    }
  }
  const int tile = BestTile(playable);
  const std::vector<int> places = chain_.PlacesFor(tile);
  Lay(seat, tile, places[server().random().Int(0, static_cast<int>(places.size()) - 1)]);
}

// Checks a player's own choice against the rules before Lay or Pass acts on it, since neither
// checks again.
void GapleRoom::OnChoice(Account& player, int opera, int tile, int place) {
  const int seat = SeatOf(player);
  // A choice that crossed the server's own for the player is late, and has its answer already.
  if (phase_ != Phase::Playing || seat == kNotSeated || seat != turn_) return;
  // A refused player keeps his turn and his deadline. The turn is pushed again, so that the client
  // can offer the choice anew.
  const auto refuse = [&](int code) {
    server().PushError(player, code);
    PushTurn();
  };
  const std::vector<int> playable = Playable(seat);
  if (opera == OPERA_TYPE_PASS) {
    // Passing is allowed only when no tile fits. Lay and Pass both rely on this to keep the game
    // from going round for ever.
    if (!playable.empty()) return refuse(ERROR_INVALID_DATA);
    return Pass(seat);
  }
  if (opera != OPERA_TYPE_THROW || std::ranges::count(playable, tile) == 0) {
    return refuse(ERROR_INVALID_POKER_DATA);
  }
  // The empty chain accepts kFirstPlace alone, so the place that the client sent is replaced
  // before the check.
  if (chain_.empty()) place = kFirstPlace;
  if (std::ranges::count(chain_.PlacesFor(tile), place) == 0) {
    return refuse(ERROR_INVALID_POKER_DATA);
  }
  Lay(seat, tile, place);
}

// Lays a tile that the caller has already found to fit, tells the table, and then ends the game or
// passes the turn on.
void GapleRoom::Lay(int seat, int tile, int place) {
  // The copy is needed because EndOf judges the last tile by the ends as they were before it was
  // laid.
  const GapleChain before = chain_;
  chain_.Lay(tile, place);
  std::vector<int>& hand = table_[seat].hand;
  std::erase(hand, tile);
  lastLayer_ = seat;
  turn_ = kNotSeated;
  const Account& who = *seats()[seat];
  UserThrowPokerPushMsg push;
  push.set_uid(who.id);
  push.set_seat_id(seat);
  push.set_poker_data(tile);
  // Read back from the chain, which holds the place as it was recorded.
  push.set_poker_pos(chain_.lays().back().place);
  for (const Account* viewer : players()) {
    // One message serves all viewers in turn. Without the clearing, the next viewer would also get
    // the tiles written for the one before, his open hand included.
    push.clear_user_poker();
    for (const int held : hand) push.add_user_poker(viewer == &who ? held : kHiddenTile);
    server().Push(*viewer, SERVER_MSGGAPLE_USER_THROW_CARDS, push);
  }
  // An emptied hand is looked at before a blocked table, so a last tile that also blocks the chain
  // still wins by its own end and multiple.
  if (hand.empty()) return GameOver(EndOf(before, tile), seat);
  if (!AnyoneCanLay()) {
    // The fewest pips win; of equals, the first in turn from the one who laid last.
    int winner = seat;
    // The strict comparison keeps the earlier seat on a tie. If the last layer holds 9 pips and
    // the next two players 6 each, the first of those two wins; if he holds 6 as well, he does.
    for (int other = NextPlaying(seat); other != seat; other = NextPlaying(other)) {
      if (HandPips(table_[other].hand) < HandPips(table_[winner].hand)) winner = other;
    }
    return GameOver(kDeadEnd, winner);
  }
  NextTurn(seat);
}

// The passer pays an ante, or what he has, to whoever laid last.
void GapleRoom::Pass(int seat) {
  // Passes change neither the chain nor a hand, and Lay goes on only while somebody can lay. So a
  // tile is laid before the turn gets back to the last layer with nothing to lay, and nobody pays
  // himself.
  turn_ = kNotSeated;
  Account& passer = *seats()[seat];
  Account& payee = *seats()[lastLayer_];
  // With an ante of 100 and 60 left, the passer pays 60. This gold moves at once and is not part
  // of the net that GameOver reports.
  const int64_t paid = std::min(ante(), passer.gold.balance());
  passer.gold.Debit(paid, "gaple pass");
  payee.gold.Credit(paid, "gaple pass");
  UserThrowPokerPushMsg push;
  push.set_uid(passer.id);
  push.set_seat_id(seat);
  push.set_poker_data(kPass);
  push.set_poker_pos(kFirstPlace);
  push.set_add_money(paid);
  push.set_sub_seatid(lastLayer_);
  PushAll(SERVER_MSGGAPLE_USER_THROW_CARDS, push);
  NextTurn(seat);
}

void GapleRoom::NextTurn(int after) { BeginTurn(NextPlaying(after)); }

// Each loser pays the pips that he holds beyond the winner's, or one when they are as many, times
// the ante and the multiple, which is the end's times the game's: what the result view's loss
// detail writes.
void GapleRoom::GameOver(int end, int winner) {
  // For example, a triple end in the game with multiple 2 gives 6. With an ante of 100, a loser
  // holding 12 pips against an empty hand owes 6 * 100 * 12 = 7200, or pays his whole balance if
  // that is less. A dead end counts as 1.
  const int mutiple = EndMultiple(end) * multiple();
  std::map<int, int64_t> net;
  std::map<int, std::string> cards;
  Account& winnerAccount = *seats()[winner];
  const int winnerPips = HandPips(table_[winner].hand);
  for (int seat = 0; seat < kGapleSeats; ++seat) {
    // The card as it was before this game: the client counts the game into it itself.
    if (table_[seat].playing) cards[seat] = seats()[seat]->PublicInfo();
    if (!table_[seat].playing || seat == winner) continue;
    Account& loser = *seats()[seat];
    // Only a dead end can leave a loser with as many pips as the winner; he then pays as if for
    // one.
    const int64_t beyond = std::max(HandPips(table_[seat].hand) - winnerPips, 1);
    const int64_t paid = std::min(ante() * mutiple * beyond, loser.gold.balance());
    loser.gold.Debit(paid, "gaple loss");
    winnerAccount.gold.Credit(paid, "gaple win");
    net[seat] -= paid;
    net[winner] += paid;
  }
  std::map<const Account*, int64_t> byPlayer;
  for (const auto& [seat, gained] : net) byPlayer[seats()[seat]] = gained;
  CountRound(byPlayer);

  phase_ = Phase::Over;
  turn_ = kNotSeated;
  deadline_ = server().time() + kGapleBetweenSeconds;
  Next(kGapleBetweenSeconds, [this] { StartGame(); });
  GameOverPushMsg push;
  push.set_show_time(kGapleShowSeconds);
  // The room's id followed by the game's number in at least six digits, such as 000042 for game
  // 42.
  push.set_gambling_id(fmt::format("{}{:06}", id(), games_));
  push.set_count_down(SecondsLeft());
  push.set_over_type(end);
  push.set_mutiple(mutiple);
  for (int seat = 0; seat < kGapleSeats; ++seat) {
    if (!table_[seat].playing) continue;
    const Account& who = *seats()[seat];
    PlayerInfo& info = *push.add_player_info();
    info.set_uid(who.id);
    info.set_seat_id(seat);
    info.mutable_base_info()->set_user_status(USER_STATE_READY);
    // The result view shows each player's name and photo from the card.
    info.mutable_base_info()->set_user_info(cards[seat]);
    MoneyInfo& money = *info.mutable_money_info();
    money.set_user_money(who.gold.balance());
    money.set_cur_addmoney(net[seat]);
    money.set_all_addmoney(net[seat]);
    PokerData& left = *info.mutable_poker_data();
    // The game is over, so every hand is shown open to the whole table.
    for (const int tile : table_[seat].hand) left.add_poker_data(tile);
    left.set_poker_type(0);
    left.set_poker_point(HandPips(table_[seat].hand));
    FillExp(info, who, 2);
    WinInfo& won = *push.add_win_info();
    won.set_uid(who.id);
    won.set_is_win(seat == winner ? 1 : 0);
  }
  PushAll(SERVER_MSGGAPLE_GAME_OVER, push);
  // Last, because the message above still needs the account in each playing seat. A player who
  // left during the game keeps his seat until here, so that he is settled with the others.
  for (int seat = 0; seat < kGapleSeats; ++seat) {
    table_[seat].playing = false;
    if (table_[seat].left) StandUp(seat);
  }
}

// Sells the tile counter for the rest of the game, for one of the player's notes, and answers with
// the counts as they stand now. StartGame clears the flag, so the next game needs another note.
void GapleRoom::UseCounter(Account& player) {
  const int seat = SeatOf(player);
  const bool inGame = phase_ == Phase::Dealing || phase_ == Phase::Playing;
  if (seat == kNotSeated || !inGame || !table_[seat].playing) {
    return server().PushError(player, ERROR_GAME_HAS_OVER);
  }
  Place& place = table_[seat];
  // A second ask in the same game costs nothing more.
  if (!place.countsTiles) {
    // Refused before anything is taken, so the notes never fall below zero here.
    if (player.gapleNotes <= 0) return server().PushError(player, ERROR_LESS_PROP);
    --player.gapleNotes;
    place.countsTiles = true;
  }
  NoteCardsRspMsg reply;
  const auto unseen = UnseenPips(chain_, place.hand);
  for (int pips = 0; pips < std::ssize(unseen); ++pips) {
    NoteCard& card = *reply.add_note_data();
    card.set_poker_point(pips);
    card.set_poker_count(unseen[pips]);
  }
  reply.set_note_count(player.gapleNotes);
  server().Push(player, SERVER_MSGGAPLE_REP_NOTE_TIP, reply);
}

// A seat that sits the game out reads as ready even while the others play. During the deal turn_
// is no seat, so every player waits.
int GapleRoom::StatusOf(int seat) const {
  const bool inGame = phase_ == Phase::Dealing || phase_ == Phase::Playing;
  if (!inGame || !table_[seat].playing) return USER_STATE_READY;
  return turn_ == seat ? USER_STATE_CHOICING : USER_STATE_WAITOTHER;
}

// The seat must be taken, as its account is dereferenced. Only the viewer's own tiles go out open;
// the others keep their number but not their values.
void GapleRoom::Describe(PlayerInfo& info, int seat, const Account& viewer) const {
  const Account& who = *seats().at(seat);
  FillTurnPlayer(info, who, seat, StatusOf(seat), game());
  PokerData& hand = *info.mutable_poker_data();
  for (const int tile : table_[seat].hand)
    hand.add_poker_data(&viewer == &who ? tile : kHiddenTile);
  hand.set_poker_type(0);
}

void GapleRoom::PushTurn() {
  for (const Account* viewer : players()) PushTurnTo(*viewer);
}

// The turn as the viewer sees it: the tiles that fit only for the one whose turn it is.
void GapleRoom::PushTurnTo(const Account& viewer) {
  // turn_ must be a seat here, since Playable looks it up with a bounds check that throws. The
  // callers see to it: BeginTurn has just set it, and the others compare it with the player's seat
  // first.
  const std::vector<int> playable = Playable(turn_);
  TurnChoicePushMsg push;
  OperaInfo& turn = *push.mutable_opera_info();
  turn.set_count_down(SecondsLeft());
  turn.set_opera_seatid(turn_);
  // Everybody learns whether the seat can lay or must pass, but not which tiles fit.
  turn.set_btn_info(playable.empty() ? OPERA_TYPE_PASS : OPERA_TYPE_THROW);
  if (seats()[turn_] == &viewer) {
    for (const int tile : playable) turn.add_recommend_poker(tile);
  }
  server().Push(viewer, SERVER_MSGGAPLE_NEXT_USERCHOICE, push);
}

// Sends one viewer the whole state of the room, enough to draw the table in the middle of a game:
// the chain in the order it was laid, the seats as he may see them, and the turn under way.
void GapleRoom::PushSync(const Account& viewer, int loginType) {
  LoginRoomSuccessRepMsg sync;
  FillTerms(*sync.mutable_room_config(), slotMin());
  RoomInfo& room = *sync.mutable_room_info();
  // Indexed by the phase, so its order must follow that of the Phase enum. The client gets the
  // same state for dealing and for playing, and the turn below tells them apart.
  constexpr ETableState kStates[] = {TABLE_STATE_WAITING, TABLE_STATE_DEALCARDS,
                                     TABLE_STATE_DEALCARDS, TABLE_STATE_SETTLE};
  room.set_room_status(kStates[static_cast<int>(phase_)]);
  for (const GapleLay& lay : chain_.lays()) {
    TablePoker& laid = *room.add_table_poker();
    laid.set_poker_data(lay.tile);
    laid.set_poker_pos(lay.place);
  }
  room.set_bank_seatid(banker_);
  room.set_login_type(loginType);
  const bool inGame = phase_ == Phase::Dealing || phase_ == Phase::Playing;
  // During a game the only countdown sent is the turn's own.
  if (!inGame) room.set_count_down(SecondsLeft());
  for (int seat = 0; seat < kGapleSeats; ++seat) {
    if (seats()[seat]) Describe(*sync.add_player_info(), seat, viewer);
  }
  if (phase_ == Phase::Playing && turn_ != kNotSeated) {
    OperaInfo& turn = *sync.mutable_opera_info();
    const std::vector<int> playable = Playable(turn_);
    turn.set_count_down(SecondsLeft());
    turn.set_opera_seatid(turn_);
    turn.set_btn_info(playable.empty() ? OPERA_TYPE_PASS : OPERA_TYPE_THROW);
    if (seats()[turn_] == &viewer) {
      for (const int tile : playable) turn.add_recommend_poker(tile);
    }
  }
  const int seat = SeatOf(viewer);
  // A counter already paid for is sent again at no cost, worked out from the chain and the hand as
  // they are now.
  if (inGame && seat != kNotSeated && table_[seat].countsTiles) {
    const auto unseen = UnseenPips(chain_, table_[seat].hand);
    for (int pips = 0; pips < std::ssize(unseen); ++pips) {
      NoteCard& card = *sync.add_note_data();
      card.set_poker_point(pips);
      card.set_poker_count(unseen[pips]);
    }
  }
  server().Push(viewer, SERVER_MSGGAPLE_LOGINROOM_SUCCESS, sync);
}

// One room class serves both games; multiple() and slotMin() ask game() for what differs. The
// handler keeps a reference to the server, which must therefore outlive it.
void AddGapleGames(Server& server) {
  for (const GameType game : {GameType::GameGaple, GameType::GameGapleNew}) {
    OnSeatedGame(server, game, [&server](RoomSetup setup, int64_t ante) {
      return std::make_unique<GapleRoom>(server, setup, ante);
    });
  }
  // Registered once, outside the loop, because both games use the same commands.
  OnLeaveRequest(server, CLIENT_MSGGAPLE_LEAVE_ROOM, SERVER_MSGGAPLE_REP_LEAVE_ROOM);
}

}  // namespace meja::standin
