// Hold'em: blinds and two cards, then the flop, the turn and the river, each with its round.
#include <algorithm>
#include <cmath>

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerPoker.pb.h"
#include "standin/Tables/HoldemHands.h"
#include "standin/Tables/Records.h"

namespace meja::standin {
namespace {

using namespace poker;
using namespace GameServerCmd;

constexpr GameFacts kFacts{.cardsEach = 2,
                           .boardCards = 5,
                           .stakesInLeastBet = 2,
                           .sit = CLIENT_MSGPOKER_REQUEST_SIT,
                           .standUp = User_StandUp_Req,
                           .turn = SERVER_MSGPOKER_NEXT_USERCHOICE,
                           .choice = CLIENT_MSGPOKER_REQ_CHOICE,
                           .autoCarry = SERVER_MSGPOKER_AUTO_CARRY,
                           .leaveReply = Logout_Room_Res,
                           .chat = RoomChat_Msg_Req,
                           .tip = Give_Tip_Req,
                           .tipPush = Give_Tip_Res,
                           .prop = Prop_ToPlayer_Req,
                           .propPush = Prop_ToPlayer_Res,
                           .dealerProp = Prop_ToDealer_Req,
                           .dealerPropPush = Prop_ToDealer_Res,
                           .matchStart = SERVER_MSGPOKER_MATCH_START,
                           .matchRank = SERVER_MSGPOKER_MATCH_RANK,
                           .matchState = SERVER_MSGPOKER_MATCH_STAT_CHANGE,
                           .matchOver = SERVER_MSGPOKER_SNG_OVER};

// In the order of SeatState. Nobody arranges cards here.
constexpr EUserState kStates[] = {USER_STATE_READY,    USER_STATE_WAITOTHER, USER_STATE_CHOICING,
                                  USER_STATE_CEKPOKER, USER_STATE_CALL,      USER_STATE_LKUT,
                                  USER_STATE_ALLIN,    USER_STATE_GIVEUP,    USER_STATE_UNKNOWN,
                                  USER_STATE_UNKNOWN,  USER_STATE_OUT};

// Streets index `kOpenCards`, so preflop has to be 0 and the river 3, with the flop and the turn
// between them.
constexpr int kPreflop = DEALPOKER_PROCESSS_UNKNOWN;
constexpr int kOpenCards[] = {0, 3, 4, 5};  // By street.
constexpr int kFaceDown = 0;
// The times that a client takes.
constexpr double kSecondsACard = 0.2;
constexpr double kCardLanding = 1.4;
constexpr double kShowdownSeconds = 3;
// This one makes up the show time told to the client; the next two make up the wait that
// PushResult returns to the table.
constexpr double kSecondsAnEntry = 1.5;
constexpr double kSecondsAWinner = 2;
constexpr double kClearingSeconds = 2.5;

template <class Message>
void FillPots(Message& message, const std::vector<Pot>& pots) {
  for (const Pot& pot : pots) {
    WinAreaInfo& area = *message.add_pond_info();
    // The row has been added by now, so the size less one is its index: pots are numbered from 0.
    area.set_area_id(message.pond_info_size() - 1);
    area.set_area_money(pot.amount);
  }
}

// Takes the seat's shares out of the pots, so that each tells what is left behind it.
void TakeShares(WinUserInfo& entry, int seat, std::vector<Pot>& pots) {
  for (int index = 0; index < std::ssize(pots); ++index) {
    Pot& pot = pots[index];
    const auto share = std::ranges::find(pot.shares, seat, &Stake::seat);
    if (share == pot.shares.end()) continue;
    // With a pot of 900 split evenly, the first winner's entry tells 450 left and the second's 0.
    // The order of the entries therefore matters, and the pots passed in are used up.
    pot.amount -= share->amount;
    SplitInfo& split = *entry.add_split_info();
    split.set_area_id(index);
    split.set_split_money(share->amount);
    split.set_rest_money(pot.amount);
  }
}

// What hold'em adds to a BettingTable: the blinds, the streets, the choices offered and the
// messages. The table keeps seats, pots and board; the only state here is the street, which
// BeginHand resets and NextStage moves on. The table must outlive these rules.
class HoldemRules final : public Rules {
 public:
  explicit HoldemRules(BettingTable& table) : table_(table) {}

