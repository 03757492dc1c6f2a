/*
 * Relays chat and room messages, and charges and announces tips and props, for a room that
 * supplies its own command numbers and payment rules. The constructor registers the handlers and
 * starts a timer that re-arms itself and lets a seated bot act now and then. Bots tip and throw
 * through the same `Tip` and `Throw` as players do, so both are checked, charged and announced
 * alike. Nothing is pushed as done before the room's `charge` has answered true.
 */
#include "standin/Tables/AreaTalk.h"

#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/RoomPayloads.h"
#include "standin/Core/Wording.h"
#include "standin/Tables/Bots.h"

namespace meja::standin {
namespace {}  // namespace

AreaTalk::AreaTalk(SeatedRoom& room, TalkCommands commands, TalkRules rules)
    : room_(room), commands_(commands), rules_(std::move(rules)) {
  // The body goes on unparsed under the number it came with. `command` is captured by value
  // because the loop variable is gone when the handler runs.
  for (const int command : {GameServerCmd::MsgSync_Req, GameServerCmd::Update_MsgSync_Req}) {
    room.OnRawCommand(command, [this, command](Account&, std::string_view body) {
      room_.PushAll(command, body);
    });
  }
  // Those without a seat keep their chat to themselves.
  room.OnRawCommand(commands_.chat, [this](Account& player, std::string_view body) {
    if (room_.SeatOf(player) != kNotSeated) room_.PushAll(commands_.chat, body);
  });
  if (commands_.tip != 0) room.OnCommand(commands_.tip, [this](Account& player) { Tip(player); });
  room.OnCommand<GivePropReqMsg>(
      commands_.prop, [this](Account& player, const GivePropReqMsg& ask) {
        // A target may be a player without a seat, or whoever holds a seat. The seat test admits
        // those who are not among `players()`.
        Account* const target = room_.server().accounts().Find(ask.dest_uid());
        const bool isHere = target && std::ranges::count(room_.players(), target) > 0;
        if (!target || (!isHere && room_.SeatOf(*target) == kNotSeated)) {
          return room_.server().PushError(player, ERROR_INVALID_SEAT_ID);
        }
        UserGivePropPushMsg push;
        push.set_dest_uid(target->id);
        push.set_dest_seatid(room_.SeatOf(*target));
        Throw(player, push, commands_.propFlew, ask.prop_id(), ask.prop_cnt());
      });
  if (commands_.dealerProp != 0) {
    room.OnCommand<GivePropToDealerReqMsg>(
        commands_.dealerProp, [this](Account& player, const GivePropToDealerReqMsg& ask) {
          Throw(player, UserGivePropDealerPushMsg(), commands_.dealerPropFlew, ask.prop_id(),
                ask.prop_cnt());
        });
  }
  ChatterLater();
}

// The next silence is drawn whether or not anyone spoke. `chatters` is asked anew each time, so a
// room can pause the chatter without ending the chain.
void AreaTalk::ChatterLater() {
  room_.After(room_.server().random().Real(kLeastSilence, kMostSilence), [this] {
    if (rules_.chatters()) Chatter();
    ChatterLater();
  });
}

// A seated bot speaks, shows an expression, throws a prop or tips the dealer.
void AreaTalk::Chatter() {
  Random& random = room_.server().random();
  std::vector<int> bots;
  for (int seat = room_.firstBotSeat(); seat < std::ssize(room_.seats()); ++seat) {
    if (room_.seats()[seat] && room_.seats()[seat]->isBot) bots.push_back(seat);
  }
  if (bots.empty()) return;
  random.Shuffle(bots);
  Account& bot = *room_.seats().at(bots[0]);
  switch (random.Int(0, 3)) {
    case 0:
      return Say(bot, std::string(BotLine(random)));
    case 1:
      return Say(bot, "", BotExpression(random));
    case 2:
      if (bots.size() > 1) {
        UserGivePropPushMsg push;
        push.set_dest_uid(room_.seats().at(bots[1])->id);
        push.set_dest_seatid(bots[1]);
        return Throw(bot, push, commands_.propFlew, random.Int(1, kLastPaidProp), 1);
      }
      // With a single seated bot there is no other to throw at, so it tips instead, or says a line
      // where the room has no tips.
      [[fallthrough]];
    default:
      if (commands_.tip == 0) return Say(bot, std::string(BotLine(random)));
      return Tip(bot);
  }
}

void AreaTalk::Say(const Account& bot, std::string line, int expressionId) {
  // Only bots speak here: each player reads the line in his own language.
  for (const Account* viewer : room_.players()) {
    ChatMsgPushMsg push;
    push.set_chat_msg(WriteRoomChatPayload({.expressionId = expressionId,
                                            .msgContent = Reword(line, viewer->language),
                                            .senderId = room_.SeatOf(bot),
                                            .senderName = bot.name,
                                            .sex = bot.sex,
                                            .playerId = bot.id}));
    room_.server().Push(*viewer, commands_.chat, push);
  }
}

void AreaTalk::Tip(Account& player) {
  const int64_t price = rules_.tipPrice();
  // `charge` pushes the refusal itself, so nothing more is sent here. The balance below is read
  // after the debit.
  if (!rules_.charge(player, price, "tip", ERROR_TIP_LESS_MONEY)) return;
  UserGiveTipsPushMsg push;
  push.set_uid(player.id);
  push.set_seat_id(room_.SeatOf(player));
  push.set_tip_money(price);
  push.set_user_money(player.gold.balance());
  room_.PushAll(commands_.tipped, push);
}

template <class Push>
void AreaTalk::Throw(Account& player, Push push, int command, int propId, int count) {
  // Ids from 1 to `kLastPaidProp` cost the room's price; those above it, up to `kLastProp`, are
  // free but need a nonzero `vip`.
  const bool isFree = propId > kLastPaidProp;
  if (propId < 1 || propId > kLastProp || count < 1 || count > kMostPropsAtOnce ||
      (isFree && player.vip == 0)) {
    return room_.server().PushError(player, ERROR_INVALID_DATA);
  }
  const int64_t price = isFree ? 0 : rules_.propPrice();
  // The charge covers all the props, but the push names the price of one: 3 props at 50 debit 150
  // and are announced as price 50, count 3.
  if (!rules_.charge(player, price * count, "prop", ERROR_PROP_LESS_MONEY)) return;
  push.set_src_uid(player.id);
  push.set_src_seatid(room_.SeatOf(player));
  push.set_prop_money(price);
  push.set_prop_type(isFree);
  push.set_prop_id(propId);
  push.set_prop_cnt(count);
  push.set_user_money(player.gold.balance());
  room_.PushAll(command, push);
}

}  // namespace meja::standin
