// What is kept on this device for the player: JSON documents, one file a key, and short values
// that each player has for themselves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Common/Functions.h"
#include "Host/Runtime/Json.h"

namespace meja {

class PlayerCache {
 public:
  // Absent when neither memory nor a readable JSON file holds the key.
  Json GetCache(std::string_view key);
  // Reaches its file only with Save or SaveAll.
  void SetCache(std::string_view key, Json value);
  // A write that fails is tried again by the next SaveAll.
  void Save(std::string_view key) const;
  void SaveAll() const;

  // The signed-in player's own values, stored at once. One that is not stored is empty.
  void SetValue(std::string_view key, const TextValue& value);
  std::string GetValue(std::string_view key) const;
  int64_t GetNumber(std::string_view key, int64_t fallback = 0) const;

  // The player record calls this whenever somebody signs in or out.
  void SetPlayerId(int64_t playerId) { playerId_ = playerId; }

 private:
  std::string PlayerKey(std::string_view key) const;

  std::map<std::string, Json, std::less<>> documents_;
  int64_t playerId_ = 0;
};

PlayerCache& Cache();

}  // namespace meja
