#include "standin/Core/Commands.h"

namespace meja::standin {

void Commands::OnCommand(int command, std::function<void(Account&)> handler) {
  OnRawCommand(command, [handler](Account& player, std::string_view) { handler(player); });
}

void Commands::OnRawCommand(int command, RawHandler handler) {
  CheckCommandUse({Direction::Out, command, nullptr, /*relays=*/true});
  Keep(command, std::move(handler));
}

void Commands::Keep(int command, RawHandler handler) { handlers_[command] = std::move(handler); }

bool Commands::Dispatch(Account& player, int command, std::string_view body) const {
  const auto found = handlers_.find(command);
  if (found == handlers_.end()) return false;
  const RawHandler handler = found->second;
  handler(player, body);
  return true;
}

}  // namespace meja::standin
