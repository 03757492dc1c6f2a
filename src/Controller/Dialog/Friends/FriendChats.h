// The private chats of the signed-in player, kept on this device per player: each friend's lines,
// oldest first, with the count of unread ones, and the five friends chatted with last. They live
// in the cache under keys that name the player, so two accounts on one device never share them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Runtime/Json.h"

namespace meja {

struct ChatLine {
  bool operator==(const ChatLine&) const = default;

  std::string msgTime;  // Local time, "%m/%d/%Y %H:%M".
  std::string msgCont;
  bool msgIsSend = false;  // The player's own.
};

class FriendChats {
 public:
  static constexpr std::size_t kMostLines = 200;
  static constexpr std::size_t kMostPartners = 5;

  // A line stamped with the wall clock's local time now, or at a Unix time.
  static ChatLine Line(std::string text, bool isOwn);
  static ChatLine Line(std::string text, bool isOwn, int64_t unixSeconds);

  bool Has(int64_t friendId);
  int Unread(int64_t friendId);
  std::vector<ChatLine> Lines(int64_t friendId);
  bool AnyUnread();
  // The ids with a stored chat.
  std::vector<int64_t> Partners();
  // Most recent first.
  std::vector<int64_t> RecentPartners();

  // Appends the lines and adds to the unread count, keeps the newest 200 lines, and moves the
  // friend to the front of the recent partners.
  void Merge(int64_t friendId, const std::vector<ChatLine>& lines, int unread);
  void MarkRead(int64_t friendId);
  // Removes the conversation and writes that at once, so that it stays gone after a restart.
  void Delete(int64_t friendId);
  // Drops the conversations of players who are not among the friends. Whether any went.
  bool KeepOnly(const std::vector<int64_t>& friendIds);
  // Writes both documents to their files.
  void Save();

 private:
  std::string ChatKey() const;
  std::string RecentKey() const;
  Json Document();
  void Store(Json document);
  void MoveToFront(int64_t friendId);
};

FriendChats& Chats();

}  // namespace meja
