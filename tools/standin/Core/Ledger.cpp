/*
 * Sends every change of the balance through Book, so the amounts of the entries always add up to
 * it.
 */
#include "standin/Core/Ledger.h"

namespace meja::standin {

bool Ledger::Credit(int64_t amount, std::string_view reason) {
  // Compares with the room that is left, since adding first could overflow: at a balance of
  // INT64_MAX - 5, an amount of 10 is refused.
  if (amount < 0 || amount > INT64_MAX - balance_) return false;
  Book(amount, reason);
  return true;
}

bool Ledger::Debit(int64_t amount, std::string_view reason) {
  if (amount < 0 || amount > balance_) return false;
  Book(-amount, reason);
  return true;
}

bool Ledger::CreditOnce(std::string_view orderId, int64_t amount) {
  // An order whose credit was refused is not remembered, so it can be tried again.
  if (creditedOrders_.contains(orderId) || !Credit(amount, orderId)) return false;
  creditedOrders_.emplace(orderId);
  return true;
}

// Books the difference: from 100, Set(30) adds an entry of -70.
void Ledger::Set(int64_t balance) { Book(balance - balance_, "set"); }

void Ledger::Book(int64_t amount, std::string_view reason) {
  balance_ += amount;
  entries_.push_back({amount, std::string(reason)});
}

}  // namespace meja::standin
