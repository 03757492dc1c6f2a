// The stand-in's lottery as a client meets it on the wire: the items on their cycle, the buys
// through the ledger, the broadcasts to an open hall, the paged lists and the claims of the prizes.
#include <gtest/gtest.h>

#include "Http/Answer.h"
#include "Http/Http.h"
#include "Net/BroadcastType.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"
#include "standin/Lottery.h"

namespace meja {
namespace {

using standin::Lottery;

class LotteryStandIn : public OnlineTest {
 protected:
  static constexpr int64_t kStartGold = 100'000'000;

  void SetUp() override {
    OnlineTest::SetUp();
    // The stand-in answers in the player's language; these tests read its English unless they
    // choose another.
    platform().settings.language = "en";
    // Without the crowd, the number of codes sold moves by the player's buys alone, so counts,
    // codes and winners can be stated exactly.
    lottery().doesCrowdBuy = false;
    server.account().gold.Set(kStartGold);
    SignIn();
    // The listener is in place before a test opens the hall, so the first broadcast is not missed.
    // The two kinds of push are kept apart because they arrive under one command.
    Net().Listen<BroadcastPushMsg>(scope, GameServerCmd::Broadcast_Push,
                                   [this](const BroadcastPushMsg& push) {
                                     const Json record = Json::Parse(push.msg_info());
                                     if (push.msg_type() == MsgType::UpdateIndiana) {
                                       refreshes.push_back(record);
                                     } else if (push.msg_type() == MsgType::UpdateReddot) {
                                       dots.push_back(record);
                                     }
                                   });
  }

  Lottery& lottery() { return server.State<Lottery>(); }
  // Sections count from 1 as in the tests' calls, and an unknown one throws instead of reading
  // past the list.
  Lottery::Item& item(int section) { return lottery().items.at(section - 1); }

  // As the server sent it, so that a test reads no member that the client does not.
  Json Ask(std::string_view method, const Json& params = Json::Object()) {
    Json answer;
    // The callback writes into a local variable, so the answer has to arrive within the single
    // frame run below. Without one, the caller gets an empty value and its checks fail.
    Http().Request(scope, method, params,
                   [&answer](const Json& got) { answer = Json::Parse(got.Dump()); });
    Frame();
    return answer;
  }
  // The item's current issue, as the requests name it.
  Json Key(int section) {
    Lottery::Item& named = item(section);
    // The number is read at the time of the call, so after a draw the same call names the next
    // issue.
    return {{"gid", named.id}, {"bid", named.current().number}, {"pos", named.gpos}};
  }
  Json Buy(int section, const Json& count) {
    return Ask("One.buy", Key(section).Set("num", count));
  }
  Json Shown(int section) { return Ask("One.index")["list"].At(section - 1); }
  // The issue is a parameter because a prize may be claimed after its item has moved on to another
  // one. The form is taken by value, as the item's keys are added to it.
  Json Claim(int section, int64_t issue, Json form) {
    Lottery::Item& named = item(section);
    return Ask("One.getReward", form.Set("gid", named.id).Set("bid", issue).Set("pos", named.gpos));
  }
  // Flag 1 opens the hall and 2 closes it. The frame lets the message reach the server before the
  // test goes on.
  void SetHallOpen(bool isOpen) {
    LuckyMsgFlagReqMsg flag;
    flag.set_flag(isOpen ? 1 : 2);
    Net().Send(GameServerCmd::Lucky_MsgFlag_Req, flag);
    Frame();
  }
  void AdvanceUntilShown(int section, Lottery::Status status) {
    AdvanceUntil([&] { return item(section).current().status == status; }, 300s);
    Frame();  // What the server told on the way arrives.
  }

