/*
 * Checks coroutine tasks, timers and the event bus by stepping the scheduler with frames of chosen
 * length, so no real time passes. Tasks and listeners append to one trace, whose text shows both
 * what ran and in which order. The JSON tests need no client and compare parsed values directly.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Host/Runtime/Client.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Runtime/Task.h"

namespace meja {
namespace {

class Runtime : public testing::Test {
 protected:
  void Frames(int count, double step) {
    while (count-- > 0) Module<Scheduler>().Frame(step);
  }
  // Runs up to the wait as soon as it is started. The function is taken by value because the
  // coroutine's frame must own it after the caller's temporary is gone.
  Task Inner(std::function<void()> midway) {
    trace += "a";
    co_await Seconds(1);
    midway();
    trace += "b";
  }
  Task Outer(std::function<void()> midway) {
    co_await Inner(midway);
    trace += "c";
    co_await NextFrame();
    trace += "d";
  }

  // Declared first and so destroyed last, after the scope whose tasks run on its scheduler.
  Client client;
  Scope scope;
  std::string trace;
};

TEST_F(Runtime, NestedTasksRunInOrderAndLeaveNothingBehind) {
  scope.Run(Outer([] {}));
  Frames(9, 0.1);
  EXPECT_EQ(trace, "a");
  // Ten steps of 0.1 add up to slightly less than 1 in doubles, yet the wait must end on the
  // tenth. Inner's end resumes Outer within the same frame, hence "b" and "c" together.
  Frames(1, 0.1);
  EXPECT_EQ(trace, "abc");
  Frames(1, 0.1);
  EXPECT_EQ(trace, "abcd");
  EXPECT_TRUE(scope.IsEmpty());
}

TEST_F(Runtime, ClearingAScopeCancelsNestedTasksAndChildScopes) {
  Scope child(scope);
  child.Run(Outer([] {}));
  scope.After(1, [&] { trace += "!"; });
  scope.Clear();
  EXPECT_EQ(Module<Scheduler>().PendingCount(), 0u);
  Frames(3, 1);
  EXPECT_EQ(trace, "a");
}

TEST_F(Runtime, WhatIsLeftWaitingIsNamedByWhereItWasStarted) {
  // The expected text counts on the three starts standing on the three lines right below, so put
  // nothing between them.
  const int line = __LINE__ + 1;
  scope.Run(Outer([] {}));
  for (int i = 0; i < 2; ++i) scope.After(5, [] {});
  scope.Every(1, [](double) {});
  const std::string here = "tests/Host/Runtime/RuntimeTest.cpp:";
  // Two timers started on one line are merged as "x2", and the nested task appears once, under the
  // line that ran Outer.
  EXPECT_EQ(Module<Scheduler>().DescribePending(),
            fmt::format("{0}{1}, {0}{2} x2, {0}{3}", here, line, line + 1, line + 2));
  scope.Clear();
  EXPECT_EQ(Module<Scheduler>().DescribePending(), "");
}

TEST_F(Runtime, ATaskMayDestroyItsOwnScope) {
  auto own = std::make_unique<Scope>();
  // The scope dies while Inner is running: Inner still goes on to "b", but Outer is not resumed
  // for "c".
  own->Run(Outer([&] { own.reset(); }));
  Frames(3, 1);
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(Module<Scheduler>().PendingCount(), 0u);
}

TEST_F(Runtime, AnIntervalUpdateLosesNoTime) {
  std::vector<double> runs;
  scope.Every(1, [&](double elapsed) { runs.push_back(elapsed); });
  Frames(7, 0.4);
  ASSERT_EQ(runs.size(), 2u);
  // Frames end at 0.4, 0.8, 1.2 and so on. The update runs at 1.2 and 2.4 and hears 1.2 each time,
  // the time that really passed, not the interval of 1.
  EXPECT_NEAR(runs[0] + runs[1], 2.4, 1e-9);
}

TEST_F(Runtime, TheBusSkipsListenersAddedOrRemovedDuringAPublication) {
  constexpr Event<std::string> kSaid{"said"};
  Scope removed;
  Bus().Listen(scope, kSaid, [&](const std::string& word) {
    trace += word;
    removed.Clear();
    Bus().Listen(scope, kSaid, [&] { trace += "+"; });
  });
  Bus().Listen(removed, kSaid, [&] { trace += "!"; });
  // "x" drops the "!" listener before its turn and adds a first "+", which stays silent until "y".
  // The "+" added during "y" is not heard.
  Bus().Publish(kSaid, "x");
  Bus().Publish(kSaid, "y");
  EXPECT_EQ(trace, "xy+");
}

TEST(Json, KeepsOrderNullsAndLargeIntegers) {
  // The integer is 2^53 + 1, which a double would round down to an even neighbour.
  const std::string text = R"({"z":9007199254740993,"a":null,"m":[1.5,"ไทย",true,{}]})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Dump(), text);
  EXPECT_EQ(json["z"].Int64(), 9007199254740993);
  EXPECT_TRUE(json["a"].IsNull());
  EXPECT_TRUE(json["b"].IsAbsent());
  EXPECT_EQ((Json{{"gone", Json()}, {"n", 1}}).Dump(), R"({"n":1})");
}

TEST(Json, ReadsWhatIsMistypedAsTheFallback) {
  const Json json = Json::Parse(R"({"n":"42","f":"0.99","x":"4x","big":1e300,"list":[1]})");
  EXPECT_EQ(json["n"].Int(), 42);
  EXPECT_EQ(json["f"].Number(), 0.99);
  // Text that is not wholly a number, a value too large for 64 bits, a list and a missing key.
  for (const char* key : {"x", "big", "list", "missing"}) EXPECT_EQ(json[key].Int64(-1), -1) << key;
  EXPECT_EQ(json["n"]["deeper"].At(3).Text("none"), "none");
  EXPECT_TRUE(Json::Parse("{\"cut\":").IsAbsent());
  // Nesting this deep is refused as absent, so the depth of a document cannot exhaust the stack.
  EXPECT_TRUE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')).IsAbsent());
}

}  // namespace
}  // namespace meja
