// QiuQiu: an ante, three tiles and a round, the fourth tile and a round, the pairing, the showdown.
#include <algorithm>
#include <cmath>

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServer99.pb.h"
#include "standin/Tables/QiuQiuHands.h"
#include "standin/Tables/Records.h"

namespace meja::standin {
namespace {

using namespace game99;

// What the shared tables need to know about this game. MatchTable, for one, takes its match
// messages and the stand-up command from here.
constexpr GameFacts kFacts{.cardsEach = 4,
                           .boardCards = 0,
                           .stakesInLeastBet = 1,
                           .sit = CLIENT_MSG99_REQUEST_SIT,
                           .standUp = CLIENT_MSG99_REQUEST_STANDUP,
                           .turn = SERVER_MSG99_NEXT_USERCHOICE,
                           .choice = CLIENT_MSG99_REQ_CHOICE,
                           .autoCarry = SERVER_MSG99_AUTO_CARRY,
                           .leaveReply = SERVER_MSG99_REP_LEAVE_ROOM,
                           .chat = CLIENT_MSG99_USER_CHAT,
                           .tip = CLIENT_MSG99_REQUEST_TIP,
                           .tipPush = SERVER_MSG99_USER_GIVE_TIP,
                           .prop = CLIENT_MSG99_REQUEST_FACEPROP,
                           .propPush = SERVER_MSG99_REP_FACEPROP,
                           .dealerProp = CLIENT_MSG99_FACEPROP_DEALER,
                           .dealerPropPush = SERVER_MSG99_FACEPROP_DEALER,
                           .matchStart = SERVER_MSG99_MATCH_START,
                           .matchRank = SERVER_MSG99_MATCH_RANK,
                           .matchState = SERVER_MSG99_MATCH_STAT_CHANGE,
                           .matchOver = SERVER_MSG99_SNG_OVER};

// In the order of SeatState.
constexpr EUserState kStates[] = {USER_STATE_READY,    USER_STATE_WAITOTHER, USER_STATE_CHOICING,
                                  USER_STATE_CEKPOKER, USER_STATE_CALL,      USER_STATE_LKUT,
                                  USER_STATE_ALLIN,    USER_STATE_GIVEUP,    USER_STATE_CHECKING,
                                  USER_STATE_CHECKED,  USER_STATE_OUT};

// A seat holds all four tiles from the start of the hand; in the first round only this many are
// shown and counted.
constexpr int kFirstTiles = 3;
// Sent as the type of a hand whose tiles the viewer may not see.
constexpr int kHiddenType = -1;
constexpr int kArrangeSeconds = 10;
// The times that a client takes.
constexpr double kSecondsATile = 0.2;
constexpr double kTileLanding = 1.4;
constexpr double kLastLook = 0.6;
constexpr double kSecondsAPot = 1.5;
constexpr double kShowdownSeconds = 3;
constexpr double kClearingSeconds = 1.5;

// Plays a hand of QiuQiu on top of BettingTable. BeginHand takes the antes and opens the first
// round, NextStage moves on after each round, and the arranging ends in the table's Settle. The
// names of the stages lag behind the tiles: TABLE_STATE_2CARDS is the round with three,
// TABLE_STATE_3CARDS the one with four. TileCount turns stage_ into the number of tiles that may
// be shown, so stage_ has to be set before any hand is sent.
class QiuQiuRules final : public Rules {
 public:
  explicit QiuQiuRules(BettingTable& table) : table_(table) {
    table.OnCommand(CLIENT_MSG99_REQUEST_CHANGE_PT,
                    [this](Account& player) { ChangePairs(player); });
    table.OnCommand(CLIENT_MSG99_AFFIRM_PT, [this](Account& player) {
      if (Seat* const seat = table_.SeatOf(player)) Affirm(*seat);
    });
  }

  const GameFacts& facts() const override { return kFacts; }
  std::vector<int> Deck() const override { return AllTiles(); }
  int StateCode(SeatState state) const override { return kStates[static_cast<int>(state)]; }
  int64_t UserMoney(const Seat& seat) const override { return seat.who->gold.balance(); }
  // Counts the pairs as they lie, so a player who arranged them badly is held to it.
  int64_t Strength(const Seat& seat) const override { return RankTiles(seat.cards).strength; }

