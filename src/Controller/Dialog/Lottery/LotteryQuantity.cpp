#include "Controller/Dialog/Lottery/LotteryQuantity.h"

#include <algorithm>
#include <charconv>

namespace meja::lottery {

Quantity SetInputValue(const QuantityAsk& ask) {
  const int64_t price = std::max<int64_t>(ask.price, 0);
  const int64_t money = std::max<int64_t>(ask.money, 0);
  // The counts come from the server's broadcasts, so they are held to what a difference can take.
  const int64_t left =
      std::clamp<int64_t>(ask.total, 0, kMaxCount) - std::clamp<int64_t>(ask.sold, 0, kMaxCount);
  int64_t count = std::clamp<int64_t>(ask.count, -1, kMaxCount);
  Quantity quantity;
  // With a whole number of codes affordable, one code more than asked for is beyond the gold
  // exactly when that number is not above the count.
  const int64_t affordable = price > 0 ? money / price : kMaxCount;
  if (affordable <= count) {
    quantity.canAdd = false;
    count = affordable;
    if (ask.isShare && left < affordable) count = left == 0 ? 1 : left;
  } else {
    quantity.canAdd = true;
    if (ask.isShare && left <= count) {
      count = left;
      quantity.canAdd = false;
    }
  }
  quantity.canSubtract = count > 1;
  quantity.count = std::max<int64_t>(count, 1);
  // Within the gold, or at one code, so the product stays small.
  quantity.cost = price * quantity.count;
  return quantity;
}

int64_t ReadCount(std::string_view text) {
  int64_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (text.empty() || end != text.data() + text.size()) return 1;
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? -1 : kMaxCount;
  if (error != std::errc()) return 1;
  return std::min(count, kMaxCount);
}

}  // namespace meja::lottery
