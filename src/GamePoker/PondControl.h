// The money in the middle of the table: a badge for each pot, and the total. Pots count from 0, the
// main one, and one without a badge is ignored.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Amount.h"
#include "GameBase/TableControl.h"

namespace meja::poker {

class PondControl : public TableControl {
 public:
  PondControl(TableCtrl& table, Node layer);

  // An amount that is not above 0 leaves the label as it is.
  void SetPondTotal(int64_t amount) const;
  void SyncPond(const std::vector<int64_t>& amounts) const;
  // With nothing left, the badge goes.
  void UpdataPond(int pond, int64_t amount) const;
  void Reset() const;

  // In world coordinates.
  Vec2 GetPondChipPosition(int pond) const;
  Vec2 GetPondCenterPosition() const;

 private:
  Node Badge(int pond) const;

  const Node layer_;
  const Node total_;
  const int64_t bigBlind_;
};

// The amounts of a message's `pond_info`.
template <class Message>
std::vector<int64_t> ReadPonds(const Message& message) {
  std::vector<int64_t> amounts;
  for (const auto& pond : message.pond_info()) amounts.push_back(Amount(pond.area_money()));
  return amounts;
}

}  // namespace meja::poker
