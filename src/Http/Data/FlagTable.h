// Numbers by key, as the server sends its switches and its red-dot tips.
#pragma once

#include <algorithm>
#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja {

class FlagTable {
 public:
  // 0 for a key that is not there.
  int Get(std::string_view key) const { return values_[key].Int(); }
  // Only the number 1 is on; the text "1" is not.
  bool IsOn(std::string_view key) const { return IsOne(values_[key]); }
  bool IsAnyOn(std::initializer_list<std::string_view> keys) const {
    return std::ranges::any_of(keys, [this](std::string_view key) { return IsOn(key); });
  }
  // Whether any entry of the table under this key is on.
  bool IsAnyInGroupOn(std::string_view key) const {
    return std::ranges::any_of(Group(key).Members(), IsOne, &Json::Member::value);
  }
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
  static bool IsOne(const Json& value) { return value.IsNumber() && value.Number() == 1; }

  Json values_;
};

}  // namespace meja
