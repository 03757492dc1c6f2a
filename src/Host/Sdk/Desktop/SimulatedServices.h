// The services that only a phone has. Here a person picks each outcome on a sheet.
#pragma once

#include "Host/Sdk/AppLauncher.h"
#include "Host/Sdk/Billing.h"
#include "Host/Sdk/Social.h"
#include "Host/Sdk/VideoAds.h"

namespace meja {

class SimulatedBilling final : public Billing {
 public:
  void Init(PayChannel channel) override;
  void UnInit(PayChannel) override {}
  void Pay(PayChannel channel, const Json& order) override;
  void QueryProducts(PayChannel channel, const std::vector<std::string>& skus,
                     Callback<> done) override;
  // With no store to ask, the game shows the server's prices.
  std::string GetPrice(PayChannel, const std::string&) const override { return {}; }

 private:
  Scope scope_;
};

// Signs in as an account of this device's own, the same in every run.
class SimulatedSocial final : public Social {
 public:
  void LoginFacebook(Callback<const SocialLogin&> done) override;
  void LogoutFacebook() override { isSignedIn_ = false; }
  void GetFBUserInfo(const std::string& query, Callback<const Json&> done) override;
  void FBShare(const std::string& link, Callback<bool> done) override;
  void OpenFacebook(const std::string& pageUrl) override;

 private:
  bool isSignedIn_ = false;
  Scope scope_;
};

// The other app would open in its place; the player comes back by closing the sheet.
class SimulatedAppLauncher final : public AppLauncher {
 public:
  void OpenApplication(const std::string& appId) override;

 private:
  Scope scope_;
};

class SimulatedVideoAds final : public VideoAds {
 public:
  void InitVideoAds(Listener listener) override;
  void PlayVideoAds() override;
  void StopVideoAds() override { scope_.Clear(); }

 private:
  Listener listener_;
  Scope scope_;
};

}  // namespace meja