  // An estimate of the hand from 0 to 1. It relies on the better pair lying first once four tiles
  // are out, which DealFourthTile sees to.
  double Promise(const Seat& seat) const override {
    constexpr double kBestOfThree = 12;  // Nine points, and room for the fourth tile to fail.
    constexpr double kBestOfFour = 40;
    const std::vector<int>& tiles = seat.cards;
    const int first = PairPoints(tiles[0], tiles[1]);
    if (TileCount() == kFirstTiles) {
      // The fourth tile is already in the hand but is left out here. The best of the three
      // possible pairs counts: nine points give 9 / 12, or 0.75.
      return std::max({first, PairPoints(tiles[0], tiles[2]), PairPoints(tiles[1], tiles[2])}) /
             kBestOfThree;
    }
    if (RankTiles(tiles).type >= kQiuQiu) return 1;
    // The better pair weighs three times as much as the other, and squaring pushes middling hands
    // down. Pairs of 9 and 4 give 31 / 40, squared about 0.60; pairs of 5 and 2 give 17 / 40,
    // squared about 0.18.
    return std::pow((3 * first + PairPoints(tiles[2], tiles[3])) / kBestOfFour, 2);
  }

  void BeginHand(bool stakeRose) override {
    stage_ = TABLE_STATE_2CARDS;
    for (Seat* seat : table_.InHand()) {
      table_.PutIn(*seat, table_.terms().stake);
      seat->bet = 0;  // An ante is no bet to be called.
    }
    // Each viewer needs a message of their own, since it holds their tiles and hides the others'.
    // The antes are paid by now, so the total includes them.
    for (const Account* viewer : table_.players()) {
      StartGamePushMsg push;
      push.set_bank_seatid(table_.button());
      push.set_room_money(table_.Total());
      if (stakeRose) push.set_room_ante(table_.terms().stake);
      for (const Seat* seat : table_.InHand()) {
        PlayerInfo& info = *push.add_player_info();
        FillSeat(info, table_, *seat);
        FillHand(info, *seat, *viewer);
      }
      table_.server().Push(*viewer, SERVER_MSG99_GAME_START, push);
    }
    OpenRoundAfterDealing(kFirstTiles);
  }

  // Arranging has no betting round after it; it goes straight to Settle.
  void NextStage() override { stage_ == TABLE_STATE_2CARDS ? DealFourthTile() : BeginArranging(); }

  std::vector<OperaInfo> Slots(const Offer& offer) const override {
    // The quick raises are multiples of the smallest raise on top of the call, and of no less than
    // the least bet. With a call of 100, a least raise of 300 and a least bet of 50, the step is
    // 200 and the slots offer 400, 1,000 and 2,000.
    const int64_t step = std::max(offer.leastRaise - offer.call, table_.leastBet());
    const auto quick = [&](int steps) {
      return QuickRaiseSlot(offer, SHOW_CONT_VALUE, steps * step);
    };
    return {Slot(SHOW_CONT_GIVEUP, SHOW_FLAG_ENABLE),
            CallSlot(offer),
            quick(2),
            quick(5),
            RaiseSlot(offer),
            quick(10)};
  }

  void PushSync(const Account& viewer, int loginType) override {
    auto sync = TableSync<LoginRoomSuccessRepMsg>(table_, viewer, loginType);
    // stage_ keeps its last value between hands, so the table has to say whether one is being
    // played.
    sync.set_room_status(table_.isPlaying() ? stage_ : TABLE_STATE_WAITING);
    sync.set_room_ante(table_.terms().stake);
    sync.set_slot_min(table_.terms().minCarry);
    for (const Seat& seat : table_.seats()) {
      if (seat.who) *sync.add_user_info() = Describe(seat, viewer);
    }
    table_.server().Push(viewer, SERVER_MSG99_LOGINROOM_SUCCESS, sync);
  }

  void PushSitDown(const Account& viewer, const Seat& seat) override {
    SomeSitDownPushMsg push;
    *push.mutable_user_info() = Describe(seat, viewer);
    table_.server().Push(viewer, SERVER_MSG99_USER_SITDOWN, push);
  }

  void PushSeatInfo(const Account& viewer, const Seat& seat) override {
    ModifyUserInfoPushMsg push;
    *push.mutable_new_info() = Describe(seat, viewer);
    table_.server().Push(viewer, GameServerCmd::User_Info_Modify, push);
  }

  void PushStandUp(const Seat& seat, int) override {
    SomeoneStandUpPushMsg push;
    push.set_uid(seat.who->id);
    push.set_seat_id(seat.id);
    push.set_user_money(UserMoney(seat));
    table_.PushAll(SERVER_MSG99_SOMEONE_STANDUP, push);
  }

  void PushChoice(const Seat& seat, int64_t putIn) override {
    auto push = ChoicePush<UserChoiceRetPushMsg>(table_, seat, putIn);
    // This is what the seat has put in over the whole hand, not its bet, which leaves out the
    // ante.
    push.set_bet_money(seat.staked);
    push.set_ante_money(table_.Total());
    table_.PushAll(SERVER_MSG99_USER_OPERARET, push);
  }

