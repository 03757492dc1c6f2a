/*
 * Builds error replies and merges one JSON object into another.
 */
#include "standin/Core/Web.h"

namespace meja::standin {

Reply Reply::Error(int code, std::string message, Json data) {
  Reply reply(std::move(data));
  reply.code = code;
  reply.message = std::move(message);
  return reply;
}

// Merging {"a": {"y": 2}} into {"a": {"x": 1}} gives {"a": {"x": 1, "y": 2}}. Where either side is
// not an object, such as a list, the value of extra replaces the whole member.
void Merge(Json& target, const Json& extra) {
  for (const Json::Member& member : extra.Members()) {
    Json value = target[member.key];
    if (value.IsObject() && member.value.IsObject()) {
      Merge(value, member.value);
    } else {
      value = member.value;
    }
    // Puts the merged value back under its key; this also adds members that target did not have.
    target.Set(member.key, std::move(value));
  }
}

}  // namespace meja::standin
