// The update check: the first thing that runs, and what lets the game start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "View/Hotfix/BootView.h"

namespace meja {

class AppVersion {
 public:
  // Runs the check. `start` runs at most once, when the game may go on.
  void OnVersion(std::function<void()> start);

  bool IsLastVersion() const { return !update_; }
  // Opens the store page of an app update, if one is on offer. False when no browser took it.
  bool UpdateVersion() const;
  // "V1.0.191".
  static std::string VersionName();

 private:
  struct Update {
    bool isFromStore;
    bool isSilent;  // A download that needs no asking.
    bool isForced;
    std::string url;
    int64_t size;
  };

  static std::optional<Update> ReadUpdate(const Json& list);

  void DoCheck();
  void Checking(const Json& answer);
  void ReportDuration();
  void Optional();
  void Forced();
  void OpenStorePage(std::function<void()> then);
  void Download();
  void OnReady();

  std::function<void()> start_;
  std::optional<int64_t> askedAt_;  // In milliseconds.
  std::optional<Update> update_;
  BootView view_;
  Scope life_;
};

}  // namespace meja