  void PushNextStake(int64_t stake) override {
    MatchRiseBlind push;
    push.set_room_ante(stake);
    table_.PushAll(SERVER_MSG99_MATCH_RISE_BLIND, push);
  }

  // Sends the outcome and returns the seconds needed to show it.
  double PushResult(const std::vector<Pot>& pots) override {
    // With a single seat left in the hand, the others gave up and no tiles are turned over.
    const bool isShowdown = table_.InHand().size() > 1;
    GameOverPushMsg result;
    result.set_game_id(GameId(table_.game()));
    result.set_is_show(isShowdown);
    // Rounded up to whole seconds: one pot takes 4.5, sent as 5, and two pots take 6. The clearing
    // time is added to the rounded value, so the table gets 6.5 or 7.5.
    result.set_show_time(std::ceil(kShowdownSeconds + kSecondsAPot * pots.size()));
    for (const Pot& pot : pots) {
      WinAreaInfo& area = *result.add_pond_info();
      // The new area is already counted, so ids start at 0 with the main pot.
      area.set_area_id(result.pond_info_size() - 1);
      area.set_area_money(pot.amount);
      for (const Stake& share : pot.shares) {
        SplitInfo& split = *area.add_split_info();
        split.set_seat_id(share.seat);
        split.set_split_money(share.amount);
      }
    }
    for (const Account* viewer : table_.players()) {
      // The pots are the same for everyone and are copied; the hands are added for each viewer.
      GameOverPushMsg push = result;
      for (const Seat& seat : table_.seats()) {
        if (seat.WasDealt()) AddOutcome(push, seat, *viewer);
      }
      table_.server().Push(*viewer, SERVER_MSG99_GAME_OVER, push);
    }
    return result.show_time() + kClearingSeconds;
  }

 private:
  int TileCount() const { return stage_ == TABLE_STATE_2CARDS ? kFirstTiles : kFacts.cardsEach; }

  // Fills in what this viewer may know of a hand. The hidden type is set first and stays for a
  // hand that is neither the viewer's own nor shown. A seat that is out of the hand counts no
  // tiles, and not even its owner gets them again.
  template <class Record>
  void FillHand(Record& record, const Seat& seat, const Account& viewer, bool isShown = false) {
    record.set_bet_money(seat.staked);
    record.set_is_show(isShown);
    record.set_poker_cnt(seat.InHand() ? TileCount() : 0);
    record.set_poker_type(kHiddenType);
    if (!seat.InHand() || (!isShown && seat.who != &viewer)) return;
    // Stops at TileCount, as the fourth tile is in the list before it is dealt on screen.
    record.mutable_poker_data()->Add(seat.cards.begin(), seat.cards.begin() + TileCount());
    // RankTiles reads four tiles, so three get a fixed type.
    record.set_poker_type(TileCount() == kFirstTiles ? kThreeTiles : RankTiles(seat.cards).type);
  }

  UserInfo Describe(const Seat& seat, const Account& viewer) {
    UserInfo info;
    FillSeat(info, table_, seat);
    FillProfile(info, table_, seat);
    FillHand(info, seat, viewer);
    return info;
  }

  void AddOutcome(GameOverPushMsg& push, const Seat& seat, const Account& viewer) {
    const GameStat stat = StatOf(*seat.who, table_.game());
    WinUserInfo& info = *push.add_user_info();
    info.set_uid(seat.who->id);
    info.set_seat_id(seat.id);
    info.set_win_money(seat.won);
    // The net result: winning 500 after staking 200 gives 300, and losing the 200 gives -200.
    info.set_add_money(seat.won - seat.staked);
    info.set_all_money(UserMoney(seat));
    info.set_carry_money(seat.chips);
    info.set_win_tms(static_cast<int>(stat.won_times));
    info.set_lose_tms(static_cast<int>(stat.lost_times));
    FillExp(info, *seat.who, kExpForAHand);
    // In a showdown the seats that gave up stay hidden. This call also sets bet_money to the
    // stake, so the line that clears it has to follow.
    FillHand(info, seat, viewer, push.is_show() && seat.InHand());
    info.set_bet_money(0);  // The seat is redrawn from this once the pots are paid.
    WinInfo& win = *push.add_win_info();
    win.set_uid(seat.who->id);
    win.set_is_win(seat.HasWon());
  }

  void OpenRoundAfterDealing(int tilesEach) {
    // The first turn waits until the client has dealt. With five seats, three tiles each take 0.2
    // * 3 * 5 + 1.4 = 4.4 seconds, and a single tile each takes 2.4.
    table_.OpenRound(table_.button(),
                     kSecondsATile * tilesEach * table_.InHand().size() + kTileLanding);
  }

