// One account's gold. Every change is an entry, so a test can tell where the gold went.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace meja::standin {

class Ledger {
 public:
  struct Entry {
    int64_t amount;  // Negative for gold that was taken.
    std::string reason;
  };

  int64_t balance() const { return balance_; }
  const std::vector<Entry>& entries() const { return entries_; }

  // These change nothing and answer false for a negative amount or one that does not fit.
  bool Credit(int64_t amount, std::string_view reason);
  bool Debit(int64_t amount, std::string_view reason);
  // Also false for an order that was credited before.
  bool CreditOnce(std::string_view orderId, int64_t amount);

  void Set(int64_t balance);

 private:
  void Book(int64_t amount, std::string_view reason);

  int64_t balance_ = 0;
  std::vector<Entry> entries_;
  std::set<std::string, std::less<>> creditedOrders_;
};

}  // namespace meja::standin
