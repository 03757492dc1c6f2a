// The player's own choices at the Samgong table: one of the offered bet amounts while the table
// bets, then draw or stand while it draws. Each button shows exactly as the server's descriptors
// say; the control sends the choice and judges nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "Controller/TouchDelay.h"
#include "GameBase/TableControl.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::samgong {

// How the server wants one of the player's buttons shown: an EShowContent and an EShowFlag.
struct ButtonOrder {
  int content = SHOW_CONT_GETCARD;
  int flag = SHOW_FLAG_ENABLE;

  static ButtonOrder From(const OperaInfo& info);
  static std::vector<ButtonOrder> From(const google::protobuf::RepeatedPtrField<OperaInfo>& infos);
};

class OperateControl : public TableControl, private TouchDelay {
 public:
  static constexpr int kBetButtons = 4;
  // One touch time serves both kinds of tap: a bet waits longer after the last accepted tap.
  static constexpr double kBetTouchSeconds = 0.5;
  static constexpr double kChoiceTouchSeconds = 0.2;

  OperateControl(TableCtrl& table, Node layer);

  // The amounts of the bet buttons, in order; a button without an entry offers 0.
  void SetBetValueList(const std::vector<int64_t>& amounts);
  // Shows or hides the named buttons; an empty list and an unnamed button change nothing.
  void SetOperateBtns(const std::vector<ButtonOrder>& orders);
  // While the bet group shows, the amounts above the player's money are greyed and cannot be
  // chosen.
  void UpdateBetBtns();
  // Hides the three buttons.
  void Reset();

  int64_t amount(int index) const { return amounts_[index]; }

 private:
  void OnBetingClick(int index);
  void OnOperateClick(bool isStand);
  void SendOperate(int operaType);

  const Node btnSure_;
  const Node btnGetCard_;
  const Node betOperate_;
  std::vector<Node> betButtons_;
  std::array<int64_t, kBetButtons> amounts_{};
};

}  // namespace meja::samgong
