/*
 * Checks that a command is used with the body its table entry gives it, and words the complaint if
 * not. CheckCommandUse joins the standing tables with the caller's further ones, FindMisuse
 * searches them by id and direction, and Fits compares the bodies. A misuse is logged, and the
 * caller goes on.
 */
#include "Net/CommandCatalog.h"

#include <fmt/format.h>
#include <google/protobuf/message_lite.h>

#include <typeinfo>
#include <vector>

#include "Host/Runtime/Log.h"

namespace meja {
namespace {

#ifdef MEJA_CHECKS_WIRE
constexpr bool kChecksWire = true;
#else
constexpr bool kChecksWire = false;
#endif

std::string_view Way(Direction direction) {
  return direction == Direction::Out ? "from the client" : "to the client";
}

std::string Carries(const CommandBody& body) {
  switch (body.kind) {
    case BodyKind::Message:
      return body.message().GetTypeName();
    case BodyKind::Json:
      return "JSON";
    case BodyKind::Unread:
      return "a body that is not read";
    case BodyKind::None:
      break;
  }
  return "no body";
}

bool Fits(const CommandBody& body, const CommandUse& use) {
  if (use.relays) return true;
  // Without a message the use is raw bytes, which suits any entry but one that declares a message.
  if (!use.message) return body.kind != BodyKind::Message;
  // The exact generated class must match, not just the kind.
  return body.kind == BodyKind::Message && typeid(body.message()) == typeid(*use.message);
}

}  // namespace

std::optional<std::string> FindMisuse(std::span<const CommandTable* const> tables, CommandUse use) {
  const Command* known = nullptr;
  for (const CommandTable* table : tables) {
    for (const Command& command : table->commands) {
      if (command.id != use.id || command.direction != use.direction) continue;
      if (Fits(command.body, use)) return std::nullopt;
      // Kept only for the wording of the complaint: the search goes on, as a later entry with the
      // same id and direction may fit.
      known = &command;
    }
  }
  const std::string_view way = Way(use.direction);
  if (!known) return fmt::format("Command {} {} is in no command table", use.id, way);
  return fmt::format("Command {} ({}) {} carries {}, not {}", use.id, known->name, way,
                     Carries(known->body), use.message ? use.message->GetTypeName() : "bytes");
}

void CheckCommandUse([[maybe_unused]] CommandUse use,
                     [[maybe_unused]] std::span<const CommandTable* const> further) {
  // The branch is compiled in both builds but runs only with MEJA_CHECKS_WIRE defined.
  if constexpr (kChecksWire) {
    std::vector<const CommandTable*> tables(CommandTables().begin(), CommandTables().end());
    tables.insert(tables.end(), further.begin(), further.end());
    if (const auto misuse = FindMisuse(tables, use)) LogFault(*misuse);
  }
}

}  // namespace meja
