// A scripted table of any game that hears the hand's end: the sounds that it plays and the results
// that it tells the rest of the client.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/EventMessage.h"
#include "Common/GameType.h"
#include "Host/Runtime/EventBus.h"
#include "Support/HeardSounds.h"

namespace meja {

template <class ScriptedTable>
class RoundResults : public ScriptedTable {
 protected:
  void SetUp() override {
    ScriptedTable::SetUp();
    heard_ = HeardSounds::Listen();
    Bus().Listen(scope_, EventMessage::Game_Result,
                 [this](bool isWin, GameType type) { results_.emplace_back(isWin, type); });
  }

  long Heard(std::string_view sound) const { return std::ranges::count(heard_->effects, sound); }

  std::shared_ptr<HeardSounds> heard_;
  Scope scope_;
  std::vector<std::pair<bool, GameType>> results_;
};

}  // namespace meja
