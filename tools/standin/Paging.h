// Cuts a long list into the pages that the client's pager asks for.
#pragma once

#include <algorithm>
#include <vector>

#include "Host/Runtime/Json.h"

namespace meja::standin {

// The answer to a request with `page` and perhaps `attach`: `list`, `has`, and `attach` echoed.
inline Json PageOf(const std::vector<Json>& rows, const Json& params, std::size_t pageSize) {
  const std::size_t page = std::max(params["page"].Int(), 1);
  const std::size_t first = std::min((page - 1) * pageSize, rows.size());
  const std::size_t end = std::min(first + pageSize, rows.size());
  return {{"attach", params["attach"]},
          {"has", end < rows.size() ? 1 : 0},
          {"list", Json::List({rows.begin() + first, rows.begin() + end})}};
}

}  // namespace meja::standin
