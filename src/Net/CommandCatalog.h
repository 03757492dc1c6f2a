// The socket's commands as this client speaks them: each one's id, name, direction and body, and
// the requests that an answer answers. The lobby, the shared room commands and each game have a
// table. In the test build every send and every listener of the client, and of the stand-in, is
// held against them, so they stay true; docs/protocol.md is drawn from them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Common/GameType.h"

namespace google::protobuf {
class MessageLite;
}

namespace meja {

using NetMessage = google::protobuf::MessageLite;

enum class Direction {
  Out,  // From the client to the server.
  In,
};

enum class BodyKind { None, Message, Json, Unread };

struct CommandBody {
  BodyKind kind = BodyKind::None;
  const NetMessage& (*message)() = nullptr;
  std::string_view json = {};  // What a JSON text holds.
};

template <class Message>
const NetMessage& DefaultMessage() {
  return Message::default_instance();
}

template <class Message>
inline constexpr CommandBody kMessage{BodyKind::Message, &DefaultMessage<Message>};
inline constexpr CommandBody kNoBody{};
// A body that the client never reads, whatever it holds.
inline constexpr CommandBody kUnread{BodyKind::Unread};
constexpr CommandBody JsonBody(std::string_view what) { return {BodyKind::Json, nullptr, what}; }

inline constexpr std::size_t kMostAnswered = 4;

struct Command {
  int id;
  std::string_view name;
  Direction direction;
  CommandBody body;
  // The requests that this answers. An incoming command that answers none is a push.
  std::array<int, kMostAnswered> answers = {};
  // An answer that also comes unasked, as when another player does the same.
  bool alsoPushed = false;
  std::string_view note = {};
};

// The id and its name, from one identifier.
#define MEJA_COMMAND(command) .id = command, .name = #command

struct CommandTable {
  std::string_view title;
  // The game types whose tables speak it; none for the lobby and the shared room commands.
  std::span<const GameType> games;
  std::span<const Command> commands;
};

// Of the lobby, and of any room.
const CommandTable& LobbyCommands();
const CommandTable& RoomCommands();
// Of the two dice games, which speak the shared ids.
const CommandTable& DiceCommands();

// Every table of the program, the lobby's first. Each game adds its own in src/Features.cpp.
std::span<const CommandTable* const> CommandTables();

// What is wrong with sending or hearing a command, or nothing when the tables say it so. The
// message stands for its type; none is a body taken as bytes. A relay passes on bytes that it does
// not read, which fits any body.
struct CommandUse {
  Direction direction;
  int id;
  const NetMessage* message = nullptr;
  bool relays = false;
};
std::optional<std::string> FindMisuse(std::span<const CommandTable* const> tables, CommandUse use);

// In the test build, a misuse is a fault. The further tables are those of games that the program's
// list lacks, as a test makes up.
void CheckCommandUse(CommandUse use, std::span<const CommandTable* const> further = {});

}  // namespace meja
