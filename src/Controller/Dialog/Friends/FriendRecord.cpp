/*
 * Turns the server's positional friend lists into records and keeps them in display order.
 * ReadFriends parses a full list for Load, and Refresh later overwrites the state, ante and gift
 * mark of friends already held; both end in a sort by ComesBefore. Unread counts are not taken
 * from either answer, so whoever changes noReadNum must call Sort. Pointers from Find lead into
 * the vector and must not be kept across a load, an insertion, a removal or a sort.
 */
#include "Controller/Dialog/Friends/FriendRecord.h"

#include <algorithm>
#include <set>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Runtime/Json.h"

namespace meja {
namespace {

constexpr int kMostState = 1'000'000;

// A missing state counts as offline, and anything below -1 becomes -1.
OnlineState ReadState(const Json& value) { return {std::clamp(value.Int(-1), -1, kMostState)}; }

}  // namespace

std::optional<GameType> OnlineState::Game() const {
  if (value <= 0) return std::nullopt;
  return ToGameType(value);
}

std::string OnlineState::Text(int64_t ante) const {
  if (!IsOnline()) return _txt("离线");
  if (InLobby()) return _txt("大厅");
  // Offline and lobby have returned by now, so the value is above 0 and Game holds something.
  const GameType game = *Game();
  const std::string name = GameName(game);
  if (name.empty()) return _txt("游戏中");
  if (ante <= 0) return name;
  // Poker shows two amounts, the ante and its double: 50 gives 50 and 100. The doubling saturates,
  // so a huge ante cannot overflow.
  if (game == GameType::GamePoker) {
    return Format("%s - %s/%s", name, numberString(ante), numberString(SaturatingMul(ante, 2)));
  }
  return Format("%s - %s", name, numberString(ante));
}

BadgePlayer FriendRecord::Badge() const {
  return BadgePlayer::Of(playerId, name, sex, fbUid, vipLv);
}

std::vector<FriendRecord> ReadFriends(const Json& list) {
  // The names stand for places in an entry, counted from 0, so their order is the format. kUnread
  // is not read; it holds place 6 so that kGiftSent is 7 and kVip 8.
  enum Position { kId, kName, kSex, kSocialId, kState, kAnte, kUnread, kGiftSent, kVip };
  std::vector<FriendRecord> records;
  std::set<int64_t> seen;
  for (const Json& entry : list.Items()) {
    const auto playerId = ReadInteger(entry.At(kId));
    // The insertion comes last, so only valid ids are remembered, and the first entry for an id
    // wins.
    if (!playerId || *playerId <= 0 || !seen.insert(*playerId).second) continue;
    const std::string socialId = entry.At(kSocialId).Text();
    records.push_back({.playerId = *playerId,
                       .name = entry.At(kName).Text(),
                       .sex = entry.At(kSex).Int(),
                       .fbUid = socialId == "0" ? std::string() : socialId,
                       .onlineState = ReadState(entry.At(kState)),
                       .roomAnte = std::max<int64_t>(0, ReadAmount(entry.At(kAnte), 0)),
                       .isSentGift = entry.At(kGiftSent).Int() == 1,
                       .vipLv = std::max(0, entry.At(kVip).Int())});
  }
  return records;
}

// An online friend with no unread lines comes before an offline one with 9. With state and count
// equal, id 20 comes before id 10.
bool ComesBefore(const FriendRecord& a, const FriendRecord& b) {
  if (a.onlineState.IsOnline() != b.onlineState.IsOnline()) return a.onlineState.IsOnline();
  if (a.noReadNum != b.noReadNum) return a.noReadNum > b.noReadNum;
  return a.playerId > b.playerId;
}

void FriendList::Load(std::vector<FriendRecord> records) {
  records_ = std::move(records);
  loaded_ = true;
  Sort();
}

void FriendList::Clear() {
  records_.clear();
  loaded_ = false;
}

const FriendRecord* FriendList::Find(int64_t playerId) const {
  const auto found = std::ranges::find(records_, playerId, &FriendRecord::playerId);
  return found == records_.end() ? nullptr : &*found;
}

FriendRecord* FriendList::Find(int64_t playerId) {
  // The cast is sound because this overload runs only on a list that is not const.
  return const_cast<FriendRecord*>(std::as_const(*this).Find(playerId));
}

std::vector<int64_t> FriendList::Ids() const {
  std::vector<int64_t> ids;
  for (const FriendRecord& record : records_) ids.push_back(record.playerId);
  return ids;
}

bool FriendList::AddAtTop(FriendRecord record) {
  // An id of 0 or less is refused as well as one already listed.
  if (record.playerId <= 0 || Has(record.playerId)) return false;
  records_.insert(records_.begin(), std::move(record));
  return true;
}

bool FriendList::Remove(int64_t playerId) {
  return std::erase_if(records_, [playerId](const FriendRecord& record) {
           return record.playerId == playerId;
         }) > 0;
}

void FriendList::Refresh(const Json& list) {
  // This answer has a shorter layout than the full list: the state is at place 1 here and at 4
  // there.
  enum Position { kId, kState, kAnte, kUnread, kGiftSent };
  for (const Json& entry : list.Items()) {
    const auto playerId = ReadInteger(entry.At(kId));
    FriendRecord* record = playerId ? Find(*playerId) : nullptr;
    // Entries for players not in the list are passed over: a refresh neither adds nor removes
    // friends.
    if (!record) continue;
    record->onlineState = ReadState(entry.At(kState));
    record->roomAnte = std::max<int64_t>(0, ReadAmount(entry.At(kAnte), 0));
    record->isSentGift = entry.At(kGiftSent).Int() == 1;
  }
  Sort();
}

void FriendList::Sort() { std::ranges::stable_sort(records_, ComesBefore); }

}  // namespace meja