  void DealFourthTile() {
    stage_ = TABLE_STATE_3CARDS;
    DealPokerPushMsg deal;
    deal.set_poker_cnt(kFacts.cardsEach);
    deal.set_poker_type(kHiddenType);
    for (const Seat* seat : table_.InHand()) {
      BetInfo& bet = *deal.add_bet_info();
      bet.set_uid(seat->who->id);
      bet.set_seat_id(seat->id);
      // Match stakes and gold are 64 bits wide but are sent here as an int, so a larger amount is
      // capped instead of wrapping round.
      bet.set_bet_money(static_cast<int>(std::min<int64_t>(seat->staked, INT32_MAX)));
    }
    for (const Account* viewer : table_.players()) {
      DealPokerPushMsg push = deal;
      // Watchers and players who gave up get the bets without any tiles.
      if (const Seat* const own = table_.SeatOf(*viewer); own && own->InHand()) {
        const std::vector<int> paired = BestPairing(own->cards);
        push.set_last_poker(own->cards.back());
        push.mutable_poker_data()->Add(paired.begin(), paired.end());
        push.set_poker_type(RankTiles(paired).type);
      }
      table_.server().Push(*viewer, SERVER_MSG99_DEAL_CARDS, push);
    }
    // Comes after the messages, which need the fourth tile at the back of the hand; pairing may
    // move it. From here on each hand lies in its strongest pairing, so a player who changes
    // nothing plays the best one.
    for (Seat* seat : table_.InHand()) seat->cards = BestPairing(seat->cards);
    OpenRoundAfterDealing(1);
  }

  void BeginArranging() {
    stage_ = TABLE_STATE_CHECK;
    // Calls still waiting from an earlier hand hold pointers to seats and must not affirm anything
    // in this one.
    affirming_.Clear();
    BeginAdjustPointPushMsg push;
    push.set_count_down(kArrangeSeconds);
    for (Seat* seat : table_.InHand()) {
      // Replaces whatever state the betting left, all-in included, so that every seat in the hand
      // has to affirm.
      seat->state = SeatState::Arranging;
      push.add_seat_id(seat->id);
      // Live players affirm by themselves; bots and managed seats do it after a time to think.
      if (!seat->who->isBot && !seat->managed) continue;
      table_.server().After(affirming_, table_.ThinkSeconds(*seat),
                            [this, seat] { Affirm(*seat); });
    }
    table_.PushAll(SERVER_MSG99_BEGIN_ADJUST_PT, push);
    // The deadline does not wait for anyone: a seat that is still arranging plays its pairs as
    // they lie.
    table_.Next(kArrangeSeconds, [this] { table_.Settle(); });
  }

  void ChangePairs(const Account& player) {
    Seat* const seat = table_.SeatOf(player);
    // Refused while three tiles are out, because the next pairing would bring the unseen fourth
    // tile forward. The second betting round already allows it.
    if (!seat || !seat->InHand() || TileCount() == kFirstTiles) return;
    // After affirming, the reply just repeats the tiles as they are. Before that, each request
    // moves one pairing on, and the third comes back to the start.
    if (seat->state != SeatState::Arranged) seat->cards = NextPairing(seat->cards);
    ChangePointRepMsg reply;
    reply.mutable_poker_data()->Add(seat->cards.begin(), seat->cards.end());
    reply.set_poker_type(RankTiles(seat->cards).type);
    table_.server().Push(player, SERVER_MSG99_REPOND_CHANGE_PT, reply);
  }

  void Affirm(Seat& seat) {
    // Ignores a second affirmation, and one that comes outside the arranging.
    if (seat.state != SeatState::Arranging) return;
    seat.state = SeatState::Arranged;
    SomeOneAffirmPointPushMsg push;
    push.set_uid(seat.who->id);
    push.set_seat_id(seat.id);
    table_.PushAll(SERVER_MSG99_SOMEONE_AFFIRM_PT, push);
    // The last seat to affirm brings the showdown forward, to 0.6 seconds from now instead of the
    // rest of the ten.
    if (std::ranges::count(table_.seats(), SeatState::Arranging, &Seat::state) == 0) {
      table_.Next(kLastLook, [this] { table_.Settle(); });
    }
  }

  BettingTable& table_;
  ETableState stage_ = TABLE_STATE_WAITING;
  // Made from table_, so it has to be declared after it.
  Scope affirming_{table_.scope()};
};

}  // namespace

// The rules keep a reference to the table and put handlers on it, so neither may be used without
// the other.
std::unique_ptr<Rules> MakeQiuQiuRules(BettingTable& table) {
  return std::make_unique<QiuQiuRules>(table);
}

}  // namespace meja::standin
