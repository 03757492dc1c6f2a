/*
 * Turns the answer to a throw into a credited reward or an offer to watch a video. A direct reward
 * is credited at once in Show, while an offered bonus is credited only in OnWatched, from the
 * video's own answer. The panel and the scope of its clicks last for one opening of the board, and
 * Forget drops both together.
 */
#include "Controller/Dialog/Monopoly/MonopolyReward.h"

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Answer.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

int64_t AdGold(const Json& answer) { return ReadAmount(answer["ad_money_add"], 0); }
int64_t AdPoints(const Json& answer) { return ReadAmount(answer["ad_score_add"], 0); }

}  // namespace

MonopolyReward::MonopolyReward(std::function<void(const Json&)> watched)
    : watched_(std::move(watched)),
      video_({.send = [](Scope& scope, const std::string& source, auto done) {
        Http().AdCallBack(scope, kBoardAd, source, {}, done);
      }}) {}

bool MonopolyReward::IsAdOffer(const Json& answer) {
  return AdGold(answer) > 0 || AdPoints(answer) > 0;
}

RewardItems MonopolyReward::Apply(const Json& answer) {
  RewardItems items = Player().UpdatePlayer(answer);
  if (answer.Has("score_add")) {
    items.extend = RewardItem{"score", Format(_txt("%s积分"), answer["score_add"].Text())};
  }
  return items;
}

// Gold is tried before points, so an answer with both offers the gold. Nothing is credited on
// these two paths; Apply runs here only when neither amount is above zero.
void MonopolyReward::Show(Node board, const Json& answer) {
  if (const int64_t gold = AdGold(answer); gold > 0) {
    return Offer(board,
                 Format(_txt("观看广告即可获得%s"), Format(_txt("%s金币"), numberFormat(gold))));
  }
  if (const int64_t points = AdPoints(answer); points > 0) {
    return Offer(board, Format(_txt("观看广告即可获得%s"), Format(_txt("%s积分"), points)));
  }
  Module<RewardEffectCtrl>().New(Apply(answer));
}

void MonopolyReward::Offer(Node board, const std::string& text) {
  // An empty root means that no panel was made since the last Forget. The clicks are added only
  // here, so showing the panel again does not add them twice.
  if (!panel_.root) {
    panelScope_.Clear();
    panel_ = MonopolyRewardView{viewMgr().CreatePrefab(MonopolyRewardView::kPrefab, board)};
    panel_.btnClose.AddClick(panelScope_, [this] {
      soundMgr().PlayEffect(SoundName::Touch);
      HidePanel();
      Http().MonopolyCloseAd(panelScope_);
    });
    panel_.btnWatch.AddClick(panelScope_, [this] {
      soundMgr().PlayEffect(SoundName::Touch);
      video_.Start([this](const Json& answer) { OnWatched(answer); });
    });
  }
  // The panel may still be closing after the previous bonus, so its tweens stop before it opens
  // from zero.
  panel_.root.KillTweens();
  panel_.lbText.SetLabel(text);
  // OnWatched leaves the button disabled, and the same panel serves the next bonus.
  panel_.btnWatch.SetButton(true);
  panel_.root.SetActive(true);
  panel_.root.Set("openness", 0);
  panel_.root.ShowWindow(kPanelOpenSeconds);
}

void MonopolyReward::HidePanel() {
  // The callback holds its own copy of the node because Forget may empty panel_.
  const Node root = panel_.root;
  root.KillTweens();
  root.CloseWindow(kPanelCloseSeconds).Then(panelScope_, [root] { root.SetActive(false); });
}

void MonopolyReward::OnWatched(const Json& answer) {
  if (!IsOk(answer)) return;
  Module<RewardEffectCtrl>().New(Apply(answer));
  // The reward is credited even if the board closed during the video; only the panel and the
  // watched_ call are skipped then.
  if (!panel_.root) return;
  panel_.btnWatch.SetButton(false);
  HidePanel();
  if (watched_) watched_(answer);
}

void MonopolyReward::Forget() {
  panelScope_.Clear();
  panel_ = {};
}

}  // namespace meja