  const GameFacts& facts() const override { return kFacts; }
  std::vector<int> Deck() const override { return AllCards(); }
  int StateCode(SeatState state) const override { return kStates[static_cast<int>(state)]; }

  // Money outside the table. The balance still includes the chips carried to the seat, so 1000
  // with 300 carried leaves 700. Match chips are not part of the balance and aren't taken off.
  int64_t UserMoney(const Seat& seat) const override {
    const int64_t carried = table_.terms().isMatch ? 0 : seat.chips;
    return std::max<int64_t>(seat.who->gold.balance() - carried, 0);
  }

  // Counts the full board even if the hand ended on an earlier street, so all five board cards
  // must already be there.
  int64_t Strength(const Seat& seat) const override {
    return Rank(seat, DEALPOKER_PROCESSS_RIVER).strength;
  }

  // A guess from 0 to 1 at how good the hand looks. Two aces before the flop give 1 * 0.6 for
  // height and 0.3 for the pair: 0.9. From the flop on height weighs half as much, and the cap
  // holds back the high types.
  double Promise(const Seat& seat) const override {
    constexpr double kForTwoAces = 0.6;
    constexpr double kForAType = 0.3;
    const double height = (CardRank(seat.cards[0]) + CardRank(seat.cards[1])) / (2.0 * kAce);
    const double weight = street_ == kPreflop ? kForTwoAces : kForTwoAces / 2;
    return std::min(1.0, height * weight + Rank(seat, street_).type * kForAType);
  }

  void BeginHand(bool stakeRose) override {
    street_ = kPreflop;
    std::vector<Seat*> order = table_.InHand();
    if (order.size() == 2) std::swap(order[0], order[1]);  // The button posts the small blind.
    // The blinds go in before any push, so that the bets and the total sent already include them.
    // At least two seats must be in the hand.
    table_.PutIn(*order[0], table_.terms().stake);
    table_.PutIn(*order[1], table_.leastBet());
    for (const Account* viewer : table_.players()) {
      StartGamePushMsg push;
      push.set_bank_seatid(table_.button());
      push.set_room_money(table_.Total());
      if (stakeRose) FillBlinds(push, table_.terms().stake);
      for (const Seat* seat : order) *push.add_player_info() = Describe(*seat, *viewer);
      table_.server().Push(*viewer, SERVER_MSGPOKER_GAME_START, push);
    }
    // Play waits until the deal has been shown: for six players 0.2 * 2 * 6 + 1.4 = 3.8 seconds.
    // This round opens from the big blind's seat, the later ones from the button.
    table_.OpenRound(order[1]->id, kSecondsACard * kFacts.cardsEach * order.size() + kCardLanding);
  }

  void NextStage() override {
    if (street_ == DEALPOKER_PROCESSS_RIVER) return table_.Settle();
    ++street_;
    // Those who can still bet have to choose again on the new street; the others keep their state.
    for (Seat* seat : table_.InHand()) {
      if (seat->CanBet()) seat->state = SeatState::Waiting;
    }
    const auto board = table_.board().begin();
    for (const Account* viewer : table_.players()) {
      DealPokerPushMsg push;
      push.set_deal_process(street_);
      // Only the newly opened cards are sent: three on the flop, then on the turn the one at index
      // 3.
      push.mutable_poker_data()->Add(board + kOpenCards[street_ - 1], board + kOpenCards[street_]);
      FillPots(push, table_.Pots());
      const Seat* const own = table_.SeatOf(*viewer);
      if (own && own->WasDealt()) push.set_poker_type(Rank(*own, street_).type);
      table_.server().Push(*viewer, SERVER_MSGPOKER_DEAL_CARDS, push);
    }
    table_.OpenRound(table_.button(), kCardLanding);
  }

