/*
 * Requests the prize pools at intervals and lets each label count towards its latest sum. Poll
 * sends without waiting for an answer; OnPools sets the interval for later waits and starts a
 * Count for each pool that has a label.
 */
#include "Controller/Lobby/JackpotLabels.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Runtime/Scheduler.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

constexpr double kCountSeconds = 31;
// Slower than the frames, since it goes on for as long as the lobby is open.
constexpr double kCountStepSeconds = 0.125;
constexpr int kShortestInterval = 1;

}  // namespace

JackpotLabels::JackpotLabels(const std::map<GameType, Node>& labels) {
  for (const auto& [game, label] : labels) pools_[game].label = label;
  Net().Listen<GoldPoolRepMsg>(life_, GameServerCmd::GoldPool_Res,
                               [this](const GoldPoolRepMsg& answer) { OnPools(answer); });
  // The listener above is in place before the first request goes out.
  life_.Run(Poll());
}

Task JackpotLabels::Poll() {
  for (;;) {
    Net().Send(GameServerCmd::Get_GoldPool_Req);
    co_await Seconds(interval_);
  }
}

void JackpotLabels::OnPools(const GoldPoolRepMsg& answer) {
  // The lower limit keeps a zero or negative value from making Poll send without a pause.
  if (answer.has_next_tm()) interval_ = std::max(answer.next_tm(), kShortestInterval);
  for (const GoldPoolInfo& info : answer.pool_info()) {
    const auto found = pools_.find(ToGameType(info.game_id()));
    if (found == pools_.end()) continue;
    Pool& pool = found->second;
    pool.label.SetActive(true);
    // The pointer stays valid because only the constructor adds to pools_, and a map does not move
    // its elements.
    pool.counting.Restart(Count(&pool, Balance(info.pool_money())));
  }
}

Task JackpotLabels::Count(Pool* pool, int64_t target) {
  // Counting goes on from the number on the label, so an answer in mid-count causes no jump.
  const int64_t from = pool->shown;
  const double start = GameTime();
  for (;;) {
    const double share = (GameTime() - start) / kCountSeconds;
    // From 1000 to 4000, the label shows 2500 after 15.5 of the 31 seconds. The last step sets the
    // target itself, free of rounding.
    pool->shown = share < 1 ? from + static_cast<int64_t>((target - from) * share) : target;
    pool->label.SetLabel(numberFormat(pool->shown));
    if (share >= 1) break;
    co_await Seconds(kCountStepSeconds);
  }
}

}  // namespace meja
