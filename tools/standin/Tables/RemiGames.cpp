// The Remi rooms' hands, seats and messages.
#include <algorithm>
#include <cmath>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerRemi.pb.h"
#include "standin/RoomLevels.h"
#include "standin/Tables/AreaTalk.h"
#include "standin/Tables/Bots.h"
#include "standin/Tables/RemiRoom.h"
#include "standin/Tables/RoomRecords.h"

namespace meja::standin {
namespace {

using namespace remi;
using namespace GameServerCmd;

constexpr double kFirstReadySeconds = 1;
// No real card has this code, since suits start at 1, so it can stand for a card whose face the
// viewer may not see.
constexpr int kHiddenCard = 0;
constexpr int64_t kSlotMinInAntes = 10;

// The button that belongs to each step of a turn. A new Step needs a case here, or the client is
// sent the unknown type.
int ButtonOf(RemiRoom::Step step) {
  switch (step) {
    case RemiRoom::Step::Draw:
      return OPERA_TYPE_GETTING;
    case RemiRoom::Step::Throw:
      return OPERA_TYPE_PUSH;
    case RemiRoom::Step::WinOrThrow:
      return OPERA_TYPE_WIN;
  }
  return OPERA_TYPE_UNKNOWN;
}

}  // namespace

// The handlers are in place before the table opens, and the first Ready comes by timer a second
// later instead of running inside the constructor.
RemiRoom::RemiRoom(Server& server, RoomSetup setup, int64_t ante)
    : TurnTable(server, setup, ante, Change_ManageredStatus_Push) {
  Listen();
  OpenTable(kSharedTalk);
  Next(kFirstReadySeconds, [this] { Ready(); });
}

RemiRoom::~RemiRoom() = default;

// Shuffling counts as part of the hand, although nobody may draw or throw yet.
bool RemiRoom::IsInHand() const { return phase_ == Phase::Shuffling || phase_ == Phase::Playing; }

// A scripted time wins over the random one that bots otherwise take.
double RemiRoom::ThinkSeconds() {
  return server().State<RemiScript>().thinkSeconds.value_or(
      standin::BotThinkSeconds(server().random()));
}

// The fruit slot is offered in every room but those of the first level.
int64_t RemiRoom::slotMin() const { return level() == 1 ? 0 : kSlotMinInAntes * ante(); }

// Registers a handler for each request of the client. The play requests follow one pattern: one
// that comes out of turn, or while the server plays the seat, is dropped without an answer, and
// one that doesn't fit the current step gets an error.
void RemiRoom::Listen() {
  OnCommand<UserSitDownReq>(CLIENT_MSG_REMI_REQ_SIT,
                            [this](Account& player, const UserSitDownReq& ask) {
                              TakeSeat(player, ask.has_seat_id() ? ask.seat_id() : kNotSeated);
                            });
  ListenForStandUp();
  OnCommand<GetCardReq>(CLIENT_MSG_REMI_REQ_GET_CARD, [this](Account& player,
                                                             const GetCardReq& ask) {
    const int seat = SeatOf(player);
    // A request that crossed the server's own play for the player is late, and has its answer.
    if (phase_ != Phase::Playing || seat == kNotSeated || seat != turn_ || table_[seat].managed) {
      return;
    }
    const int pile = ask.paidui_type();
    // The discard pile has no top at the start of a hand and after its top was taken. Draw
    // dereferences pileTop_ unchecked, so a request for that pile must be refused here.
    if (step_ != Step::Draw || (pile != PAIDUI_TYPE_NEW && pile != PAIDUI_TYPE_QI) ||
        (pile == PAIDUI_TYPE_QI && !pileTop_)) {
      return server().PushError(player, ERROR_INVALID_DATA);
    }
    Draw(seat, pile);
  });
  OnCommand<PushCardReq>(CLIENT_MSG_REMI_REQ_PUSH_CARD, [this](Account& player,
                                                               const PushCardReq& ask) {
    const int seat = SeatOf(player);
    if (phase_ != Phase::Playing || seat == kNotSeated || seat != turn_ || table_[seat].managed) {
      return;
    }
    const int card = ask.push_card();
    // Any step after the draw will do, so a player with a winning hand may throw at once without
    // passing first.
    if (step_ == Step::Draw || std::ranges::count(table_[seat].hand, card) == 0) {
      return server().PushError(player, ERROR_INVALID_POKER_DATA);
    }
    // takenFromPile_ is empty unless this turn's card came from the discard pile, and an empty one
    // equals no card.
    if (card == takenFromPile_) return server().PushError(player, ERROR_FORBID_OUT_QI_CARD);
    Throw(seat, card);
  });
  OnCommand(CLIENT_MSG_REMI_REQ_PASS, [this](Account& player) {
    // Passing gives up the win for this turn: the step moves on to Throw, where a win request is
    // refused. The turn stays with the player.
    if (phase_ == Phase::Playing && SeatOf(player) == turn_ && step_ == Step::WinOrThrow) {
      step_ = Step::Throw;
    }
  });
  OnCommand(CLIENT_MSG_REMI_REQ_WIN, [this](Account& player) {
    const int seat = SeatOf(player);
    if (phase_ != Phase::Playing || seat == kNotSeated || seat != turn_ || table_[seat].managed) {
      return;
    }
    // Draw reaches this step only with a winning hand, so the cards aren't judged again here.
    if (step_ != Step::WinOrThrow) return server().PushError(player, ERROR_INVALID_DATA);
    GameOver(TYPE_WIN, seat);
  });
  OnCommand<ChangeCardReq>(
      CLIENT_MSG_REMI_REQ_CHANGE_MODEL,
      [this](Account& player, const ChangeCardReq& ask) { Reorder(player, ask.change_type()); });
  OnCommand(CLIENT_MSG_REMI_REQ_PUSHED_CARDS, [this](Account& player) { UseCardTool(player); });
  ListenForTakeBack(User_CancelManagered_Req, [this](int seat) {
    // The client shows the draw prompt and the buttons only with a turn, so what is left of his
    // own comes as one, at the step that he is at.
    if (!AreTurnsUnderWay() || turn_ != seat) return;
    server().Push(*seats()[seat], SERVER_MSG_REMI_BROADCAST_SPEAKER, TurnPush(ButtonOf(step_)));
  });
  OnCommand(Logout_Room_Req, [this](Account& player) { LeaveWithAnswer(player); });
  ListenForInfoReport<ModifyUserInfoPushMsg>(
      User_Info_Modify,
      [this](PlayerInfo& info, int seat, const Account& viewer) { Describe(info, seat, viewer); });
}

void RemiRoom::OnEnter(Account& player, int loginType) {
  // Seating comes before the sync, so that the sync already shows the player in his seat.
  SeatWhoEnters(player, server().State<RemiScript>().seatsWhoEnters);
  PushSync(player, loginType);
  const int seat = SeatOf(player);
  if (seat != kNotSeated && table_[seat].managed) PushManagedFlag(player, seat);
}

void RemiRoom::Sit(int seat, Account& who) {
  seatList()[seat] = &who;
  // Hand, score, card order and flags belong to whoever held the seat before, and the newcomer
  // must not inherit them.
  table_[seat] = Place{};
  SitDownRsp push;
  for (const Account* viewer : players()) {
    // The player himself is left out; TakeSeat sends him his own answer. The others get one each,
    // since Describe hides the hand according to the viewer.
    if (viewer == &who) continue;
    Describe(*push.mutable_user_info(), seat, *viewer);
    server().Push(*viewer, SERVER_MSG_REMI_RSP_SITDOWN, push);
  }
}

// A watching player takes a free seat: the whole table hears it, and he gets the table again, now
// from his seat. He plays from the next hand on.
void RemiRoom::TakeSeat(Account& player, int seat) {
  if (!MayTakeSeat(player, seat)) return;
  Sit(seat, player);
  SitDownRsp answer;
  Describe(*answer.mutable_user_info(), seat, player);
  server().Push(player, SERVER_MSG_REMI_RSP_SITDOWN, answer);
  PushSync(player, remi::LOGIN_TYPE_UNKOWN);
}

// Players who cannot pay a hand stand up, the bots are seen to, and with two seats that can play
// the count to the next hand begins.
void RemiRoom::Ready() {
  // Tries again in a second, for as long as the table can't start a hand.
  const auto wait = [this] {
    phase_ = Phase::Waiting;
    Next(1, [this] { Ready(); });
  };
  if (!server().State<RemiScript>().dealing) return wait();
  StandUpWhoCannotPay();
  FillBotSeats();
  // Counted after the poor have stood up and the bots were seen to, so it sees the seats as they
  // will be for the hand.
  if (std::ranges::count_if(seats(), [](Account* who) { return who != nullptr; }) < 2) {
    return wait();
  }
  phase_ = Phase::Ready;
  deadline_ = server().time() + kRemiReadySeconds;
  GameReady push;
  push.set_delay_time(kRemiReadySeconds);
  PushAll(SERVER_MSG_REMI_BROADCAST_READY, push);
  Next(kRemiReadySeconds, [this] { StartGame(); });
}

// Seats and balances may have changed during the countdown, so who plays is decided anew here. A
// seated player with less than leastMoney sits this hand out, and with fewer than two left the
// table goes back to Ready.
void RemiRoom::StartGame() {
  int dealt = 0;
  for (int seat = 0; seat < kRemiSeats; ++seat) {
    Place& place = table_[seat];
    const Account* const who = seats()[seat];
    place.hand.clear();
    place.usedTool = false;
    place.playing = who && who->gold.balance() >= leastMoney();
    if (place.playing) ++dealt;
  }
  if (dealt < 2) return Ready();
  // The count of games is 0 just for the room's first hand, which NextBanker is told; the
  // increment happens in the same expression.
  banker_ = NextBanker(banker_, games_++ == 0, script().banker);
  // Must come before the start message below, which carries the size of the draw pile that is left
  // and the hands.
  Deal();
  phase_ = Phase::Shuffling;
  // Nobody holds the turn until the shuffle time is over and the banker begins.
  turn_ = kNotSeated;
  Next(kRemiShuffleSeconds, [this] {
    phase_ = Phase::Playing;
    BeginTurn(banker_);
  });
  StartGamePushMsg push;
  RoomInfo& room = *push.mutable_room_info();
  room.set_room_status(TABLE_STATE_PLAYING);
  room.set_table_poker(static_cast<int>(drawPile_.size()));
  room.set_bank_seatid(banker_);
  PushWithEachDealt(
      SERVER_MSG_REMI_GAME_START, push,
      [this](PlayerInfo& info, int seat, const Account& viewer) { Describe(info, seat, viewer); });
}

// Seven cards a seat, the scripted ones first; the rest make the draw pile.
void RemiRoom::Deal() {
  RemiScript& script = server().State<RemiScript>();
  drawPile_ = DealHands(FullDeck(), PopFront(script.hands), PopFront(script.drawPiles), kRemiHand,
                        0, [this](int seat) -> std::vector<int>& { return table_[seat].hand; });
  if (script.pileSize && *script.pileSize < std::ssize(drawPile_)) {
    // Cards are drawn from the back, so the front is cut and the next draws stay the same. A pile
    // of 38 with a scripted size of 3 loses its first 35.
    drawPile_.erase(drawPile_.begin(), drawPile_.end() - *script.pileSize);
  }
  // No card is laid open at the start, so the banker's first draw can only come from the draw
  // pile.
  discards_.clear();
  pileTop_.reset();
}

void RemiRoom::BeginTurn(int seat) {
  // The hand ends here without a winner once the draw pile is empty, even if a discard could still
  // be taken. This is also what lets Draw take the back card without a check.
  if (drawPile_.empty()) return GameOver(TYPE_FINISH, kNotSeated);
  const RemiScript& script = server().State<RemiScript>();
  turn_ = seat;
  step_ = Step::Draw;
  // The ban on throwing back a taken discard lasts for that one turn.
  takenFromPile_.reset();
  deadline_ = server().time() + script.turnSeconds;
  PushTurn();
  WaitFor(seat);
}

// Takes the discard that adds to a meld, else draws; declares a win whenever it may.
void RemiRoom::PlayFor(int seat) {
  // Plays one step per call. Draw waits for the same seat again, so a whole turn takes two calls:
  // the draw, then the win or the throw.
  const std::vector<int>& hand = table_[seat].hand;
  switch (step_) {
    case Step::Draw:
      return Draw(seat,
                  pileTop_ && IsWorthTaking(hand, *pileTop_) ? PAIDUI_TYPE_QI : PAIDUI_TYPE_NEW);
    case Step::WinOrThrow:
      return GameOver(TYPE_WIN, seat);
    case Step::Throw:
      // With nothing taken from the pile, 0 is passed as the card to keep, which matches no card
      // and so bars none.
      return Throw(seat, CardToThrow(hand, takenFromPile_.value_or(0)));
  }
}

void RemiRoom::Draw(int seat, int pile) {
  int card = 0;
  if (pile == PAIDUI_TYPE_QI) {
    card = *pileTop_;
    // Just the newest discard can be taken; the ones below it don't move up, and the pile has no
    // top until the next throw. The card also stays in discards_, which lists what was thrown.
    pileTop_.reset();
    takenFromPile_ = card;
  } else {
    card = drawPile_.back();
    drawPile_.pop_back();
  }
  std::vector<int>& hand = table_[seat].hand;
  hand.push_back(card);
  // The hand has eight cards now, the count that IsWinningHand asks for.
  step_ = IsWinningHand(hand) ? Step::WinOrThrow : Step::Throw;
  const Account& who = *seats()[seat];
  BroadcastGetCard push;
  push.set_uid(who.id);
  push.set_seat_id(seat);
  push.set_left_card(static_cast<int>(drawPile_.size()));
  push.set_paidui_type(pile);
  // One message is refilled for each viewer, so every field that differs has to be set or cleared
  // each time. Without the clear below, viewers after the drawer would get his button.
  for (const Account* viewer : players()) {
    const bool isDrawer = viewer == &who;
    push.set_one_card(isDrawer ? card : kHiddenCard);
    FillHand(*push.mutable_poker_data(), seat, isDrawer);
    if (isDrawer) {
      push.set_btn_info(ButtonOf(step_));
    } else {
      push.clear_btn_info();
    }
    server().Push(*viewer, SERVER_MSG_REMI_BROADCAST_GET_CARD, push);
  }
  WaitFor(seat);
}

void RemiRoom::Throw(int seat, int card) {
  std::vector<int>& hand = table_[seat].hand;
  // The card leaves the hand before FillHand runs, so that everyone is sent the hand of seven.
  std::erase(hand, card);
  discards_.push_back(card);
  pileTop_ = card;
  // No seat holds the turn between the throw and BeginTurn, which gives it to the next player or
  // ends the hand.
  turn_ = kNotSeated;
  const Account& who = *seats()[seat];
  UserThrowPokerPushMsg push;
  push.set_uid(who.id);
  push.set_seat_id(seat);
  push.set_push_card(card);
  for (const Account* viewer : players()) {
    FillHand(*push.mutable_poker_data(), seat, viewer == &who);
    server().Push(*viewer, SERVER_MSG_REMI_BROADCAST_PUSH_CARD, push);
  }
  BeginTurn(NextPlaying(seat));
}

// With a winner, each other player pays him the ante for each card outside his melds, one at
// least, or what he has, and the running scores move by as many points. When the draw pile ran out
// no gold moves, and each score falls by the cards outside the melds.
void RemiRoom::GameOver(int overType, int winner) {
  // Seats that were never written read as 0 in these maps, which is what a hand without a winner
  // relies on for its gold.
  std::map<int, int64_t> net;
  std::map<int, int> points;
  std::map<int, std::string> cards;
  for (int seat = 0; seat < kRemiSeats; ++seat) {
    // The card as it was before this hand: the client counts the hand into it itself.
    if (table_[seat].playing) cards[seat] = seats()[seat]->PublicInfo();
    if (!table_[seat].playing || seat == winner) continue;
    const int spare = SpareCards(table_[seat].hand);
    if (overType != TYPE_WIN) {
      points[seat] = -spare;
      continue;
    }
    // With an ante of 100 and 4 spare cards a loser owes 400. If he has just 250 he pays 250, yet
    // still drops 4 points, and the winner gains 4. With no spare card he owes one ante and drops
    // 1 point.
    points[seat] = -std::max(spare, 1);
    Account& loser = *seats()[seat];
    const int64_t paid = std::min(ante() * -points[seat], loser.gold.balance());
    loser.gold.Debit(paid, "remi loss");
    seats()[winner]->gold.Credit(paid, "remi win");
    net[seat] -= paid;
    net[winner] += paid;
    points[winner] -= points[seat];
  }
  // CountRound wants the result by account, so seats that played are turned into their players,
  // those with no change included.
  std::map<const Account*, int64_t> byPlayer;
  for (int seat = 0; seat < kRemiSeats; ++seat) {
    if (table_[seat].playing) byPlayer[seats()[seat]] = net[seat];
  }
  CountRound(byPlayer);

  phase_ = Phase::Over;
  turn_ = kNotSeated;
  Next(kRemiResultSeconds, [this] { Ready(); });
  GameOverPushMsg push;
  push.set_show_time(kRemiShowSeconds);
  push.set_over_type(overType);
  push.set_win_seatid(winner);
  for (int seat = 0; seat < kRemiSeats; ++seat) {
    Place& place = table_[seat];
    if (!place.playing) continue;
    const Account& who = *seats()[seat];
    PlayerInfo& info = *push.add_end_info();
    info.set_uid(who.id);
    info.set_seat_id(seat);
    info.mutable_base_info()->set_user_status(USER_STATE_WAIT_SETTLE);
    // Uses the text saved at the top of this method, from before CountRound ran.
    info.mutable_base_info()->set_user_info(cards[seat]);
    info.mutable_money_info()->set_user_money(who.gold.balance());
    info.mutable_money_info()->set_cur_addmoney(net[seat]);
    // At the end each hand is shown to the whole table, whoever is looking.
    FillHand(*info.mutable_poker_data(), seat, true);
    // The old score must go into the message before the hand's points are added, since the client
    // gets both.
    info.mutable_score_info()->set_before_score(place.score);
    place.score += points[seat];
    info.mutable_score_info()->set_end_score(place.score);
    FillExp(info, who, 2);
  }
  PushAll(SERVER_MSG_REMI_GAME_END, push);
  for (int seat = 0; seat < kRemiSeats; ++seat) {
    // Cleared after the message is built, because the loops above pick the seats by this flag.
    table_[seat].playing = false;
    // A player marked as having left keeps his seat until here, because the settlement still needs
    // his account and his cards.
    if (table_[seat].left) StandUp(seat);
  }
}

void RemiRoom::UseCardTool(Account& player) {
  const int seat = SeatOf(player);
  // The discards belong to the current hand, so the tool works just for a player dealt into it.
  if (seat == kNotSeated || !IsInHand() || !table_[seat].playing) {
    return server().PushError(player, ERROR_GAME_HAS_OVER);
  }
  Place& place = table_[seat];
  // A second ask in the same hand costs nothing more.
  if (!place.usedTool) {
    if (player.remiNotes <= 0) return server().PushError(player, ERROR_LESS_PROP);
    --player.remiNotes;
    place.usedTool = true;
  }
  PushedCardsRspMsg reply;
  reply.set_user_money(player.gold.balance());
  // In the order thrown, oldest first, including those that another player has since taken.
  for (const int card : discards_) reply.add_pushed_card(card);
  reply.set_note_count(player.remiNotes);
  server().Push(player, SERVER_MSG_REMI_RSP_PUSHED_CARDS, reply);
}

void RemiRoom::Reorder(Account& player, int changeType) {
  const int seat = SeatOf(player);
  if (seat == kNotSeated || (changeType != CHANGE_TYPE_TONG && changeType != CHANGE_TYPE_SHUN)) {
    return server().PushError(player, ERROR_INVALID_DATA);
  }
  // The order is kept with the seat, so later messages and hands use it until he asks for the
  // other or somebody new sits down. It changes how the hand is listed and has no effect on its
  // melds.
  table_[seat].order = changeType == CHANGE_TYPE_TONG ? RemiOrder::ByValue : RemiOrder::BySequence;
  ChangeCardRsp reply;
  FillHand(*reply.mutable_poker_data(), seat, true);
  server().Push(player, SERVER_MSG_REMI_RSP_CHANGE_MODEL, reply);
}

// Others see as many cards as the hand holds, each with the hidden code and no meld mark. The
// record is cleared first because callers pass the same one again for the next viewer.
void RemiRoom::FillHand(PokerData& data, int seat, bool isShown) const {
  const Place& place = table_.at(seat);
  const RemiMelds melds = FindMelds(place.hand);
  data.Clear();
  data.set_special_type(CARD_TYPE_NONE);
  for (const int card : Ordered(place.hand, place.order)) {
    CardInfo& info = *data.add_card_info();
    info.set_card_color(isShown ? melds.MarkOf(card) : CARD_COLOR_NONE);
    info.set_card_data(isShown ? card : kHiddenCard);
  }
}

int RemiRoom::StatusOf(int seat) const {
  // A seat that wasn't dealt in reads as ready whatever the phase.
  if (!table_[seat].playing) return USER_STATE_READY;
  switch (phase_) {
    case Phase::Over:
      return USER_STATE_WAIT_SETTLE;
    case Phase::Playing:
      if (turn_ == seat) return step_ == Step::Draw ? USER_STATE_GETTING : USER_STATE_PUSHING;
      return USER_STATE_PLAY_WAITING;
    default:
      return USER_STATE_PLAY_WAITING;
  }
}

// The seat must be taken, as its account is dereferenced. The hand is readable just to its owner,
// and both scores are the same here because no hand is being counted in.
void RemiRoom::Describe(PlayerInfo& info, int seat, const Account& viewer) const {
  const Account& who = *seats().at(seat);
  FillTurnPlayer(info, who, seat, StatusOf(seat), game());
  FillHand(*info.mutable_poker_data(), seat, &viewer == &who);
  info.mutable_score_info()->set_before_score(table_[seat].score);
  info.mutable_score_info()->set_end_score(table_[seat].score);
}

// The button is that of a draw, since each turn begins with one. No card is in the message, so the
// whole table gets the same.
void RemiRoom::PushTurn() {
  PushAll(SERVER_MSG_REMI_BROADCAST_SPEAKER, TurnPush(OPERA_TYPE_GETTING));
}

// The button is a parameter because a player who takes his seat back from the server may already
// have drawn.
TurnChoicePushMsg RemiRoom::TurnPush(int button) const {
  TurnChoicePushMsg push;
  OperaInfo& turn = *push.mutable_opera_info();
  turn.set_count_down(SecondsLeft());
  turn.set_seat_id(turn_);
  turn.set_btn_info(button);
  return push;
}

void RemiRoom::PushSync(const Account& viewer, int loginType) {
  LoginRoomSuccessRepMsg sync;
  RoomConfig& config = *sync.mutable_room_config();
  FillTerms(config, slotMin());
  config.set_cardtool_price(cardToolPrice());
  RoomInfo& room = *sync.mutable_room_info();
  // Indexed by the phase's number, so the entries must follow the order of Phase, and a phase
  // added or moved there needs the same change here.
  constexpr ETABLESTATE kStates[] = {TABLE_STATE_WAITING, TABLE_STATE_WAITING, TABLE_STATE_PLAYING,
                                     TABLE_STATE_PLAYING, TABLE_STATE_SETTLE};
  room.set_room_status(kStates[static_cast<int>(phase_)]);
  room.set_table_poker(static_cast<int>(drawPile_.size()));
  room.set_bank_seatid(banker_);
  room.set_login_type(loginType);
  if (pileTop_) room.set_qi_card(*pileTop_);
  for (int seat = 0; seat < kRemiSeats; ++seat) {
    if (seats()[seat]) Describe(*sync.add_player_info(), seat, viewer);
  }
  // Outside a turn the field stays unset, so the client gets no countdown for a seat that isn't
  // there.
  if (phase_ == Phase::Playing && turn_ != kNotSeated) {
    OperaInfo& turn = *sync.mutable_opera_info();
    turn.set_count_down(SecondsLeft());
    turn.set_seat_id(turn_);
    turn.set_btn_info(ButtonOf(step_));
  }
  const int seat = SeatOf(viewer);
  // The seat test comes first, as kNotSeated must not be used as an index; somebody watching has
  // used no tool.
  sync.set_is_used_record(seat != kNotSeated && table_[seat].usedTool);
  server().Push(viewer, SERVER_MSG_REMI_LOGIN_SUCCESS, sync);
}

void AddRemiGames(Server& server) {
  // The server is held by reference and handed to each room made later, so it has to outlive this
  // registration.
  OnSeatedGame(server, GameType::GameRemi, [&server](RoomSetup setup, int64_t ante) {
    return std::make_unique<RemiRoom>(server, setup, ante);
  });
}

}  // namespace meja::standin
