// The game's events on the bus, each with the arguments that it carries.
#pragma once

#include <string>

#include "Common/GameType.h"
#include "Host/Runtime/EventBus.h"

namespace meja {
class Json;
}

namespace meja::EventMessage {

inline constexpr Event<> Game_Pause{"game_pause"};
inline constexpr Event<> Game_Resume{"game_resume"};
// A hand has ended: whether the player won it, and in which game.
inline constexpr Event<bool, GameType> Game_Result{"game_result"};
inline constexpr Event<> Into_Tablelist{"into_tablelist"};
inline constexpr Event<> Out_Tablelist{"out_tablelist"};
// The lobby's opening animation has ended.
inline constexpr Event<> Lobby_Loaded{"lobby_loaded"};
// A table's scene is ready.
inline constexpr Event<> Login_Game{"login_game"};
inline constexpr Event<> Login_Lobby{"login_lobby"};
inline constexpr Event<> Logout_Game{"logout_game"};
inline constexpr Event<> Logout_Lobby{"logout_lobby"};
// The platform store has answered the product query.
inline constexpr Event<> QUERYGL_COMPLETED{"query_gl_completed"};
// The seats have finished rotating.
inline constexpr Event<> Seat_MoveEnd{"seat_moveend"};
// The chosen friend's record.
inline constexpr Event<Json> Select_Friend{"select_friend"};
// The path of the picked photo.
inline constexpr Event<std::string> Select_Photo{"select_photo"};
inline constexpr Event<> Update_Player{"update_player"};
// Whether the dots play their attention animation.
inline constexpr Event<bool> Update_Reddot{"update_reddot"};
inline constexpr Event<> Update_Switch{"update_switch"};
// What a web page sent.
inline constexpr Event<Json> Web_Message{"web_message"};

}  // namespace meja::EventMessage
