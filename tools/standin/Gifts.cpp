// The gift mall: its catalogue, what each player owns, and buying, giving and wearing.
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "standin/Gifts.h"
#include "standin/Paging.h"

namespace meja::standin {
namespace {

// Serves the mall from one table, as two shelves: the gifts on sale and the gifts that a player
// owns. A shelf answers an index of its categories and pages of the gifts in one category. Buying
// debits the buyer, then adds the gift to each receiver's set in the server's state and puts it
// on; wearing looks in that set first. The sets are asked for membership alone, so gifts come in
// the table's order on both shelves.
constexpr int kRefused = 1;
constexpr int kTooLittleGold = 50008;
constexpr std::size_t kPageSize = 9;

enum Category { kTreats = 1, kPets, kLuxury };
constexpr std::pair<Category, const char*> kCategories[] = {
    {kTreats, "Treats"}, {kPets, "Pets"}, {kLuxury, "Luxury"}};

struct Gift {
  int id;
  Category category;
  const char* name;
  const char* icon;
  int64_t price;
  int days;  // 0 is for good.
  // Null leaves "tab" out of the answer.
  const char* tag = nullptr;
};

// Ids must stay unique, as the lookup takes the first match. A page follows the order of the rows
// here.
constexpr Gift kGifts[] = {
    {101, kTreats, "Rose", "gift_rose", 5'000, 3, "hot"},
    {102, kTreats, "Coffee", "gift_coffee", 5'000, 3},
    {103, kTreats, "Iced tea", "gift_iced_tea", 8'000, 3, "new"},
    {104, kTreats, "Ice cream", "gift_ice_cream", 8'000, 3},
    {105, kTreats, "Doughnut", "gift_doughnut", 10'000, 3},
    {106, kTreats, "Satay", "gift_satay", 12'000, 3},
    {107, kTreats, "Noodles", "gift_noodles", 15'000, 3},
    {108, kTreats, "Coconut", "gift_coconut", 15'000, 3},
    {109, kTreats, "Mango", "gift_mango", 18'000, 3},
    {110, kTreats, "Watermelon", "gift_watermelon", 20'000, 7},
    {111, kTreats, "Chocolate", "gift_chocolate", 25'000, 7},
    {112, kTreats, "Cake", "gift_cake", 30'000, 7, "hot"},
    {113, kTreats, "Pizza", "gift_pizza", 30'000, 7},
    {114, kTreats, "Sushi", "gift_sushi", 40'000, 7},
    {115, kTreats, "Balloon", "gift_balloon", 40'000, 7},
    {116, kTreats, "Sunflower", "gift_sunflower", 50'000, 7},
    {117, kTreats, "Hibiscus", "gift_hibiscus", 50'000, 7},
    {118, kTreats, "Bouquet", "gift_bouquet", 80'000, 7},
    {119, kTreats, "Teddy bear", "gift_teddy_bear", 100'000, 30},
    {120, kTreats, "Lucky clover", "gift_lucky_clover", 150'000, 30, "new"},
    {201, kPets, "Kitten", "gift_kitten", 200'000, 7, "hot"},
    {202, kPets, "Puppy", "gift_puppy", 200'000, 7},
    {203, kPets, "Rabbit", "gift_rabbit", 250'000, 7},
    {204, kPets, "Parrot", "gift_parrot", 300'000, 7},
    {205, kPets, "Turtle", "gift_turtle", 300'000, 7},
    {206, kPets, "Orangutan", "gift_orangutan", 500'000, 30},
    {207, kPets, "Panda", "gift_panda", 600'000, 30},
    {208, kPets, "Tiger", "gift_tiger", 800'000, 30},
    {209, kPets, "Elephant", "gift_elephant", 1'000'000, 30},
    {210, kPets, "Peacock", "gift_peacock", 1'200'000, 30, "new"},
    {211, kPets, "Dragon", "gift_dragon", 5'000'000, 0},
    {301, kLuxury, "Watch", "gift_watch", 2'000'000, 30},
    {302, kLuxury, "Ring", "gift_ring", 3'000'000, 30},
    {303, kLuxury, "Scooter", "gift_scooter", 5'000'000, 30},
    {304, kLuxury, "Trophy", "gift_trophy", 8'000'000, 30},
    {305, kLuxury, "Diamond", "gift_diamond", 10'000'000, 0, "hot"},
    {306, kLuxury, "Race car", "gift_race_car", 25'000'000, 0},
    {307, kLuxury, "Yacht", "gift_yacht", 50'000'000, 0},
    {308, kLuxury, "Crown", "gift_crown", 200'000'000, 0},
};

// The pointer leads into the constant table, so it stays valid; an id that is not in the table
// gives null.
const Gift* FindGift(const Json& id) {
  const auto found = std::ranges::find(kGifts, id.Int(), &Gift::id);
  return found == std::end(kGifts) ? nullptr : found;
}

// The gifts that each player owns, by player id. None runs out while the stand-in runs.
struct Wardrobes {
  std::map<int, std::set<int>> owned;
};

enum class Shelf { OnSale, Owned };

std::vector<Json> GiftsOf(Server& server, const Account& player, Shelf shelf, int category) {
  // The index operator makes an empty set for a player who has none yet, so a first visit finds no
  // gifts rather than no entry.
  const std::set<int>& owned = server.State<Wardrobes>().owned[player.id];
  std::vector<Json> entries;
  for (const Gift& gift : kGifts) {
    if (gift.category != category || (shelf == Shelf::Owned && !owned.contains(gift.id))) continue;
    Json entry{{"id", gift.id}, {"name", gift.name}, {"icon", gift.icon}};
    if (shelf == Shelf::Owned) {
      // The text is the length from the table, not the time left: gift 101 reads "3 days" and gift
      // 211 "∞".
      entry.Set("exdesc", gift.days == 0 ? "∞" : fmt::format("{} days", gift.days));
    } else {
      entry.Set("price", gift.price).Set("exdays", gift.days);
      if (gift.tag) entry.Set("tab", gift.tag);
    }
    entries.push_back(entry);
  }
  return entries;
}

Json Index(Server& server, const Account& player, Shelf shelf) {
  Json list = Json::List();
  for (const auto& [id, name] : kCategories) {
    // A category without gifts is left out: a player who owns just gift 101 sees Treats alone. All
    // three have gifts on sale, so the mall's own index is always full.
    if (GiftsOf(server, player, shelf, id).empty()) continue;
    list.Push({{"id", static_cast<int>(id)}, {"name", name}});
  }
  Json answer{{"list", list}};
  // An id of 0 means that no gift is worn, and then both keys are absent.
  if (shelf == Shelf::Owned && player.giftId != 0) {
    answer.Set("gift_id", player.giftId).Set("gift_icon", player.giftIcon);
  }
  return answer;
}

// Id and icon must change together, since answers send them side by side. Ownership is not tested
// here: a buy adds the gift to the set first, and "GiftMall.wear" checks the set.
void Wear(Account& player, const Gift& gift) {
  player.giftId = gift.id;
  player.giftIcon = gift.icon;
}

// Each check that can refuse comes before the first gift is handed out, so a refused buy changes
// no wardrobe.
Reply Buy(Server& server, Account& buyer, const Json& params) {
  const Gift* gift = FindGift(params["id"]);
  if (!gift) return Reply::Error(kRefused, "This gift is not on sale.");
  // A set, so a player named twice counts once: ids 7 and 7 for gift 101 cost 5,000, not 10,000.
  std::set<Account*> receivers;
  for (const Json& id : params["to_mids"].Items()) {
    receivers.insert(server.accounts().Find(id.Int()));
  }
  // A single id without an account puts a null in the set and refuses the whole buy, before any
  // gold moves.
  if (receivers.empty() || receivers.contains(nullptr)) {
    return Reply::Error(kRefused, "There is no such player.");
  }
  // Each receiver is paid for in full: gift 101 for three players costs 3 * 5,000 = 15,000.
  const int64_t cost = gift->price * std::ssize(receivers);
  if (!buyer.gold.Debit(cost, "gift")) {
    return Reply::Error(kTooLittleGold, "You do not have enough gold.");
  }
  for (Account* receiver : receivers) {
    // A gift that the receiver has already leaves the set as it was, and is still put on.
    server.State<Wardrobes>().owned[receiver->id].insert(gift->id);
    Wear(*receiver, *gift);
  }
  return Json{{"money", buyer.gold.balance()}};
}

void AddShelf(Server& server, Shelf shelf, std::string indexMethod, std::string pageMethod) {
  // The handlers run long after this call returns, so they copy the shelf and hold the server by
  // reference; the server must outlive them.
  server.OnMethod(indexMethod, [&server, shelf](Account& player, const Json&) -> Reply {
    return Index(server, player, shelf);
  });
  server.OnMethod(pageMethod, [&server, shelf](Account& player, const Json& params) -> Reply {
    // The whole category is built for each request and then cut to the page asked for.
    return PageOf(GiftsOf(server, player, shelf, params["id"].Int()), params, kPageSize);
  });
}

}  // namespace

Json OwnedGifts(Server& server, const Account& player) {
  Json list = Json::List();
  for (const auto& [id, name] : kCategories) {
    // All categories come in one list without paging, unlike the mall's own pages.
    for (Json& gift : GiftsOf(server, player, Shelf::Owned, id)) list.Push(std::move(gift));
  }
  Json gifts{{"list", list}};
  if (player.giftId != 0) gifts.Set("curr", {{"id", player.giftId}, {"icon", player.giftIcon}});
  return gifts;
}

void AddGifts(Server& server) {
  AddShelf(server, Shelf::OnSale, "GiftMall.index", "GiftMall.gifts");
  AddShelf(server, Shelf::Owned, "GiftMall.uIndex", "GiftMall.uGifts");
  server.OnMethod("GiftMall.buy", [&server](Account& buyer, const Json& params) {
    return Buy(server, buyer, params);
  });
  server.OnMethod("GiftMall.wear", [&server](Account& player, const Json& params) -> Reply {
    const Gift* gift = FindGift(params["id"]);
    // The null test must come first, as the second test reads the gift's id.
    if (!gift || !server.State<Wardrobes>().owned[player.id].contains(gift->id)) {
      return Reply::Error(kRefused, "You do not own this gift.");
    }
    Wear(player, *gift);
    return Json::Object();
  });
}

}  // namespace meja::standin
