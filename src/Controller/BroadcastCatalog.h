// The kinds of news that Broadcast_Push brings, by its `msg_type`: what the client does with each
// and which members of its JSON `msg_info` it reads. The test build holds every read of a
// broadcast against it, so it stays true; the operator's reference is made from it.
#pragma once

#include <span>
#include <string_view>

namespace meja::BroadcastCatalog {

struct Kind {
  int type;
  std::string_view name;
  std::string_view does;   // Empty for a kind that the client ignores.
  std::string_view reads;  // Space-separated fields, each "name:type", as in HttpCatalog.
};

std::span<const Kind> Kinds();
const Kind* Find(int type);
// Whether the client reads this member of a broadcast of the kind, in the form of Json::Watch.
bool Reads(const Kind& kind, std::string_view path);

}  // namespace meja::BroadcastCatalog
