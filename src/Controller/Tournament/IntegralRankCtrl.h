// The players by their season points, page by page, and the time that the season has left.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Pager.h"
#include "Controller/Tournament/TournamentRecords.h"
#include "View/Tournament/IntegralRankView.h"

namespace meja {

class IntegralRankCtrl : public Dialog<IntegralRankView> {
 private:
  void OnCreate() override;
  void OnClose() override { rows_.clear(); }

  void OnPage(const Json& answer, int page);
  void DoCountDown(int64_t seconds);
  void UpdataRankItem(Node row, const RankRow& player);

  std::vector<RankRow> rows_;
  Pager pager_{opening()};
  double secondsLeft_ = 0;
  Scope countDown_{opening()};
};

}  // namespace meja
