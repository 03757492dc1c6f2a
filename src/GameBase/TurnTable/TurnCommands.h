// The rows of a turn table's command table for what it speaks on its own ids with the shared
// bodies: props and chat, and leaving and hosted play. A table joins them to its own rows.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "Net/CommandCatalog.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {

// An id and its name, from one identifier.
struct CommandId {
  int id;
  std::string_view name;
};
#define MEJA_COMMAND_ID(command) \
  ::meja::CommandId { command, #command }

struct TurnTalkIds {
  CommandId propRequest;
  CommandId propPush;
  CommandId chat;  // Both ways.
};

constexpr std::array<Command, 4> TurnTalkCommands(TurnTalkIds ids) {
  using enum Direction;
  return {{
      {.id = ids.propRequest.id,
       .name = ids.propRequest.name,
       .direction = Out,
       .body = kMessage<GivePropReqMsg>},
      {.id = ids.propPush.id,
       .name = ids.propPush.name,
       .direction = In,
       .body = kMessage<UserGivePropPushMsg>,
       .answers = {ids.propRequest.id},
       .alsoPushed = true},
      {.id = ids.chat.id,
       .name = ids.chat.name,
       .direction = Out,
       .body = kMessage<ChatMsgPushMsg>},
      {.id = ids.chat.id,
       .name = ids.chat.name,
       .direction = In,
       .body = kMessage<ChatMsgPushMsg>,
       .answers = {ids.chat.id},
       .alsoPushed = true,
       .note = "to the whole table, the sender included"},
  }};
}

struct TurnLeaveIds {
  CommandId leave;
  CommandId leaveReply;
  CommandId managedFlag;
  CommandId cancelManaged;
};

constexpr std::array<Command, 4> TurnLeaveCommands(TurnLeaveIds ids) {
  using enum Direction;
  return {{
      {.id = ids.leave.id, .name = ids.leave.name, .direction = Out, .body = kNoBody},
      {.id = ids.leaveReply.id,
       .name = ids.leaveReply.name,
       .direction = In,
       .body = kMessage<LeaveRoomRepMsg>,
       .answers = {ids.leave.id}},
      {.id = ids.managedFlag.id,
       .name = ids.managedFlag.name,
       .direction = In,
       .body = kMessage<ChangeManageredStatusPushMsg>,
       .answers = {ids.cancelManaged.id},
       .alsoPushed = true,
       .note = "`status` 1 the server plays for the player, 2 it does not"},
      {.id = ids.cancelManaged.id,
       .name = ids.cancelManaged.name,
       .direction = Out,
       .body = kNoBody},
  }};
}

// The rows of several parts in one table, in their order.
template <std::size_t... Counts>
constexpr std::array<Command, (Counts + ...)> JoinCommands(
    const std::array<Command, Counts>&... parts) {
  std::array<Command, (Counts + ...)> all{};
  auto at = all.begin();
  ((at = std::ranges::copy(parts, at).out), ...);
  return all;
}

}  // namespace meja
