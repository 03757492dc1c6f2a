#include "Soak/RandomPlayer.h"

#include <fmt/format.h>

#include <QGuiApplication>

#include "AppGame.h"
#include "Common/KeyCode.h"
#include "Host/Runtime/Scheduler.h"
#include "Soak/Mutation.h"
#include "Support/Window.h"

namespace meja::soak {
namespace {

constexpr const char* kLanguages[] = {"en", "id", "th"};
constexpr const char* kProducts[] = {"13", "13", "14", "15", "16", "17", "19", "20"};

constexpr double kLongestFrame = 0.25;
// Some are shorter than a dialog's animation or the server's answer.
constexpr double kWaits[] = {0, 0.05, 0.2, 0.4, 0.5, 0.7, 1, 1, 1.5, 2.5};
constexpr double kPauses[] = {0, 1, 5, 20};
constexpr int kAbsences[] = {0, 0, 60, 3'600, 90'000};
// The last is a phone number, as the claim of a lottery prize asks for one.
constexpr const char* kPlainTexts[] = {"1", "5000", "123456", "Halo semua", "081234567890"};
constexpr double kLongestSwipe = 500;
// Long enough to start the slot room's automatic spinning, and at times far longer.
constexpr double kHolds[] = {1.2, 1.5, 3};
constexpr int kSwipeMoves = 4;

// The chances in one step.
constexpr double kKill = 0.0003;
constexpr double kPause = 0.006;
constexpr double kBack = 0.012;
constexpr double kBackWhenLeaving = 0.5;
constexpr double kTapAnywhere = 0.02;
constexpr double kDoubleTap = 0.05;
constexpr double kSwipeOnButton = 0.03;
constexpr double kLongPress = 0.04;
// Held more often: the slot room's spin button, which then spins on by itself until tapped.
constexpr std::string_view kHeldButton = "/BtnSpin";
constexpr double kLongPressOnHeld = 0.3;
constexpr double kDraw = 0.005;

void Click(Vec2 place) {
  window::Mouse(QEvent::MouseButtonPress, place);
  window::Mouse(QEvent::MouseButtonRelease, place);
}

}  // namespace

RandomPlayer::RandomPlayer(uint64_t seed) : dice(seed) {
  server.random() = Random(dice.Next());
  // The seasoned player, whom no screen is closed to; his fortunes change as the soak goes.
  server.MakeSeasoned();
}

void RandomPlayer::ProvideTransports(Client& client) {
  OnlineTest::ProvideTransports(client);
  client.Get<Random>() = Random(dice.Next());
  platform().clock.offsetSeconds = secondsAway_ + static_cast<int64_t>(std::ceil(server.time()));
  platform().settings.productId = dice.OneOf(kProducts);
  platform().settings.language = dice.OneOf(kLanguages);
  resMgr().SetLanguage(platform().settings.language);
}

void RandomPlayer::Relaunch() {
  journal.Note("kill the client");
  if (std::exchange(isLaunched_, true)) RestartClient();
  journal.Note(fmt::format("launch product {} in {}", platform().settings.productId,
                           platform().settings.language));
  OnLaunch();
  Module<AppGame>().Launch();
}

void RandomPlayer::Step(Mood mood) {
  const bool isLeaving = mood == Mood::Leave;
  if (platform().app.quits > 0) {
    if (platform().app.IsGameInited()) Module<AppGame>().OnDestroy();
    Relaunch();
  } else if (!isLeaving && dice.Chance(kKill)) {
    Relaunch();
  }
  weather.Blow();
  if (!isLeaving) whims.Indulge();
  services.Answer(platform(), isLeaving);
  Act(mood);
  Wait(dice.OneOf(kWaits));
  Look();
}

void RandomPlayer::Wait(double seconds) {
  for (const double end = server.time() + seconds; server.time() < end;) {
    Module<Scheduler>().Frame(std::min(kLongestFrame, end - server.time()));
    Frame();
    OnFrame();
  }
}

void RandomPlayer::Act(Mood mood) {
  LayOut();
  const bool hearsKeys = platform().app.IsGameInited();
  if (hearsKeys && mood != Mood::Leave && dice.Chance(kPause)) return PauseAndResume();
  if (hearsKeys && dice.Chance(mood == Mood::Leave ? kBackWhenLeaving : kBack)) {
    journal.Note("back");
    return Module<AppGame>().OnKeyboard(KeyCode::Escape);
  }
  if (mood != Mood::Leave && dice.Chance(kTapAnywhere)) {
    const Vec2 place{kStageSize.x * dice.Real(-0.5, 0.5), kStageSize.y * dice.Real(-0.5, 0.5)};
    journal.Note(fmt::format("tap at {:.0f}, {:.0f}", place.x, place.y));
    return Click(place);
  }
  const std::vector<Target> targets = FindTargets();
  if (const Target* target = taste_.Pick(targets, mood)) Touch(*target);
}

void RandomPlayer::Touch(const Target& target) {
  if (target.kind == Target::Kind::Draggable || dice.Chance(kSwipeOnButton)) {
    journal.Note("swipe " + target.path);
    return Swipe(target.place);
  }
  const double holding = target.path.ends_with(kHeldButton) ? kLongPressOnHeld : kLongPress;
  if (target.kind == Target::Kind::Button && dice.Chance(holding)) {
    const double seconds = dice.OneOf(kHolds);
    journal.Note(fmt::format("hold {} for {} s", target.path, seconds));
    window::Mouse(QEvent::MouseButtonPress, target.place);
    Wait(seconds);
    return window::Mouse(QEvent::MouseButtonRelease, target.place);
  }
  journal.Note("tap " + target.path);
  Click(target.place);
  if (target.kind == Target::Kind::Field && QGuiApplication::focusObject()) {
    const std::string text = dice.Chance(0.5) ? OddText(dice) : dice.OneOf(kPlainTexts);
    journal.Note("type " + Json(text).Dump());
    window::TypeText(text);
  } else if (dice.Chance(kDoubleTap)) {
    journal.Note("tap again");
    Click(target.place);
  }
}

void RandomPlayer::Swipe(Vec2 from) {
  const double length = dice.Real(-kLongestSwipe, kLongestSwipe);
  const Vec2 way = dice.Chance(0.5) ? Vec2{length, 0} : Vec2{0, length};
  window::Mouse(QEvent::MouseButtonPress, from);
  for (int move = 1; move <= kSwipeMoves; ++move) {
    Frame();
    window::Mouse(QEvent::MouseMove, from + way * (1.0 * move / kSwipeMoves));
  }
  // Qt measures a fling by the real clock, so the finger rests before it lets go.
  Wait(kLongestFrame);
  window::Mouse(QEvent::MouseButtonRelease, from + way);
}

void RandomPlayer::PauseAndResume() {
  const double seconds = dice.OneOf(kPauses);
  const int away = dice.OneOf(kAbsences);
  journal.Note(fmt::format("pause for {} s, while the date moves by {} s", seconds, away));
  Module<AppGame>().OnGamePause();
  Wait(seconds);
  secondsAway_ += away;
  platform().clock.offsetSeconds += away;
  Module<AppGame>().OnGameResume();
}

void RandomPlayer::Look() {
  const bool hasChanged = std::exchange(views_, ShownViews()) != views_;
  if (hasChanged) journal.Note(fmt::format("  shown: {}", fmt::join(views_, " ")));
  // A part that opens within a view, such as a form or a tab's page, is seen only by a look at
  // every step.
  unseenViews.Look();
  if (dice.Chance(kDraw)) window::Settle();
}

}  // namespace meja::soak
