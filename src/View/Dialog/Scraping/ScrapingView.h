// The widgets of the scratch cards: the card dialog, the two piece dialogs and the two records.
#pragma once

#include <string>
#include <string_view>

#include "Host/Scene/Node.h"

namespace meja {

// A piece's slot on the card: its icon (with its authored tween), count, send and ask buttons.
struct DebrisSlotView {
  // The one member a creator fills in, as ScrapingView::Slot does; the lookups below read it, so
  // it stays first.
  Node root;
  Node icon = root.Child("Icon");
  Node lbCount = root.Child("LbCount");
  Node btnSend = root.Child("BtnSend");
  Node eff = root.Child("Eff");
  Node btnAdd = root.Child("BtnAdd");
};

// Members initialize from top to bottom, so btnSendRecord, btnReceive, reward and adRelevant each
// have to stand above the nodes looked up inside them.
struct ScrapingView {
  static constexpr auto kPrefab = "ScrapingView";

  Node root;
  Node lbTime = root.Child("LbTime");
  Node btnRewardRecord = root.Child("BtnRewardRecord");
  Node btnSendRecord = root.Child("BtnSendRecord");
  Node sendRecordDot = btnSendRecord.Child("Reddot");
  Node btnReceive = root.Child("BtnReceive");
  // Looked up from root beside the button, whereas lbCollectMoney below is looked up inside the
  // button.
  Node btnReceiveEff = root.Child("BtnReceiveEff");
  Node lbReceivePrompt = root.Child("LbReceivePrompt");
  Node lbCollectMoney = btnReceive.Child("LbCollectMoney");

  // The card: the reward area beneath the cover, and the prompts over it.
  Node reward = root.Child("Reward");
  Node rewardGold = reward.Child("RewardGold");
  Node rewardOther = reward.Child("RewardOther");
  Node lbReward = reward.Child("LbReward");
  Node lbNoReward = reward.Child("LbNoReward");
  Node rewardDebris = reward.Child("RewardDebris");
  // Found from root and not through reward, as are the prompts that follow.
  Node cover = root.Child("BgNoScraping");
  Node lbPromptOver = root.Child("LbPromptOver");
  Node lbPromptProgress = root.Child("LbPromptProgress");
  Node lbPromptReceive = root.Child("LbPromptReceive");
  Node guide = root.Child("Guide");

  // The video offer after a scratch.
  Node adRelevant = root.Child("AdRelevant");
  Node bgAdPrompt = adRelevant.Child("BgAdPrompt");
  Node lbAdPrompt = adRelevant.Child("LbAdPrompt");
  Node btnAd = adRelevant.Child("BtnAd");

  // Builds a new view on every call: the braces fill only root, and the slot's other members then
  // look themselves up from it.
  DebrisSlotView Slot(std::string_view name) const { return {root.Child(name)}; }
};

// Fixed widgets are found once at initialization; the friend slots are found by number through
// Friend.
struct ScrapingCallFriendView {
  static constexpr auto kPrefab = "ScrapingCallFriendView";
  static constexpr int kSlots = 9;

  Node root;
  Node noFriend = root.Child("NoFriend");
  Node textInput = root.Child("TextInput");
  Node btnSend = root.Child("BtnSend");

  // Appends the number unchecked, so Friend(3) looks up Friend_3; keeping within the kSlots places
  // is up to the caller.
  Node Friend(int number) const { return root.Child("Friend_" + std::to_string(number)); }
};

// Two groups hang below root, the piece being sent and its receiver, with a separate row of recent
// friends.
struct ScrapingSendFriendView {
  static constexpr auto kPrefab = "ScrapingSendFriendView";
  static constexpr int kRecentSlots = 5;

  Node root;
  Node debris = root.Child("Debris");
  Node debrisIcon = debris.Child("Icon");
  Node debrisName = debris.Child("LbName");
  Node sendTo = root.Child("SendTo");
  Node target = sendTo.Child("Friend");
  // Two containers deep: sendTo gives target, and target gives the name, photo and add icon, so
  // these declarations must keep their order.
  Node targetName = target.Child("LbName");
  Node targetPhoto = target.Child("Photo");
  Node iconAdd = target.Child("IconAdd");
  Node lbPrompt = root.Child("LbPrompt");
  Node btnSend = root.Child("BtnSend");
  Node recent = root.Child("RecentFriends");
  Node noFriend = root.Child("NoFriend");

  // Searches inside recent, unlike the other dialog's Friend, which searches from root. Recent(2)
  // looks up Friend_2 there.
  Node Recent(int number) const { return recent.Child("Friend_" + std::to_string(number)); }
};

// Either record list.
struct ScrapingRecordView {
  Node root;
  Node list = root.Child("RecordList");
  Node noRecord = root.Child("NoRecord");
};
// Adds only a prefab name to the shared widgets. The base is initialized first, so the node given
// to this view ends up in the base's root.
struct ScrapingRewardRecordView : ScrapingRecordView {
  static constexpr auto kPrefab = "ScrapingRewardRecordView";
};
// Has the same members as the reward record, so one piece of drawing code can take either through
// the base.
struct ScrapingSendRecordView : ScrapingRecordView {
  static constexpr auto kPrefab = "ScrapingSendRecordView";
};

}  // namespace meja
