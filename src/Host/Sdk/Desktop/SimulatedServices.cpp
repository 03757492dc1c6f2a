/*
 * Stands in for store payments, social login, a partner app and rewarded videos by putting up a
 * sheet and turning the choice into the result that such a service would report. Where there is
 * nothing to choose, the answer goes through After(0) instead of being given inside the call.
 * Sheet answers and deferred answers are both tied to the scope of the object that asked.
 */
#include "Host/Sdk/Desktop/SimulatedServices.h"

#include <fmt/format.h>

#include "Host/Io/DeviceUtil.h"
#include "Host/Io/HttpTransport.h"
#include "Host/Io/WebAddress.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Sdk/App.h"
#include "Host/Sdk/Desktop/DesktopServices.h"
#include "Host/Sdk/Desktop/Sheet.h"
#include "Host/Sdk/SimulatedReceipt.h"

namespace meja {
namespace {

using Choice = Sheet::Choice;

constexpr char kVideoSource[] = "simulated";

// Maps a choice to the caller's own three results. For a video, Choice::Failure gives Unavailable
// and Choice::Cancel gives Skipped.
template <class Outcome>
Outcome Pick(Choice choice, Outcome success, Outcome failure, Outcome cancel) {
  if (choice == Choice::Success) return success;
  return choice == Choice::Failure ? failure : cancel;
}

const char* NameOf(PayChannel channel) {
  if (channel == PayChannel::GooglePlay) return "Google Play";
  return channel == PayChannel::AppStore ? "App Store" : "Mimopay";
}

// A carrier tells the server of a payment itself. The stand-in names the address for that as the
// order's transaction id.
void TellServer(const Json& order) {
  const std::string address = order["transactionId"].Text();
  // An order whose transactionId is no web address sends nothing. The reply is not looked at.
  if (IsWebAddress(address)) Module<HttpTransport>().Get(address, {});
}

// The login and the profile both take their id from here, so the two agree.
std::string AccountId() { return "simulated-" + Module<DeviceUtil>().GetDeviceID(); }

}  // namespace

void SimulatedBilling::Init(PayChannel channel) {
  scope_.After(0, [this, channel] {
    Report(channel, SimulatedReceipt(channel, {}, PaymentCode::InitSuccess));
  });
}

void SimulatedBilling::Pay(PayChannel channel, const Json& order) {
  // The message is markup, so the order's own texts are escaped and only the colour tag is left to
  // work. The name "Chips", currency "IDR" and price "15000" give "Chips", then "IDR 15000" in
  // colour, then the note that nothing is charged.
  const std::string message =
      fmt::format("{}\n[FFD966]{} {}[-]\n{}", EscapeMarkup(order["name"].Text()),
                  EscapeMarkup(order["currency"].Text()), EscapeMarkup(order["price"].Text()),
                  _txt("No money is charged."));
  // Keeps a copy of the order, since the sheet is answered after Pay has returned and the caller's
  // order may be gone by then.
  const auto report = [this, channel, order](Choice choice) {
    const auto code = Pick(choice, PaymentCode::Success, PaymentCode::Failure, PaymentCode::Cancel);
    // Only a successful Mimopay payment calls the server here. On the other channels the outcome
    // travels in the receipt alone.
    if (code == PaymentCode::Success && channel == PayChannel::Mimopay) TellServer(order);
    Report(channel, SimulatedReceipt(channel, order, code));
  };
  Module<Sheet>().Simulate(NameOf(channel), message, {_txt("Pay"), _txt("Decline"), _txt("Cancel")},
                           {scope_, report});
}

void SimulatedBilling::QueryProducts(PayChannel, const std::vector<std::string>&, Callback<> done) {
  scope_.After(0, done);
}

void SimulatedSocial::LoginFacebook(Callback<const SocialLogin&> done) {
  const auto report = [this, done](Choice choice) {
    // A failed or cancelled attempt also ends an earlier sign-in, so GetFBUserInfo then answers
    // with an empty profile.
    isSignedIn_ = choice == Choice::Success;
    done(isSignedIn_ ? SocialLogin{true, AccountId(), "simulated"} : SocialLogin{});
  };
  Module<Sheet>().Simulate("Facebook", _txt("Sign in with a made-up account."),
                           {_txt("Sign in"), _txt("Sign-in fails"), _txt("Cancel")},
                           {scope_, report});
}

void SimulatedSocial::GetFBUserInfo(const std::string&, Callback<const Json&> done) {
  Json profile;
  if (isSignedIn_) {
    profile = Json{{"id", AccountId()},
                   {"name", "Sari"},
                   {"token_for_business", AccountId()},
                   {"email", "sari@example.com"},
                   {"gender", "female"}};
  }
  // Social promises no answer before the call has returned. The profile is captured by value
  // because the local one is gone by then.
  scope_.After(0, [done, profile] { done(profile); });
}

void SimulatedSocial::FBShare(const std::string& link, Callback<bool> done) {
  // A failure and a cancel look the same to the caller: both give false.
  Module<Sheet>().Simulate("Facebook", _txt("Post this link:") + "\n" + EscapeMarkup(link),
                           {_txt("Post"), _txt("Posting fails"), _txt("Cancel")},
                           {scope_, [done](Choice choice) { done(choice == Choice::Success); }});
}

void SimulatedSocial::OpenFacebook(const std::string& pageUrl) { OpenInBrowser(pageUrl, {}); }

void SimulatedAppLauncher::OpenApplication(const std::string& appId) {
  // Leave and the Back in the callback frame the visit. All three buttons lead back, so the choice
  // is ignored.
  Leave();
  const std::string message = fmt::format(
      "{}\n[FFD966]{}[-]", _txt("The partner app would open here."), EscapeMarkup(appId));
  Module<Sheet>().Simulate(_txt("Partner app"), message,
                           {_txt("Played in the partner app"), _txt("The app is not installed"),
                            _txt("Back to the game")},
                           {scope_, [this](Choice) { Back(); }});
}

void SimulatedVideoAds::InitVideoAds(Listener listener) {
  listener_ = std::move(listener);
  // The copy ties this answer to the listener given now, even if another call replaces listener_
  // before it runs.
  scope_.After(0, [listener = listener_] { listener(VideoAdEvent::Ready, kVideoSource); });
}

void SimulatedVideoAds::PlayVideoAds() {
  using enum VideoAdEvent;
  const auto report = [listener = listener_](Choice choice) {
    listener(Pick(choice, Watched, Unavailable, Skipped), kVideoSource);
  };
  Module<Sheet>().Simulate(_txt("Rewarded video"), _txt("A video would play here."),
                           {_txt("Watch to the end"), _txt("No video to show"), _txt("Skip")},
                           {scope_, report});
}

}  // namespace meja
