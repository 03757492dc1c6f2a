// The fixture that plays the client as a person does: offscreen, on the real prefabs, on a clock
// that only the test moves. A QML warning or a logged fault fails the test.
//
// Tests also run in Indonesian and Thai for the screenshots, so compare texts with _txt("key").
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Host/Runtime/Client.h"
#include "Host/Scene/Node.h"
#include "Host/Scene/ResourceManager.h"
#include "Support/Figures.h"

namespace meja {

using namespace std::chrono_literals;

class FakePlatform;
struct FakeVideoAds;

class ClientTest : public testing::Test {
 protected:
  using Duration = std::chrono::duration<double>;

  ClientTest();
  ~ClientTest() override;
  void SetUp() override;
  void TearDown() override;

  // Runs for every new client. Without an override the network is down.
  virtual void ProvideTransports(Client& client);
  // Kills the client, with no hook run, and makes a new one on the same data folder.
  void RestartClient();
  FakePlatform& platform();
  const std::string& dataFolder() const;
  // A text of the stand-in, as it reaches a client in the language of this run.
  std::string Served(std::string_view english);

  // Time, in frames of 1/50 second.
  void Frame();
  void Advance(Duration time);
  // False, and a failure, when the condition does not come to hold within the limit.
  bool AdvanceUntil(const std::function<bool()>& condition, Duration limit = 60s);
  // Seconds until the condition holds, frame by frame; the limit when it never does.
  double SecondsUntil(const std::function<bool()>& condition, double limit = 20);
  // How a value moves over the next seconds, looked at every tenth of a second: how far apart its
  // lowest and highest were, and the longest that it kept still.
  struct Motion {
    double range = 0;
    double longestStill = 0;
  };
  Motion Follow(const std::function<double()>& value, double seconds);

  // Looking. A path is as in Node::Child and may start with a view's name. Of several shown
  // widgets that match, the one in the topmost view counts.
  Node Widget(std::string_view path);  // A failure when none is shown.
  bool IsShown(std::string_view path);
  std::string Label(std::string_view path);  // Without its markup.
  bool Sees(std::string_view markup);        // Whether any shown label contains this text.
  // Fails on a label that is cut off, on texts that run into each other or into a card, on what
  // sticks out of a list's tile (Support/Layout.h), and on a label left in English where the
  // language of the run has its own text; writes a PNG when MEJA_SHOTS names a folder.
  void Shot(std::string_view name);
  // The error lines and debug lines so far.
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& debugLines() const { return debugLines_; }

  // Acting, through real hit-testing: a widget that is hidden, covered, disabled or off the screen
  // fails the test. No time passes, so let a dialog's animation end first.
  void Tap(std::string_view path);
  void Tap(Node widget);
  bool TryTap(Node widget);  // Whether the tap reached it.
  void TapAt(Vec2 world);
  void Press(Vec2 world);
  void SlideTo(Vec2 world);
  void Release();
  // A slow drag from the widget's centre, and the time for a list to come to rest.
  void Drag(std::string_view path, Vec2 distance);
  // A list's movement ends now, as when a fling that went on after the finger has stopped.
  void EndMovement(Node list);
  void Type(std::string_view path, std::string_view text);  // Replaces the field's text.
  // Types into the field and presses enter.
  void Submit(std::string_view path, std::string_view text);
  void Back();
  // Taps, sees the view open, and the back key close it again.
  void ExpectTapOpens(std::string_view path, std::string_view view);

  // Steps that many dialogs share. The message box's button, and the time for the box to go.
  void DismissAlert();
  // The small reward pop-up has come and gone.
  void SeeReward();
  // The host's rewarded video, once a button has asked for it: it loads, then is watched to its
  // end.
  FakeVideoAds& videos();
  void WatchVideo();

 private:
  void StartClient();
  void StopClient();

  struct Run;
  std::unique_ptr<Run> run_;
  std::string dataFolder_;
  std::vector<std::string> errors_;
  std::vector<std::string> debugLines_;
};

}  // namespace meja
