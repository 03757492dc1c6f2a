/*
 * Passes the requested RankScreen on to a new RankCtrl, tab choice included.
 */
#include "Controller/Dialog/Rank/RankFeature.h"

#include "Controller/Dialog/Rank/RankCtrl.h"

namespace meja {

void RegisterRank() {
  Navigate().Register<RankScreen>([](const auto& screen) { Module<RankCtrl>().New(screen); });
}

}  // namespace meja
