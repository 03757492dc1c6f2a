// Numbers by key, as the server sends its switches and its red-dot tips.
#pragma once

#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja {

class FlagTable {
 public:
  // 0 for a key that is not there.
  int Get(std::string_view key) const { return values_[key].Int(); }
  bool IsOn(std::string_view key) const { return Get(key) == 1; }
  bool Has(std::string_view key) const { return !values_[key].IsAbsent(); }
  // The table under a key that holds one, as the tips `activity` and `sportguess` do.
  const Json& Group(std::string_view key) const { return values_[key]; }
  const std::vector<Json::Member>& All() const { return values_.Members(); }

  void Set(std::string_view key, Json value) { values_.Set(key, std::move(value)); }
  // Each member of the record replaces the value of its key.
  void Merge(const Json& record) {
    for (const Json::Member& member : record.Members()) Set(member.key, member.value);
  }
  void Clear() { values_ = Json(); }

 private:
  Json values_;
};

}  // namespace meja
