// The scratch cards' methods, over each player's ledger and items.
#include "standin/Scratch.h"

#include <algorithm>
#include <string>

#include "standin/FreeGold.h"
#include "standin/Friends.h"
#include "standin/MoneyRewards.h"
#include "standin/Paging.h"

namespace meja::standin {
namespace {

// Answers the client's scratch-card calls by building a short-lived Card around the caller's
// Standing, which the server keeps between calls. Building a Card is what starts a new day, hands
// out the welcome piece and draws the first hidden prize, so a handler builds one before it reads
// or changes the standing. A scratch checks the allowance, pays the prize drawn earlier and then
// draws the next one, while a video pays a fresh draw. Coloured pieces won or received gather in
// the same standing until a full set is traded for gold.
constexpr int kRefused = 1;
constexpr int kScratchVideo = 4;
constexpr std::size_t kPageSize = 10;
constexpr std::size_t kProposedFriends = 9;
// Sent to the client as text; the methods below do not compare the clock with it.
constexpr auto kActTime = "2026-12-20 ~ 2027-01-31";

struct Prize {
  int code;
  int id;  // Of the piece or the gift; 0 for none.
  const char* icon;
  const char* name;
  int64_t num;
  // Share of the draw. The weights below add up to 92, so 18 means 18 chances in 92.
  int weight;
};
// Codes: 1 gold, 2 sorters, 5 horns, 6 Remi counters, 7 Gaple counters, 8 nothing, 10-14 pieces,
// 15-17 gifts.
constexpr Prize kPrizes[] = {
    {1, 0, "gold_s", "20K gold", 20'000, 18},
    {1, 0, "gold_m", "50K gold", 50'000, 10},
    {1, 0, "gold_l", "200K gold", 200'000, 3},
    {2, 0, "item_sortcard", "2 Susun sorters", 2, 4},
    {5, 0, "item_horn", "3 horns", 3, 5},
    {6, 0, "item_reminote", "2 Remi counters", 2, 4},
    {7, 0, "item_gaplenote", "2 Gaple counters", 2, 4},
    {8, 0, "nothing", "Better luck next time", 0, 8},
    {10, 1, "puzzle_yellow", "Yellow piece", 1, 7},
    {11, 2, "puzzle_red", "Red piece", 1, 7},
    {12, 3, "puzzle_blue", "Blue piece", 1, 7},
    {13, 4, "puzzle_green", "Green piece", 1, 7},
    {14, 5, "puzzle_purple", "Purple piece", 1, 5},
    {15, 101, "gift_rose", "Rose", 1, 3},
};
// Piece codes run without a gap from here, so a code less this is the index in Standing::pieces:
// 12 - 10 = 2, blue.
constexpr int kFirstPieceCode = 10;
constexpr const char* kColourKeys[] = {"yellow_puzzle", "red_puzzle", "blue_puzzle", "green_puzzle",
                                       "purple_puzzle"};

// Relies on the five pieces standing together in rows 8 to 12 of kPrizes, in the order of
// kColourKeys. A row added or removed above them shifts the result, so the 8 must change with it.
// The colour must lie in 0 to 4.
const Prize& PieceOf(int colour) { return kPrizes[8 + colour]; }

class Card {
 public:
  // The map entry is made on the first visit with day at -1. A new day clears the day's counters
  // and the waiting video; pieces, records and the hidden prize carry over. nextPrize is below 0
  // only until the first draw, which may use up a scripted code.
  Card(Server& server, Account& player)
      : server_(server), player_(player), standing_(server.State<Scratch>().byPlayer[player.id]) {
    if (standing_.day != server.Today()) {
      standing_.day = server.Today();
      standing_.taken = 0;
      standing_.sentToday.clear();
      standing_.videoWaits = false;
    }
    if (!standing_.isWelcomed) Welcome();
    if (standing_.nextPrize < 0) standing_.nextPrize = Draw();
  }

  Scratch::Standing& standing() { return standing_; }

  // The free scratch of the day counts as the wins of one.
  Json Play() {
    // With 4 wins and one scratch taken, 4 + 3 - 1 * 3 = 4 is shown against the 3 needed, so
    // another is allowed; after it 1 is left.
    const int64_t wins = WinsToday(server_, player_, 0) + Scratch::kWinsForAScratch;
    return {{"times", standing_.taken},
            {"maxtimes", Scratch::kScratchesADay},
            {"num", std::max<int64_t>(0, wins - standing_.taken * Scratch::kWinsForAScratch)},
            {"cnt", Scratch::kWinsForAScratch}};
  }
  // Reads the balance back from Play, so the check and the numbers sent to the client cannot drift
  // apart. Five scratches end the day, however many wins are left.
  bool MayScratch() {
    const Json play = Play();
    return standing_.taken < Scratch::kScratchesADay && play["num"].Int64() >= play["cnt"].Int64();
  }
  bool IsComplete() const {
    return std::ranges::all_of(standing_.pieces, [](int64_t count) { return count > 0; });
  }

  Json Pieces() const {
    Json pieces = Json::Object();
    for (int colour = 0; colour < Scratch::kColours; ++colour) {
      const Prize& piece = PieceOf(colour);
      pieces.Set(kColourKeys[colour], {{"id", piece.id},
                                       {"amount", standing_.pieces[colour]},
                                       {"icon", piece.icon},
                                       {"name", piece.name}});
    }
    return pieces;
  }
  static Json Preview(const Prize& prize) {
    return {{"type", prize.code}, {"icon", prize.icon}, {"name", prize.name}};
  }
  // nextPrize is a valid row here, as the constructor has drawn one.
  Json NextPreview() const { return Preview(kPrizes[standing_.nextPrize]); }

  // Pays the prize through the ledger or the account's items, and gives its record.
  Json Pay(const Prize& prize) {
    // Becomes the player's new holding after the prize, not the amount won, which goes out as num.
    // It stays 0 for code 8.
    int64_t total = 0;
    switch (prize.code) {
      case 1:
        player_.gold.Credit(prize.num, "scratch");
        total = player_.gold.balance();
        break;
      case 2:
        total = player_.sortCards += static_cast<int>(prize.num);
        break;
      case 5:
        total = player_.horns += static_cast<int>(prize.num);
        break;
      case 6:
        total = player_.remiNotes += static_cast<int>(prize.num);
        break;
      case 7:
        total = player_.gapleNotes += static_cast<int>(prize.num);
        break;
      case 15:
        // The gift replaces the one the account held, so the total is 1 and not a running count.
        player_.giftId = prize.id;
        player_.giftIcon = prize.icon;
        total = 1;
        break;
      default:
        // The range check keeps code 8, which also lands here, from indexing pieces with -2.
        if (prize.code >= kFirstPieceCode && prize.code < kFirstPieceCode + Scratch::kColours) {
          total = standing_.pieces[prize.code - kFirstPieceCode] += prize.num;
        }
        break;
    }
    // Winning nothing leaves no line in the prize record.
    if (prize.code != 8) AddPrizeRecord(1, prize.icon, prize.name);
    Json record = Preview(prize);
    record.Set("id", prize.id);
    record.Set("amount", total);
    record.Set("num", prize.num);
    return record;
  }

  // Gives a row of kPrizes, not a code. A scripted code is used up even if no row has it, and then
  // chance decides. A code shared by several rows gives the first of them, so a scripted 1 means
  // the 20K gold.
  int Draw() {
    std::deque<int>& scripted = server_.State<Scratch>().scriptedPrizes;
    if (!scripted.empty()) {
      const int code = scripted.front();
      scripted.pop_front();
      const auto found = std::ranges::find(kPrizes, code, &Prize::code);
      if (found != std::end(kPrizes)) return static_cast<int>(found - std::begin(kPrizes));
    }
    int total = 0;
    for (const Prize& prize : kPrizes) total += prize.weight;
    // The weights are taken off the roll in turn until it drops below 0. A roll of 30 goes to 12,
    // to 2, then to -1 at the third row, so 200K gold wins on rolls 28 to 30.
    int roll = server_.State<Scratch>().random.Int(0, total - 1);
    for (int i = 0; i < static_cast<int>(std::size(kPrizes)); ++i) {
      if ((roll -= kPrizes[i].weight) < 0) return i;
    }
    // A fallback for a roll at or above the total, which the bounds above do not ask for.
    return 0;
  }

  // The kind is 1 for a scratch or video prize and 2 for the big prize. New rows go in front, so
  // the first page starts with the latest.
  void AddPrizeRecord(int kind, const std::string& icon, const std::string& name) {
    standing_.prizeRecords.insert(standing_.prizeRecords.begin(),
                                  Stamped({{"get_type", kind}, {"name", name}, {"icon", icon}}));
  }
  Json Stamped(Json row) const {
    row.Set("cdate", server_.clock().Format("%Y-%m-%d"));
    row.Set("ctime", server_.clock().Format("%H:%M:%S"));
    return row;
  }
  static Json PieceList(int colour, int64_t count) {
    return Json::List().Push({{"num", count}, {"icon", PieceOf(colour).icon}});
  }

 private:
  // A friend has sent the player a yellow piece: the piece gifts begin with a received entry.
  void Welcome() {
    // Set before the friends are looked at, so a player who has none at the first visit gets no
    // welcome piece later either.
    standing_.isWelcomed = true;
    const std::vector<Account*> friends = server_.State<FriendBook>().FriendsOf(player_);
    if (friends.empty()) return;
    standing_.pieces[0] += 1;
    standing_.hasUnseenPieces = true;
    standing_.pieceRecords.insert(standing_.pieceRecords.begin(),
                                  Stamped({{"diff", 1},
                                           {"from_name", friends.front()->name},
                                           {"to_name", player_.name},
                                           {"puzzle", PieceList(0, 1)}}));
  }

  Server& server_;
  Account& player_;
  // Refers into the server's map, whose entries stay in place as others are added. The data
  // therefore outlives the Card, and two Cards can be open at once.
  Scratch::Standing& standing_;
};

Json FriendEntry(const Account& person) {
  return {{"mid", person.id}, {"nick", person.name}, {"fbuid", ""}, {"sex", person.sex}};
}

// The order matters: the prize under the card must be looked up before Draw replaces nextPrize,
// and taken must rise before Play, so that the reply shows the allowance left after this scratch.
Reply TakeScratch(Server& server, Account& player) {
  Card card(server, player);
  if (!card.MayScratch()) return Reply::Error(kRefused, "No scratch is waiting.");
  Scratch::Standing& standing = card.standing();
  const Prize& prize = kPrizes[standing.nextPrize];
  ++standing.taken;
  // A flag, not a count: two scratches without a video between them leave one video prize.
  standing.videoWaits = true;
  Json record = card.Pay(prize);
  standing.nextPrize = card.Draw();
  record.Set("scratch", card.Play());
  return record;
}

Reply CollectAll(Server& server, Account& player) {
  Card card(server, player);
  if (!card.IsComplete()) return Reply::Error(kRefused, "Collect one piece of each colour first.");
  // IsComplete has found at least one of each, so no count drops below 0: 3, 1, 1, 2, 1 becomes 2,
  // 0, 0, 1, 0.
  for (int64_t& count : card.standing().pieces) --count;
  player.gold.Credit(Scratch::kBigPrize, "scratchall");
  card.AddPrizeRecord(2, "gold_l", "2M gold");
  return Json{
      {"amount", player.gold.balance()}, {"num", Scratch::kBigPrize}, {"puzzles", card.Pieces()}};
}

// Makes its checks before it changes a count, so a refusal costs nobody a piece. The piece then
// moves from one standing to the other, and both records get a row: diff 2 for the sender, 1 for
// the receiver.
Reply SendPiece(Server& server, Account& player, const Json& params) {
  Card card(server, player);
  Scratch::Standing& standing = card.standing();
  // Pieces count from 1; the id is checked before it is counted down, as any id may come.
  const int64_t piece = params["puzzle_id"].Int64();
  const int colour = piece >= 1 && piece <= Scratch::kColours ? static_cast<int>(piece - 1) : -1;
  Account* to = server.accounts().Find(params["tomid"].Int());
  // The colour test comes first, so that -1 never reaches the array.
  if (colour < 0 || standing.pieces[colour] <= 0) {
    return Reply::Error(kRefused, "You have no such piece.");
  }
  if (!to || !server.State<FriendBook>().AreFriends(player, *to)) {
    return Reply::Error(kRefused, "This player is not your friend.");
  }
  int& sent = standing.sentToday[to->id];
  if (sent >= Scratch::kSendsAFriend) {
    return Reply::Error(kRefused, "This friend has had enough pieces today.");
  }
  ++sent;
  --standing.pieces[colour];
  // Building the friend's Card also starts their day and welcomes them if need be, as if they had
  // called. The references sent and standing stay valid while the map gains an entry.
  Card theirs(server, *to);
  ++theirs.standing().pieces[colour];
  const Json row = card.Stamped({{"diff", 2},
                                 {"from_name", player.name},
                                 {"to_name", to->name},
                                 {"puzzle", Card::PieceList(colour, 1)}});
  standing.pieceRecords.insert(standing.pieceRecords.begin(), row);
  Json received = row;
  received.Set("diff", 1);
  theirs.standing().pieceRecords.insert(theirs.standing().pieceRecords.begin(), received);
  theirs.standing().hasUnseenPieces = true;
  return card.Pieces();
}

// Ids that are unknown or not friends are left out, so the answer can be shorter than the list
// asked for. A friend who was sent nothing today reads as 0.
Json RecentFriends(Server& server, Account& player, const Json& params) {
  Card card(server, player);
  Json list = Json::List();
  for (const Json& id : params["mids"].Items()) {
    Account* person = server.accounts().Find(id.Int());
    if (!person || !server.State<FriendBook>().AreFriends(player, *person)) continue;
    Json entry = FriendEntry(*person);
    entry.Set("sent_times", card.standing().sentToday[person->id]);
    entry.Set("send_limit", Scratch::kSendsAFriend);
    list.Push(entry);
  }
  return list;
}

}  // namespace

// The handlers keep a reference to the server, so it must outlive them.
void AddScratch(Server& server) {
  server.Extend("User.login", Json::Parse(R"({"switch": {"scratch": 1}})"));
  server.Extend("Base.init", [&server](Account& player) {
    Card card(server, player);
    Json room = card.Play();
    room.Set("game_id", Json::List().Push(8).Push(9).Push(10).Push(13));
    return Json{{"scratch", room},
                {"reddottips",
                 {{"scratch", card.MayScratch() || card.IsComplete() ? 1 : 0},
                  {"scratchPresent", card.standing().hasUnseenPieces ? 1 : 0}}}};
  });
  server.OnMethod("Scratch.index", [&server](Account& player, const Json&) {
    Card card(server, player);
    return Json{{"play", card.Play()},
                {"act_time", kActTime},
                {"collect_all_reward", Scratch::kBigPrize},
                {"reward", card.NextPreview()},
                {"puzzles", card.Pieces()}};
  });
  server.OnMethod("Scratch.scratchReward",
                  [&server](Account& player, const Json&) { return TakeScratch(server, player); });
  server.OnMethod("Scratch.collectAllReward",
                  [&server](Account& player, const Json&) { return CollectAll(server, player); });
  server.State<VideoRewards>().byType[kScratchVideo] = [&server](Account& player, const Json&) {
    Card card(server, player);
    // Clears the flag as it reads it, so a repeated call is refused until another scratch is
    // taken.
    if (!std::exchange(card.standing().videoWaits, false)) {
      return Reply::Error(kRefused, "There is no video prize waiting.");
    }
    // Draws afresh instead of paying nextPrize, which stays under the card as previewed. Both
    // draws share the script: with codes 10 and 8 queued, a scratch puts 10 under the card and its
    // video pays 8.
    return Reply(card.Pay(kPrizes[card.Draw()]));
  };
  server.OnMethod("Scratch.randomFriends", [&server](Account& player, const Json&) {
    Json list = Json::List();
    for (const Account* person : server.State<FriendBook>().FriendsOf(player)) {
      // Stops at nine, in the order that FriendsOf gives.
      if (list.Items().size() == kProposedFriends) break;
      list.Push(FriendEntry(*person));
    }
    return list;
  });
  server.OnMethod("Scratch.cacheChatFriends", [&server](Account& player, const Json& params) {
    // The Card is gone after this statement, but the reference leads into the server's map and
    // stays good. The new list replaces the old one.
    std::vector<int>& asked = Card(server, player).standing().asked;
    asked.clear();
    for (const Json& id : params["mids"].Items()) asked.push_back(id.Int());
    return Json::Object();
  });
  server.OnMethod("Scratch.recentFriends", [&server](Account& player, const Json& params) {
    return RecentFriends(server, player, params);
  });
  server.OnMethod("Scratch.sendPuzzle", [&server](Account& player, const Json& params) {
    return SendPiece(server, player, params);
  });
  server.OnMethod("Scratch.getRewardRecord", [&server](Account& player, const Json& params) {
    return PageOf(Card(server, player).standing().prizeRecords, params, kPageSize);
  });
  server.OnMethod("Scratch.getReceiveRecord", [&server](Account& player, const Json& params) {
    Card card(server, player);
    // Reading whichever page puts out the scratchPresent dot of Base.init.
    card.standing().hasUnseenPieces = false;
    return PageOf(card.standing().pieceRecords, params, kPageSize);
  });
}

}  // namespace meja::standin
