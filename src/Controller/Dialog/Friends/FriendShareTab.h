// The friends dialog's share: the game's link posted once a day, through the social network, for
// a gold reward. The reward reaches the player's record even when the dialog closed meanwhile.
#pragma once

#include <optional>
#include <string>

#include "Controller/Dialog/Friends/FriendsTab.h"
#include "Controller/TouchDelay.h"
#include "View/Dialog/Friends/FriendsFBShareView.h"

namespace meja {

class FriendShareTab : public FriendsTab {
 public:
  void Show(FriendsDialog& dialog, Node panel) override;
  void Close() override;

 private:
  void AskState(FriendsDialog& dialog);
  void DrawButton();
  void ToggleHelp(FriendsDialog& dialog);
  void Share(FriendsDialog& dialog);
  void Post(FriendsDialog& dialog, std::string accessToken);
  void Claim(FriendsDialog& dialog, const std::string& accessToken);

  FriendsFBShareView view_;
  std::optional<int> shared_;  // 1 once today's share is taken; empty until the server says.
  bool isHelpOpen_ = false;
  bool isAsking_ = false;
  TouchDelay taps_;
};

}  // namespace meja
