// What a chips layer shows: the chips that are switched on, and the values that they read.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Scene/Node.h"

namespace meja {

inline std::vector<Node> ShownChips(Node layer) {
  std::vector<Node> shown;
  for (const Node& chip : layer.Children()) {
    if (chip.IsActive()) shown.push_back(chip);
  }
  return shown;
}

// Sorted, so that a test need not know the order in which they were made.
inline std::vector<std::string> ShownChipValues(Node layer) {
  std::vector<std::string> values;
  for (const Node& chip : ShownChips(layer)) values.push_back(chip.Label());
  std::ranges::sort(values);
  return values;
}

}  // namespace meja
