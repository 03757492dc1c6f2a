/*
 * Routes what clients send to the handlers that features registered, and carries answers and
 * pushes back. An HTTP call passes through Call: token check, handler, extensions, then
 * translation. A socket command passes through Receive, which offers it to the player's room
 * before the server's own handlers. links_ ties a player id to his socket from the lobby login
 * until Disconnect, and pushes go only to players found there. Time moves only through Advance,
 * which runs the timers.
 */
#include "standin/Core/Server.h"

#include <fmt/format.h>

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <ranges>

#include "Host/Runtime/Log.h"
#include "Net/BroadcastType.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Core/Wording.h"

namespace meja::standin {
namespace {

constexpr int kNotSignedIn = 401;
constexpr int kUnknownMethod = 501;
constexpr int64_t kSecondsADay = 86'400;

ErrorPushMsg Error(int code, EMSGSHOWTYPE show) {
  ErrorPushMsg error;
  error.set_error_code(code);
  error.set_show_type(show);
  return error;
}

}  // namespace

// The order of the members matters: Url reads options_, so accounts_ has to come after it.
// Features are added last, when everything that they may reach through the server exists.
Server::Server(const Clock& clock, ServerOptions options)
    : clock_(clock),
      options_(std::move(options)),
      random_(options_.seed),
      accounts_(Url("/player/")),
      rooms_(*this) {
  AddFeatures(*this);
}

int64_t Server::Today() const {
  const int64_t now = clock_.UnixSeconds();
  const int64_t local = now + clock_.UtcOffset(now);
  // Rounds down for times before the epoch as well, where plain division would round towards zero:
  // a local time of -1 gives (-1 - 86400 + 1) / 86400 = -1, not day 0.
  return local >= 0 ? local / kSecondsADay : (local - kSecondsADay + 1) / kSecondsADay;
}

void Server::PassMidnight() {
  const int64_t now = clock_.UnixSeconds();
  // Back from local time to Unix time. With an offset of 25200 and a clock at 0, Today() is 0 and
  // the target is 86400 - 25200 + 1 = 61201.
  const int64_t target = (Today() + 1) * kSecondsADay - clock_.UtcOffset(now) + 1;
  // Subtracting in milliseconds drops the fraction of the current second, so the clock lands
  // exactly on the target.
  clock_.MoveOn(target * 1000 - clock_.UnixMilliseconds());
}

void Server::OnMethod(std::string method, std::function<Reply(Account&, const Json&)> handler) {
  OnRequest(std::move(method), [handler](Request& request) {
    // Stops a call without a valid login here, so the wrapped handler can take the account by
    // reference.
    if (!request.player) return Reply::Error(kNotSignedIn, "Please sign in again.");
    return handler(*request.player, request.params);
  });
}

void Server::OnRequest(std::string method, std::function<Reply(Request&)> handler) {
  methods_[std::move(method)] = std::move(handler);
}

void Server::Fixture(std::string method, std::string_view json) {
  // Parsed once, at registration; each answer then reuses the parsed data. A text that is not JSON
  // is logged, but the method is registered all the same.
  const Json data = Json::Parse(json);
  if (data.IsAbsent()) LogFault(fmt::format("The fixture of {} is not JSON", method));
  OnMethod(std::move(method), [data](Account&, const Json&) { return data; });
}

void Server::Extend(std::string method, std::function<Json(Account&)> members) {
  Extend(std::move(method),
         [members = std::move(members)](Account& player, const Json&) { return members(player); });
}

void Server::Extend(std::string method, std::function<Json(Account&, const Json&)> members) {
  // A multimap, so several features can extend one method. Call applies them in the order in which
  // they were added, and a later one wins where both set the same member.
  extensions_.emplace(std::move(method), std::move(members));
}

void Server::Extend(std::string method, Json members) {
  Extend(std::move(method), [members](Account&) { return members; });
}

void Server::OnPage(std::string prefix,
                    std::function<std::optional<Page>(const PageRequest&)> handler) {
  pages_[std::move(prefix)] = std::move(handler);
}

std::string Server::Url(std::string_view path) const {
  return fmt::format("http://{}{}", options_.webHost, path);
}

void Server::Push(const Account& player, int command, const NetMessage& message) {
  // The check comes before the test for a connection, so a message is checked even when it is then
  // dropped.
  CheckCommandUse({Direction::In, command, &message});
  if (IsOnline(player)) Push(player, command, message.SerializePartialAsString());
}

void Server::Push(const Account& player, int command, std::string_view body) {
  CheckCommandUse({Direction::In, command, nullptr, /*relays=*/true});
  // IsOnline has to come first: operator[] would add a null link for a player who has none.
  if (IsOnline(player)) links_[player.id]->Send(command, body);
}

void Server::PushError(const Account& player, int code, const std::vector<int64_t>& values) {
  ErrorPushMsg error = Error(code, MSG_SHOW_TOP_TIPS);
  for (const int64_t value : values) error.add_right_val2(value);
  Push(player, GameServerCmd::Error_Message_Push, error);
}

void Server::Broadcast(const Account& player, int type, const Json& record) {
  BroadcastPushMsg message;
  message.set_msg_type(type);
  // A horn holds a player's own words.
  const bool isOwnWords = type == MsgType::SendHorn;
  message.set_msg_info((isOwnWords ? record : RewordAnswer(record, player.language)).Dump());
  Push(player, GameServerCmd::Broadcast_Push, message);
}

void Server::Broadcast(int type, const Json& record) {
  // The loop takes in accounts without a connection too; Push drops what is meant for them.
  for (const Account& player : accounts_.all()) Broadcast(player, type, record);
}

bool Server::IsOnline(const Account& player) const { return links_.contains(player.id); }

void Server::OnLobbyLogin(std::function<void(Account&)> hook) {
  lobbyLoginHooks_.push_back(std::move(hook));
}

void Server::After(Scope& scope, double seconds, std::function<void()> action) {
  timers_.After(seconds, {scope, std::move(action)});
}

void Server::After(double seconds, std::function<void()> action) {
  After(scope_, seconds, std::move(action));
}

void Server::Every(double seconds, std::function<void()> action) {
  timers_.Every(seconds, {scope_, [action](double) { action(); }});
}

Reply Server::Call(const Json& envelope, std::optional<WebForm::File> file) {
  Request request{.method = envelope["method"].Text(),
                  .params = envelope["param"],
                  .file = std::move(file),
                  .player = Authenticate(envelope["mid"].Int(), envelope["token"].Text())};
  // Looked up before anything runs. The answer for an unknown method has no message, so it can
  // skip the translation below.
  const auto found = methods_.find(request.method);
  if (found == methods_.end()) return Reply::Error(kUnknownMethod);
  Reply reply = found->second(request);
  // Reads request.player again after the handler, which got the request by reference and may have
  // set it. Errors and calls without a player are not extended.
  if (reply.code == 0 && request.player) {
    const auto [first, last] = extensions_.equal_range(request.method);
    for (auto extension = first; extension != last; ++extension) {
      Merge(reply.data, extension->second(*request.player, request.params));
    }
  }
  const std::string language = envelope["lang"].Text();
  // Remembered on the account because a later Broadcast has no request from which to take the
  // language.
  if (request.player) request.player->language = language;
  reply.message = Reword(reply.message, language);
  // Runs after the merge, so the members that extensions added are translated as well.
  reply.data = RewordAnswer(reply.data, language);
  return reply;
}

std::optional<Page> Server::Get(const std::string& url) {
  const QUrl address(QString::fromStdString(url));
  const std::string path = address.path().toStdString();
  Json query = Json::Object();
  for (const auto& [key, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded)) {
    query.Set(key.toStdString(), value.toStdString());
  }
  // In reverse order a longer prefix comes before a shorter one that it starts with.
  for (const auto& [prefix, handler] : std::views::reverse(pages_)) {
    // With "/a" and "/a/b" registered, "/a/b/c" goes to the latter, whose handler sees "/c". The
    // first match is final: if that handler gives no page, shorter prefixes are not tried.
    if (path.starts_with(prefix)) return handler({path.substr(prefix.size()), query});
  }
  return std::nullopt;
}

void Server::Receive(Link& link, int command, std::string_view body) {
  // Heartbeat and login come before the search for a player, since a new link has none yet. Any
  // other command from such a link is dropped.
  if (command == GameServerCmd::Heart_Beat_Req) return link.Send(GameServerCmd::Heart_Beat_Res, {});
  if (command == GameServerCmd::Login_Game_Req) return LogInToLobby(link, body);
  Account* const player = PlayerOn(link);
  if (!player) return;
  const Room* const room = rooms_.Of(*player);
  // The server's own handlers get a command only when the player has no room or the room's
  // Dispatch answers false.
  if (!room || !room->Dispatch(*player, command, body)) Dispatch(*player, command, body);
}

void Server::Disconnect(Link& link) {
  Account* const player = PlayerOn(link);
  if (!player) return;
  // Erased before the room hears of it, so a push to this player from OnDisconnect is dropped
  // instead of sent to a closing link. His seat stays.
  links_.erase(player->id);
  if (Room* const room = rooms_.Of(*player)) room->OnDisconnect(*player);
}

void Server::Advance(double seconds) {
  // Rooms that emptied since the last step are freed here, before the timers run, and not in
  // Leave, which a room's own code may have called.
  rooms_.FreeClosed();
  timers_.Frame(seconds);
}

Account* Server::Authenticate(int playerId, std::string_view token) {
  Account* const player = accounts_.Find(playerId);
  // An empty token never matches, not even for an account whose own token is empty.
  return player && !token.empty() && player->token == token ? player : nullptr;
}

void Server::LogInToLobby(Link& link, std::string_view body) {
  LoginLobbyReqMsg request;
  if (!DecodeMessage(GameServerCmd::Login_Game_Req, body, request)) return;
  Account* const player = Authenticate(request.uid(), request.token());
  // A link that served another player, or whose new login fails, first gives up the old one.
  // Logging in again as the same player changes nothing here.
  if (player != PlayerOn(link)) Disconnect(link);
  if (!player) {
    return link.Send(GameServerCmd::Error_Message_Push,
                     Error(ERROR_LOGIN_TOKEN_ERROR, MSG_SHOW_POPWIND_OK).SerializeAsString());
  }
  // Replaces an earlier link of the same player. PlayerOn no longer finds that one, so when it
  // closes later, Disconnect leaves the new link alone.
  links_[player->id] = &link;
  if (request.has_language()) player->language = request.language();
  LoginLobbySuccessRepMsg answer;
  const Room* const room = rooms_.Of(*player);
  // 0 tells the client that it has no table to go back to.
  answer.set_room_id(room ? room->id() : 0);
  Push(*player, GameServerCmd::Login_Game_Res, answer);
  // The hooks run after the login answer has been sent, so what they push arrives behind it.
  for (const auto& hook : lobbyLoginHooks_) hook(*player);
}

Account* Server::PlayerOn(const Link& link) {
  const auto found =
      std::ranges::find_if(links_, [&](const auto& entry) { return entry.second == &link; });
  return found == links_.end() ? nullptr : accounts_.Find(found->first);
}

}  // namespace meja::standin
