// The claim form of a won lottery prize: which forms the prize may be taken in, what the player
// must fill in for each, and the question that is asked before the claim goes out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja::lottery {

// The forms of a claim, which are also the `ex_t` that the claim carries. `None` is never sent.
enum class RewardGetType { Object = 0, Gold = 1, Bill = 2, None = 3 };

// What a prize of its kind may be exchanged for, from the record's `ex`.
struct ClaimOptions {
  bool goods = false;
  std::optional<int64_t> gold;      // The gold that the prize is worth.
  std::optional<std::string> bill;  // The phone credit, shown as the server wrote it.
};
ClaimOptions ReadClaimOptions(const Json& ex);

// What the player typed into the form.
struct ClaimInput {
  std::string name;
  std::string phone;
  std::string address;
};

// A phone number of 8 to 13 bytes.
bool IsPhoneLength(std::string_view phone);

// The text key of the first field that is wrong for this choice, or nothing when the claim may be
// asked for. Goods of prize kind 4 need the address and the name beside the phone.
std::optional<std::string> CheckClaim(RewardGetType choice, int prizeKind, const ClaimInput& input);

// The question before a claim, translated, with the prize's title and the typed phone escaped.
struct ClaimQuestion {
  std::string title;
  std::string message;
};
ClaimQuestion AskClaim(RewardGetType choice, std::string_view prize, const ClaimOptions& options,
                       std::string_view phone);

}  // namespace meja::lottery
