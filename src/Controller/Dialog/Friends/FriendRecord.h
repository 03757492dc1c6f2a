// The player's friends as the server lists them, and where each one is: offline, in the lobby, or
// at a game. The friends dialog, its tabs and the picker read them from here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/GameType.h"
#include "Controller/PlayerBadge.h"

namespace meja {

class Json;

// Where a player is, as the friend answers give it: below 0 offline, 0 in the lobby, above 0 the
// game being played.
struct OnlineState {
  bool IsOnline() const { return value >= 0; }
  bool InLobby() const { return value == 0; }
  // The game being played, if any.
  std::optional<GameType> Game() const;
  // "大厅", the game's name with its ante, "游戏中" for a game without a name, or "离线".
  std::string Text(int64_t ante = 0) const;

  int value = -1;
};

struct FriendRecord {
  BadgePlayer Badge() const;

  int64_t playerId = 0;
  std::string name;
  int sex = 0;
  std::string fbUid;  // The social id; empty for a guest.
  OnlineState onlineState;
  int64_t roomAnte = 0;
  bool isSentGift = false;  // A gift went to this friend today.
  int vipLv = 0;
  int noReadNum = 0;  // Unread chat lines from this friend.
};

// The entries of a "Friend.friends" list, in the answer's order. An entry without an id is left
// out, and so is a second entry for the same id.
std::vector<FriendRecord> ReadFriends(const Json& list);

// The order of the friend list: online before offline, then more unread lines first, then the
// higher id.
bool ComesBefore(const FriendRecord& a, const FriendRecord& b);

// The friends of one opening of a list, in the order shown.
class FriendList {
 public:
  // Sorts them.
  void Load(std::vector<FriendRecord> records);
  void Clear();

  bool loaded() const { return loaded_; }
  const std::vector<FriendRecord>& records() const { return records_; }
  std::size_t size() const { return records_.size(); }
  bool Has(int64_t playerId) const { return Find(playerId) != nullptr; }
  const FriendRecord* Find(int64_t playerId) const;
  FriendRecord* Find(int64_t playerId);
  // The ids, in the order shown.
  std::vector<int64_t> Ids() const;

  // A friend made while the list is open goes first, unsorted until the next refresh. False when
  // the id is listed already.
  bool AddAtTop(FriendRecord record);
  bool Remove(int64_t playerId);
  // Applies the entries of a "Friend.refresh" answer to the friends they name, then sorts.
  void Refresh(const Json& list);
  void Sort();

 private:
  std::vector<FriendRecord> records_;
  bool loaded_ = false;
};

}  // namespace meja