  // Six slots on every street, in a fixed order: fold, call, three quick raises, raise. Before the
  // flop the quick raises are multiples of the least bet, afterwards parts of the pot.
  std::vector<OperaInfo> Slots(const Offer& offer) const override {
    std::vector<OperaInfo> slots{Slot(SHOW_CONT_GIVEUP, SHOW_FLAG_ENABLE), CallSlot(offer)};
    const auto quick = [&](int content, int64_t by) {
      slots.push_back(QuickRaiseSlot(offer, content, by));
    };
    if (street_ == kPreflop) {
      quick(SHOW_CONT_1XBB, table_.leastBet());
      quick(SHOW_CONT_2XBB, 2 * table_.leastBet());
      quick(SHOW_CONT_5XBB, 5 * table_.leastBet());
    } else {
      // The pot is counted as if the call had been made. With 300 in it and 100 to call, the quick
      // raises are 200, 266 and 400; multiplying before dividing keeps the rounding small.
      const int64_t pot = offer.pot + offer.call;
      quick(SHOW_CONT_12POND, pot / 2);
      quick(SHOW_CONT_23POND, pot * 2 / 3);
      quick(SHOW_CONT_1XPOND, pot);
    }
    OperaInfo& raise = slots.emplace_back(RaiseSlot(offer));
    // With a single amount possible there is no range to choose from, so the slot shows a value
    // instead.
    if (raise.show_content() == SHOW_CONT_RAISE && offer.leastRaise == offer.mostRaise) {
      raise.set_show_content(SHOW_CONT_VALUE);
    }
    return slots;
  }

  void PushSync(const Account& viewer, int loginType) override {
    auto sync = TableSync<LoginRoomSuccessRepMsg>(table_, viewer, loginType);
    // The street is added to the first playing state, so the protocol's states must follow one
    // another in the order of the streets.
    sync.set_room_status(table_.isPlaying() ? TABLE_STATE_PERFLOP + street_ : TABLE_STATE_WAITING);
    sync.set_table_type(table_.terms().isMatch ? TABLE_TYPE_MATCH : TABLE_TYPE_NORMAL);
    sync.set_lvl_name(LVL_PRIMARY + table_.terms().tier);
    sync.set_tip_money(table_.terms().tip);
    FillBlinds(sync, table_.terms().stake);
    FillPots(sync, table_.Pots());
    if (table_.isPlaying()) {
      const auto board = table_.board().begin();
      // One who joins in the middle of a hand gets all the open cards, not just those of the last
      // street.
      sync.mutable_poker_data()->Add(board, board + kOpenCards[street_]);
    }
    for (const Seat& seat : table_.seats()) {
      if (seat.who) *sync.add_user_info() = Describe(seat, viewer);
    }
    table_.server().Push(viewer, SERVER_MSGPOKER_LOGINROOM_SUCCESS, sync);
  }

  void PushSitDown(const Account& viewer, const Seat& seat) override {
    SomeSitDownPushMsg push;
    *push.mutable_user_info() = Describe(seat, viewer);
    table_.server().Push(viewer, SERVER_MSGPOKER_USER_SITDOWN, push);
  }

  void PushSeatInfo(const Account& viewer, const Seat& seat) override {
    ModifyUserInfoPushMsg push;
    *push.mutable_new_info() = Describe(seat, viewer);
    table_.server().Push(viewer, User_Info_Modify, push);
  }

  void PushStandUp(const Seat& seat, int reason) override {
    SomeStandUpPushMsg push;
    push.set_uid(seat.who->id);
    push.set_seat_id(seat.id);
    if (reason != 0) push.set_reason(reason);
    push.set_user_money(seat.who->gold.balance());
    table_.PushAll(Player_StandUp_Push, push);
  }

  void PushChoice(const Seat& seat, int64_t putIn) override {
    auto push = ChoicePush<UserChoiceRetPushMsg>(table_, seat, putIn);
    push.set_bet_money(seat.bet);
    push.set_room_money(table_.Total());
    table_.PushAll(SERVER_MSGPOKER_USER_OPERARET, push);
  }

  void PushNextStake(int64_t stake) override {
    MatchRiseBlind push;
    FillBlinds(push, stake);
    table_.PushAll(SERVER_MSGPOKER_MATCH_RISE_BLIND, push);
  }

