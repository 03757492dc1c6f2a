// The friend picker: one friend chosen from the list, which a filter by id or name narrows. The
// choice goes out as Select_Friend when the picker closes.
#pragma once

#include <optional>
#include <vector>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Friends/FriendRecord.h"
#include "View/Dialog/Friends/FriendSelectView.h"

namespace meja {

class FriendSelectCtrl : public Dialog<FriendSelectView> {
 public:
  // Whether the record passes the typed filter.
  static bool Matches(const FriendRecord& record, std::string_view typed);
  // What Select_Friend carries.
  static Json ToJson(const FriendRecord& record);

 private:
  void OnCreate() override;
  void OnClose() override;

  void ShowFriends(const Json& answer);
  void OnSearchValueChange();
  void ShowMatches();
  void OnSelectedClick(int64_t playerId);
  void OnConfirmBtnClick();

  std::vector<FriendRecord> records_;
  std::vector<std::size_t> matches_;
  std::optional<int64_t> chosen_;
};

}  // namespace meja
