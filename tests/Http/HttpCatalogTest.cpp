/*
 * Checks the catalog of HTTP methods and the watch that is kept with it. The first tests look at
 * the catalog itself: unique names, known types and how a path is matched. The others send
 * requests and read answers that do not fit it, and compare the faults that reach the log. Those
 * tests call CollectFaults before the misuse, since a fault would otherwise fail them.
 */
#include "Http/HttpCatalog.h"

#include <set>

#include "Controller/MessageBox.h"
#include "Host/Runtime/Log.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

class Catalog : public OnlineTest {
 protected:
  // The harness fails a test on a fault; these tests look at the faults instead.
  void CollectFaults() {
    Module<Log>().SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Fault) faults.emplace_back(line);
    });
  }

  std::vector<std::string> faults;
  Scope scope;
};

TEST(HttpCatalog, NamesEachMethodOnceWithATypeForEveryField) {
  std::set<std::string_view> names;
  for (const HttpCatalog::Method& method : HttpCatalog::Methods()) {
    EXPECT_TRUE(names.insert(method.name).second) << method.name;
    for (const std::string_view list : {method.params, method.answer}) {
      // A new set for each list, so a name may be both sent and read but not appear twice in
      // either.
      std::set<std::string_view> fields;
      for (const HttpCatalog::Field& field : HttpCatalog::Fields(list)) {
        EXPECT_TRUE(HttpCatalog::IsType(field.type)) << method.name << " " << field.name;
        EXPECT_TRUE(fields.insert(field.name).second) << method.name << " " << field.name;
      }
    }
    // What a start may go without must leave the player in peace when it is refused.
    EXPECT_TRUE(!method.isOptionalAtStart || method.refusal == HttpCatalog::Refusal::Quiet);
  }
}

TEST(HttpCatalog, MatchesAPathByItsKeysWithAStarForAnyOne) {
  // A list's fields need the brackets, so "goodslist.id" is refused. The star stands for exactly
  // one key: "map_1_2" fits, but the ".x" below it does not.
  const HttpCatalog::Method& goods = *HttpCatalog::Find("Store.goodsList");
  for (const char* path :
       {"code", "goodslist[].id", "store.maps.map_1_2", "giftlist.tip.mode_list"})
    EXPECT_TRUE(HttpCatalog::Reads(goods, path)) << path;
  for (const char* path :
       {"goodslist.id", "goodslist[].colour", "store.maps.map_1_2.x", "giftlist[]", "tip"})
    EXPECT_FALSE(HttpCatalog::Reads(goods, path)) << path;
}

TEST_F(Catalog, AParameterOrMethodThatItLacksIsAFault) {
  CollectFaults();
  // The last of these four requests fits its entry and must add nothing to the three faults.
  Http().Request(scope, "Store.paylog", {{"colour", 1}});
  Http().Request(scope, "Rank.wealth", {{"type", 5}});
  Http().Request(scope, "Store.everything", {});
  Http().Request(scope, "Bank.transfer", {{"tomid", 7}, {"tomoney", 100}});
  EXPECT_EQ(faults, (std::vector<std::string>{
                        R"(Store.paylog sends "colour", which its catalog entry lacks)",
                        R"(Rank.wealth sends "type" as 5, which is no text)",
                        "Store.everything is not in the catalog of HTTP methods"}));
}

TEST_F(Catalog, AReadOfAnAnswerMemberThatItLacksIsAFaultInCopiesAndLaterToo) {
  SignIn();
  CollectFaults();
  server.Answer("Store.paylog", Json::Parse(R"({"list": [{"name": "Gold", "tip": 1}]})"));
  // The copy outlives the answer, so the reads after the callback show that a copy is still
  // watched.
  Json kept;
  Http().GetPayRecord(scope, [&](const Json& answer) {
    const Json& row = answer["list"].At(0);
    EXPECT_EQ(row["name"].Text(), "Gold");
    kept = answer["list"];
    (void)answer["missing"]["deeper"];
  });
  Advance(0.1s);
  (void)kept.At(0)["tip"];
  (void)kept.At(0)["tip"];
  (void)Json::Parse(kept.Dump()).At(0)["tip"];  // A new text is no answer.
  // Each step of "missing.deeper" is reported on its own, while the "tip" that was read twice is
  // reported once. The place in a list is left out of the path, which is why it says "list[]".
  EXPECT_EQ(faults,
            (std::vector<std::string>{
                R"(Store.paylog has no member "missing" in its catalog, yet it was read)",
                R"(Store.paylog has no member "missing.deeper" in its catalog, yet it was read)",
                R"(Store.paylog has no member "list[].tip" in its catalog, yet it was read)"}));
}

TEST_F(Catalog, AKeyWithPointsOrBracketsIsOneKey) {
  CollectFaults();
  constexpr Json::ReadCheck kCheck = [](std::string_view api, std::string_view path) {
    return HttpCatalog::Reads(*HttpCatalog::Find(api), path);
  };
  // Dots and brackets inside a key must not be taken for levels of a path. Each of these keys is
  // one step and so fits the star.
  const Json rewards = Json::Parse(R"({"task": {"progress": {"../../secret": 1, "x[]": 2}}})");
  Json::Watch(rewards, "Base.freeMoneyRoom", kCheck);
  EXPECT_EQ(rewards["task"]["progress"]["../../secret"].Int(), 1);
  EXPECT_EQ(rewards["task"]["progress"]["x[]"].Int(), 2);
  // The point in this key is written as %2E in the path. Otherwise it would look the same as "mid"
  // within "player", which the catalog does have.
  const Json login = Json::Parse(R"({"player.mid": 3})");
  Json::Watch(login, "User.login", kCheck);
  (void)login["player.mid"];  // Not the member "mid" of "player".
  EXPECT_EQ(faults, (std::vector<std::string>{R"(User.login has no member "player%2Emid" in )"
                                              R"(its catalog, yet it was read)"}));
}

}  // namespace
}  // namespace meja
