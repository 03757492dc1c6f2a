/*
 * Turns each kind of report into one AnalyticsRecord and hands it to Record, which a subclass
 * supplies. The public methods differ in the kind and in which of name, key and value they fill;
 * what a report lacks stays empty. All of them go through Add.
 */
#include "Host/Sdk/Analytics.h"

#include <fmt/format.h>

namespace meja {

using Kind = AnalyticsRecord::Kind;

void Analytics::SetSdkUserId(int64_t playerId) {
  Add(Kind::UserId, {}, {}, std::to_string(playerId));
}

void Analytics::LogActiveApp() { Add(Kind::ActiveApp, {}, {}, {}); }

void Analytics::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
  Add(Kind::Event, name, key, value);
}

void Analytics::LogEvent(std::string_view name, double value) {
  Add(Kind::Event, name, {}, fmt::format("{}", value));
}

void Analytics::LogPurchase(double price, std::string_view currency) {
  Add(Kind::Purchase, {}, currency, fmt::format("{}", price));
}

void Analytics::LogLumioEvent(std::string_view name, std::string_view value) {
  Add(Kind::LumioEvent, name, {}, value);
}

// The result of the game takes the place of the name.
void Analytics::LogLumioGame(std::string_view result, std::string_view value) {
  Add(Kind::LumioGame, result, {}, value);
}

void Analytics::ReportEvent(std::string_view text) { Add(Kind::Report, {}, {}, text); }

void Analytics::ReportError(std::string_view text) { Add(Kind::Error, {}, {}, text); }

// Copies the views into strings, so the record does not depend on the caller's buffers.
void Analytics::Add(Kind kind, std::string_view name, std::string_view key,
                    std::string_view value) {
  Record({kind, std::string(name), std::string(key), std::string(value)});
}

}  // namespace meja