  double PushResult(const std::vector<Pot>& pots) override {
    // In the order in which a client pays them.
    std::vector<Seat*> entries = table_.InHand();
    // Winners come first, and within both groups the seats keep their order. TakeShares depends on
    // it for what is left in each pot.
    std::ranges::stable_partition(entries, &Seat::HasWon);
    GameOverPushMsg result;
    result.set_game_id(GameId(table_.game()));
    // When all but one have folded, nobody has to show, and the cards stay hidden.
    result.set_is_show(entries.size() > 1);
    result.set_show_time(std::ceil(kShowdownSeconds + kSecondsAnEntry * entries.size()));
    FillPots(result, pots);
    for (const Seat& seat : table_.seats()) {
      if (seat.WasDealt()) *result.add_playinfo() = Statistics(*seat.who);
    }
    for (const Account* viewer : table_.players()) {
      GameOverPushMsg push = result;
      // A fresh copy for each viewer, because TakeShares empties it.
      std::vector<Pot> unpaid = pots;
      for (const Seat* seat : entries) {
        WinUserInfo& entry = *push.add_user_info() = Outcome(*seat, *viewer, result.is_show());
        TakeShares(entry, seat->id, unpaid);
      }
      table_.server().Push(*viewer, SERVER_MSGPOKER_GAME_OVER, push);
    }
    // The wait before the table goes on, in seconds: with one winner 3 + 2 + 2.5 = 7.5.
    return kShowdownSeconds + kSecondsAWinner * std::ranges::count_if(entries, &Seat::HasWon) +
           kClearingSeconds;
  }

 private:
  template <class Message>
  static void FillBlinds(Message& message, int64_t stake) {
    message.set_small_blind(stake);
    message.set_big_blind(stake * kFacts.stakesInLeastBet);
  }

  // Ranks the seat's cards together with the board as open on that street: two cards before the
  // flop, seven on the river.
  HoldemHand Rank(const Seat& seat, int street) const {
    std::vector<int> cards = seat.cards;
    cards.insert(cards.end(), table_.board().begin(), table_.board().begin() + kOpenCards[street]);
    return RankCards(cards);
  }

  InfoExt Statistics(const Account& player) const {
    const GameStat stat = StatOf(player, table_.game());
    InfoExt info;
    info.set_uid(player.id);
    info.set_won_times(static_cast<int>(stat.won_times));
    info.set_lose_times(static_cast<int>(stat.lost_times));
    info.set_preflop_times(info.won_times() + info.lose_times());
    return info;
  }

  // The cards go to their owner, or to everyone at a showdown. For another seat still in the hand
  // only face-down placeholders are sent, and for one that has folded nothing, so a client never
  // receives cards that it must not show.
  UserInfo Describe(const Seat& seat, const Account& viewer, bool isShown = false) {
    UserInfo info;
    FillSeat(info, table_, seat);
    FillProfile(info, table_, seat);
    info.set_bet_money(seat.bet);
    *info.mutable_info_ext() = Statistics(*seat.who);
    if (seat.WasDealt() && (isShown || seat.who == &viewer)) {
      info.mutable_poker_data()->Add(seat.cards.begin(), seat.cards.end());
      info.set_poker_type(Rank(seat, street_).type);
    } else if (seat.InHand()) {
      info.mutable_poker_data()->Resize(kFacts.cardsEach, kFaceDown);
    }
    return info;
  }

  WinUserInfo Outcome(const Seat& seat, const Account& viewer, bool isShown) {
    WinUserInfo entry;
    // `info` refers to the record inside the entry, so the lines below change what is sent, not a
    // copy.
    UserInfo& info = *entry.mutable_user_info() = Describe(seat, viewer, isShown);
    info.set_user_status(isShown ? USER_STATE_SETTLE : USER_STATE_READY);
    FillExp(info, *seat.who, kExpForAHand);
    // The net of the hand: 500 won after staking 200 is 300, and a loser's figure is negative.
    entry.set_add_money(seat.won - seat.staked);
    if (isShown) {
      for (const int card : Rank(seat, street_).best) entry.add_best_poker(card);
    }
    return entry;
  }

  BettingTable& table_;
  int street_ = kPreflop;
};

}  // namespace

std::unique_ptr<Rules> MakeHoldemRules(BettingTable& table) {
  return std::make_unique<HoldemRules>(table);
}

}  // namespace meja::standin
