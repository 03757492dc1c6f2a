// The envelope of an HTTP call and of its answer, in plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja::HttpPacket {

// Who calls. What is absent is not sent.
struct Identity {
  Json playerId;
  Json userId;
  Json money;
  Json token;
};

struct Answer {
  Json data;          // As Answer.h describes it.
  std::string alert;  // What the player is told of an error; empty for nothing.
};

Json Build(std::string_view api, const Json& param, const Identity& identity);
// None for anything but an object with a code.
std::optional<Answer> Parse(const Json& envelope);
// For the log: the same value, with tokens, passwords, card numbers and receipts blanked.
Json WithoutSecrets(const Json& value);

}  // namespace meja::HttpPacket
