// The names under which analytics and the partner's SDK hear of what the player does.
#pragma once

#include <string_view>

namespace meja::LogEvent {

// These texts are the names that get reported: an identifier can be renamed freely, but a changed
// text is a different event. The spellings follow no single pattern ("event_fbshare",
// "login_game", "PayViewShow"), so pass the constant instead of building a name from its
// identifier.
inline constexpr std::string_view Event_FBShare = "event_fbshare";
inline constexpr std::string_view Event_Login = "login_game";
inline constexpr std::string_view Event_PayViewShow = "PayViewShow";
inline constexpr std::string_view Event_PlayGame = "play_game";
inline constexpr std::string_view Event_Purchase = "purchase";
inline constexpr std::string_view Event_Review = "review_event";
inline constexpr std::string_view Event_Store = "open_store";
inline constexpr std::string_view Event_VideoAds = "videoads_event";
// The LoginTime_ texts repeat their identifiers exactly, capitals included.
inline constexpr std::string_view LoginTime_CheckUpdate = "LoginTime_CheckUpdate";
inline constexpr std::string_view LoginTime_LoginPhp = "LoginTime_LoginPhp";
inline constexpr std::string_view LoginTime_GetStoreData = "LoginTime_GetStoreData";
inline constexpr std::string_view LoginTime_ConnectServer = "LoginTime_ConnectServer";
inline constexpr std::string_view LoginTime_LoginServer = "LoginTime_LoginServer";
// The Review_ and VideoAds_ texts are their identifiers in lower case, while Event_Review and
// Event_VideoAds put the word "event" last.
inline constexpr std::string_view Review_Close = "review_close";
inline constexpr std::string_view Review_Feedback = "review_feedback";
inline constexpr std::string_view Review_Review = "review_review";
inline constexpr std::string_view VideoAds_Error = "videoads_error";
inline constexpr std::string_view VideoAds_Finish = "videoads_finish";
inline constexpr std::string_view VideoAds_Play = "videoads_play";
inline constexpr std::string_view VideoAds_Request = "videoads_request";

}  // namespace meja::LogEvent

// Sent only by the partner builds.
namespace meja::LumioEvent {

// LogLumioEvent takes such a name with an optional value and does nothing outside a Lumio build,
// so a caller needs no check of its own. Each text here equals its identifier.
inline constexpr std::string_view Custom = "Custom";
inline constexpr std::string_view Launch = "Launch";
inline constexpr std::string_view Lose = "Lose";
inline constexpr std::string_view PlayEnd = "PlayEnd";
inline constexpr std::string_view PlayStart = "PlayStart";
// Separate from LogEvent::Event_Purchase, whose text is "purchase".
inline constexpr std::string_view PurchaseComplete = "PurchaseComplete";
inline constexpr std::string_view PurchaseFailed = "PurchaseFailed";
inline constexpr std::string_view PurchaseStart = "PurchaseStart";
inline constexpr std::string_view Tie = "Tie";
inline constexpr std::string_view Win = "Win";

}  // namespace meja::LumioEvent