  std::vector<Json> refreshes;
  std::vector<Json> dots;
  // Declared last and so destroyed first, before the lists that the listener writes to.
  Scope scope;
};

TEST_F(LotteryStandIn, HoldsAnItemInEachSectionThatRunsThroughItsStatesInSeconds) {
  const Json list = Ask("One.index")["list"];
  ASSERT_EQ(list.Items().size(), 3u);
  // Times are in seconds from now. The second item opens in 10 and closes in 90 more; the third
  // has no end time and closes when its 40 codes are sold.
  const struct {
    int slot, status, prize, total;
    double startSecs, endSecs, waitSecs;
  } starts[] = {
      {101, 3, 1, 500, 0, 60, 15}, {201, 2, 3, 500, 10, 90, 15}, {301, 3, 4, 40, 0, 0, 15}};
  for (int i = 0; i < 3; ++i) {
    const Json& shown = list.At(i);
    EXPECT_EQ(shown["pos"].Int(), starts[i].slot);
    EXPECT_EQ(shown["status"].Int(), starts[i].status) << starts[i].slot;
    EXPECT_EQ(shown["reward_t"].Int(), starts[i].prize);
    EXPECT_EQ(shown["total_times"].Int(), starts[i].total);
    EXPECT_NEAR(shown["start_secs"].Number(), starts[i].startSecs, 0.5);
    EXPECT_NEAR(shown["end_secs"].Number(), starts[i].endSecs, 0.5);
    EXPECT_NEAR(shown["open_reward_secs"].Number(), starts[i].waitSecs, 0.5);
  }
  EXPECT_EQ(list.At(2)["buy_times"].Int(), 12);
  EXPECT_TRUE(server.Get(list.At(2)["icon"].Text()).value().body.starts_with("\x89PNG"));

  // The phone credit opens, sells the player a code, closes, draws it and offers the next issue.
  const int64_t issue = item(2).current().number;
  Advance(10s);
  EXPECT_EQ(Shown(2)["status"].Int(), Lottery::Open);
  EXPECT_EQ(CodeOf(Buy(2, 1)), 0);
  Advance(90s);
  EXPECT_EQ(Shown(2)["status"].Int(), Lottery::Wait);
  Advance(15s);
  const Json drawn = Shown(2);
  EXPECT_EQ(drawn["status"].Int(), Lottery::Show);
  // The player's code was the only one sold, so the draw can have no other result.
  EXPECT_EQ(drawn["no"].Text(), "10000001");
  Advance(30s);
  const Json next = Shown(2);
  EXPECT_EQ(next["status"].Int(), Lottery::Preheat);
  EXPECT_EQ(next["num"].Int64(), issue + 1);
  EXPECT_EQ(next["buy_times"].Int(), 0);
  EXPECT_EQ(next["no"].Text(), "");

  // An issue that sold no code is not drawn: the next one follows its wait.
  AdvanceUntil([&] { return item(2).current().number == issue + 2; }, 200s);
  // The unsold issue can still be found after the next has begun. It stays at its wait with no
  // winning code, as it never came to be shown.
  EXPECT_EQ(item(2).Find(issue + 1)->status, Lottery::Wait);
  EXPECT_EQ(item(2).Find(issue + 1)->winningCode, 0);
}

TEST_F(LotteryStandIn, TellsOnlyAnOpenHallOfItsSalesDrawsAndNextIssues) {
  Buy(3, 1);
  EXPECT_TRUE(refreshes.empty());

  SetHallOpen(true);
  Buy(3, 2);
  ASSERT_EQ(refreshes.size(), 1u);
  // The number is the total sold and not the size of the buy: 12 at the start, one bought while
  // the hall was closed, and these two make 15.
  EXPECT_EQ(refreshes[0],
            Json::Parse(R"({"t": 3, "c": {"pos": 31, "gid": 3001, "bid": 9, "num": 15}})"));
  Buy(3, 25);
  AdvanceUntilShown(3, Lottery::Show);
  // Two sales and one draw. The 25 codes bring the total from 15 to 40, which closes the sale, so
  // the draw follows after the wait alone. The winning code is the player's first, since twelve
  // were sold before it.
  ASSERT_EQ(refreshes.size(), 3u);
  EXPECT_EQ(
      refreshes[2],
      Json::Parse(R"({"t": 4, "c": {"pos": 31, "gid": 3001, "bid": 9, "no": ["10000013"]}})"));
  EXPECT_EQ(dots, std::vector<Json>{Json::Parse(R"({"onetreasure": 1})")});
  AdvanceUntilShown(3, Lottery::Preheat);
  ASSERT_EQ(refreshes.size(), 4u);
  EXPECT_EQ(refreshes[3], Json::Parse(R"({"t": 5, "c": {"pos": 31, "gid": 3001, "bid": 10}})"));

  SetHallOpen(false);
  EXPECT_EQ(CodeOf(Buy(1, 1)), 0);
  EXPECT_EQ(refreshes.size(), 4u);

  // The flag is the connection's: a new lobby login starts without it.
  SetHallOpen(true);
  // Sends the earlier login once more over the same connection. The buy after it succeeds but must
  // not be broadcast.
  Net().Send(GameServerCmd::Login_Game_Req, server.Last<LoginLobbyReqMsg>());
  Frame();
  EXPECT_EQ(CodeOf(Buy(1, 1)), 0);
  EXPECT_EQ(refreshes.size(), 4u);
}

TEST_F(LotteryStandIn, SellsOnlyTheCodesLeftAndOnlyForTheGoldThatPaysForThem) {
  // Of the 40 codes 12 are sold, so 28 are left and 29 is the smallest count that is too large. A
  // refused count takes no gold, even in part.
  for (const Json& count : {Json(0), Json(-3), Json(29), Json(1'000'000)}) {
    EXPECT_EQ(CodeOf(Buy(3, count)), 3) << count.Dump();
  }
  EXPECT_EQ(server.gold(), kStartGold);

  const Json bought = Buy(3, 5);
  EXPECT_EQ(bought["sts"].Int(), 200);
  EXPECT_EQ(bought["reward"].Int(), 0);
  EXPECT_EQ(bought["total"].Int64(), kStartGold - 500'000);
  EXPECT_EQ(server.gold(), kStartGold - 500'000);
  const Json detail = Ask("One.goodsDetail", Key(3));
  // The first number is the player's own codes and the second is all that are sold, 12 + 5 = 17.
  EXPECT_EQ(detail["num"].Int(), 5);
  EXPECT_EQ(detail["info"]["buy_times"].Int(), 17);

  // Enough for one code at 100,000 but not for two. The buy is refused as a whole, so the number
  // sold stays at 17.
  server.account().gold.Set(150'000);
  const Json poor = Buy(3, 2);
  EXPECT_EQ(poor["sts"].Int(), 201);
  EXPECT_EQ(poor["total"].Int64(), 150'000);
  EXPECT_EQ(item(3).current().sold, 17);

  // The last codes close the sale.
  server.account().gold.Set(kStartGold);
  // 17 + 23 = 40 uses up the codes. The gold was reset just before, so the balance at the end
  // reflects these 23 codes only.
  const Json last = Buy(3, 23);
  EXPECT_EQ(last["sts"].Int(), 200);
  EXPECT_EQ(last["reward"].Int(), 1);
  EXPECT_EQ(Shown(3)["status"].Int(), Lottery::Wait);
  EXPECT_EQ(CodeOf(Buy(3, 1)), 2);
  EXPECT_EQ(CodeOf(Buy(2, 1)), 2);  // Not open yet.
  EXPECT_EQ(server.gold(), kStartGold - 2'300'000);

  // Each request has one wrong key: a slot that does not belong to the item gives 1, and an issue
  // that is already over gives 2, the same as a sale that is not open.
  EXPECT_EQ(CodeOf(Ask("One.buy", Key(1).Set("pos", 21).Set("num", 1))), 1);
  EXPECT_EQ(CodeOf(Ask("One.buy", Key(1).Set("bid", 124).Set("num", 1))), 2);
}

TEST_F(LotteryStandIn, PagesTheWinnersAndTheBuyersAndEchoesTheRequestNumber) {
  platform().settings.language = "id";
  const Json item1 = {{"gid", 1001}, {"pos", 11}};
  const Json winners = Ask("One.rewardLog", Json(item1).Set("page", 1).Set("attach", 7));
  EXPECT_EQ(winners["attach"].Int(), 7);
  EXPECT_EQ(winners["has"].Int(), 1);
  // Pages hold ten rows, so 24 winners make pages of 10, 10 and 4, and the third says that no more
  // follow. The newest winner belongs to issue 124, the one before the issue on sale.
  EXPECT_EQ(winners["total"].Int(), 24);
  ASSERT_EQ(winners["list"].Items().size(), 10u);
  const Json newest = winners["list"].At(0);
  EXPECT_EQ(newest["num"].Int(), 124);
  EXPECT_EQ(newest["title"].Text(), "500M koin");
  EXPECT_EQ(newest["color"].Int(), 0);
  EXPECT_FALSE(newest["nick"].Text().empty());
  const Json last = Ask("One.rewardLog", Json(item1).Set("page", 3).Set("attach", 8));
  EXPECT_EQ(last["has"].Int(), 0);
  EXPECT_EQ(last["list"].Items().size(), 4u);

  // Codes are handed out in sequence, so the player's first one must be worked out before the buy
  // raises the number sold.
  const int64_t first = Lottery::kFirstCode + item(1).current().sold;
  Buy(1, 3);
  const Json buyers = Ask("One.buyLog", Key(1).Set("page", 1).Set("attach", 2));
  EXPECT_EQ(buyers["attach"].Int(), 2);
  EXPECT_EQ(buyers["has"].Int(), 1);
  EXPECT_EQ(buyers["num"].Int(), 125);
  EXPECT_TRUE(buyers["d1"].Text().ends_with(" pemain"));
  EXPECT_EQ(buyers["list"].At(0)["nick"].Text(), server.account().name);
  EXPECT_EQ(buyers["list"].At(0)["d2"].Text(), "3 kode hoki");
  EXPECT_EQ(buyers["user"],
            (Json{{"total", 3},
                  {"list", Json::List({std::to_string(first), std::to_string(first + 1),
                                       std::to_string(first + 2)})}}));
}

TEST_F(LotteryStandIn, APlayerWinsEachKindOfPrizeOnceAndClaimsEachOnce) {
  Buy(1, 2);
  Buy(3, 28);
  Advance(10s);
  Buy(2, 1);
  const Json running = Ask("One.userCurrentLog")["list"];
  ASSERT_EQ(running.Items().size(), 3u);
  EXPECT_EQ(running.At(0), Json::Parse(R"({"gid": 1001, "bid": 125, "pos": 11, "title": "500M gold",
                                           "sts": 3, "no": "2 lucky codes"})"));
  EXPECT_EQ(running.At(2)["sts"].Int(), Lottery::Wait);
  // 100,000 + 2,800,000 + 20,000 = 2,920,000 coins. Later balances are all measured from this sum.
  const int64_t spent = 2 * 50'000 + 28 * 100'000 + 20'000;
  EXPECT_EQ(server.gold(), kStartGold - spent);

  // By then all three are drawn. The third item sold out at once and is drawn after 15 seconds,
  // the first after 60 + 15 = 75 and the second after 10 + 90 + 15 = 115, which gives the order of
  // the list below.
  AdvanceUntilShown(2, Lottery::Show);
  EXPECT_TRUE(Ask("One.userCurrentLog")["list"].Items().empty());
  EXPECT_EQ(Ask("One.index")["red"].Int(), 1);
  const Json drawn = Ask("One.userBuyLog")["list"];
  ASSERT_EQ(drawn.Items().size(), 3u);
  // The latest draw first.
  EXPECT_EQ(drawn.At(0), Json::Parse(R"({"gid": 2001, "bid": 45, "pos": 21,
      "title": "50,000 phone credit", "sts": 1, "type_r": 3,
      "ex": [{"t": 2, "v": "50,000"}, {"t": 1, "v": 45000000}]})"));
  // The gold prize has nothing to be exchanged for, so its list of choices is empty. For the phone
  // credit, the choices carry the same numbers that a claim sends as its way of taking the prize.
  EXPECT_EQ(drawn.At(1)["type_r"].Int(), 1);
  EXPECT_EQ(drawn.At(1)["ex"], Json::List());
  EXPECT_EQ(drawn.At(2)["type_r"].Int(), 4);
  const Json codes = Ask("One.userBatchNos", Key(3).Set("bid", 9).Set("t", 2));
  EXPECT_EQ(codes["list"].Items().size(), 28u);
  EXPECT_EQ(codes["nos"], Json::Parse(R"(["10000013"])"));

  // Apart from the first, each form breaks one rule: a phone number with 7 digits, one with 14,
  // one with a dash, then goods without an address and goods without a name. The same prizes are
  // claimed further down, so a refusal must not use them up.
  const struct {
    int section;
    int64_t issue;
    const char* form;
  } refused[] = {
      {2, 45, R"({"ex_t": 0, "phone": "081234567890"})"},  // Not offered for this prize.
      {2, 45, R"({"ex_t": 2, "phone": "0812345"})"},
      {2, 45, R"({"ex_t": 2, "phone": "08123456789012"})"},
      {2, 45, R"({"ex_t": 2, "phone": "0812-34567"})"},
      {3, 9, R"({"ex_t": 0, "phone": "081234567890", "name": "Sari"})"},
      {3, 9, R"({"ex_t": 0, "phone": "081234567890", "detail": "Jl. Melati 7, Bandung"})"},
  };
  for (const auto& [section, issue, form] : refused) {
    EXPECT_EQ(CodeOf(Claim(section, issue, Json::Parse(form))), 5) << form;
  }
  EXPECT_EQ(CodeOf(Claim(1, 124, Json{{"ex_t", 0}})), 4);  // Won by someone else.
  EXPECT_EQ(server.gold(), kStartGold - spent);

  const Json gold = Claim(1, 125, Json{{"ex_t", 0}});
  EXPECT_EQ(gold["add"].Int64(), 500'000'000);
  EXPECT_EQ(gold["total"].Int64(), kStartGold - spent + 500'000'000);
  // The red dot stays on while another prize waits, and goes out with the claim of the goods, the
  // last of the three.
  EXPECT_EQ(gold["red"].Int(), 1);
  EXPECT_EQ(CodeOf(Claim(1, 125, Json{{"ex_t", 0}})), 5);
  const Json credit = Claim(2, 45, Json::Parse(R"({"ex_t": 2, "phone": "081234567890"})"));
  EXPECT_EQ(credit["add"].Int(), 0);
  EXPECT_EQ(credit["red"].Int(), 1);
  const Json goods = Claim(3, 9, Json::Parse(R"({"ex_t": 0, "phone": "081234567890",
      "name": "Sari", "detail": "Jl. Melati 7, Bandung"})"));
  EXPECT_EQ(goods["red"].Int(), 0);
  // A claimed prize cannot be taken a second time in another form, here as gold after the goods
  // were sent for.
  EXPECT_EQ(CodeOf(Claim(3, 9, Json{{"ex_t", 1}})), 5);
  EXPECT_EQ(server.gold(), kStartGold - spent + 500'000'000);
  const Json claimed = Ask("One.userBuyLog")["list"];
  for (const Json& entry : claimed.Items()) EXPECT_EQ(entry["sts"].Int(), 2);
  EXPECT_EQ(Ask("One.index")["red"].Int(), 0);
}

TEST_F(LotteryStandIn, TakesAPrizeAsGoldInItsPlace) {
  Advance(10s);
  Buy(2, 1);
  AdvanceUntilShown(2, Lottery::Show);
  // Choice 1 pays the gold value listed beside the phone credit, and no phone number is needed for
  // it.
  const Json gold = Claim(2, 45, Json{{"ex_t", 1}});
  EXPECT_EQ(gold["add"].Int64(), 45'000'000);
  EXPECT_EQ(server.gold(), kStartGold - 20'000 + 45'000'000);
}

// The crowd keeps the hall moving for someone who only watches, and its codes cost the bots
// nothing, so the tables' gold stays as it was.
TEST_F(LotteryStandIn, TheCrowdSellsTheShareItemOutForNothing) {
  // Noted before the crowd starts to buy, so that a single coin taken from a bot would show at the
  // end.
  std::vector<int64_t> botGold;
  for (const standin::Account* bot : server.accounts().bots())
    botGold.push_back(bot->gold.balance());
  lottery().doesCrowdBuy = true;
  SetHallOpen(true);
  AdvanceUntilShown(3, Lottery::Show);
  EXPECT_GT(refreshes.size(), 10u);
  EXPECT_EQ(refreshes.back()["t"].Int(), 4);
  const standin::Account* winner = server.accounts().Find(item(3).current().winnerId);
  ASSERT_TRUE(winner);
  EXPECT_TRUE(winner->isBot);
  // The dot is for the player's own prizes, so a draw won by a bot must not light it.
  EXPECT_TRUE(dots.empty());
  for (std::size_t i = 0; i < botGold.size(); ++i) {
    EXPECT_EQ(server.accounts().bots()[i]->gold.balance(), botGold[i]);
  }
  EXPECT_EQ(server.gold(), kStartGold);
}

}  // namespace
}  // namespace meja
