// What the dice board shows for the cell that a throw reached: the reward, or the offer of a bonus
// for watching a rewarded video. The offer's panel is made once in an opening of the board and
// shown again for each later bonus.
#pragma once

#include <functional>

#include "Controller/Dialog/Rewards/VideoFlow.h"
#include "Host/Scene/Node.h"
#include "Http/Data/RewardItems.h"
#include "View/Dialog/Monopoly/MonopolyView.h"

namespace meja {

class MonopolyReward {
 public:
  // The type of "Ad.playEnd" for the board's bonus.
  static constexpr int kBoardAd = 5;
  static constexpr double kPanelOpenSeconds = 0.3;
  static constexpr double kPanelCloseSeconds = 0.2;

  // `watched` hears the answer to a watched bonus while the board is open, to redraw its stages.
  explicit MonopolyReward(std::function<void(const Json& answer)> watched);

  // Whether the answer offers a bonus for a video in place of a reward.
  static bool IsAdOffer(const Json& answer);
  // Credits the answer's reward and returns what the pop-up shows of it.
  static RewardItems Apply(const Json& answer);

  // Shows the throw's result over the board.
  void Show(Node board, const Json& answer);
  // The board has closed, and its panel with it.
  void Forget();

 private:
  void Offer(Node board, const std::string& text);
  void HidePanel();
  void OnWatched(const Json& answer);

  std::function<void(const Json&)> watched_;
  MonopolyRewardView panel_;
  Scope panelScope_;
  VideoFlow video_;
};

}  // namespace meja
