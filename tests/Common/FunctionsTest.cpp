/*
 * Pins the shared text helpers: formatting from templates, amounts and times as shown to players,
 * cutting UTF-8 text, splitting, digits and logging. Most tests call plain functions; those on
 * language and logging build a client and change its state between the calls.
 */
#include "Common/Functions.h"

#include <gtest/gtest.h>

#include <limits>

#include "Host/Io/AppConst.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"

namespace meja {
namespace {

TEST(Functions, FormatSurvivesAnyTemplateAndAnyValues) {
  EXPECT_EQ(Format("%s won %d (%02d%%)", "Ani", 12.9, 5), "Ani won 12 (05%)");
  // An inserted value is not scanned again, so the placeholders inside it stay as text.
  EXPECT_EQ(Format("%s and %s", "%s%n", 0.99), "%s%n and 0.99");
  // Missing values leave nothing in their place, and surplus ones are ignored.
  EXPECT_EQ(Format("%s/%s/%d", "only"), "only//");
  EXPECT_EQ(Format("%s", 1, 2), "1");
  // Unsupported placeholders are copied as they stand and use up no value, so -7 reaches %04d,
  // whose width of four includes the sign.
  EXPECT_EQ(Format("5% off %n %999999d %04d %", -7), "5% off %n %999999d -007 %");
  // The doubled percent sign is an escape, so the s after it does not count; %s and %02d do.
  EXPECT_EQ(CountPlaceholders("%s 100%%s %02d 5% x"), 2);
}

TEST(Functions, AmountsShowInFullShortOrExactly) {
  // The brief form cuts to two decimals and never rounds up: 999999 gives 999.99K, not 1M. The
  // exact form shortens only when no digit is lost, so 12500 becomes 12.5K but 999999 stays in
  // full. The lowest int64_t is here because its negation does not fit the type.
  const struct {
    TextValue amount;
    const char *full, *brief, *exact;
  } cases[] = {
      {0, "0", "0", "0"},
      {0.99, "0.99", "0.99", "0.99"},
      {950, "950", "950", "950"},
      {12500, "12,500", "12.5K", "12.5K"},
      {999999, "999,999", "999.99K", "999,999"},
      {"1250000", "1,250,000", "1.25M", "1.25M"},
      {-1005000, "-1,005,000", "-1M", "-1,005,000"},
      {3e9, "3,000,000,000", "3B", "3B"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808", "-9,223,372,036.85B",
       "-9,223,372,036,854,775,808"},
      {"Rp 5", "Rp 5", "Rp 5", "Rp 5"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(numberFormat(row.amount), row.full);
    EXPECT_EQ(numberString(row.amount), row.brief);
    EXPECT_EQ(numberExact(row.amount), row.exact);
  }
}

TEST(Functions, IndonesianAmountsAreGroupedWithDotsAndTheirDecimalsFollowAComma) {
  const Client client;
  // In Indonesian 15'999 is "15,99K" when brief and "15.999" when exact: the comma marks decimals
  // and the dot thousands, the reverse of the other two languages.
  const struct {
    std::string_view language;
    TextValue amount;
    const char *full, *brief, *exact;
  } cases[] = {
      {"id", 500'000, "500.000", "500K", "500K"},
      {"id", 12'500, "12.500", "12,5K", "12,5K"},
      {"id", 0.99, "0,99", "0,99", "0,99"},
      {"id", 15'999, "15.999", "15,99K", "15.999"},
      {"id", -1'005'000, "-1.005.000", "-1M", "-1.005.000"},
      {"th", 12'500, "12,500", "12.5K", "12.5K"},
      {"en", 1'250'000, "1,250,000", "1.25M", "1.25M"},
  };
  for (const auto& row : cases) {
    // Asserted, since after a refusal the row would be checked in the language of the row before.
    ASSERT_TRUE(resMgr().SetLanguage(row.language));
    EXPECT_EQ(numberFormat(row.amount), row.full) << row.language;
    EXPECT_EQ(numberString(row.amount), row.brief) << row.language;
    EXPECT_EQ(numberExact(row.amount), row.exact) << row.language;
  }
}

TEST(Functions, TimesAreFlooredUnitByUnit) {
  // A negative time gives zero with a day part, while half a second gives zero without one.
  EXPECT_EQ(getDHMSTime(-1), "0Day 00:00:00");
  EXPECT_EQ(getDHMSTime(0.5), "00:00:00");
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(getDHMSTime(90061), "01Day 01:01:01");
  EXPECT_EQ(getHMSTime(59.9), "00:00:59");
  // Hours do not wrap at a day: 360000 / 3600 is 100.
  EXPECT_EQ(getHMSTime(360000), "100:00:00");
  // 3725 seconds are 1 h 2 min 5 s. This form drops the seconds, and the next drops the hour.
  EXPECT_EQ(getHMTime(3725), "01:02");
  EXPECT_EQ(getMSTime(3725), "02:05");
  EXPECT_EQ(getMSTime(-5), "00:00");
}

TEST(Functions, TextIsCutBetweenCharacters) {
  // A Thai character takes three bytes in UTF-8, so three fit into ten bytes and the fourth would
  // need twelve.
  EXPECT_EQ(CutToBytes("สวัสดี", 10), "สวั");
  EXPECT_EQ(CutToCharacters("aสวb", 2), "aส");
  EXPECT_EQ(CharacterCount("aสว😀"), 4);
  EXPECT_EQ(Ellipsize("0123456789", 10), "0123456789");
  EXPECT_EQ(Ellipsize("0123456789a", 10), "0123456789...");
}

// The limit is in bytes, but the cut falls only between whole letters with their marks. In the
// first case ล would end at byte nine, within the limit of ten, yet its mark ends at twelve, so
// both go.
TEST(Functions, ACutNameKeepsEachLetterWithItsMarks) {
  struct Case {
    std::string_view name;
    std::size_t bytes;
    std::string_view cut;
  };
  for (const Case& each : {
           Case{"มะลิ", 10, "มะ"},                 // ล and its vowel mark go together
           Case{"มะลิ", 12, "มะลิ"},                // the whole name fits
           Case{"ที่นี่", 9, "ที่"},                    // two marks on one letter
           Case{"e\u0301e\u0301", 4, "e\u0301"},  // a combining accent
           Case{"ab👍🏽c", 9, "ab"},          // an emoji with its skin tone
           Case{"👍🏽", 3, ""},
       }) {
    EXPECT_EQ(CutToBytes(each.name, each.bytes), each.cut) << each.name;
  }
  // Ellipsize's limit is in bytes too, and its dots come on top: these four characters take twelve
  // bytes.
  EXPECT_EQ(Ellipsize("มะลิ", 10), "มะ...");
}

TEST(Functions, PiecesAndDigitsAreTakenApart) {
  // Empty pieces are dropped, whether at the ends or between two separators.
  EXPECT_EQ(split("-1--22-", "-"), (std::vector<std::string>{"1", "22"}));
  EXPECT_TRUE(split("--", "-").empty());
  // The whole text must be a number; leading digits are not enough.
  EXPECT_EQ(ToInteger("12x"), std::nullopt);
  EXPECT_EQ(GetBit(234, 2), 3);
  EXPECT_EQ(GetBit(5, 2, 2), 0);
  // Zero is written without the 0x prefix, hence the single 0 at the end.
  EXPECT_EQ(toHex(255) + toHex(0), "0xff0");
}

TEST(Functions, OnlyErrorsAreLoggedOutsideDebugMode) {
  std::string lines;
  Client client;
  // Joining the lines with a bar lets one comparison check their number, order and text.
  Module<Log>().SetSink([&](Log::Level, std::string_view line) { (lines += line) += '|'; });
  Module<AppConst>().isDebug = false;
  log("quiet");
  logError("bad");
  Module<AppConst>().isDebug = true;
  log("room", 7);
  EXPECT_EQ(lines, "bad|room, 7|");
}

}  // namespace
}  // namespace meja
