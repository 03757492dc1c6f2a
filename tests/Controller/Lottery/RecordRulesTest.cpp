/*
 * Checks the rules behind the lottery records without a server or screen: which claim fields must
 * be filled in, which prize forms an answer offers, and how drawn entries and an issue's codes are
 * ordered, laid out and marked. Each test hands literal values to one free function and compares
 * its result. They share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "Controller/Dialog/Lottery/ClaimForm.h"
#include "Controller/Dialog/Lottery/RecordRows.h"

namespace meja::lottery {
namespace {

TEST(RecordClaimForm, AsksForTheFieldsThatEachFormNeedsInOrder) {
  const char* const kPhone = "请输入正确的电话号码";
  const char* const kAddress = "请输入您的地址";
  const char* const kName = "请输入您的名字";
  struct Case {
    RewardGetType choice;
    int kind;
    ClaimInput input;
    const char* wrong;  // Nothing: the claim may be asked for.
  };
  // Gold needs no field, even under the address kind. Elsewhere the phone must have 8 to 13
  // characters: 7 and 14 fail, 8 and 13 pass. An object sent by address also needs an address and
  // then a name; with both empty, the address is asked for first.
  const Case kCases[] = {
      {RewardGetType::Gold, kClaimByAddress, {}, nullptr},
      {RewardGetType::Bill, kClaimByPhone, {.phone = ""}, kPhone},
      {RewardGetType::Bill, kClaimByPhone, {.phone = "0812345"}, kPhone},
      {RewardGetType::Bill, kClaimByPhone, {.phone = "08123456"}, nullptr},
      {RewardGetType::Bill, kClaimByPhone, {.phone = "0812345678901"}, nullptr},
      {RewardGetType::Bill, kClaimByPhone, {.phone = "08123456789012"}, kPhone},
      {RewardGetType::Object, kClaimByPhone, {.phone = "0812345678"}, nullptr},
      {RewardGetType::Object, kClaimByPhone, {.phone = "1234567"}, kPhone},
      {RewardGetType::Object, kClaimByAddress, {.phone = "0812345678"}, kAddress},
      {RewardGetType::Object, kClaimByAddress, {.phone = "12", .address = "Jl. Mawar 5"}, kPhone},
      {RewardGetType::Object,
       kClaimByAddress,
       {.phone = "0812345678", .address = "Jl. Mawar 5"},
       kName},
      {RewardGetType::Object,
       kClaimByAddress,
       {.name = "Sari", .phone = "0812345678", .address = "Jl. Mawar 5"},
       nullptr},
  };
  for (const Case& test : kCases) {
    const std::optional<std::string> wrong = CheckClaim(test.choice, test.kind, test.input);
    EXPECT_EQ(wrong.value_or(""), test.wrong ? test.wrong : "")
        << static_cast<int>(test.choice) << " kind " << test.kind << " phone " << test.input.phone;
  }
}

TEST(RecordClaimForm, ReadsTheOfferedFormsAndIgnoresOthers) {
  const ClaimOptions all = ReadClaimOptions(Json::List(
      {{{"t", 1}, {"v", "2500000"}}, {{"t", 2}, {"v", "Rp 50.000"}}, {{"t", 0}, {"v", ""}}}));
  EXPECT_TRUE(all.goods);
  EXPECT_EQ(all.gold, 2'500'000);
  EXPECT_EQ(all.bill, "Rp 50.000");

  // An unknown kind such as 7 is skipped, and the gold beside it is still read, here from a number
  // instead of text.
  const ClaimOptions goldOnly = ReadClaimOptions(Json::List({{{"t", 1}, {"v", 900}}, {{"t", 7}}}));
  EXPECT_FALSE(goldOnly.goods);
  EXPECT_EQ(goldOnly.gold, 900);
  EXPECT_FALSE(goldOnly.bill);
  EXPECT_FALSE(ReadClaimOptions(Json()).gold);
}

TEST(RecordRows, PutsUnclaimedWinsFirstTheLaterOfThemFirst) {
  const auto entry = [](int sts, const char* title) {
    return Json{{"sts", sts}, {"title", title}};
  };
  // The unclaimed wins A and B come out reversed and ahead of the rest.
  const std::vector<Json> ordered =
      OrderDrawnEntries({entry(2, "claimed"), entry(1, "A"), entry(0, "lost"), entry(1, "B")});
  std::vector<std::string> titles;
  for (const Json& record : ordered) titles.push_back(record["title"].Text());
  EXPECT_EQ(titles, (std::vector<std::string>{"B", "A", "claimed", "lost"}));
}

TEST(RecordRows, FillsLinesOfFourCodes) {
  // Codes divided by four, rounded up: 5 codes take 2 lines, and 0 take none.
  const std::pair<int, int> kCases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}};
  for (const auto& [codes, lines] : kCases) EXPECT_EQ(CodeLines(codes), lines) << codes;
}

TEST(RecordRows, MarksEveryCodeThatIsAWinningCode) {
  // One winning code is text and the other a number, yet both match codes given as text.
  const std::vector<Json> winning = {"10002385", 10004417};
  EXPECT_EQ(CodeText("10002385", winning), "[9C4A0CFF] 10002385 [-]");
  EXPECT_EQ(CodeText("10004417", winning), "[9C4A0CFF] 10004417 [-]");
  EXPECT_EQ(CodeText(10002386, winning), "10002386");
}

}  // namespace
}  // namespace meja::lottery
