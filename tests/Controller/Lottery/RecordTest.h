// The lottery records on scripted answers: the player's running and drawn entries, with lifelike
// names in the three languages.
#pragma once

#include <string>
#include <vector>

#include "LotteryTest.h"

namespace meja {

class LotteryRecords : public LotteryTest {
 protected:
  static constexpr auto kCurrent = "One.userCurrentLog";
  static constexpr auto kDrawn = "One.userBuyLog";
  static constexpr auto kCodes = "One.userBatchNos";
  static constexpr auto kClaim = "One.getReward";
  static constexpr auto kView = "IndianaRecordView";
  static constexpr auto kForm = "ClaimForm";

  // A running entry of the item in that hall slot, in the item state `state`.
  static Json Running(int slot, State state) {
    return {{"gid", 500 + slot},
            {"bid", 1230 + slot % 100},
            {"pos", 9000 + slot},
            {"title", TitleOf(slot)},
            {"sts", static_cast<int>(state)},
            {"no", Format("%s codes", 3 + slot % 5)}};
  }
  // A drawn entry: `sts` 0 lost, 1 won and unclaimed, 2 claimed; `kind` its prize kind.
  static Json Drawn(int slot, int sts, int kind, Json ex = Json::List()) {
    return {{"gid", 500 + slot},  {"bid", 1230 + slot % 100},
            {"pos", 9000 + slot}, {"title", TitleOf(slot)},
            {"sts", sts},         {"type_r", kind},
            {"ex", std::move(ex)}};
  }
  static Json Option(int kind, Json value) { return {{"t", kind}, {"v", std::move(value)}}; }
  static Json AllOptions() {
    return Json::List({Option(1, 2'500'000), Option(2, "Rp 50.000"), Option(0, "")});
  }

  void ScriptCurrent(std::vector<Json> list) {
    server.Answer(kCurrent, {{"list", Json::List(std::move(list))}});
  }
  void ScriptDrawn(std::vector<Json> list) {
    server.Answer(kDrawn, {{"list", Json::List(std::move(list))}});
  }
  // The codes of an issue; `winning` only on the drawn tab.
  void ScriptCodes(int count, std::vector<Json> winning = {}) {
    std::vector<Json> codes;
    for (int i = 0; i < count; ++i) codes.emplace_back(std::to_string(10002380 + i * 7));
    server.Answer(
        kCodes, {{"list", Json::List(std::move(codes))}, {"nos", Json::List(std::move(winning))}});
  }
  void ScriptClaim(int64_t total, int64_t add, int red = 0) {
    server.Answer(kClaim, {{"total", total}, {"add", add}, {"red", red}});
  }

  void OpenRecords() {
    Navigate().Open(IndianaRecordScreen{});
    Advance(1s);
  }
  // Opens on the drawn tab.
  void OpenDrawn(std::vector<Json> drawn) {
    ScriptCurrent({});
    ScriptDrawn(std::move(drawn));
    OpenRecords();
    Tap(Format("%s/Tab_2", kView));
    Advance(500ms);
  }
  static std::string Row(int tab, int number) {
    return Format("IndianaRecordView/Page_%s/Row_%s", tab, number);
  }
  void OpenForm(int number) {
    Tap(Row(2, number) + "/BtnAward");
    Advance(1s);
  }
  void Confirm() {
    Tap("ConfirmBox/BtnSubmit");
    Advance(500ms);
  }
};

}  // namespace meja
