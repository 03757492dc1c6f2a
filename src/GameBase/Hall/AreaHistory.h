// The last games of a hall, newest first, as the server listed them at the sync and as they have
// ended since. Before the server's first list of a visit there is none, and a game ending then is
// left for that list to bring.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace meja {

inline constexpr std::size_t kHistoryRowsByDefault = 30;

// `Row` has a `gamblingId`.
template <class Row>
class AreaHistory {
 public:
  bool IsKnown() const { return rows_.has_value(); }
  const std::vector<Row>& rows() const { return IsKnown() ? *rows_ : kNone; }

  // The server's list, oldest first.
  void Replace(const std::vector<Row>& oldestFirst, std::optional<std::size_t> most) {
    most_ = most.value_or(kHistoryRowsByDefault);
    rows_.emplace();
    for (auto row = oldestFirst.rbegin(); row != oldestFirst.rend() && rows_->size() < most_;
         ++row) {
      rows_->push_back(*row);
    }
  }

  // False when nothing changed: no list yet, or the game is listed already.
  bool Add(const Row& row) {
    if (!rows_ || (!rows_->empty() && rows_->front().gamblingId == row.gamblingId)) return false;
    rows_->insert(rows_->begin(), row);
    if (rows_->size() > most_) rows_->pop_back();
    return true;
  }

  void Forget() { rows_.reset(); }

 private:
  static inline const std::vector<Row> kNone;
  std::optional<std::vector<Row>> rows_;
  std::size_t most_ = kHistoryRowsByDefault;
};

}  // namespace meja
