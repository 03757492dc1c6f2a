// What each error code of the game server means for the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Host/Scene/ResourceManager.h"

namespace meja {

// What happens before the text shows.
enum class PreAction { None, PayOrLeave, QuickPay, BankerPay, CloseGame };
// What happens once it has shown.
enum class FollowUp { None, CloseGame, Logout, Relogin, Quit, EnterLastGame };

struct ErrorRule {
  int code;
  TextKey text;
  FollowUp followUp = FollowUp::None;
  PreAction preAction = PreAction::None;
  // The text takes the code and the player id, for customer service, and no values of the push.
  bool namesPlayer = false;
};

// An unknown code has a general text and nothing else.
ErrorRule RuleOfError(int code);
// Each '%' and letter takes the next value, or "?" when none is left.
std::string FillErrorText(std::string_view text, const std::vector<std::string>& values);

}  // namespace meja
