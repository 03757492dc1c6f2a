/*
 * Keeps JSON documents in memory over files in the player folder, and small values in the
 * key-value store under the player's id. SetCache changes memory alone; a document reaches its
 * file through Save or SaveAll.
 */
#include "Common/PlayerCache.h"

#include <fmt/format.h>

#include <cctype>

#include "Host/Io/Files.h"
#include "Host/Io/KeyValueStore.h"
#include "Host/Runtime/Client.h"

namespace meja {
namespace {

// Dots and slashes are escaped with the rest, so that no key leaves the folder.
std::string PathOf(std::string_view key) {
  // "a/b" becomes "a%2Fb". The percent sign is escaped too, so two different keys never share a
  // path.
  std::string path = DataPath() + "player/";
  for (const unsigned char byte : key) {
    const bool plain = byte < 0x80 && (std::isalnum(byte) || byte == '_' || byte == '-');
    path += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return path;
}

}  // namespace

// Reads the file on the first request. An absent result is not kept, so the next call tries the
// file again.
Json PlayerCache::GetCache(std::string_view key) {
  if (const auto held = documents_.find(key); held != documents_.end()) return held->second;
  Json stored = Json::Parse(LoadFile(PathOf(key)).value_or(""));
  SetCache(key, stored);
  return stored;
}

// An absent value drops the document from memory but leaves its file, which GetCache would then
// load again.
void PlayerCache::SetCache(std::string_view key, Json value) {
  if (value.IsAbsent()) {
    documents_.erase(std::string(key));
  } else {
    documents_[std::string(key)] = std::move(value);
  }
}

void PlayerCache::Save(std::string_view key) const {
  const auto held = documents_.find(key);
  if (held != documents_.end()) SaveFile(PathOf(key), held->second.Dump());
}

void PlayerCache::SaveAll() const {
  for (const auto& document : documents_) Save(document.first);
}

void PlayerCache::SetValue(std::string_view key, const TextValue& value) {
  Module<KeyValueStore>().Set(PlayerKey(key), value.text);
}

std::string PlayerCache::GetValue(std::string_view key) const {
  return Module<KeyValueStore>().Get(PlayerKey(key));
}

// The fallback also covers text that is not a whole decimal integer.
int64_t PlayerCache::GetNumber(std::string_view key, int64_t fallback) const {
  return ToInteger(GetValue(key)).value_or(fallback);
}

// For player 12, "gold" becomes "gold12".
std::string PlayerCache::PlayerKey(std::string_view key) const {
  return std::string(key) + std::to_string(playerId_);
}

PlayerCache& Cache() { return Module<PlayerCache>(); }

}  // namespace meja
