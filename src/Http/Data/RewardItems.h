// What a reward added, for the reward pop-up to show. An absent amount shows nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Host/Runtime/Scope.h"

namespace meja {

struct RewardItem {
  std::string icon;  // A sprite name.
  std::string name;
};

struct RewardItems {
  std::optional<int64_t> horn = {};
  std::optional<int64_t> money = {};
  std::optional<int64_t> sortcard = {};
  std::optional<int64_t> remi_note = {};
  std::optional<int64_t> gaple_note = {};
  std::optional<RewardItem> extend = {};  // One extra item of the caller's own.
  std::vector<RewardItem> gifts = {};
  Callback<> func = {};  // Runs once the pop-up has closed.
};

}  // namespace meja
