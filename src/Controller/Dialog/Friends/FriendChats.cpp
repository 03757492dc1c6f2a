/*
 * Keeps a player's chats as one JSON object in the cache, keyed by the friend's id as text, with
 * the recent friends in a list of their own. Reads take the document afresh, and changes edit a
 * copy and put the whole back through Store. Such changes reach the files with Save; Delete alone
 * saves the chats itself. The cache keys are built from the current player's id at each call, so a
 * change of player changes the document too.
 */
#include "Controller/Dialog/Friends/FriendChats.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Clock.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr char kTimePattern[] = "%m/%d/%Y %H:%M";
constexpr int kMostUnread = 1'000'000;

Json ToJson(const ChatLine& line) {
  return {{"msgTime", line.msgTime}, {"msgCont", line.msgCont}, {"msgIsSend", line.msgIsSend}};
}

ChatLine FromJson(const Json& line) {
  return {line["msgTime"].Text(), line["msgCont"].Text(), line["msgIsSend"].Bool()};
}

}  // namespace

ChatLine FriendChats::Line(std::string text, bool isOwn) {
  return Line(std::move(text), isOwn, Module<Clock>().UnixSeconds());
}

ChatLine FriendChats::Line(std::string text, bool isOwn, int64_t unixSeconds) {
  return {Module<Clock>().Format(kTimePattern, unixSeconds), std::move(text), isOwn};
}

std::string FriendChats::ChatKey() const {
  return "FriendsChatData_" + std::to_string(Player().playerId);
}

std::string FriendChats::RecentKey() const {
  return "RecentChatFriends_" + std::to_string(Player().playerId);
}

// A cache entry that is not an object is replaced by an empty one, so callers can look up and set
// members without a check.
Json FriendChats::Document() {
  Json document = Cache().GetCache(ChatKey());
  return document.IsObject() ? document : Json::Object();
}

void FriendChats::Store(Json document) { Cache().SetCache(ChatKey(), std::move(document)); }

bool FriendChats::Has(int64_t friendId) { return Document()[std::to_string(friendId)].IsObject(); }

int FriendChats::Unread(int64_t friendId) {
  return std::clamp(Document()[std::to_string(friendId)]["noReadNum"].Int(), 0, kMostUnread);
}

std::vector<ChatLine> FriendChats::Lines(int64_t friendId) {
  std::vector<ChatLine> lines;
  // The document is named so that it lives through the loop: before C++23, a temporary inside the
  // range expression would be gone before the first pass.
  const Json document = Document();
  for (const Json& line : document[std::to_string(friendId)]["msgInfo"].Items()) {
    lines.push_back(FromJson(line));
  }
  return lines;
}

bool FriendChats::AnyUnread() {
  const Json document = Document();
  return std::ranges::any_of(document.Members(), [](const Json::Member& chat) {
    return chat.value["noReadNum"].Int() > 0;
  });
}

std::vector<int64_t> FriendChats::Partners() {
  std::vector<int64_t> ids;
  const Json document = Document();
  for (const Json::Member& chat : document.Members()) {
    if (const auto id = ToInteger(chat.key)) ids.push_back(*id);
  }
  return ids;
}

std::vector<int64_t> FriendChats::RecentPartners() {
  std::vector<int64_t> ids;
  const Json stored = Cache().GetCache(RecentKey());
  for (const Json& id : stored.Items()) {
    // Entries that are not integers are skipped and do not count toward the five.
    if (const auto number = ReadInteger(id); number && ids.size() < kMostPartners) {
      ids.push_back(*number);
    }
  }
  return ids;
}

void FriendChats::Merge(int64_t friendId, const std::vector<ChatLine>& lines, int unread) {
  Json document = Document();
  const std::string key = std::to_string(friendId);
  // This may refer into the document, so the lines and the count are taken from it before Set
  // replaces the entry.
  const Json& stored = document[key];
  std::vector<Json> kept = stored["msgInfo"].Items();
  for (const ChatLine& line : lines) kept.push_back(ToJson(line));
  // The oldest lines are at the front: 199 stored and 3 new make 202, and the first 2 go.
  if (kept.size() > kMostLines) kept.erase(kept.begin(), kept.end() - kMostLines);
  const int total = std::clamp(stored["noReadNum"].Int() + std::max(unread, 0), 0, kMostUnread);
  document.Set(key, Json{{"noReadNum", total}, {"msgInfo", Json::List(std::move(kept))}});
  Store(std::move(document));
  MoveToFront(friendId);
}

void FriendChats::MarkRead(int64_t friendId) {
  Json document = Document();
  const std::string key = std::to_string(friendId);
  // Without this check a friend with no chat would gain an entry holding only a count, and Has and
  // Partners would report a conversation.
  if (!document[key].IsObject()) return;
  Json chat = document[key];
  chat.Set("noReadNum", 0);
  document.Set(key, std::move(chat));
  Store(std::move(document));
}

// The recent list is not touched, so the friend keeps a place there.
void FriendChats::Delete(int64_t friendId) {
  Json document = Document();
  document.Erase(std::to_string(friendId));
  Store(std::move(document));
  Cache().Save(ChatKey());
}

// An empty list of friends drops every conversation with an integer key, so call this only once
// the friends are known. Partners reads its own copy, which lets the loop erase from this one.
bool FriendChats::KeepOnly(const std::vector<int64_t>& friendIds) {
  Json document = Document();
  bool dropped = false;
  for (const int64_t id : Partners()) {
    if (std::ranges::find(friendIds, id) != friendIds.end()) continue;
    document.Erase(std::to_string(id));
    dropped = true;
  }
  if (dropped) Store(std::move(document));
  return dropped;
}

void FriendChats::Save() {
  Cache().Save(ChatKey());
  Cache().Save(RecentKey());
}

void FriendChats::MoveToFront(int64_t friendId) {
  std::vector<int64_t> ids = RecentPartners();
  if (!ids.empty() && ids.front() == friendId) return;
  // The old place is removed first, so that no id stands twice: 9 moved to the front of 7, 3, 9,
  // 4, 1 gives 9, 7, 3, 4, 1. A new 8 would instead push out the 1.
  std::erase(ids, friendId);
  ids.insert(ids.begin(), friendId);
  if (ids.size() > kMostPartners) ids.resize(kMostPartners);
  Json list = Json::List();
  for (const int64_t id : ids) list.Push(id);
  Cache().SetCache(RecentKey(), std::move(list));
}

FriendChats& Chats() { return Module<FriendChats>(); }

}  // namespace meja
