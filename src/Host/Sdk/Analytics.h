// Usage, purchase and error reports. Provided by the shell or by a test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace meja {

struct AnalyticsRecord {
  enum class Kind { UserId, ActiveApp, Event, Purchase, LumioEvent, LumioGame, Report, Error };

  Kind kind = Kind::Event;
  std::string name;
  std::string key;
  std::string value;

  bool operator==(const AnalyticsRecord&) const = default;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  void SetSdkUserId(int64_t playerId);
  void LogActiveApp();
  void LogEvent(std::string_view name, std::string_view key = {}, std::string_view value = {});
  // An event with a measure, such as a duration, as its value.
  void LogEvent(std::string_view name, double value);
  // Recorded with the currency as key and the price as value.
  void LogPurchase(double price, std::string_view currency);
  void LogLumioEvent(std::string_view name, std::string_view value = {});
  void LogLumioGame(std::string_view result, std::string_view value);
  // Both are recorded with the text as value.
  void ReportEvent(std::string_view text);
  void ReportError(std::string_view text);

 private:
  virtual void Record(const AnalyticsRecord& record) = 0;
  void Add(AnalyticsRecord::Kind kind, std::string_view name, std::string_view key,
           std::string_view value);
};

}  // namespace meja
